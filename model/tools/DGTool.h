#pragma once
// The base of the view's tools. The view turns every mouse, key and timer
// message into a call on the tool set's current tool, in page units and
// with the key-state word (kToolKey... of DGToolTypes.h); a tool that does
// not override an operation gets the base's, which mostly does nothing.
//
// The base keeps what every tool shares: the selection (one item, or a
// multiple selection of several on the tool set's page, which the tool
// owns), the state of the running interaction (operate state, press, last
// and now points, hit result), the handles around the selection, its
// repaint requests, its cursor choice and its timer.
#include <array>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "model/geometry/DGPathSegType.h"
#include "model/render/DGToolTypes.h"
#include "model/render/ViewTool.h"
#include "model/tools/DGCtrlPoint.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class Matrix;
}  // namespace Gdiplus
class DGConnectTo;
struct DGConnectInfo;
class DGDocument;
class DGItem;
class DGLayer;
class DGPathSeg;
class DGShape;
class DGMulSel;
class DGPage;
class DGText;
class DGToolSet;
class DGView;
struct DocConfig;

// One handle under the pointer and its hit code; the handle belongs to the
// tool.
struct DGSHitCtrlPoint {
  DGCtrlPoint* cpt = nullptr;
  int hit = 0;
};

// The key flags, timer ids and the overlay's repaint margin come with the
// view's side of a tool (ViewTool.h).
class DGTool : public ViewTool {
 public:
  // Misc flag: the tool's overlay must be painted again.
  static constexpr unsigned kMiscOverlayChanged = 0x1000;
  static constexpr unsigned kMiscInitial = 0x400;
  // How long the first and the second timer run.
  static constexpr unsigned kTimerFirstMs = 800;
  static constexpr unsigned kTimerSecondMs = 500;

  // A tool of no kind in the tool set's table.
  explicit DGTool(DGToolSet* toolSet) : DGTool(toolSet, eToolNone) {}
  ~DGTool() override;
  DGTool(const DGTool&) = delete;
  DGTool& operator=(const DGTool&) = delete;

  DGToolSet* GetToolSet() const { return m_toolSet; }
  // The tool set's view, document, page and layer; null without them.
  DGView* GetView() const;
  DGDocument* GetDGDocument() const;
  DGPage* GetActivePage() const;
  DGLayer* GetActiveLayer() const;
  // The settings of the active page's document; requires a page.
  DocConfig& GetDocConfig() const;

  // --- selection ---
  // The selected item; null while nothing is selected.
  DGItem* GetActiveObj() const override { return m_activeItem; }
  // Makes the item the selection; null clears it.
  void SelectObject(DGItem* item) override;
  // Selects the items: one item itself, several as a multiple selection on
  // the tool set's page; none clears the selection.
  void SelectObjects(const std::vector<DGItem*>& items) override;
  // Makes the block the tool set's active text, its owner selected first;
  // null leaves no active text.
  void SelectText(DGText* text) override;
  // The item under the press of the latest button press or double click.
  DGItem* GetObjectUnderPress() const { return m_objUnderPress; }

