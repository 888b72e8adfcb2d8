#include "model/undo/FormatAction.h"

#include <algorithm>
#include <utility>

#include "model/chart/DGChart.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/undo/ItemStepHelpers.h"

FormatAction::FormatAction(unsigned code, std::wstring name, DGItem* first)
    : Action(std::move(name), ItemSteps::DocumentOf(first)), m_code(code) {
  if (GetDocument()) m_pageID = first->GetPage()->GetID();
}

void FormatAction::AddItemID(const DGItem& item) { m_itemIDs.push_back(item.GetID()); }

void FormatAction::AddItem(DGItem& item) {
  AddItemID(item);
  GetSelInfo(item);
}

void FormatAction::GetSelInfo(DGItem& item) {
  if (const DGChart* chart = item.ObjToChart()) {
    m_chartSels.push_back({static_cast<int>(chart->GetID()), chart->SelSubItemType(), chart->SelSeriesIndex(),
                           chart->SelDataPointIndex()});
  }
  if (const DGTable* table = item.ObjToTable()) {
    TableSelInfo info;
    info.tableID = static_cast<int>(table->GetID());
    table->GetSelectIndexs(info.cells, info.editing);
    m_tableSels.push_back(std::move(info));
  }
  if (const DGGantt* gantt = item.ObjToGantt()) {
    GanttSelInfo info;
    info.ganttID = static_cast<int>(gantt->GetID());
    for (const auto& task : gantt->Tasks)
      if (task->IsSelected()) info.taskIDs.push_back(task->ID);
    m_ganttSels.push_back(std::move(info));
  }
}

bool FormatAction::SetChartSel(DGChart& chart) {
  const auto record = std::find_if(m_chartSels.begin(), m_chartSels.end(), [&](const ChartSelInfo& info) {
    return info.chartID == static_cast<int>(chart.GetID());
  });
  if (record == m_chartSels.end()) return false;
  chart.SelectSubItem(record->kind, record->series, record->point);
  return true;
}

bool FormatAction::SetTableSel(DGTable& table) {
  const auto record = std::find_if(m_tableSels.begin(), m_tableSels.end(), [&](const TableSelInfo& info) {
    return info.tableID == static_cast<int>(table.GetID());
  });
  if (record == m_tableSels.end()) return false;
  // The cell edited when the step was made is one of its targets: it is
  // selected again when another edit or none runs now.
  table.SelectIndexCells(record->cells, record->editing);
  if (record->cells.empty() && record->editing == -1) table.EndEditCell();
  return true;
}

bool FormatAction::SetGanttSel(DGGantt& gantt) {
  const auto record = std::find_if(m_ganttSels.begin(), m_ganttSels.end(), [&](const GanttSelInfo& info) {
    return info.ganttID == static_cast<int>(gantt.GetID());
  });
  if (record == m_ganttSels.end()) return false;
  const std::vector<int>& selected = record->taskIDs;
  for (const auto& task : gantt.Tasks)
    task->SetSelected(std::find(selected.begin(), selected.end(), task->ID) != selected.end());
  return true;
}

DGPage* FormatAction::FindPage() const { return GetDocument() ? GetDocument()->GetPageByID(m_pageID) : nullptr; }

bool FormatAction::RunPass(bool redo) {
  DGView* view = GetView();
  DGPage* page = view ? FindPage() : nullptr;
  if (!page) return false;
  Gdiplus::RectF dirty;
  std::vector<DGItem*> found;
  for (size_t position = 0; position < m_itemIDs.size(); ++position) {
    DGObject* object = page->GetObjectByID(m_itemIDs[position]);
    DGItem* item = object ? object->ObjToItem() : nullptr;
    if (!item) continue;
    found.push_back(item);
    ItemSteps::UniteOutline(dirty, item);
    if (RestoresSelection()) {
      if (DGChart* chart = item->ObjToChart()) SetChartSel(*chart);
      if (DGTable* table = item->ObjToTable()) SetTableSel(*table);
      if (DGGantt* gantt = item->ObjToGantt()) SetGanttSel(*gantt);
    }
    Apply(*item, position, redo);
    if (RepaintsAfter()) ItemSteps::UniteOutline(dirty, item);
  }
  Finish(redo, found, dirty);
  ItemSteps::Repaint(*view, dirty);
  GetDocument()->SetModified(true);
  return true;
}
