#pragma once
#include <array>
#include <vector>

#include "platform/gdiplus/GdiplusTypes.h"

// The tools of one view and the state they share: the tools hear which
// page is active, and work on that page from then on; the active tool holds
// the selection. The edits below act on whole items of that page.
namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus
class DGItem;
class DGPage;
class DGText;
class DGTool;

class DGToolSet {
 public:
  virtual ~DGToolSet() = default;
  virtual void NotifyPageChanged(DGPage* page) { m_page = page; }
  DGPage* GetPage() const { return m_page; }
  // The tool the user works with; null while there is none.
  DGTool* GetActiveTool() const { return m_activeTool; }
  void SetActiveTool(DGTool* tool) { m_activeTool = tool; }
  // The text block the user works on (the one edited in place); null
  // while there is none.
  DGText* GetActiveText() const { return m_activeText; }
  void SetActiveText(DGText* text) { m_activeText = text; }

  // Replaces each eligible item (of the multiple selection, or the item)
  // by the replacement, or by a clone of it when there are several: the
  // new item takes the old one's ID, place, size at its own aspect ratio,
  // texts, user-set formats, shape data and hierarchy, as one undo step
  // that keeps the old items. False, with nothing changed, when nothing was
  // replaced or a replacement is already running. The caller holds its
  // own reference to the replacement across the call and releases it after.
  bool ReplaceShape(DGItem* old, DGItem* replacement);
  bool ReplaceShape(std::vector<DGItem*>& items, DGItem* replacement);
  // Puts a mind-map shape into the topic as an anchored sub-shape that
  // follows the topic and keeps its place; false, with nothing changed,
  // for anything but a topic and a plain shape. The caller files the step.
  static bool InsertShapetoMM(DGItem* topic, DGItem* item);
  // Expands every collapsed branch of the page's active layer as one undo
  // step, filed even when nothing was collapsed.
  void StopToggleAll();

  // The shape-sheet focus marker over the cell the user edits in the
  // shape sheet: kind 0 none, 1 a square about the first point, 4 the
  // figure through the four points (page units).
  static constexpr int kFocusPoint = 1;
  static constexpr int kFocusFigure = 4;
  void SetSSFocus(int kind, const std::array<Gdiplus::PointF, 4>& points);
  // Draws the marker in device pixels at the page's view scale.
  void DrawSSFocus(Gdiplus::Graphics& g) const;

 private:
  int m_ssFocusKind = 0;
  std::array<Gdiplus::PointF, 4> m_ssFocus{};
  DGPage* m_page = nullptr;
  DGTool* m_activeTool = nullptr;
  DGText* m_activeText = nullptr;
  // Set while a replacement runs, so that it cannot nest.
  bool m_replacing = false;
};