  // --- activity ---
  // The tool becomes ready: false, with nothing changed, without a tool
  // set, view or page. The tool set's current tool, if any, becomes its
  // last tool; a clipping frame that was the active object is dropped.
  virtual bool SetActive();
  // SetActive for the tools that keep the selection of the tool that was
  // active: a multiple selection changes hands, a single item stays
  // selected when it is still on a page. False when the tool is active
  // already or cannot become active.
  bool SetActiveTakingSelection();
  // The tool lets go of its selection (without touching the items' flags)
  // and becomes inactive.
  virtual void LostActive();
  // The operate state; text editing while the selected text is edited.
  DGOperate_State GetOperateState() const override;
  void SetOperateState(DGOperate_State state) { m_operateState = state; }
  bool IsToolActive() const override { return m_operateState != kOperateInactive; }
  // The button went down on this tool and is not yet released.
  bool IsToolOperating() const { return m_operating; }
  void SetToolOperating(bool operating) { m_operating = operating; }
  bool IsDragging() const { return m_operateState >= kOperateDragFirst && m_operateState <= kOperateDragLast; }
  DGTool_Type GetToolsType() const override { return m_toolType; }
  DGTool_Sub_Type GetToolSubType() const { return m_toolSubType; }
  void SetToolSubType(DGTool_Sub_Type subType) { m_toolSubType = subType; }
  bool IsDMTool() const { return m_toolType >= eToolDMVertex && m_toolType <= eToolDMShapes; }
  bool IsDMVertexTool() const { return m_toolType >= eToolDMVertex && m_toolType <= eToolDMInterpolate; }
  // True when any of the bits is set.
  bool IsMiscFlags(unsigned bits) const { return (m_miscFlags & bits) != 0; }
  void AddMiscFlag(unsigned bits) { m_miscFlags |= bits; }
  void RemoveMiscFlag(unsigned bits) { m_miscFlags &= ~bits; }

  // --- the interaction's points ---
  Gdiplus::PointF GetPressPoint() const { return m_pressPoint; }
  void SetPressPoint(Gdiplus::PointF point) { m_pressPoint = point; }
  Gdiplus::PointF GetLastPoint() const { return m_lastPoint; }
  void SetLastPoint(Gdiplus::PointF point) { m_lastPoint = point; }
  Gdiplus::PointF GetNowPoint() const { return m_nowPoint; }
  unsigned GetHitResult() const { return m_hitResult; }
  virtual Gdiplus::PointF GetMoveOffset() { return {}; }

