// The mind map turned into a Gantt chart by the drawing view: the topics
// below the map's root become the rows of the Gantt import wizard, which
// maps them and places the chart on a new page. A cancelled wizard leaves
// neither chart nor page. The conversion is no undo step.
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/gantt/CGanttImportData.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/layout/mmManager.h"
#include "model/tools/DGTool.h"

namespace {

// The document's diagram kind that a Gantt chart adds.
constexpr int kGanttKind = 8;
// The whole client area repainted after a cancelled wizard.
constexpr unsigned kMindMapGanttRepaintAll = 4;

}  // namespace

void CEditorView::BindMindMapGanttCommand() {
  Bind(wxEVT_MENU, &CEditorView::OnMindMapToGantt, this, CommandIds::kMindMapToGantt);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapToGantt, this, CommandIds::kMindMapToGantt);
}

DGItem* CEditorView::MindMapRoot() {
  DGPage* page = m_pEditorDoc ? m_pEditorDoc->GetActivePage() : nullptr;
  if (!page) return nullptr;
  if (DGItem* central = mmManager::mmGetCenterTopic(page)) return central;
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, page);
  return tops.empty() ? nullptr : tops.front();
}

void CEditorView::OnMindMapToGantt(wxCommandEvent&) {
  DGItem* root = MindMapRoot();
  if (!root) return;
  CGanttImportWz wizard(this, *m_pEditorDoc, LoadResString(TextIds::View::kGanttImportCaption), true);
  std::vector<std::wstring> columns;
  std::vector<TableRow> rows;
  std::vector<DGItem*> topics;
  m_pEditorDoc->MindMapToGantt(root, columns, rows, topics);
  wizard.GetDataPage()->SetPreparedData(std::move(columns), std::move(rows), std::move(topics));
  if (!wizard.Run()) wizard.RemoveCreatedChart();
  DGGantt* chart = wizard.GetCreatedChart();
  if (!chart) {
    ViewInvalidateClient(kMindMapGanttRepaintAll, true, false);
    return;
  }
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(chart);
  if (DGPage* page = m_pEditorDoc->GetActivePage()) page->ExtendPageBreaks();
  ViewEventsProc(kEventDiagramKinds, kGanttKind);
  CenterView();
  RefreshPageInfo(kRefreshFirstDisplay);
}

void CEditorView::OnUpdateMindMapToGantt(wxUpdateUIEvent& event) { event.Enable(MindMapRoot() != nullptr); }
