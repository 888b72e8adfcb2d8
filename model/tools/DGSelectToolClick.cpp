// The release of a click and of the rubber band: what the selection becomes.
// A plain click selects the item under the pointer (a click on the lone
// selected item walks on to the item below, or deselects it); Ctrl or
// Shift add the item to the selection or take it out.
#include "model/chart/DGChart.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/geometry/DGGroup.h"
#include "model/render/DGView.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"

using Gdiplus::PointF;

namespace {

constexpr int kGroupSelectsMembersOnly = 3;

bool IsAncestorOf(const DGItem* ancestor, const DGItem* item) {
  if (!ancestor || !item) return false;
  for (const DGObject* node = item->GetParent(); node; node = node->GetParent())
    if (node == ancestor) return true;
  return false;
}

bool AreRelated(const DGItem* a, const DGItem* b) { return IsAncestorOf(a, b) || IsAncestorOf(b, a); }

// The outermost group the item lies in; null for an item on its layer.
const DGGroup* TopGroupOf(const DGItem& item) {
  const DGGroup* top = nullptr;
  for (const DGObject* node = item.GetParent(); node && node->ObjToItem(); node = node->GetParent())
    if (const DGGroup* group = node->ObjToGroup()) top = group;
  return top;
}

bool IsSelectableOnClick(const DGItem& item) {
  const DGGroup* group = TopGroupOf(item);
  return !group || group->GetGroupSheet().SelectMode != kGroupSelectsMembersOnly;
}

}  // namespace

void DGSelectTool::ClickOn(DGItem* target, bool onSelected, unsigned keys) {
  const bool modifier = (keys & (kToolKeyControl | kToolKeyShift)) != 0 || GetToolSubType() == 1;
  if (modifier) {
    ClickWithModifier(target, onSelected);
  } else if (!target) {
    SelectObject(nullptr);
  } else if (target->ExistEventClick()) {
    target->GetEventSheet().EventClick.Evaluate();
    ToolInvalidateClient(DGView::kRepaintPage, true);
    if (target != GetActiveObj() && target->GetPage() == GetActivePage() && IsSelectableOnClick(*target))
      SelectObject(target);
  } else if (onSelected && target == GetActiveObj()) {
    // A data chart, a table or a Gantt chart keeps its selection: its
    // parts, cells, rows and columns are what a click picks.
    if (DGChart* chart = target->ObjToChart())
      PickChartPart(*chart);
    else if (!target->ObjToTable() && !target->ObjToGantt())
      SelectObject(nullptr);
  } else {
    if (DGChart* chart = target->ObjToChart()) chart->SelectSubItem(GetNowPoint());
    SelectObject(target);
  }
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

void DGSelectTool::PickChartPart(DGChart& chart) {
  chart.SelectSubItem(GetNowPoint());
  GetToolSet()->ChartItemChanged();
  UpdateChartPts(true);
}

void DGSelectTool::ClickWithModifier(DGItem* target, bool onSelected) {
  DGItem* selected = GetActiveObj();
  if (DGMulSel* selection = selected ? selected->ObjToMultiSel() : nullptr) {
    if (onSelected) target = GetObjectAt(GetNowPoint(), true, false);
    if (!target) return;
    if (!onSelected) {
      selection->AddSubObj(target);
      UpdateOperatingCpts(false);
      return;
    }
    DGItem* pressed = m_subObjUnderPress;
    if (target != pressed && !AreRelated(target, pressed)) {
      selection->AddSubObj(target);
      UpdateOperatingCpts(false);
      return;
    }
    // The last but one member leaving ends the multiple selection.
    DGItem* remaining = pressed && selection->IsSubObject(pressed) ? selection->RemoveSubObj(pressed) : nullptr;
    if (remaining)
      SelectObject(remaining);
    else
      UpdateOperatingCpts(false);
    return;
  }
  if (!selected) {
    SelectObject(target);
  } else if (target == selected) {
    SelectObject(nullptr);
  } else if (target) {
    SelectObjects({selected, target});
  }
}

void DGSelectTool::SelectRubberBand() {
  std::vector<DGItem*> covered;
  GetObjectsIn(SpannedRect(GetPressPoint(), GetNowPoint()), covered);
  SelectObjects(covered);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}