  // --- the view's messages, in page units with the key-state word ---
  void LButtonDown(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}
  void LButtonUp(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}
  virtual void PostLButtonUp(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  void MouseMove(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;
  void RButtonDown(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}
  void RButtonUp(Gdiplus::PointF /*point*/, unsigned /*keys*/) override {}
  // A shape dragged in from a library.
  virtual void DragButtonDown(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  virtual void DragButtonUp(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  virtual void DragMouseMove(Gdiplus::PointF /*point*/, unsigned /*keys*/) {}
  // A key pressed (kKeyPressed) or released (kKeyReleased); Ctrl and the
  // arrows choose the cursor again.
  void KeyEvent(unsigned key, unsigned keyFlags, unsigned unused) override;
  // The tool's timer fired.
  void OnTimer(unsigned id) override;
  // Starts the first timer when the selection asks for it, or stops the
  // running one.
  virtual void SetTimer(bool start);
  unsigned GetTimerId() const { return m_timerId; }
  unsigned GetFiredTimer() const { return m_firedTimer; }

  // --- queries ---
  // The topmost item under the point on the active layer, or the multiple
  // selection when the point lies on it; null without an active layer.
  DGItem* GetTopObjectAt(Gdiplus::PointF point, DGSelectObj_Mask mask);

  // --- cursors ---
  virtual DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys);
  // The cursor of the tool's kind.
  DGCursor_Style GetToolSpecialCursorStyle() const;
  // The resize cursor for a selection handle's hit code (10 to 17,
  // clockwise from the top left), following the selected item's flips and
  // angle; 0 without a selected item.
  DGCursor_Style GetRotatedOperateCS(unsigned hit) const;
  // The resize cursor of a handle's hit code on a box turned by the angle
  // (degrees), no flips applied; 0 for any other code.
  static DGCursor_Style GetTurnedResizeCS(unsigned hit, float angle);

  // --- repaint requests ---
  // The page rectangle, grown by the overlay's margin, at the level.
  void ToolInvalidateRect(Gdiplus::RectF rect, unsigned level, bool overlay);
  // The overlay's rectangle at the level.
  void ToolInvalidate(unsigned level, bool overlay);
  // The whole window at the level.
  void ToolInvalidateClient(unsigned level, bool overlay);
  // A drag's feedback moved: where the overlay was and where it now is.
  void ToolInvalidateFeedback(bool overlay);
  void ToolInvalidateShapes(Gdiplus::RectF rect, bool syncZoomPan, bool overlay);
  // The page around what is being edited (DGView::ViewInvalidateExclude).
  void ToolInvalidateExclude(bool overlay);
  // The page rectangle of everything the overlay shows.
  Gdiplus::RectF CalcToolDirtyRect() override;

 protected:
  DGTool(DGToolSet* toolSet, DGTool_Type type);

  // Adds a new item to the page as an undo step.
  virtual void AddObject(DGItem* item);
  // The box of the corner handles and the rotation handle and centre; a
  // multiple selection adds its members' frames, a table a margin.
  Gdiplus::RectF GetAlignBoundingBox();
  // The system pointer over the view, in page units; (0, 0) without a view.
  Gdiplus::PointF GetCursorPos() const;
  // Asks the view for the cursor of the point and key state.
  void UpdateCursorAt(Gdiplus::PointF point, unsigned keys);
  void SetNowPoint(Gdiplus::PointF point) { m_nowPoint = point; }
  void SetHitResult(unsigned hit) { m_hitResult = hit; }
  void SetObjectUnderPress(DGItem* item) { m_objUnderPress = item; }

  // ---------------------------------------------------------------------
  // Handles, hit tests and overlays: the handles the tool shows around its
  // selection, laid out from the item's cells after every selection change
  // and edit (DGToolHandles.cpp, DGToolHandleLayout.cpp), with the vertices
  // and curve levers of a geometry (DGToolJointPoints.cpp); what lies under
  // the pointer (DGToolHitTest.cpp); the overlay drawn over the page in
  // device pixels (DGToolOverlay.cpp) and the feedback figures of drags
  // (DGToolFeedback.cpp).
 public:
  // Hit codes: the one numbering of what a press touches.
  static constexpr int kHitBoxFirst = 10;  // + the selection handle's index
  static constexpr int kHitRotate = 18;
  static constexpr int kHitRotateCentre = 19;
  static constexpr int kHitBegin = 22;
  static constexpr int kHitEnd = 23;
  static constexpr int kHitConLineFirst = 100;
  static constexpr int kHitJointFirst = 1000;
  static constexpr int kHitShapeFirst = 2000;
  static constexpr int kHitControlFirst = 3000;
  static constexpr int kHitChartFirst = 4000;
  // The ten selection handles: 0 to 7 clockwise from the top-left corner,
  // then the rotation handle and the rotation centre.
  static constexpr int kBoxHandleCount = 10;
  static constexpr int kRotateHandle = 8;
  static constexpr int kRotateCentre = 9;

  // The mark of a handle that owns levers: a vertex, or an end point of a
  // curved connector segment.
  static constexpr unsigned kLeverOwner = 0x40000000;

  // One vertex of a geometry section, for the drawing-mode vertex tools:
  // its handle at the end of `segment`, the segments around it and, for
  // the first vertex of a closed section, its own segment when the closing
  // segment took its place.
  struct DGJointPt {
    DGJointPt() = default;
    // The copy gets a handle of its own.
    DGJointPt(const DGJointPt& other);
    DGJointPt& operator=(const DGJointPt&) = delete;
    std::unique_ptr<DGCtrlPoint> handle;
    DGPathSeg* prevSeg = nullptr;
    DGPathSeg* nextSeg = nullptr;
    DGPathSeg* segment = nullptr;
    DGPathSeg* secondSeg = nullptr;
    DGPathSegJointType jointType = eJointCorner;
  };
  // One lever of a curve segment: kind 3 moves the segment's first control
  // point, 4 its second (1 and 2 the levers of an elliptical arc).
  struct DGShapePt {
    std::unique_ptr<DGCtrlPoint> handle;
    DGCtrlPoint* anchor = nullptr;
    DGPathSeg* segment = nullptr;
    int kind = 0;
  };

  static const Gdiplus::Color clrAnchorRect, clrMouseDot, clrAnchorDot, clrAlignBox, clrVirLine, clrReversible,
      clrSubAlignBox, clrChartOutline;

  // Lays out every handle of the selected item. With show (right after the
  // selection changed) the layout also decides which handles are shown.
  void UpdateOperatingCpts(bool show) override;
  // Hides the fixed handles and drops every other one.
  virtual void DisableHandleCpts();
  // The begin, end and side handles of a one-dimensional item.
  virtual void UpdateConnectPts(bool show, bool unused);
  // The alignment box of a two-dimensional item.
  virtual void UpdateAlignBoxPts(bool show);
  // The eight resize handles and the rotation handle around a text block,
  // placed by the block's own frame on the page; with show they are shown
  // first. The rotation centre is never offered.
  void UpdateTextBoxCpts(DGText& text, bool show);
  // The levers of the selected vertex, or of a selected Bezier curve.
  virtual void SpawnShapePts();
  // The tool's overlay over the drawn page, in device pixels; the base
  // draws nothing.
  void Draw(Gdiplus::Graphics& /*g*/) override {}
  // The selection frame of one item.
  virtual void DrawSelectedRect(Gdiplus::Graphics& g, DGItem* item);
  // The outline of the picked part of a chart, dashed.
  virtual void DrawSubSelectedRect(Gdiplus::Graphics& g, DGItem* item);
  // Every shown handle at the view scale.
  virtual void DrawOperatingCpts(Gdiplus::Graphics& g, float scale);

  // Selects the handle (toggling it off when it is the selected one); null
  // deselects.
  void SelectCpt(DGCtrlPoint* handle);
  DGCtrlPoint* GetSelectedCpt() const { return m_selectedCpt; }
  // Marks the box handles whose side is glued to a guide.
  void UpdateGuideShip();
  // The page edges the dragged resize handle (the hit code) moves, as the
  // pair (horizontal edge, vertical edge); (0, 0) for any other code.
  std::pair<int, int> CalcHandleEdge(int hit) const;
  // One handle per row of the item's Controls section; rebuilt when asked
  // or when the rows changed in number, else moved.
  void UpdateControlPts(bool rebuild);
  void ClearControlPts();
  // The handles of the picked part of the selected chart, from the chart's
  // control points: rebuilt when asked, else moved to the chart's layout
  // (left alone when their number changed).
  void UpdateChartPts(bool rebuild);
  void ClearChartPts();
  // The handles of a connector's route.
  void SpawnConLinePts();
  void ClearConLinePts();
  // The vertices of the selected shape's geometry, and their levers.
  void SpawnJointPts();
  void UpdateJointPts();
  void ClearJointPts();
  void UpdateShapePts();
  void ClearShapePts();
  DGJointPt* GetJptByIndex(int index) const;
  int GetJptIndex(const DGJointPt* joint) const;
  // The joint whose previous segment (byPrevious) or next segment is the
  // joint's segment.
  DGJointPt* FindNeighbourJpt(const DGJointPt* joint, bool byPrevious) const;
  DGJointPt* GetRelativeJointPt(const DGShapePt* lever) const;
  DGShapePt* GetSptByIndex(int index) const;
  int GetSptIndex(const DGShapePt* lever) const;
  // The shown lever of the joint's handle of kind 3 (first) or 4.
  DGShapePt* GetRelativeShapePt(const DGJointPt* joint, bool first) const;

  DGCtrlPoint& GetBoxCpt(int index) { return m_boxCpts[static_cast<size_t>(index)]; }
  DGCtrlPoint& GetBeginCpt() { return m_beginCpt; }
  DGCtrlPoint& GetEndCpt() { return m_endCpt; }
  const std::list<std::unique_ptr<DGCtrlPoint>>& GetConLineCpts() const { return m_conLineCpts; }
  const std::vector<std::unique_ptr<DGCtrlPoint>>& GetControlCpts() const { return m_controlCpts; }
  const std::vector<std::unique_ptr<DGCtrlPoint>>& GetChartCpts() const { return m_chartCpts; }
  bool IsBoxCptsShown() const { return m_boxCptsShown; }
  const std::list<std::unique_ptr<DGJointPt>>& GetJointPts() const { return m_jointPts; }
  const std::list<std::unique_ptr<DGShapePt>>& GetShapePts() const { return m_shapePts; }
  bool IsEndCptsShown() const { return m_endCptsShown; }
  // Appends a lever of the kind at the segment's control point.
  void AddShapePt(DGPathSeg* segment, int kind, DGCtrlPoint* anchor, unsigned style);
  // The view scale: the page's zoom times the screen's DPI factor.
  float GetViewScale() const;
  // A page point in the overlay's device pixels at the view scale.
  static Gdiplus::PointF DevicePoint(Gdiplus::PointF p, float scale) { return {p.X * scale, p.Y * scale}; }
  // The rectangle with the two points as opposite corners.
  static Gdiplus::RectF SpannedRect(Gdiplus::PointF a, Gdiplus::PointF b);

 protected:
  // Appends the items of the active layer under the point, topmost first.
  bool GetObjectsAt(Gdiplus::PointF point, std::vector<DGItem*>& hits);
  // Adds the top-level items of the active layer inside the rectangle.
  bool GetObjectsIn(Gdiplus::RectF rect, std::vector<DGItem*>& items);
  // The item a press at the point picks: presses on overlapping items walk
  // through them, each picking the one after the selected one.
  DGItem* GetObjectAt(Gdiplus::PointF point, bool pickMembers, bool alwaysNext);
  bool GetTextsAt(Gdiplus::PointF point, std::vector<DGText*>& texts);
  DGText* GetTextAt(Gdiplus::PointF point);
  // Every handle of the selection under the point, in pick order.
  bool GetCtrlPointsAt(Gdiplus::PointF point, std::vector<DGSHitCtrlPoint>& hits);
  // One handle under the point: the first, or with several the selected
  // one (nextAfterCurrent: the one after it).
  bool GetCtrlPointAt(Gdiplus::PointF point, DGSHitCtrlPoint& hit, bool firstOnly, bool nextAfterCurrent);
  // The pick radius of handles in page units: a fixed number of screen
  // pixels, halved while the selection is too small for its handles.
  float GetCtrlPointPickRadius() const;

  // The frames of the selection (each member's, then the selection's for a
  // multiple selection) and its handles: what every tool's overlay shows.
  void DrawSelectionAndHandles(Gdiplus::Graphics& g);

  // Feedback figures of drags, in device pixels; page points are scaled by
  // the view scale, nothing is drawn without a page.
  void XDrawReversibleFrame(Gdiplus::Graphics* g, Gdiplus::PointF p1, Gdiplus::PointF p2, float scale);
  void XDrawLittleCoord(Gdiplus::Graphics* g, Gdiplus::PointF p, Gdiplus::Color color);
  void XDrawAnchorRect(Gdiplus::Graphics* g, Gdiplus::PointF p);
  void XDrawLine(Gdiplus::Graphics* g, Gdiplus::PointF p1, Gdiplus::PointF p2);
  void XDrawRect(Gdiplus::Graphics* g, Gdiplus::PointF p1, Gdiplus::PointF p2);
  void XDrawEllipse(Gdiplus::Graphics* g, Gdiplus::PointF p1, Gdiplus::PointF p2);
  void XDrawCurve(Gdiplus::Graphics* g, Gdiplus::PointF p1, Gdiplus::PointF p2);
  void XDrawDockShapeBox(Gdiplus::Graphics* g, const DGConnectTo& target);
  void XDrawLines(Gdiplus::Graphics* g, const std::vector<Gdiplus::PointF>& points);
  void XDrawBezier(Gdiplus::Graphics* g, const std::vector<Gdiplus::PointF>& points);
  void XDrawBezier(Gdiplus::Graphics* g, Gdiplus::PointF* points, int count);
  // The tool set's aside line while it is shown.
  void XDrawAsideLine(Gdiplus::Graphics* g);
  // Where the dragged point glues: the dock box of a whole shape, the
  // anchor box of a point, else of a guide's alignment point met, else the
  // small marker at the pointer.
  void XDrawGlueMarker(Gdiplus::Graphics* g);
  // The page guides the snapping of a move met: the aligned position and,
  // for equal spacing, the neighbours' edges, across the whole page.
  void XDrawSnapGuides(Gdiplus::Graphics* g);
  // A dashed route, curved or of straight legs.
  void XDrawRoute(Gdiplus::Graphics* g, const std::vector<Gdiplus::PointF>& route, bool curved);

 private:
  DGText* GetSelectedText() const;
  // The active layer's items filed near the point, in its area, in child order.
  std::vector<DGItem*> ItemsFiledAt(Gdiplus::PointF point) const;
  void PlaceBoxCpts(float width, float height, Gdiplus::PointF pin, float rotateDistance,
                    const Gdiplus::Matrix& toPage);
  void LockBoxCpts(unsigned lockWord);
  // The next item after `item` in the hits, wrapping.
  static DGItem* NextHit(const std::vector<DGItem*>& hits, const DGItem* item);
  // Whether a member lies under the point. A lasting selection on the
  // active layer has marked its members, so the layer's hits tell; any
  // other selection asks every member.
  bool IsPtOnSelection(DGMulSel& selection, const std::vector<DGItem*>& hits, Gdiplus::PointF point);
  DGItem* PickInMultipleSelection(DGMulSel& selection, const std::vector<DGItem*>& hits, bool pickMembers);
  DGItem* PickAroundSelected(DGItem& selected, const std::vector<DGItem*>& hits, bool alwaysNext);
  // Nulls the selected handle when it is about to go (taking its selected
  // mark off first when asked).
  void ForgetCpt(const DGCtrlPoint* handle, bool unselect);
  void DrawBoxCpts(Gdiplus::Graphics& g, float scale);

  // The selected item when it is a shape with a geometry section.
  DGShape* GetGeometryShape() const;

  std::vector<std::unique_ptr<DGCtrlPoint>> m_controlCpts;
  std::vector<std::unique_ptr<DGCtrlPoint>> m_chartCpts;
  std::list<std::unique_ptr<DGJointPt>> m_jointPts;
  std::list<std::unique_ptr<DGShapePt>> m_shapePts;
  std::list<std::unique_ptr<DGCtrlPoint>> m_conLineCpts;
  std::array<DGCtrlPoint, kBoxHandleCount> m_boxCpts;
  DGCtrlPoint m_beginCpt;
  DGCtrlPoint m_endCpt{Gdiplus::PointF(), eCptSquarePlus, 0};
  DGCtrlPoint* m_selectedCpt = nullptr;
  bool m_endCptsShown = false;
  bool m_boxCptsShown = false;
  // ---------------------------------------------------------------------

  // ---------------------------------------------------------------------
  // Glue searches, snapping and what follows an edit: the meetings of a
  // dragged item or point with guides, connection points, line ends,
  // vertices and walls (DGToolMeetGuides.cpp, DGToolMeetConnections.cpp,
  // DGToolMeetPoints.cpp), the snapping that turns the pointer into the now
  // point (DGToolSnap.cpp, DGToolSnapSpacing.cpp, DGToolSnapPoint.cpp,
  // DGToolSnapMoves.cpp, with the settings of SnapSettings.h), and the glue
  // made when a drag ends and the arrow-key nudge (DGToolAfterEdit.cpp,
  // DGToolKeyMove.cpp).
 public:
  // One to three points of the operated item for the rulers; false without
  // a selected item. `points` has room for three.
  bool GetDockPoints(Gdiplus::PointF* points, int& count);
  // Detaches what a move of the item breaks: its superior, its ends' glue,
  // a wall's T-joints, its sides' guide glue (DetachBeforeMove.h).
  static void PreMoveAction(DGItem* item);
  // Glues the moved item (the drag item, else the selection) after a move.
  void PostMoveAction();
  void ShipShape(DGItem* item);
  void PostSizeAction();
  // Docks an opening that was turned to its wall's angle steps.
  void PostRotateAction();
  // Glues or unglues the dragged end of the selected line.
  void PostConnector1D();

  // Shapes tied to another shape by formulas (a milestone or interval on a
  // timeline bar, a door or window in a wall, a shape in a mind-map topic)
  // are attached to the dock target of the tool set after an edit, or
  // detached when there is none. Each returns the area to repaint, empty
  // when nothing changed; backups go into the pending undo step.
  // `offset` moves the pin to where the shape was dropped; `isNew` marks a
  // shape just dropped in, which is recorded as added, not backed up.
  Gdiplus::RectF ProMoveSpecialShape(DGItem* item, Gdiplus::PointF offset, bool isNew);
  Gdiplus::RectF ProSizeSpecialShape(DGItem* item);
  Gdiplus::RectF ProRotateSpecialShape(DGItem* item);
  // After the drag of a wall's end point (the hit result tells which end):
  // a free dragged end joins the wall it meets.
  Gdiplus::RectF ProEndPointSpecialShape(DGItem* item);

 protected:
  // Repaints what a special-shape handler returned, unless it is empty.
  void RepaintUnlessEmpty(Gdiplus::RectF area);

 private:
  // A moved wall keeps the joints whose ends still nearly meet, pulling
  // both walls to their corner, and breaks the others; then its free ends
  // join the walls they meet.
  Gdiplus::RectF MoveWall(DGItem& wall);
  // One free end of the wall joins the wall that the snap data or the
  // search names: end to end, or onto the other wall's side.
  Gdiplus::RectF JoinFreeWallEnd(DGItem& wall, bool atBegin, bool afterMove);

 public:
  // Moves the selection by (dx, dy) as one undo step.
  void KeyMoveShape(unsigned key, float dx, float dy);

  // Moves the now point for a drag; false while the pointer stays inside
  // the dead zone and the feedback would not change.
  bool CalcMoveObject(Gdiplus::PointF point, unsigned flags);
  bool CalcMoveObject(Gdiplus::PointF& point, DGItem* item, unsigned flags);
  bool CalcMoveText(Gdiplus::PointF point, unsigned flags);
  bool CalcMovePoint(Gdiplus::PointF point, unsigned flags);
  bool SnapDrawProtract(Gdiplus::PointF point, unsigned flags);
  bool CalcMoveTableBroder(Gdiplus::PointF point, unsigned flags, bool rows);

 protected:
  // The meetings fill the records they are given and change nothing in the
  // document. Guides met by a moved item's sides or ends, or by one point:
  bool MeetGuideLineInfo(DGConnectInfo& vBegin, DGConnectInfo& hBegin, DGConnectInfo& vEnd, DGConnectInfo& hEnd,
                         DGItem* item, Gdiplus::PointF delta);
  bool DotMeetGuideLineInfo(DGConnectInfo& v, DGConnectInfo& h, DGItem* item, Gdiplus::PointF point);
  // Free line ends and control handles that a moved item's connection
  // points would catch, and the points its outward points would glue to:
  bool MeetConnectInfo(std::vector<DGConnectInfo>& infos, DGItem* item, Gdiplus::PointF delta);
  void MeetConnectInfo(std::vector<DGConnectInfo>& infos, DGConnectTo& point, float radius);
  bool MeetOutwardCntInfo(std::vector<DGConnectInfo>& infos, DGConnectTo& point, float radius);
  // The connection target of one dragged end, control or drawing point:
  // the nearest connection point, else a whole shape where that is allowed.
  bool MeetConnectionInfo(DGConnectTo& target, DGItem* item, Gdiplus::PointF point);
  void MeetConnectionInfo(std::vector<DGConnectTo>& candidates, DGItem* item, Gdiplus::PointF point, float radius);
  // Moves the point onto a vertex of another shape within reach.
  bool DotMeetVertices(Gdiplus::PointF& point, DGItem* item, unsigned hit);
  // The nearest other wall that a point of the wall meets.
  bool WallMeetWall(DGConnectTo& target, DGItem* wall, Gdiplus::PointF point);

  // Replaces the value by the correction that brings it onto the nearest
  // multiple of the step (halves away from zero); 0 for a step that is not
  // a positive finite number.
  static void CalSnapDist(float& value, float step);
  static void CalSnapDist(float& x, float& y, float step);
  void DotToGridAndRuler(Gdiplus::PointF& point, bool snapX, bool snapY);
  // The pointer plus the correction that snaps an item (or a text block)
  // moved by delta; fills the tool set's scratch snap data.
  Gdiplus::PointF CalcSnapObject(Gdiplus::PointF point, DGItem* item, Gdiplus::PointF delta);
  Gdiplus::PointF CalcSnapText(Gdiplus::PointF point, DGText* text, Gdiplus::PointF delta);
  // The snapped position of the dragged handle or drawing point; fills the
  // tool set's current snap data.
  Gdiplus::PointF CalcSnapPoint(Gdiplus::PointF point);

 private:
  // How far apart glue measures two points: the sum of both axes'
  // distances.
  static float GlueDistance(Gdiplus::PointF a, Gdiplus::PointF b);
  // The active layer's top-level items filed in the square of the radius
  // about the point, in child order.
  std::vector<DGItem*> ItemsNear(Gdiplus::PointF point, float radius) const;
  // The correction of a moved item that glue gives; false when none below
  // the glue reach was found.
  bool SnapByGlue(Gdiplus::PointF& correction, DGItem* item, Gdiplus::PointF delta);
  Gdiplus::PointF CalcSnapLine(Gdiplus::PointF point, DGItem* item, Gdiplus::PointF delta);
  Gdiplus::PointF CalcSnapBox(Gdiplus::PointF point, DGItem* item, Gdiplus::PointF delta);
  Gdiplus::PointF CalcSnapGuide(Gdiplus::PointF point, DGItem* item, Gdiplus::PointF delta);
  // Equal spacing of the moved box among its row and column neighbours.
  void SnapEqualSpacing(DGItem* item, Gdiplus::RectF moved, Gdiplus::PointF& correction, bool snapped[2]);
  Gdiplus::PointF SnapResizePoint(Gdiplus::PointF p);
  Gdiplus::PointF SnapControlPoint(Gdiplus::PointF p);
  Gdiplus::PointF SnapFreePoint(Gdiplus::PointF p);
  // The step from the last point to the point leaves the dead zone.
  bool IsMoveStep(Gdiplus::PointF point) const;
  // Shared tail of the two item moves: snap, locks, dead zone.
  bool MoveNowPointSnapped(Gdiplus::PointF point, DGItem* item, bool withLocks);
  // ---------------------------------------------------------------------

 private:
  // Lets go of a multiple selection the tool made.
  void DropSelection();
  // The first timer fired: the next one follows; the second ends it.
  void ContinueTimers(unsigned fired);
  void KillTimer();
  // Picks at the point again while the selected item has no text, until an
  // item with a click formula, the top item again or nothing is picked.
  void DigToTextAt(Gdiplus::PointF point, const DGItem* top);
  // Starts editing the selected item's text under the point, else its
  // embedded object.
  void StartEditingAt(Gdiplus::PointF point);

  DGToolSet* m_toolSet;
  DGItem* m_activeItem = nullptr;
  DGMulSel* m_selection = nullptr;
  DGItem* m_objUnderPress = nullptr;
  DGTool_Type m_toolType;
  DGTool_Sub_Type m_toolSubType = 0;
  DGOperate_State m_operateState = kOperateInactive;
  Gdiplus::PointF m_pressPoint;
  Gdiplus::PointF m_lastPoint;
  Gdiplus::PointF m_nowPoint;
  unsigned m_hitResult = 0;
  bool m_operating = false;
  unsigned m_timerId = 0;
  unsigned m_firedTimer = 0;
  unsigned m_miscFlags = kMiscInitial;
};
