#pragma once
// The pointer tool of a view. A press, the moves while the button is held
// and the release make one gesture: a click selects (walking through items
// that overlap, adding and removing with Ctrl or Shift), a drag on the
// selection moves it (a copy with Ctrl), a drag on a handle resizes,
// turns, moves the rotation pin, a line end, a route point or a control
// handle, and a drag on empty page selects what the rubber band covers.
// Each drag that changes the page is one undo step, opened at its first
// accepted move and filed at the release. The drawing tools derive from
// it and replace the drags that start on empty page.
#include <array>
#include <functional>
#include <vector>

#include "model/chart/ChartValueDrag.h"
#include "model/tools/DGTool.h"

class DGChart;
class DGConnectLine;
class DGGantt;
class DGGanttTask;
class DGTable;
struct FloatButton;
namespace OrgChartCommands {
enum class Relation;
}

class DGSelectTool : public DGTool {
 public:
  // Operate states of the gesture (besides those of the tool base).
  static constexpr DGOperate_State kOperateOnSelected = 27;
  static constexpr DGOperate_State kOperateOnOther = 28;
  static constexpr DGOperate_State kOperateMoving = 29;
  static constexpr DGOperate_State kOperateOnHandle = 31;
  static constexpr DGOperate_State kOperateDraggingHandle = 32;
  static constexpr DGOperate_State kOperateOverLineEnd = 33;
  static constexpr DGOperate_State kOperateOnEmpty = 37;
  static constexpr DGOperate_State kOperateRubberBand = 39;
  static constexpr DGOperate_State kOperateOnFloatButton = 54;
  // The drags the drawing view starts (kOperateDragFirst to kOperateDragLast):
  // a new vertical or horizontal guide pulled out of a ruler, a library
  // shape dragged in, and a drop whose first preview step is done (or a
  // click-to-place the view arms directly).
  static constexpr DGOperate_State kOperateDragVerticalGuide = 43;
  static constexpr DGOperate_State kOperateDragHorizontalGuide = 44;
  static constexpr DGOperate_State kOperateDragLibraryShape = 45;
  static constexpr DGOperate_State kOperateDropPrepared = 46;
  // A table's own states: a press takes the table's operation code at the
  // point (its row and column bands, cell edge, borders, frame, or 63
  // inside a cell of a table not yet selected); these follow.
  static constexpr DGOperate_State kOperateInSelectedCell = 64;
  static constexpr DGOperate_State kOperateCellRange = 65;
  static constexpr DGOperate_State kOperateDraggingRowBorder = 66;
  static constexpr DGOperate_State kOperateDraggingColumnBorder = 67;
  // A selected Gantt chart's: a drag the chart's press state names, and a
  // press that already did its work (a priority mark).
  static constexpr DGOperate_State kOperateGanttDrag = 90;
  static constexpr DGOperate_State kOperateGanttClicked = 91;
  // A press on the value end handle of a selected chart's picked series or
  // point, and the drag of that value.
  static constexpr DGOperate_State kOperateOnChartValue = 92;
  static constexpr DGOperate_State kOperateDraggingChartValue = 93;
  // Step bits the tool adds to the key-state word of its drag steps: the
  // first step of a drag, the button held, the step of the release.
  static constexpr unsigned kStepFirst = 0x1;
  static constexpr unsigned kStepButtonDown = 0x2;
  static constexpr unsigned kStepRelease = 0x4;
  // Hit codes of a press on the selection's body, and of its move.
  static constexpr unsigned kHitBody = 20;
  static constexpr unsigned kHitMoving = 21;
  static constexpr unsigned kHitEditedText = 25;
  // Misc flag: the now point is a snapped hover point the press keeps.
  static constexpr unsigned kMiscSnappedHover = 0x2000;

  explicit DGSelectTool(DGToolSet* toolSet) : DGSelectTool(toolSet, eToolSelect) {}
  ~DGSelectTool() override;

