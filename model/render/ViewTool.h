#pragma once
// The active tool as the view and the lower model see it. The view hands
// it the window's mouse, key and timer messages, in page units with the
// key-state word (kToolKey... of DGToolTypes.h), and paints its overlay
// over the page; the document and the undo steps select through it what
// they bring back. The tools implement it (DGTool, of the upper model), so
// that nothing below them includes a tool.
#include <vector>

#include "model/render/DGToolTypes.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus
class DGItem;
class DGText;

class ViewTool {
 public:
  // Key flags of KeyEvent: the view's key press and key release.
  static constexpr unsigned kKeyPressed = 0x1000;
  static constexpr unsigned kKeyReleased = 0x4000;
  // Timers: the first runs after a click on the selection, the second
  // follows it; the clip tool's timer ticks make its frame blink.
  static constexpr unsigned kTimerFirst = 1;
  static constexpr unsigned kTimerSecond = 3;
  static constexpr unsigned kTimerClipBlink = 4;
  // Repaint padding around the overlay, in device pixels.
  static constexpr float kInvalidateMargin = 5;

  virtual ~ViewTool() = default;

  // --- selection ---
  // The selected item; null while nothing is selected.
  virtual DGItem* GetActiveObj() const = 0;
  // Makes the item the selection; null clears it.
  virtual void SelectObject(DGItem* item) = 0;
  // Selects the items: one item itself, several as a multiple selection;
  // none clears the selection.
  virtual void SelectObjects(const std::vector<DGItem*>& items) = 0;
  // Makes the block the active text, its owner selected first; null leaves
  // no active text.
  virtual void SelectText(DGText* text) = 0;
  // Lays out the handles of the selected item again; with show (right
  // after the selection changed) it also decides which are shown.
  virtual void UpdateOperatingCpts(bool show) = 0;

  // --- state ---
  virtual DGTool_Type GetToolsType() const = 0;
  // The operate state; text editing while the selected text is edited.
  virtual DGOperate_State GetOperateState() const = 0;
  virtual bool IsToolActive() const = 0;

  // --- the view's messages, in page units with the key-state word ---
  virtual void LButtonDown(Gdiplus::PointF point, unsigned keys) = 0;
  virtual void LButtonUp(Gdiplus::PointF point, unsigned keys) = 0;
  virtual void MouseMove(Gdiplus::PointF point, unsigned keys) = 0;
  virtual void LButtonDblClk(Gdiplus::PointF point, unsigned keys) = 0;
  virtual void RButtonDown(Gdiplus::PointF point, unsigned keys) = 0;
  virtual void RButtonUp(Gdiplus::PointF point, unsigned keys) = 0;
  // A key pressed (kKeyPressed) or released (kKeyReleased).
  virtual void KeyEvent(unsigned key, unsigned keyFlags, unsigned unused) = 0;
  // The tool's timer fired.
  virtual void OnTimer(unsigned id) = 0;

  // --- overlay ---
  // The page rectangle of everything the overlay shows.
  virtual Gdiplus::RectF CalcToolDirtyRect() = 0;
  // The overlay over the drawn page, in device pixels.
  virtual void Draw(Gdiplus::Graphics& g) = 0;
};
