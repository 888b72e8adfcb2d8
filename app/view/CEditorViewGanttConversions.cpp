// The Gantt chart turned into other diagrams by the drawing view: a mind
// map of its task tree or a timeline of its tasks, each on a new page.
// The chart stays as it is; the new page is not an undo step.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

namespace {

// The document's diagram kind that a mind map adds.
constexpr int kMindMapKind = 1;

}  // namespace

void CEditorView::BindGanttConversionCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnGanttToMindMap, this, CommandIds::kGanttToMindMap);
  Bind(wxEVT_MENU, &CEditorView::OnGanttToTimeline, this, CommandIds::kGanttToTimeline);
  for (const int command : {CommandIds::kGanttToMindMap, CommandIds::kGanttToTimeline})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateGanttConversion, this, command);
}

DGGantt* CEditorView::ActiveGanttChart() {
  DGItem* item = GetActiveObj();
  return item ? item->ObjToGantt() : nullptr;
}

void CEditorView::OnGanttToMindMap(wxCommandEvent&) {
  DGGantt* chart = m_pEditorDoc ? ActiveGanttChart() : nullptr;
  if (!chart) return;
  m_pEditorDoc->GanttToMindmap(chart);
  ViewEventsProc(kEventDiagramKinds, kMindMapKind);
  ShowConvertedPage();
}

void CEditorView::OnGanttToTimeline(wxCommandEvent&) {
  DGGantt* chart = m_pEditorDoc ? ActiveGanttChart() : nullptr;
  if (!chart) return;
  m_pEditorDoc->GanttToTimeline(chart);
  ShowConvertedPage();
}

void CEditorView::ShowConvertedPage() {
  if (DGPage* page = m_pEditorDoc->GetActivePage()) page->ExtendPageBreaks();
  CenterView();
  RefreshPageInfo(kRefreshFirstDisplay);
}

void CEditorView::OnUpdateGanttConversion(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc && ActiveGanttChart()); }
