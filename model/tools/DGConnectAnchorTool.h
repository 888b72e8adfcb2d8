#pragma once
// The connection-point tool: a click on a connection point selects it, a
// drag moves it, a Ctrl-drag or a Ctrl-click on a shape adds one, and the
// delete command removes the selected one. Each edit is one undo step, and
// the connectors glued to the edited shape follow it.
//
// Until the selection tool lands, a press elsewhere picks the topmost item
// through the tool base.
#include <functional>

#include "model/core/DGConnectTo.h"
#include "model/tools/DGTool.h"

struct DGCPoint;

class DGConnectAnchorTool : public DGTool {
 public:
  // Operate states: a point pressed, a point dragged; a press on the
  // selected item, on another item, on the empty page.
  static constexpr DGOperate_State kOperatePointPressed = 35;
  static constexpr DGOperate_State kOperatePointDragged = 36;
  static constexpr DGOperate_State kOperateOnSelected = 27;
  static constexpr DGOperate_State kOperateOnOther = 28;
  static constexpr DGOperate_State kOperateOnPage = 37;
  // Misc flag: the next press keeps the current point.
  static constexpr unsigned kMiscKeepNowPoint = 0x2000;

  explicit DGConnectAnchorTool(DGToolSet* toolSet);

  // The point last clicked or edited: shape ID, row ID as part, page point.
  const DGConnectTo& GetSelAnchor() const { return m_selected; }
  // Deletes the selected point as one undo step; false, with nothing
  // changed, when no point is selected.
  bool DeleteSelConPoint();
  void DisableHandleCpts() override;

  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void MouseMove(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  // The selection and its handles, then the dragged point's marker or an
  // X over the selected point.
  void Draw(Gdiplus::Graphics& g) override;

 protected:
  // Fills the record with the first connection point of the active layer's
  // items at the point (row ID as part); false, with the record emptied,
  // when there is none.
  bool GetAnchorAt(Gdiplus::PointF point, DGConnectTo& out);

 private:
  // One edit of the item's points filed as a step of the name; the change
  // answers the point it placed, whose glued connectors follow it.
  void EditPoints(DGItem& item, unsigned name, const std::function<DGCPoint*()>& change);
  // Files the pending step and shows the edit.
  void FileEdit();
  void AddPointTo(DGItem& item);
  void MoveSelectedPoint();
  // The ends glued to the item's point are freed where they are, through
  // the glue, so that its formulas go with the records.
  void FreeEndsGluedAt(DGItem& item, int pointID);
  // The item with that ID on the page; null when gone.
  DGItem* ItemOnPage(unsigned long id) const;
  // The pressed point becomes the selected one, its shape the selection.
  void SelectPressedPoint();
  // The overlay must show the latest state.
  void Repaint();

  DGConnectTo m_selected;
  DGConnectTo m_pressed;
};
