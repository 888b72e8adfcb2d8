#pragma once
// A document page in a view whose tool holds a lasting multiple selection,
// as the selection tool leaves it, with boxes, connectors glued to
// them and the trees of charts; each edit of the selection can be run as
// the program's commands run it and compared with what the page saves.
#include <vector>

#include <gtest/gtest.h>

#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/tools/SelectionEdit.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace selection_page {

class SelectionPage : public saved_state::SavedStateTest {
 protected:
  ~SelectionPage() override { Deselect(); }

  // A new lasting selection of the items, the first one the reference
  // member, hanging from the active layer and held by the tool.
  DGMulSel& Select(const std::vector<DGItem*>& items) {
    Deselect();
    selection = new DGMulSel(page, 0.0f, false);
    selection->SetParent(page->GetActiveLayer());
    for (DGItem* item : items) selection->AddSubObj(item);
    view.tool.SelectObject(selection);
    return *selection;
  }

  void Deselect() {
    if (!selection) return;
    view.tool.SelectObject(nullptr);
    selection->Release();
    selection = nullptr;
  }

  // A connector from one page point to another on the layer, free at
  // both ends.
  DGItem& Line(Gdiplus::PointF from, Gdiplus::PointF to) {
    DGItem* line = page->CreateObject("ConnectLine", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetMaster();
    line->MoveBeginPtTo(from, 0, DGConnectTo::kPartNone);
    line->MoveEndPtTo(to, 0, DGConnectTo::kPartNone);
    return *line;
  }

  // The glue target of the item's connection point on the side facing the
  // direction (CPointDirections).
  static DGConnectTo PointOf(DGItem& item, int direction) {
    DGConnectTo target;
    const int point = item.GetCPointAtDir(direction, false);
    target.m_nShapeID = item.GetID();
    target.m_nPart = DGConnectTo::kPartInwardBase + point;
    target.m_pt = item.GetCPointPos(point);
    return target;
  }

  // A connector glued from the right side of one box to the left side of
  // the other.
  DGItem& Connect(DGItem& from, DGItem& to) {
    DGConnectTo begin = PointOf(from, CPointDirections::kRight);
    DGConnectTo end = PointOf(to, CPointDirections::kLeft);
    DGItem& line = Line(begin.m_pt, end.m_pt);
    line.ConnectToCPoint(begin, true);
    line.ConnectToCPoint(end, false);
    return line;
  }

  // Makes the line and the box below it a branch of the super-shape, as
  // charts record their trees.
  static void Branch(DGItem& super, DGItem& line, DGItem& below) {
    const int superID = static_cast<int>(super.GetID());
    super.GetMiscSheet().SubLevel = {static_cast<int>(line.GetID()), static_cast<int>(below.GetID())};
    line.GetMiscSheet().SuperLevel = superID;
    below.GetMiscSheet().SuperLevel = superID;
  }

  bool Glued(const DGItem& line, int part) const { return page->GetConnectFrom(line.GetID(), part) != nullptr; }

  // The edit of the selection as a command runs it; the area to repaint.
  Gdiplus::RectF Run(DGMessage_Type kind, const std::function<void(DGMulSel&)>& change) {
    return SelectionEdit::Run(*selection, kind, change);
  }

  DGMulSel* selection = nullptr;
};

}  // namespace selection_page