  Gdiplus::PointF GetMoveOffset() override { return m_moveOffset; }
  // Takes over the selection of the tool that was active.
  bool SetActive() override;
  void DisableHandleCpts() override;
  DGCursor_Style GetCursorStyle(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;

  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void MouseMove(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void PostLButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;

  // The drop path (DGSelectToolDrop.cpp). The view places a library shape
  // on the active page at the pointer, makes it the tool set's drag item
  // and calls DragButtonDown with kOperateDragLibraryShape; for a guide it
  // calls DragButtonDown with one of the guide states and the tool makes
  // the guide itself. Every move goes to DragMouseMove, the release to
  // DragButtonUp, which files the drop as one undo step and selects the
  // shape. A click-to-place sets the move offset and kOperateDropPrepared
  // and calls DragButtonUp alone. To cancel, the view takes the drag item
  // off the page, clears it and calls DragButtonUp, which only resets.
  void DragButtonDown(Gdiplus::PointF point, unsigned state) override;
  void DragMouseMove(Gdiplus::PointF point, unsigned keys) override;
  void DragButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void SetMoveOffset(Gdiplus::PointF offset) { m_moveOffset = offset; }

  // The width-to-height ratio of the selected item at the latest handle
  // press (0 for an item narrower or lower than 1), and whether the item
  // asked to keep it then.
  double GetAspectRatio() const { return m_aspectRatio; }
  bool IsKeepingAspect() const { return m_keepAspect; }

 protected:
  // The start the text tools give a press: the tool made ready at the
  // point, or a press on the edited block handed to its editor (state
  // kOperateTextEditing, hit kHitEditedText). False, with nothing done,
  // while the tool is busy or has no page.
  bool BeginTextToolPress(Gdiplus::PointF& point);
  DGSelectTool(DGToolSet* toolSet, DGTool_Type type);

  // Whether the hit code is one of the eight resize handles.
  static bool IsResizeHit(unsigned hit);

  // The feedback of drawing a new item, or of the rubber band that
  // selects what it covers.
  virtual void DrawRubberBand(Gdiplus::Graphics& g);

  // The drag step of the operate state, for every accepted move.
  virtual void ProcessMouseMove(Gdiplus::PointF point, unsigned keys);
  // A handle drag, routed by the hit code.
  virtual void ProcessHandler(Gdiplus::PointF point, unsigned keys);
  // Moves the selection; false without a selected item or page.
  virtual bool ProcessMove(Gdiplus::PointF point, unsigned keys);
  virtual void ProcessScale(Gdiplus::PointF point, unsigned keys);
  virtual void ProcessRotate(Gdiplus::PointF point, unsigned keys);
  // A route point of the selected connector.
  virtual void ProcessConLine(Gdiplus::PointF point, unsigned keys);
  // A control handle of the selected item.
  virtual void ProcessControlPts(Gdiplus::PointF point, unsigned keys);
  // The release on a floating button or menu entry.
  virtual void ProcessDirectors(Gdiplus::PointF point);
  // A press on the selected table, and on a table not yet selected: selects
  // rows, columns or cells, or prepares a border drag or a cell range.
  void OnLBDownSelTable(Gdiplus::PointF point);
  void OnLBDownNotSelTable(Gdiplus::PointF point);

  // The width and height change a resize handle dragged to the point asks
  // for, with the locks, the aspect ratio and Ctrl applied.
  void CalcValidScaleSize(Gdiplus::PointF point, unsigned keys, float& dw, float& dh);
  // The same for a box placed on the page by the transform (without
  // scale), with the lock word's width and height locks.
  void CalcHandleOffset(const Gdiplus::Matrix& toPage, Gdiplus::PointF point, unsigned keys, unsigned lockWord,
                        float& dw, float& dh);
  // The width-to-height ratio resizes keep at the corners (0 for none) and
  // whether the sides keep it too.
  void SetAspectRatio(double ratio, bool keep) {
    m_aspectRatio = ratio;
    m_keepAspect = keep;
  }
  // The angle step a rotation snaps to at the distance from the pin.
  float RotationStep(float distance) const;
  // The turn that brings a box at the base angle, turned by the raw angle
  // with the pointer at the distance from the pin, onto the nearest step;
  // 0 when that is less than a tenth of a degree.
  float SnappedTurn(float raw, float base, float distance) const;
  // The selected item's outline as the running resize or turn would leave
  // it, closed, in page units; empty while neither runs.
  std::vector<Gdiplus::PointF> HandleDragOutline();
  // The dragged table border where the drag would leave it, in page units;
  // empty while no border is dragged.
  std::vector<Gdiplus::PointF> TableBorderLine() const;

  Gdiplus::RectF GetMoveData() const { return m_moveData; }
  float GetAccumulatedAngle() const { return m_referencePos; }
  Gdiplus::SizeF GetAccumulatedSize() const { return {m_referenceValue, m_upperLimit}; }

 private:
  // The release of a move: a copy with Ctrl, a docking, a chart join or
  // the plain move; then the moved item is kept in sight.
  void CommitRelease(DGItem& item, unsigned keys);
  // A mind-map topic dragged while the maps lay themselves out docks to
  // the topic under the pointer (DGSelectToolTopicDrop.cpp); the drop is
  // one undo step, false when it could not be made. Dropped on no topic,
  // a topic of a branch leaves it and floats, also as one step.
  bool IsDockingTopic(const DGItem& item) const;
  void SearchTopicDocking(DGItem& topic);
  bool CommitTopicDrop(DGItem& topic);
  bool CommitTopicDetach(DGItem& topic);
  void KeepInView();
  // The feedback of the drags (DGSelectToolFeedback.cpp).
  void DrawHandleDrag(Gdiplus::Graphics& g);
  void DrawLineEndDrag(Gdiplus::Graphics& g, DGItem& item, bool begin);
  void DrawMoveFeedback(Gdiplus::Graphics& g);
  void DrawDockTarget(Gdiplus::Graphics& g);
  void DrawGluedRoutes(Gdiplus::Graphics& g);
  std::vector<DGItem*> MovedItems() const;
  // The moves of the pin and of a line end.
  void ProcessPinMove(Gdiplus::PointF point, unsigned keys);
  void ProcessLineEnd(Gdiplus::PointF point, unsigned keys);
  // Before a wall's end is dragged: the work points take each connection
  // point's position, a point where another wall meets this one measured
  // from the end that stays.
  void BackupWallDynPos();
  // After the drag: each point where another wall meets this one keeps its
  // saved distance from the end that stayed, as a share of the new length.
  void KeepWallMeetingPoints(DGItem& wall, bool beginDragged);
  // The floating buttons and menu follow the hovering pointer.
  void HoverFloatings(Gdiplus::PointF point);
  void FollowDraggedFloatings();
  // The click on a flowchart shape's arrow: a shape in that direction,
  // joined to it by a new connector.
  void AddConnectedShape(DGItem& target, int direction);
  // A right-angle connector, not yet on the page; null when the page makes
  // none.
  static DGConnectLine* NewQuickConnector(DGPage& page);
  // Inside the pending step: records the added items (on the page from
  // then on), moves the placed shape, when there is one, beside the target
  // in the arrow's direction, and glues the connector from the target to
  // the shape along a right-angle route. Returns the area they cover.
  Gdiplus::RectF JoinQuickConnection(DGItem& target, DGItem& shape, DGItem* placed, DGConnectLine& connector,
                                     const std::vector<DGItem*>& added, int direction);
  // Whether the pointer left the dead zone around the last point.
  bool IsOutsideDeadZone(Gdiplus::PointF point) const;
  // The press found the handle, body or item under it.
  void PressOnSelection(Gdiplus::PointF point);
  void PressElsewhere(Gdiplus::PointF point, unsigned keys);
  void RecordAspectRatio();
  // The release of a click on an item: selects, deselects, adds to or
  // removes from the selection.
  void ClickOn(DGItem* target, bool onSelected, unsigned keys);
  void ClickWithModifier(DGItem* target, bool onSelected);
  // A click on the selected chart picks its part under the pointer, which
  // the view hears of and the handles show.
  void PickChartPart(DGChart& chart);
  // A drag of a chart handle at a point's value end (DGSelectToolChart.cpp):
  // the press arms it, each move sets the value (the first move files the
  // chart's undo step, so the drag is one step), the release keeps it.
  DGChart* GetSelectedChart() const;
  void PressOnChartHandle(const DGCtrlPoint& handle);
  void DragChartValue(Gdiplus::PointF point);
  void SelectRubberBand();
  // Where the dragged item would dock at the now point, for the shapes
  // that sit inside another one: a shape in a topic and a timeline mark by
  // the pointer, an opening by its pin carried along with the drag.
  void SearchDocking(DGItem& item);
  // A move of the selection committed at the release, plain or as a copy.
  void CommitMove(unsigned keys);
  // The release of a shape the search docked: the handler attaches it
  // where the search found its place, in one step.
  void CommitDock(DGItem& item);
  void CommitCopy();
  void CommitScale(unsigned anchor);
  void CommitRotate();
  // Repaints what the drag changed and lays the handles out again.
  void FinishDrag(Gdiplus::RectF dirty);
  void ResetGestureFields();
  // The drop path's steps (DGSelectToolDrop.cpp).
  void StartGuideDrag(DGPage& page, bool vertical);
  void PrepareDropPreview(DGItem& item);
  void CommitDrop(DGItem& item);
  void CommitBackground(DGItem& item, DGPage& page);
  // A shape let go where the docking search found its place inside
  // another one.
  void CommitDockedDrop(DGItem& item, DGPage& page);
  // A flowchart shape let go on an arrow of another one joins it beside
  // it; false, with nothing done, when no arrow is hovered.
  bool CommitArrowDrop(DGItem& item, DGPage& page);
  // A chart shape let go on an add button of a chart shape joins it;
  // false, with nothing done, when no such button is hovered.
  bool CommitChartDrop(DGItem& item, DGPage& page);
  // The floating button the drop is let go on, with the shape it belongs
  // to; false when none is hovered or it belongs to the dropped item.
  bool HoveredButton(const DGItem& item, FloatButton& button, DGItem*& owner);
  // The hovered add button of a chart shape: its shape and the relation
  // it offers.
  bool HoveredChartButton(const DGItem& item, DGItem*& owner, OrgChartCommands::Relation& relation);
  // A chart shape moved onto an add button of another joins it; false,
  // with nothing done, when no such button takes it.
  bool CommitChartMove(DGItem& item);
  void CommitGeneral(DGItem& item, DGPage& page);
  // The drops of mind-map topics, walls and dimension shapes
  // (DGSelectToolKindDrop.cpp).
  // One preview step's placing of the item at the (snapped) point and its
  // docking search; false when the point is not taken.
  bool PlaceDropPreview(DGItem& item, Gdiplus::PointF& point, unsigned keys);
  void CommitCentralTopic(DGItem& item, DGPage& page);
  void CommitTopicDock(DGItem& item, DGPage& page);
  void CommitLooseTopic(DGItem& item, DGPage& page);
  void CommitWall(DGItem& item, DGPage& page);
  void TakePagePrecision(DGItem& item, DGPage& page);
  void RepaintAfterDrop(DGPage& page, bool background);
  // The table branch of the gesture (DGSelectToolTable.cpp).
  DGTable* GetSelectedTable() const;
  // Selects the row, column or cell the operation code names; false for
  // other codes.
  static bool SelectTablePart(DGTable& table, unsigned code, Gdiplus::PointF point);
  // Keeps the border under the point and how far it may move, puts the now
  // point on it and collects the other borders it may snap to.
  void PrepareBorderDrag(DGTable& table, Gdiplus::PointF point, bool rows);
  // The drag steps of the table states; nothing for another state.
  void ProcessTableMouseMove(Gdiplus::PointF point, unsigned keys);
  void DragTableBorder(Gdiplus::PointF point, unsigned keys, bool rows);
  // The dragged border moved as one undo step.
  void CommitBorderDrag(bool rows);
  // The release of a table state; nothing for another state.
  void ReleaseInTable(DGOperate_State state, Gdiplus::PointF point, unsigned keys);
  void ReleaseInSelectedCell(Gdiplus::PointF point, unsigned keys);
  void ExtendCellSelection(DGTable& table, Gdiplus::PointF point);
  // The cursor of a table's operation code; unchanged for codes without one.
  static DGCursor_Style TableCursor(unsigned code);
  // The Gantt chart branch of the gesture (DGSelectToolGantt.cpp).
  DGGantt* GetSelectedGantt() const;
  // A press on the selected chart: a priority mark or a row selection at
  // once, or a drag prepared.
  void OnLBDownSelGantt(Gdiplus::PointF point, unsigned keys);
  // The dragged value at the press: a bar's X or width, a progress
  // length, a comment's left or right edge.
  static float GanttDragStart(const DGGanttTask& task, unsigned state);
  // The dragged value with the pointer at the point.
  float GanttDragValue(const DGGantt& chart, Gdiplus::PointF point) const;
  void ApplyGanttDrag(DGGantt& chart, float value, bool snap);
  void DragGantt(Gdiplus::PointF point);
  void ReleaseGanttDrag(Gdiplus::PointF point);
  // The change made as one undo step of the chart, and repainted.
  void RecordGanttStep(DGGantt& chart, const wchar_t* name, const std::function<void()>& change);

  DGItem* m_subObjUnderPress = nullptr;
  // A drag inside a selected Gantt chart: the chart's state at the press,
  // the task ID or column index it acts on, the dragged value and the
  // pointer's x (chart units) at the press, a column's least right edge
  // and the width change a column drag has made so far.
  struct GanttDrag {
    unsigned state = 0;
    int target = -1;
    float start = 0;
    float pressX = 0;
    float least = 0;
    float applied = 0;
  };
  GanttDrag m_ganttDrag;
  ChartValueDrag m_chartDrag;
  // The guide a ruler drag made, until the drop puts it on the page.
  DGItem* m_madeGuide = nullptr;
  Gdiplus::PointF m_moveOffset;
  // The rotation's accumulated angle; the table border a border drag moves,
  // in the table's units.
  float m_referencePos = 0;
  // The resize's accumulated width and height changes; the least and most
  // a table border drag may move.
  float m_referenceValue = 0;
  float m_upperLimit = 0;
  // The handle that anchors the resize: its hit code, 0 about the centre.
  unsigned m_scaleAnchor = 0;
  // The selection's outline, shifted with every preview step of a move.
  Gdiplus::RectF m_moveData;
  // The handles' page positions when a resize or rotation started.
  std::array<Gdiplus::PointF, kBoxHandleCount> m_snapshot{};
  // The preview route of a dragged line end or route point; while a wall's
  // end is dragged, the saved positions of its connection points.
  std::vector<Gdiplus::PointF> m_workPoints;
  double m_aspectRatio = 0;
  bool m_keepAspect = false;
};
