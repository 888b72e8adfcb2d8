#pragma once
// The tools of one view and the state they share. The tool set owns one
// tool of every kind in its table, knows which document, page and layer
// its view shows, holds the active object, text and cell, and decides which
// tool is current: the view calls the current tool with its messages,
// reaching the tool set as its tool host (ViewToolHost.h). It
// also keeps the data of the operation that is running (the snap results,
// the alignment positions, the aside line, the item dragged in, the
// resize's edges and aspect ratio) for the tools to share.
#include <array>
#include <memory>
#include <vector>

#include "model/render/DGToolTypes.h"
#include "model/render/ViewToolHost.h"
#include "model/tools/AlignmentIndex.h"
#include "model/tools/DGDockData.h"
#include "model/tools/DGFloatDirectors.h"
#include "model/tools/DGFloatMenu.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/GuidePositions.h"
#include "model/tools/SpacingNeighbours.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus
class DGDocument;
class DGItem;
class DGLayer;
class DGPage;
class DGText;
class DGTextCell;
class DGView;

class DGToolSet : public ViewToolHost {
 public:
  // The table's kinds, in the order the tool set creates them. A kind
  // whose tool does not exist yet has an empty slot.
  static constexpr std::array<DGTool_Type, 19> kToolTable{
      eToolSelect,        eToolText,        eToolTextBlock,      eToolLine,        eToolFreeLine,
      eToolRect,          eToolEllipse,     eToolMovePage,       eToolConnectLine, eToolConnectAnchor,
      eToolClip,          eToolStyleBrush,  eToolDMPen,          eToolDMPencil,    eToolDMVertex,
      eToolDMInterpolate, eToolDMAddVertex, eToolDMReduceVertex, eToolDMShapes};

  // The aside line shown while drawing near a horizontal, vertical or
  // diagonal direction.
  struct AsideLine {
    Gdiplus::PointF start;
    Gdiplus::PointF end;
    bool shown = false;
  };

  // Makes the tools that exist, each in its kind's slot, and becomes the
  // view's tool host; the host goes again with the tool set.
  explicit DGToolSet(DGView* view = nullptr);
  ~DGToolSet() override;
  // The tools belong to this tool set alone.
  DGToolSet(const DGToolSet&) = delete;
  DGToolSet& operator=(const DGToolSet&) = delete;

  DGView* GetView() const { return m_view; }
  DGDocument* GetDocument() const { return m_document; }
  DGPage* GetActivePage() const { return m_page; }
  DGLayer* GetActiveLayer() const { return m_layer; }

  // --- what the view, the document and undo steps tell ---
  // The document and its active page (null when its index lies outside
  // its page list).
  void NotifyDocChanged(DGDocument* document);
  // The page and its active layer; the current tool drops its selection,
  // or becomes inactive when page or layer is missing.
  void NotifyPageChanged(DGPage* page) override;
  void NotifyLayerChanged(DGLayer* layer) override;
  // Tells the view's window what a tool changed.
  void NotifyViewEventsProc(int event) const;
  // Tells the view that another part of the selected chart was picked.
  void ChartItemChanged() const;

  // --- the selection as the view sees it ---
  DGItem* GetActiveObj() const { return m_activeObj; }
  // Stores the item; a new one is reported to the view (event 0).
  void SetActiveObj(DGItem* item);
  // The text block the user works on (the one edited in place); null
  // while there is none. A new one is reported to the view (event 1).
  DGText* GetActiveText() const override { return m_activeText; }
  void SetActiveText(DGText* text);
  // The table cell edited in place; null while there is none.
  DGTextCell* GetEditingCell() const override { return m_editingCell; }
  void SetEditingCell(DGTextCell* cell) { m_editingCell = cell; }
  // A text block or a table cell is being edited.
  bool IsEditingText() const;

