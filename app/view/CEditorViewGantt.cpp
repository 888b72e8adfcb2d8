// The Gantt chart commands of the drawing view: task rows, links, columns,
// bar comments, the time scale's place, the date and format settings and
// the task-list export. Each works on the active chart; a change is one
// undo step that holds the chart as it was, so undo gives back rows,
// links, columns and dates together.
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ResourceIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CHyperLinkDlg.h"
#include "app/view/gantt/CGanttInsertColumn.h"
#include "app/view/gantt/CGanttSheet.h"
#include "app/view/gantt/GanttTaskList.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

using Gdiplus::RectF;

namespace {

// Language-library names of the steps.
constexpr unsigned kInsertTaskName = 3011;
constexpr unsigned kInsertSubTaskName = 3012;
constexpr unsigned kDeleteTaskName = 3013;
constexpr unsigned kIndentName = 3014;
constexpr unsigned kOutdentName = 3015;
constexpr unsigned kLinkName = 3017;
constexpr unsigned kColumnName = 3019;
constexpr unsigned kHyperlinkName = 8427;
constexpr unsigned kFrontCommentName = 3045;
constexpr unsigned kBackCommentName = 3046;
constexpr unsigned kRollLaterName = 34050;
constexpr unsigned kRollEarlierName = 34051;
constexpr unsigned kRollToTaskName = 34052;
constexpr unsigned kRollToTaskEndName = 34053;
constexpr unsigned kSettingsCaption = 34059;

// How the edit protocol treats a command.
constexpr unsigned kEndsEditing = 1;
// Rows or columns change: the tool's handles are made again.
constexpr unsigned kRebuildsHandles = 2;
// The area the chart covered before the change is repainted (with the
// area after it when kRepaintsAfter is set too).
constexpr unsigned kRepaintsBefore = 4;
constexpr unsigned kRepaintsAfter = 8;
constexpr unsigned kRowEdit = kEndsEditing | kRebuildsHandles | kRepaintsAfter;

std::vector<DGGanttTask*> SelectedTasksOf(const DGGantt& chart) {
  std::vector<DGGanttTask*> tasks;
  chart.GetSelectTasks(tasks);
  return tasks;
}

// Whether a selected task lacks the comment on that side.
bool SelectedTaskLacksComment(const DGGantt& chart, bool back) {
  const std::vector<DGGanttTask*> tasks = SelectedTasksOf(chart);
  return std::any_of(tasks.begin(), tasks.end(),
                     [back](const DGGanttTask* task) { return !(back ? task->BackComment : task->FrontComment); });
}

// The column the inserted ones follow: the selected one, else Task Name,
// else ID.
DGGantt::sColumn* ReferenceColumn(const DGGantt& chart) {
  if (DGGantt::sColumn* selected = chart.GetSelectedCol()) return selected;
  if (DGGantt::sColumn* name = chart.GetColumnByType(DGGantt::kTaskNameColumn)) return name;
  return chart.GetColumnByType(DGGantt::kIDColumn);
}

}  // namespace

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
  Bind(wxEVT_MENU, &CEditorView::OnGanttExportTaskList, this, CommandIds::kGanttExportMenu,
       CommandIds::kGanttExportText);
  for (const int id : {CommandIds::kGanttIndent,        CommandIds::kGanttOutdent,      CommandIds::kGanttInsertTask,
                       CommandIds::kGanttInsertSubTask, CommandIds::kGanttDeleteTask,   CommandIds::kGanttUnlink,
                       CommandIds::kGanttLink,          CommandIds::kGanttDateSettings, CommandIds::kGanttInsertColumn,
                       CommandIds::kGanttDeleteColumn,  CommandIds::kGanttBackComment,  CommandIds::kGanttFrontComment,
                       CommandIds::kGanttRollLater,     CommandIds::kGanttRollEarlier,  CommandIds::kGanttRollToTask,
                       CommandIds::kGanttRollToTaskEnd, CommandIds::kGanttExportMenu,   CommandIds::kGanttExportSheet,
                       CommandIds::kGanttExportText,    CommandIds::kGanttHyperlink})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateGanttCommand, this, id);
}

DGGantt* CEditorView::GetActiveGantt() {
  DGItem* item = GetActiveObj();
  DGGantt* chart = item ? item->ObjToGantt() : nullptr;
  return chart && chart->GetPage() ? chart : nullptr;
}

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
    case CommandIds::kGanttInsertTask:
    case CommandIds::kGanttInsertSubTask:
    case CommandIds::kGanttHyperlink:
    case CommandIds::kGanttDeleteTask:
    case CommandIds::kGanttRollToTask:
    case CommandIds::kGanttRollToTaskEnd:
      return !SelectedTasksOf(*chart).empty();
    case CommandIds::kGanttDeleteColumn: {
      const DGGantt::sColumn* column = chart->GetSelectedCol();
      return column && column->Type != DGGantt::kIDColumn && column->Type != DGGantt::kTaskNameColumn;
    }
    case CommandIds::kGanttBackComment:
      return SelectedTaskLacksComment(*chart, true);
    case CommandIds::kGanttFrontComment:
      return SelectedTaskLacksComment(*chart, false);
    // The spreadsheet export fills a running spreadsheet program's sheet
    // through the Office export pane, which does not exist here.
    case CommandIds::kGanttExportSheet:
      return false;
    default:
      return true;
  }
}

