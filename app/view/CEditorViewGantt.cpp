// The Gantt chart commands of the drawing view: task rows, links, columns,
// bar comments, the time scale's place, the date and format settings and
// the task-list export. Each works on the active chart through the edit of
// the same name (GanttTaskEdit.h, GanttColumnEdit.h, GanttTimeScaleEdit.h),
// one undo step each, with the handles and the changed area refreshed.
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/view/CEditorView.h"
#include "app/view/CHyperLinkDlg.h"
#include "app/view/gantt/CGanttInsertColumn.h"
#include "app/view/gantt/CGanttSheet.h"
#include "app/view/gantt/GanttTaskList.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttColumnEdit.h"
#include "model/gantt/GanttTaskEdit.h"
#include "model/gantt/GanttTimeScaleEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

using Gdiplus::RectF;

// An id takes part in two ways: its handler is bound here, and the loop at the end binds the same
// id to OnUpdateGanttCommand. A new command needs both entries, and also a case in
// IsGanttCommandEnabled if it asks for more than an active chart on a page.
void CEditorView::BindGanttCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnGanttIndent, this, CommandIds::kGanttIndent);
  Bind(wxEVT_MENU, &CEditorView::OnGanttOutdent, this, CommandIds::kGanttOutdent);
  Bind(wxEVT_MENU, &CEditorView::OnGanttInsertTask, this, CommandIds::kGanttInsertTask);
  Bind(wxEVT_MENU, &CEditorView::OnGanttInsertSubTask, this, CommandIds::kGanttInsertSubTask);
  Bind(wxEVT_MENU, &CEditorView::OnGanttDeleteTask, this, CommandIds::kGanttDeleteTask);
  Bind(wxEVT_MENU, &CEditorView::OnGanttUnlink, this, CommandIds::kGanttUnlink);
  Bind(wxEVT_MENU, &CEditorView::OnGanttLink, this, CommandIds::kGanttLink);
  Bind(wxEVT_MENU, &CEditorView::OnGanttDateSettings, this, CommandIds::kGanttDateSettings);
  Bind(wxEVT_MENU, &CEditorView::OnGanttInsertColumn, this, CommandIds::kGanttInsertColumn);
  Bind(wxEVT_MENU, &CEditorView::OnGanttDeleteColumn, this, CommandIds::kGanttDeleteColumn);
  Bind(wxEVT_MENU, &CEditorView::OnGanttBackComment, this, CommandIds::kGanttBackComment);
  Bind(wxEVT_MENU, &CEditorView::OnGanttFrontComment, this, CommandIds::kGanttFrontComment);
  Bind(wxEVT_MENU, &CEditorView::OnGanttRollLater, this, CommandIds::kGanttRollLater);
  Bind(wxEVT_MENU, &CEditorView::OnGanttRollEarlier, this, CommandIds::kGanttRollEarlier);
  Bind(wxEVT_MENU, &CEditorView::OnGanttRollToTask, this, CommandIds::kGanttRollToTask);
  Bind(wxEVT_MENU, &CEditorView::OnGanttRollToTaskEnd, this, CommandIds::kGanttRollToTaskEnd);
  Bind(wxEVT_MENU, &CEditorView::OnGanttHyperlink, this, CommandIds::kGanttHyperlink);
  // Bind with two ids covers the whole range from the first to the last, so one handler receives
  // every export command and tells them apart by the event's id.
  Bind(wxEVT_MENU, &CEditorView::OnGanttExportTaskList, this, CommandIds::kGanttExportMenu,
       CommandIds::kGanttExportText);
  // One state handler serves all of these ids; it passes the event's id on to
  // IsGanttCommandEnabled, where the rules are kept together.
  for (const int id : {CommandIds::kGanttIndent,        CommandIds::kGanttOutdent,      CommandIds::kGanttInsertTask,
                       CommandIds::kGanttInsertSubTask, CommandIds::kGanttDeleteTask,   CommandIds::kGanttUnlink,
                       CommandIds::kGanttLink,          CommandIds::kGanttDateSettings, CommandIds::kGanttInsertColumn,
                       CommandIds::kGanttDeleteColumn,  CommandIds::kGanttBackComment,  CommandIds::kGanttFrontComment,
                       CommandIds::kGanttRollLater,     CommandIds::kGanttRollEarlier,  CommandIds::kGanttRollToTask,
                       CommandIds::kGanttRollToTaskEnd, CommandIds::kGanttExportMenu,   CommandIds::kGanttExportSheet,
                       CommandIds::kGanttExportText,    CommandIds::kGanttHyperlink})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateGanttCommand, this, id);
}