  // --- tools ---
  // The tool the view calls; null while there is none.
  DGTool* GetActiveTool() const override { return m_currentTool; }
  // Makes the tool current and nothing else.
  void SetCurrentTool(DGTool* tool) { m_currentTool = tool; }
  // Activates the tool (unless it is active already) and makes it current;
  // the format painter makes itself current once it has a format. Nothing
  // happens without a tool, view, document, page or layer.
  void SetActiveTool(DGTool* tool);
  // The same for the table's tool of the kind; nothing for another kind.
  void SetActiveTool(DGTool_Type type);
  // The table's tool of the kind; null for another kind or an empty slot.
  DGTool* GetTool(DGTool_Type type) const;
  // Puts the tool into its kind's slot, replacing what was there; false,
  // with the tool dropped, for a kind outside the table.
  bool InstallTool(std::unique_ptr<DGTool> tool);
  DGTool_Type GetLastToolType() const { return m_lastToolType; }
  void SetLastToolType(DGTool_Type type) { m_lastToolType = type; }

  // --- the view's repaint ---
  // The view's pending repaint level becomes flags.
  void SetRedrawFlags(unsigned flags) const;
  // The view's pending rectangle becomes rect grown by 5 on every side.
  void SetRedrawRect(Gdiplus::RectF rect) const;

  // --- the operation's data ---
  // Forgets everything the operation that ran collected.
  void ClearOpeData();
  // Drops the tool's selection and the view's active object, text, item
  // dragged in and cell, telling no one.
  void ClearDocData();
  DGSnapData& GetSnapData() { return m_snap; }
  DGSnapData& GetSnapTempData() { return m_snapTemp; }
  void ClearSnapData() { m_snap.Clear(); }
  void ClearSnapTempData() { m_snapTemp.Clear(); }
  // The scratch result would show other feedback than the one in force.
  bool IsSnapDataChanged() const { return m_snapTemp.DiffersInFeedback(m_snap); }
  // The scratch result comes into force.
  void AssignSnapTempData();
  // Appends the alignment positions of the active layer's other items, and
  // the page's centre, around the item being placed (the item dragged in,
  // else the active object), and gathers its equal-spacing neighbours and
  // the layer's guides.
  void CollectAssisCenterPos();
  // Appends, relative to origin, the borders of the active table's rows
  // (columns) that lie strictly inside (low + 1, high - 1): what a dragged
  // table border snaps to. Nothing without an active table.
  void CollectTableBorders(float origin, float low, float high, bool rows);
  const std::vector<float>& GetAlignXList() const { return m_alignX; }
  const std::vector<float>& GetAlignYList() const { return m_alignY; }
  // The same positions, sorted for the drag steps' nearest-edge searches.
  const AlignmentIndex& GetAlignXIndex() const { return m_alignXIndex; }
  const AlignmentIndex& GetAlignYIndex() const { return m_alignYIndex; }
  // The equal-spacing neighbours gathered with the alignment positions.
  const SpacingNeighbours& GetSpacingNeighbours() const { return m_spacing; }
  // The active layer's guides, gathered with the alignment positions.
  const GuidePositions& GetGuidePositions() const { return m_guides; }
  // Shows the aside line from the fixed point when the pointer lies near
  // a horizontal, diagonal or vertical direction from it, else hides it.
  void CheckAsideLine(Gdiplus::PointF from, Gdiplus::PointF to);
  const AsideLine& GetAsideLine() const { return m_asideLine; }
  // The item dragged in from a shape library; null while there is none.
  DGItem* GetDragItem() const { return m_dragItem; }
  void SetDragItem(DGItem* item) { m_dragItem = item; }
  // What the docking search found for the item under operation.
  DGDockData& GetDockData() { return m_dock; }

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