void CEditorView::OnUpdateGanttCommand(wxUpdateUIEvent& event) { event.Enable(IsGanttCommandEnabled(event.GetId())); }

void CEditorView::RunGanttEdit(DGGantt& chart, unsigned name, unsigned how,
                               const std::function<void(DGGantt&)>& change) {
  DGPage* page = chart.GetPage();
  if (!page) return;
  // The typed text goes into the task first, as a step of its own, so the
  // chart backed up below already holds it.
  if (how & kEndsEditing) chart.EndEditCell();
  const RectF before = chart.GetOutline();
  DGOpeAssist::PreUndoAction2(page, name);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&chart, UndoBpShape::kReplaced);
  change(chart);
  chart.UpdateOutline(false);
  if (how & kRebuildsHandles)
    if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  RectF area = (how & kRepaintsBefore) ? before : chart.GetOutline();
  if ((how & kRepaintsBefore) && (how & kRepaintsAfter)) RectF::Union(area, before, chart.GetOutline());
  ViewInvalidateShapes(area, true, true, false);
  DGOpeAssist::AddUndoAction();
}

void CEditorView::OnGanttIndent(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || !chart->CanIdent()) return;
  RunGanttEdit(*chart, kIndentName, kEndsEditing, [](DGGantt& edited) { edited.IdentTask(nullptr); });
}

void CEditorView::OnGanttOutdent(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || !chart->CanOutdent()) return;
  RunGanttEdit(*chart, kOutdentName, kEndsEditing, [](DGGantt& edited) { edited.OutdentTask(nullptr); });
}

void CEditorView::OnGanttInsertTask(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  const std::vector<DGGanttTask*> tasks = chart ? SelectedTasksOf(*chart) : std::vector<DGGanttTask*>();
  if (tasks.empty()) return;
  RunGanttEdit(*chart, kInsertTaskName, kRowEdit,
               [first = tasks.front()](DGGantt& edited) { edited.InsertTask(first, false); });
}

void CEditorView::OnGanttInsertSubTask(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  const std::vector<DGGanttTask*> tasks = chart ? SelectedTasksOf(*chart) : std::vector<DGGanttTask*>();
  if (tasks.empty()) return;
  RunGanttEdit(*chart, kInsertSubTaskName, kRowEdit,
               [first = tasks.front()](DGGantt& edited) { edited.InsertSubTask(first); });
}

// The area the deleted rows covered is repainted, so none of them stays on
// the screen.
void CEditorView::OnGanttDeleteTask(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  const std::vector<DGGanttTask*> tasks = chart ? SelectedTasksOf(*chart) : std::vector<DGGanttTask*>();
  if (tasks.empty()) return;
  RunGanttEdit(*chart, kDeleteTaskName, kEndsEditing | kRebuildsHandles | kRepaintsBefore,
               [&tasks](DGGantt& edited) { edited.DeleteTask(tasks); });
}

void CEditorView::OnGanttLink(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  const std::vector<DGGanttTask*> tasks = chart ? SelectedTasksOf(*chart) : std::vector<DGGanttTask*>();
  if (tasks.size() < 2 || !chart->CanLink()) return;
  RunGanttEdit(*chart, kLinkName, 0, [&tasks](DGGantt& edited) { edited.LinkTasks(tasks); });
}

void CEditorView::OnGanttUnlink(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  const std::vector<DGGanttTask*> tasks = chart ? SelectedTasksOf(*chart) : std::vector<DGGanttTask*>();
  if (tasks.empty() || !chart->CanUnlink()) return;
  RunGanttEdit(*chart, kLinkName, 0, [&tasks](DGGantt& edited) { edited.UnLinkTasks(tasks); });
}

// The chosen columns follow the reference column in the dialog's order:
// each is inserted right after the reference, so the list is walked from
// its end.
void CEditorView::OnGanttInsertColumn(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart) return;
  chart->EndEditCell();
  DGGantt::sColumn* reference = ReferenceColumn(*chart);
  if (!reference) return;
  CGanttInsertColumn dialog(this, *chart);
  if (dialog.ShowModal() != wxID_OK || dialog.GetColumns().empty()) return;
  const std::vector<int> types = dialog.GetColumns();
  RunGanttEdit(*chart, kColumnName, kRowEdit, [reference, &types](DGGantt& edited) {
    for (auto type = types.rbegin(); type != types.rend(); ++type) edited.InsertColumn(reference, *type, {});
  });
}