// Gives the active object only if it is a chart that lies on a page, otherwise null. The handlers
// below call this afresh for each command and do nothing on null, so they don't depend on the menu
// state having been updated first. ActiveGanttChart, used by the conversions, does not ask for a
// page.
DGGantt* CEditorView::GetActiveGantt() {
  DGItem* item = GetActiveObj();
  DGGantt* chart = item ? item->ObjToGantt() : nullptr;
  return chart && chart->GetPage() ? chart : nullptr;
}

// Only asks the chart and changes nothing, as it runs whenever the state of a menu entry or button
// is refreshed. Without an active chart each command is off.
bool CEditorView::IsGanttCommandEnabled(int id) {
  const DGGantt* chart = GetActiveGantt();
  if (!chart) return false;
  switch (id) {
    case CommandIds::kGanttIndent:
      return chart->CanIdent();
    case CommandIds::kGanttOutdent:
      return chart->CanOutdent();
    case CommandIds::kGanttLink:
      return chart->CanLink();
    case CommandIds::kGanttUnlink:
      return chart->CanUnlink();
    // These six act on selected task rows, so one selected task is enough to enable them and an
    // empty selection turns them off.
    case CommandIds::kGanttInsertTask:
    case CommandIds::kGanttInsertSubTask:
    case CommandIds::kGanttHyperlink:
    case CommandIds::kGanttDeleteTask:
    case CommandIds::kGanttRollToTask:
    case CommandIds::kGanttRollToTaskEnd:
      return !chart->SelectedTasks().empty();
    case CommandIds::kGanttDeleteColumn:
      return GanttColumnEdit::CanDeleteColumn(*chart);
    case CommandIds::kGanttBackComment:
      // The flag is the one the handlers pass to AddComment: true for the back comment, false for
      // the front one. The two must stay in step, or an entry would be enabled by the state of the
      // other comment.
      return GanttTaskEdit::LacksComment(*chart, true);
    case CommandIds::kGanttFrontComment:
      return GanttTaskEdit::LacksComment(*chart, false);
    // The spreadsheet export fills a running spreadsheet program's sheet
    // through the Office export pane, which does not exist here.
    case CommandIds::kGanttExportSheet:
      return false;
    // Inserting a column, the date settings, rolling later or earlier, and the export menu with
    // its text export need no more than the active chart. An id added to the loop without a case
    // of its own lands here and is enabled too.
    default:
      return true;
  }
}

void CEditorView::OnUpdateGanttCommand(wxUpdateUIEvent& event) { event.Enable(IsGanttCommandEnabled(event.GetId())); }

// Takes the area that an edit returns. An empty optional skips both the handles and the repaint.
// The handles are updated before the area is invalidated, so that the repaint finds them at their
// new places.
void CEditorView::RepaintGanttChange(const std::optional<RectF>& area) {
  if (!area) return;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(*area, true, true, false);
}

// The pattern of most handlers here: the edit runs first, as the argument, and the area it returns
// goes straight to RepaintGanttChange.
void CEditorView::OnGanttIndent(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::Indent(*chart));
}

void CEditorView::OnGanttOutdent(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::Outdent(*chart));
}

void CEditorView::OnGanttInsertTask(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::InsertTask(*chart));
}

void CEditorView::OnGanttInsertSubTask(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::InsertSubTask(*chart));
}

void CEditorView::OnGanttDeleteTask(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::DeleteTasks(*chart));
}

void CEditorView::OnGanttLink(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::Link(*chart));
}

void CEditorView::OnGanttUnlink(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::Unlink(*chart));
}

// The typed text goes into its task before the dialog shows the chart's
// columns; the chosen ones follow in the dialog's order.
void CEditorView::OnGanttInsertColumn(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart) return;
  chart->EndEditCell();
  // Checked before the dialog opens, so the user is not asked to choose columns that have no place
  // to go.
  if (!GanttColumnEdit::InsertionPoint(*chart)) return;
  CGanttInsertColumn dialog(this, *chart);
  // Cancelling inserts no column, but the cell edit ended above stays ended.
  if (dialog.ShowModal() != wxID_OK) return;
  RepaintGanttChange(GanttColumnEdit::InsertColumns(*chart, dialog.GetColumns()));
}