  // --- floating buttons, menu and tip ---
  // Rebuilds the floating buttons for the pointer at the page point: the
  // markers of the active layer's items and the decorations and directors
  // near the pointer. Only the pointer and shape tools show them, on a
  // layer in front, while no text is edited; the drag of a selection or
  // of a shape from a library (dragging) builds no markers.
  void UpdateFloatButtons(Gdiplus::PointF point, bool dragging);
  // Rebuilds them at the current tool's now point and closes the menu.
  void UpdateFloatings();
  void ClearFloatings();
  bool IsDirectorsShow() const { return !m_floatButtons.empty(); }
  // The floating item under the page point, which becomes the hovered
  // one: kFloatMenuHit + row, kFloatButtonHit + button, or kFloatNoHit.
  int GetHoverHit(Gdiplus::PointF point);
  int GetHoveredFloat() const { return m_hoveredFloat; }
  void SetHoveredFloat(int hit) { m_hoveredFloat = hit; }
  // Builds the menu of a hovered actions or attachment button, or the tip
  // of a hovered hyperlink marker; closes them otherwise.
  void UpdateFloatMenus();
  const std::vector<FloatButton>& GetFloatButtons() const { return m_floatButtons; }
  const FloatMenu& GetFloatMenu() const { return m_floatMenu; }
  const FloatTip& GetHoverTip() const { return m_hoverTip; }
  // The item of a button or of the menu while it is still on the active
  // page; null once it is gone.
  DGItem* FloatButtonItem(const FloatButton& button) const { return LiveFloatItem(button.item, button.itemID); }
  DGItem* FloatMenuItem() const { return LiveFloatItem(m_floatMenu.item, m_floatMenu.itemID); }
  // Paints the buttons, the menu, the tip and a hovered comment over the
  // view; the operate state of the current tool frames a drop target.
  void DrawFloatButton(Gdiplus::Graphics& g, unsigned operateState) const;

  // The shape-sheet focus marker over the cell the user edits in the
  // shape sheet: kind 0 none, 1 a square about the first point, 4 the
  // figure through the four points (page units).
  static constexpr int kFocusPoint = 1;
  static constexpr int kFocusFigure = 4;
  void SetSSFocus(int kind, const std::array<Gdiplus::PointF, 4>& points);
  // Draws the marker in device pixels at the page's view scale.
  void DrawSSFocus(Gdiplus::Graphics& g) const;

 private:
  // The current tool drops its selection while page and layer are set,
  // and becomes inactive otherwise.
  void ResetCurrentTool();
  // The slot of the kind; null for a kind outside the table.
  std::unique_ptr<DGTool>* Slot(DGTool_Type type);
  // The item around which CollectAssisCenterPos collects; null when
  // there is none or it takes no alignment.
  DGItem* AlignedItem() const;

  DGView* m_view;
  DGDocument* m_document = nullptr;
  DGPage* m_page = nullptr;
  DGLayer* m_layer = nullptr;
  DGItem* m_activeObj = nullptr;
  DGText* m_activeText = nullptr;
  DGTextCell* m_editingCell = nullptr;
  DGTool* m_currentTool = nullptr;
  DGTool_Type m_lastToolType = eToolSelect;
  std::array<std::unique_ptr<DGTool>, kToolTable.size()> m_tools;
  DGSnapData m_snap;
  DGSnapData m_snapTemp;
  DGDockData m_dock;
  std::vector<float> m_alignX;
  std::vector<float> m_alignY;
  AlignmentIndex m_alignXIndex;
  AlignmentIndex m_alignYIndex;
  SpacingNeighbours m_spacing;
  GuidePositions m_guides;
  AsideLine m_asideLine;
  DGItem* m_dragItem = nullptr;
  int m_ssFocusKind = 0;
  std::array<Gdiplus::PointF, 4> m_ssFocus{};
  DGItem* LiveFloatItem(DGItem* item, unsigned long id) const;
  // The open menu, the hovered link's tip and the hovered comment at the
  // view scale (DGToolSetFloatMenuDraw.cpp).
  void DrawFloatMenu(Gdiplus::Graphics& g, float scale) const;
  void DrawHoverTip(Gdiplus::Graphics& g, float scale) const;
  void DrawHoveredComment(Gdiplus::Graphics& g, float scale) const;
  // The zoom and DPI factor the floating buttons are laid out in.
  FloatUnits FloatLayoutUnits() const;
  bool ShowsFloatButtons(bool dragging) const;
  // The items whose decorations or directors were shown, still on the page.
  std::vector<DGItem*> ShownDirectorItems() const;
  void AppendMarkersAndDecorations(Gdiplus::PointF point, const std::vector<DGItem*>& previous);
  void AppendDropDirectors(Gdiplus::PointF point, const std::vector<DGItem*>& previous);

  std::vector<FloatButton> m_floatButtons;
  FloatMenu m_floatMenu;
  FloatTip m_hoverTip;
  int m_hoveredFloat = kFloatNoHit;
  // Set while a replacement runs, so that it cannot nest.
  bool m_replacing = false;
};