void CEditorView::OnGanttDeleteColumn(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || !IsGanttCommandEnabled(CommandIds::kGanttDeleteColumn)) return;
  RunGanttEdit(*chart, kColumnName, kEndsEditing | kRebuildsHandles | kRepaintsBefore | kRepaintsAfter,
               [](DGGantt& edited) { edited.DeleteColumn(nullptr); });
}

void CEditorView::OnGanttBackComment(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || !SelectedTaskLacksComment(*chart, true)) return;
  RunGanttEdit(*chart, kBackCommentName, kRowEdit, [](DGGantt& edited) { edited.AddTaskText(nullptr, true); });
}

void CEditorView::OnGanttFrontComment(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || !SelectedTaskLacksComment(*chart, false)) return;
  RunGanttEdit(*chart, kFrontCommentName, kRowEdit, [](DGGantt& edited) { edited.AddTaskText(nullptr, false); });
}

void CEditorView::OnGanttRollLater(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt())
    RunGanttEdit(*chart, kRollLaterName, 0, [](DGGantt& edited) { edited.RollWithUnit(false); });
}

void CEditorView::OnGanttRollEarlier(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt())
    RunGanttEdit(*chart, kRollEarlierName, 0, [](DGGantt& edited) { edited.RollWithUnit(true); });
}

void CEditorView::OnGanttRollToTask(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || SelectedTasksOf(*chart).empty()) return;
  RunGanttEdit(*chart, kRollToTaskName, 0, [](DGGantt& edited) { edited.RollWithTask(nullptr, true); });
}

void CEditorView::OnGanttRollToTaskEnd(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || SelectedTasksOf(*chart).empty()) return;
  RunGanttEdit(*chart, kRollToTaskEndName, 0, [](DGGantt& edited) { edited.RollWithTask(nullptr, false); });
}

// The links of the one selected task: they and the Hyperlink column that
// shows them, added when the chart has none, are one step. With several
// tasks selected no task's links are meant: the chart's own are edited.
void CEditorView::OnGanttHyperlink(wxCommandEvent&) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || SelectedTasksOf(*chart).empty() || !m_pEditorDoc) return;
  chart->EndEditCell();
  DGGanttTask* task = chart->GetMajorOpeTask();
  if (!task) {
    EditHyperlinksOf(*chart);
    return;
  }
  CHyperLinkDlg dialog(this, HyperlinkDialogValues::CopiesOf(task->HyperLinks), *m_pEditorDoc);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::vector<DGHyperLink>& links = dialog.GetLinks();
  RunGanttEdit(*chart, kHyperlinkName, kRowEdit, [task, &links](DGGantt& edited) {
    task->HyperLinks.AssignFrom(links);
    if (task->HyperLinks.GetCount() > 0 && !edited.GetColumnByType(DGGantt::kHyperlinkColumn))
      edited.InsertColumn(edited.GetColumnByType(DGGantt::kIDColumn), DGGantt::kHyperlinkColumn, {});
  });
}

void CEditorView::OnGanttDateSettings(wxCommandEvent&) {
  if (DGGantt* chart = GetActiveGantt()) ShowGanttSettings(*chart);
}

// The sheet's page files its own step; the view only repaints where the
// chart was and is.
void CEditorView::ShowGanttSettings(DGGantt& chart) {
  chart.EndEditCell();
  const RectF before = chart.GetOutline();
  CGanttSheet sheet(this, chart, LoadResString(kSettingsCaption), false);
  if (sheet.ShowModal() != wxID_OK) return;
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
  RectF area;
  RectF::Union(area, before, chart.GetOutline());
  ViewInvalidateShapes(area, true, true, false);
}

// The text export writes the header line and a line per task; fields that
// hold a comma, quote or line break are quoted, so each task stays one
// record. A file that cannot be written is reported and left as it was.
void CEditorView::OnGanttExportTaskList(wxCommandEvent& event) {
  DGGantt* chart = GetActiveGantt();
  if (!chart || event.GetId() != CommandIds::kGanttExportText || !m_pEditorDoc) return;
  const std::string bytes = EncodeTableUtf8(GanttTaskListRows(*chart), L',');
  const std::wstring path = AskExportFile(L".txt");
  if (path.empty()) return;
  std::error_code error;
  if (!Platform::ReplaceFileContent(Platform::PathFromWide(path), bytes, error)) {
    wxMessageBox(FormatResString(ResourceIds::kSaveFailedBecause, {path, Platform::Utf8ToWide(error.message())}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
    return;
  }
  OpenOnDesktop(Platform::WideToUtf8(path));
}