void CEditorView::OnGanttDeleteColumn(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttColumnEdit::DeleteColumn(*chart));
}

void CEditorView::OnGanttBackComment(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::AddComment(*chart, true));
}

void CEditorView::OnGanttFrontComment(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTaskEdit::AddComment(*chart, false));
}

// Roll takes true for earlier and false for later, so this command passes false.
void CEditorView::OnGanttRollLater(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTimeScaleEdit::Roll(*chart, false));
}

void CEditorView::OnGanttRollEarlier(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTimeScaleEdit::Roll(*chart, true));
}

// True here and false in OnGanttRollToTaskEnd is all that separates the two commands.
void CEditorView::OnGanttRollToTask(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTimeScaleEdit::RollToTask(*chart, true));
}

void CEditorView::OnGanttRollToTaskEnd(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) RepaintGanttChange(GanttTimeScaleEdit::RollToTask(*chart, false));
}

// The links of the one selected task, edited in the dialog. With several
// tasks selected no task's links are meant: the chart's own are edited.
void CEditorView::OnGanttHyperlink(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  // The document is needed because the dialog takes it by reference, so a null one must be turned
  // away before that point.
  if (!chart || chart->SelectedTasks().empty() || !m_pEditorDoc) return;
  chart->EndEditCell();
  DGGanttTask* task = chart->GetMajorOpeTask();
  if (!task) {
    EditHyperlinksOf(*chart);
    return;
  }
  // The dialog is given copies of the links; the task itself changes only through SetHyperlinks
  // after OK.
  CHyperLinkDlg dialog(this, HyperlinkDialogValues::CopiesOf(task->HyperLinks), *m_pEditorDoc);
  if (dialog.ShowModal() != wxID_OK) return;
  RepaintGanttChange(GanttTaskEdit::SetHyperlinks(*chart, *task, dialog.GetLinks()));
}

void CEditorView::OnGanttDateSettings(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) ShowGanttSettings(*chart);
}

// The sheet's page files its own step; the view only repaints where the
// chart was and is.
void CEditorView::ShowGanttSettings(DGGantt& chart) {
  // Ended before the outline is read, so the area measured next already includes what the typed
  // text did to the chart.
  chart.EndEditCell();
  // Has to be read before the sheet runs: afterwards the chart only knows its new outline, and the
  // strip it gave up would keep its old picture.
  const RectF before = chart.GetOutline();
  CGanttSheet sheet(this, chart, LoadResString(TextIds::View::kSettingsCaption), false);
  if (sheet.ShowModal() != wxID_OK) return;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  // The changed settings may have altered the chart's size, so the page breaks are brought up to
  // date before the repaint.
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
  RectF area;
  // The smallest rectangle around both outlines. If a chart at 10, 10 goes from 100 x 50 to 80 x
  // 70, the area is 100 x 70 at the same corner, which covers the lost width as well as the new
  // height.
  RectF::Union(area, before, chart.GetOutline());
  ViewInvalidateShapes(area, true, true, false);
}

// The text export writes the header line and a line per task; fields that
// hold a comma, quote or line break are quoted, so each task stays one
// record. A file that cannot be written is reported and left as it was.
void CEditorView::OnGanttExportTaskList(wxCommandEvent& event) {
  DGGantt* chart = GetActiveGantt();
  // The whole export range arrives here, but only the text export goes on; the other ids end
  // without effect.
  if (!chart || event.GetId() != CommandIds::kGanttExportText || !m_pEditorDoc) return;
  const std::string bytes = EncodeTableUtf8(GanttTaskListRows(*chart), L',');
  const std::wstring path = AskExportFile(L".txt");
  // An empty path means that no file was chosen, so nothing is written or reported.
  if (path.empty()) return;
  // Receives the reason for a failed write, which the message below shows next to the path.
  std::error_code error;
  if (!Platform::ReplaceFileContent(Platform::PathFromWide(path), bytes, error)) {
    wxMessageBox(FormatResString(TextIds::Shell::kSaveFailedBecause, {path, Platform::Utf8ToWide(error.message())}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
    return;
  }
  // Reached only after a successful write, so a failed export never opens a file.
  OpenOnDesktop(Platform::WideToUtf8(path));
}
