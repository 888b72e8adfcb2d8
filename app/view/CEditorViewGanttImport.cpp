// The Gantt chart import of the drawing view: the wizard builds a chart
// from a table file on the active page; a cancelled wizard leaves no chart
// behind. The import is no undo step.
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/gantt/DGGantt.h"

namespace {

// The whole client area repainted after the wizard.
constexpr unsigned kRepaintAll = 4;

}  // namespace

void CEditorView::BindGanttImportCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnGanttImport, this, CommandIds::kGanttImport);
  Bind(wxEVT_MENU, &CEditorView::OnGanttImportAndSelect, this, CommandIds::kGanttImportAndSelect);
}

void CEditorView::RunGanttImport() {
  DGDocument* document = m_pEditorDoc;
  if (!document) return;
  CGanttImportWz wizard(this, *document, LoadResString(TextIds::View::kGanttImportCaption));
  if (!wizard.Run()) wizard.RemoveCreatedChart();
  ViewInvalidateClient(kRepaintAll, true, false);
}

void CEditorView::OnGanttImport(wxCommandEvent&) { RunGanttImport(); }

void CEditorView::OnGanttImportAndSelect(wxCommandEvent&) {
  RunGanttImport();
  DGItem* active = GetActiveObj();
  DGGantt* chart = active ? active->ObjToGantt() : nullptr;
  if (!chart) return;
  if (chart->GetEditingCell()) chart->EndEditCell();
  chart->SelectAllTasks();
  ViewInvalidateShapes(chart->GetOutline(), true, true, false);
}
