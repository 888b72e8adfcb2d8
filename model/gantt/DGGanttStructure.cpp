// The rows of a chart: new tasks and sub-tasks, deletion with branches and
// links, indenting and outdenting, and the comments beside the bars. Every
// operation leaves the rows stacked without gaps, the item's height grown
// or shrunk by as much and the summary tasks up to date.
#include <algorithm>
#include <limits>
#include <string>

#include "model/document/format/DataFormat.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGText_Align.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/Assert.h"

namespace {

// Used just for the first row of an empty chart; a later row copies the height of the task it is
// made from.
constexpr float kNewRowHeight = 30;
// How far the task name moves in per level of the outline, and how far
// the first level is in already.
constexpr float kIndentStep = 10;
// The text format mask of a new cell text and of a new comment.
constexpr unsigned kNewCellTextMask = 9;
constexpr unsigned kNewCommentTextMask = 8;
// The name a new task shows until the user types one.
constexpr const wchar_t* kDefaultTaskName = L"Task Name";
constexpr const wchar_t* kDefaultComment = L"Text";
// Where a new comment lies beside its bar.
constexpr float kBackCommentGap = 8;
constexpr float kBackCommentWidth = 48;
// With the width of 32 below, the comment ends 8 before the bar: for a bar at 100 it runs from 60
// to 92.
constexpr float kFrontCommentOffset = 40;
constexpr float kFrontCommentWidth = 32;
constexpr float kCommentInset = 2;

// A copied row still carries the name of its model, so the text is replaced here. Does nothing if
// the row has no name cell or that cell has no text.
void NameNewTask(DGGanttTask& task) {
  DGGanttCell* name = task.GetCellByType(DGGantt::kTaskNameColumn);
  if (!name || !name->Text) return;
  name->Text->GetCellTextFormat().m_hAlign = DGText_Align_Left;
  name->Text->SetPlainText(kDefaultTaskName);
}

// A new task copied from another: not a summary, nothing done.
void MakeFresh(DGGanttTask& task) {
  task.SuperTask = false;
  // Progress of an ordinary task is the date up to which it is done, so the start date means
  // nothing done. A copied summary would otherwise bring along a sum in this field.
  task.Progress = task.Start;
  task.Percent = 0;
  task.PercentX = 0;
}

}  // namespace

// MaxID holds the next ID to hand out, not the highest one in use. When it can't be used, it is
// worked out again from the rows: with tasks 1 and 4 and MaxID at 4, the highest is 4, so 5 is
// returned and MaxID becomes 6.
int DGGantt::TakeNewID() {
  // A damaged file may leave no ID above MaxID, or hand out one a task has.
  if (MaxID <= 0 || MaxID == std::numeric_limits<int>::max() || GetTaskByID(MaxID)) {
    int highest = 0;
    for (const auto& task : Tasks) highest = std::max(highest, task->ID);
    // Adding 1 to the largest int would overflow, so a gap among the used IDs is taken instead.
    MaxID = highest < std::numeric_limits<int>::max() ? highest + 1 : LowestFreeID();
  }
  const int id = MaxID;
  QUILLO_ASSERT(!GetTaskByID(id));
  // At the largest int MaxID stays put, and the next call goes through the search above again.
  if (MaxID < std::numeric_limits<int>::max()) ++MaxID;
  return id;
}

// Walks the sorted IDs and steps on each time the candidate is taken. IDs 1, 2, 2, 4 give 3: the
// second 2 no longer matches and 4 lies past the gap. Without tasks the result is 1.
int DGGantt::LowestFreeID() const {
  std::vector<int> ids;
  for (const auto& task : Tasks) ids.push_back(task->ID);
  std::sort(ids.begin(), ids.end());
  int id = 1;
  for (int used : ids)
    if (used == id) ++id;
  return id;
}

// Adds amount, negative to shrink, to the height or width cell and then updates the formulas that
// depend on it. Because it ends in Validate, callers must have cleared the working marks of all
// rows in the chart before calling it.
void DGGantt::GrowSize(bool height, float amount) {
  FFloat& cell = height ? GetDGHeight() : GetDGWidth();
  // A guarded cell keeps its value, yet the update below still runs for it.
  if (!cell.IsGuard()) cell.SetResultFloatForce(cell.ResultFloat() + amount);
  std::vector<FValue*> changed{&cell};
  DGOpeAssist::UpdateFormulaValueHS(this, changed, true, true);
  UpdateOutline(height);
  Validate();
}

// The column shows the row's position counted from 1, not the task's ID, so every row from an
// insertion point on needs new text.
void DGGantt::RenumberIDColumn(size_t from) {
  for (size_t i = from; i < Tasks.size(); ++i)
    if (DGGanttCell* id = Tasks[i]->GetCellByType(kIDColumn); id && id->Text)
      id->Text->SetPlainText(std::to_wstring(i + 1));
}

void DGGantt::MoveRowsDown(size_t from, float dy) {
  for (size_t i = from; i < Tasks.size(); ++i) Tasks[i]->OffsetY(dy);
}

// A null task stands for the current selection. The callers get a list of their own, which stays
// as it is while they change the rows.
std::vector<DGGanttTask*> DGGantt::TasksOrSelection(DGGanttTask* task) const {
  std::vector<DGGanttTask*> tasks;
  if (task)
    tasks.push_back(task);
  else
    GetSelectTasks(tasks);
  return tasks;
}

// Derives the cell's value and text from the task, so the task's dates and duration must be set
// first. The cell must have a text; the caller checks that.
void DGGantt::FillNewCell(DGGanttTask& task, DGGanttCell& cell) {
  switch (cell.Type) {
    case kStartColumn:
    case kRealStartColumn:
    case kCustomDateColumn:
      cell.Value = task.Start;
      cell.Text->SetPlainText(FormatValue(cell.Value, DateFormat, Data_Value_Type::Date));
      break;
    case kFinishColumn:
    case kRealFinishColumn:
      cell.Value = GetFinishDateRV(&task);
      cell.Text->SetPlainText(FormatValue(cell.Value, DateFormat, Data_Value_Type::Date));
      break;
    case kDurationColumn:
    case kRealDurationColumn:
    case kCustomDurationColumn:
      cell.Value = task.Duration;
      // The cell keeps the duration in working days; just the displayed text goes through
      // GetShowDuration.
      cell.Text->SetPlainText(FormatValue(GetShowDuration(cell.Value), DurationFormat, Data_Value_Type::General));
      break;
    case kCompleteColumn:
    case kCustomPercentColumn:
      // Percent is a fraction and the cell counts in hundredths: 0.5 becomes 50. A custom percent
      // column has no field in the task and shows the value the cell already has.
      if (cell.Type == kCompleteColumn) cell.Value = static_cast<double>(task.Percent) * 100;
      cell.Text->SetPlainText(FormatValue(cell.Value, PercentFormat, Data_Value_Type::Percentage));
      break;
    case kCostColumn:
    case kCustomCurrencyColumn:
      cell.Text->SetPlainText(FormatValue(cell.Value, CurrencyFormat, Data_Value_Type::Currency));
      break;
    case kCustomNumberColumn:
      cell.Text->SetPlainText(FormatValue(cell.Value, NumberFormat, Data_Value_Type::Number));
      break;
    default:
      break;
  }
}

// Builds a row from the columns alone, for a chart with no row to copy. The caller inserts it and
// grows the item.
std::unique_ptr<DGGanttTask> DGGantt::MakeFirstTask() {
  auto task = std::make_unique<DGGanttTask>();
  task->ID = TakeNewID();
  task->Start = StartDate;
  task->Progress = StartDate;
  // Moves the start to the first working day, at most seven days on, so a calendar without working
  // days can't keep the loop running. With weekends off, a Saturday start takes two steps to
  // Monday.
  for (int days = 0; days < 7 && !IsWorkDay(task->Start); ++days) task->Start += 1;
  task->Finish = task->Start;
  SetTaskEDate(task.get(), StartDate + 1);
  task->SetMaster(this);
  // The row starts at the item's present bottom edge, so this has to be read before InsertTask
  // grows the item by the row's height.
  task->PosY = GetHeight();
  task->Height = kNewRowHeight;
  float x = 0;
  for (const auto& column : Columns) {
    DGGanttCell& cell = task->InsertCell(static_cast<int>(task->Cells.size()), column->Type, column->Width);
    if (cell.Text) {
      // A column without a header cell gets its place from x, the sum of the widths of the columns
      // before it.
      Gdiplus::RectF rect = column->Header ? column->Header->GetRect() : Gdiplus::RectF(x, 0, column->Width, 0);
      rect.Y = task->PosY;
      rect.Height = kNewRowHeight;
      if (cell.Type == kTaskNameColumn) {
        // Level 0 gives 10, the inset of the first level. Taking the same amount off the width
        // keeps the text's right edge at the column's edge.
        const float indent = static_cast<float>(task->Level) * kIndentStep + kIndentStep;
        rect.X += indent;
        rect.Width -= indent;
      }
      cell.Text->SetRect(rect);
      cell.Text->GetCellTextFormat().SetFormatMask(kNewCellTextMask);
      FillNewCell(*task, cell);
    }
    x += column->Width;
  }
  return task;
}

// Without a reference the last row serves as one, and an empty chart gets its first task. A
// reference that isn't in this chart changes nothing.
void DGGantt::InsertTask(DGGanttTask* reference, bool after) {
  if (!reference && !Tasks.empty()) reference = Tasks.back().get();
  int at = reference ? GetTaskIndex(reference) : -1;
  if (reference && at < 0) return;
  std::unique_ptr<DGGanttTask> task;
  if (reference) {
    // The copy has the reference's level, dates, cells and comments but no chart, and its ID is a
    // duplicate until TakeNewID replaces it.
    task = std::make_unique<DGGanttTask>(*reference);
    task->SetMaster(this);
    task->ID = TakeNewID();
    MakeFresh(*task);
    if (after) {
      // The copy lies exactly on its reference. With a reference at 60 and 30 high, the new row
      // goes to 90 when inserted after it; when inserted before, it stays at 60 and the reference
      // moves to 90.
      task->OffsetY(reference->Height);
      ++at;
    }
    // Done before the insertion, while index at still names the first row to move, so the new row
    // isn't shifted along with the others.
    MoveRowsDown(static_cast<size_t>(at), reference->Height);
  } else {
    task = MakeFirstTask();
    at = 0;
  }
  // The reference stays valid after the move below, since only the owning pointer changes hands
  // and the task stays where it is.
  DGGanttTask& added = *task;
  Tasks.insert(Tasks.begin() + at, std::move(task));
  GrowSize(true, added.Height);
  NameNewTask(added);
  RenumberIDColumn(static_cast<size_t>(at));
  UpdateSummaryOf(added);
  UpdateOutline(true);
}

// Adds the new task at the end of the parent's branch, below sub-tasks of any depth. It is copied
// from the last direct sub-task or, if there is none, from the parent.
void DGGantt::InsertSubTask(DGGanttTask* parent) {
  const int index = GetTaskIndex(parent);
  if (index < 0) return;
  // Stop ends at the first row that is no deeper than the parent, or past the last row. Under a
  // parent of level 0, rows of levels 1, 2, 1, 0 make it stop at the final 0.
  size_t stop = static_cast<size_t>(index) + 1;
  const DGGanttTask* lastDirect = nullptr;
  for (; stop < Tasks.size() && Tasks[stop]->Level > parent->Level; ++stop)
    if (Tasks[stop]->Level == parent->Level + 1) lastDirect = Tasks[stop].get();
  auto task = std::make_unique<DGGanttTask>(lastDirect ? *lastDirect : *parent);
  task->SetMaster(this);
  const DGGanttTask& last = *Tasks.back();
  // Takes the place of the first row below the branch, read before that row moves down, or the
  // place under the last row of the chart.
  task->SetPosY(stop < Tasks.size() ? Tasks[stop]->PosY : last.PosY + last.Height);
  task->ID = TakeNewID();
  MakeFresh(*task);
  // A copied sub-task has the right level and indent already; a copy of the parent needs one more
  // of each.
  if (!lastDirect) {
    task->Level = parent->Level + 1;
    task->MoveNameText(kIndentStep);
  }
  NameNewTask(*task);
  DGGanttTask& added = *task;
  Tasks.insert(Tasks.begin() + static_cast<std::ptrdiff_t>(stop), std::move(task));
  MoveRowsDown(stop + 1, added.Height);
  RenumberIDColumn(stop);
  // The parent becomes a summary before its dates are worked out from the sub-tasks.
  parent->SuperTask = true;
  UpdateSuperTaskDate(GetSuperTask(&added), true);
  GrowSize(true, added.Height);
}

// Works in stages: mark the tasks and their branches, note the summaries that lose a sub-task, cut
// the links, close up the rows and then update what is left.
void DGGantt::DeleteTask(const std::vector<DGGanttTask*>& tasks) {
  std::vector<DGGanttTask*> doomed;
  for (DGGanttTask* task : tasks) {
    // The mark keeps a task from being listed twice, whether it was passed twice or came in with
    // its parent's branch.
    if (!task || task->HasFlag(DGGanttTask::kHandled) || GetTaskIndex(task) < 0) continue;
    task->SetFlag(DGGanttTask::kHandled, true);
    doomed.push_back(task);
    std::vector<DGGanttTask*> subs;
    GetSubTasks(task, subs);
    for (DGGanttTask* sub : subs)
      if (!sub->HasFlag(DGGanttTask::kHandled)) {
        sub->SetFlag(DGGanttTask::kHandled, true);
        doomed.push_back(sub);
      }
  }
  if (doomed.empty()) return;
  // Collected while the rows are still in place, since the parent is found through the outline.
  // Summaries that are being deleted themselves are left out.
  std::vector<DGGanttTask*> summaries;
  for (const DGGanttTask* task : doomed)
    if (DGGanttTask* summary = GetSuperTask(task);
        summary && !summary->HasFlag(DGGanttTask::kHandled) &&
        std::find(summaries.begin(), summaries.end(), summary) == summaries.end())
      summaries.push_back(summary);
  for (const DGGanttTask* task : doomed) RemoveLinks(task->ID);
  // The rows left move up by the heights of the deleted rows above them.
  float removed = 0;
  std::vector<std::unique_ptr<DGGanttTask>> kept;
  kept.reserve(Tasks.size());
  for (auto& task : Tasks) {
    if (task->HasFlag(DGGanttTask::kHandled)) {
      // With rows 30 high at 0, 30, 60 and 90, deleting the middle two makes removed 60, and the
      // last row moves from 90 to 30.
      removed += task->Height;
      continue;
    }
    task->OffsetY(-removed);
    kept.push_back(std::move(task));
  }
  // Destroys the deleted tasks, so the pointers in doomed must not be used from here on. The
  // summaries are among the kept rows and remain valid, and no marks are left to clear.
  Tasks = std::move(kept);
  for (DGGanttTask* summary : summaries) UpdateSuperTaskDate(summary, true);
  GrowSize(true, -removed);
}

// Indents each task with its whole branch. Tasks are taken one by one on the updated outline, so
// of three neighbours at level 0, selecting the last two puts both at level 1 under the first.
void DGGantt::IdentTask(DGGanttTask* task) {
  for (DGGanttTask* current : TasksOrSelection(task)) {
    if (current->HasFlag(DGGanttTask::kHandled) || GetTaskIndex(current) < 0) continue;
    // The new parent is the nearest earlier task of the same level; a task
    // right below its own parent has none.
    const DGGanttTask* above = GetPrevTask(current);
    if (!above || above->Level < current->Level || !GetPrevSameLvTask(current)) continue;
    std::vector<DGGanttTask*> branch;
    GetSubTasks(current, branch);
    branch.push_back(current);
    for (DGGanttTask* moved : branch) {
      // A sub-task selected together with its parent has already moved with the branch and must
      // not move a second level.
      if (moved->HasFlag(DGGanttTask::kHandled)) continue;
      moved->Level += 1;
      moved->SetFlag(DGGanttTask::kHandled, true);
      moved->MoveNameText(kIndentStep);
    }
    DGGanttTask* parent = GetSuperTask(current);
    if (!parent) continue;
    parent->SuperTask = true;
    std::vector<DGGanttTask*> ancestors;
    GetAncestors(current, ancestors);
    // A summary takes its dates from its sub-tasks, so a link between the task and one of its new
    // ancestors would make each depend on the other.
    for (const DGGanttTask* ancestor : ancestors) RemoveLinks(current->ID, ancestor->ID);
    std::vector<DGGanttTask*> predecessors;
    GetLinkToTask(predecessors, parent->ID);
    const double next = GetNextValidDay(PredecessorLimit(*parent, StartDate));
    // The new parent's predecessors now hold back the task too. If they allow day 10 at the
    // earliest, a task starting on day 8 moves to 10, while one starting on day 12 stays and only
    // the summary is updated.
    if (!predecessors.empty() && next > current->Start)
      SetTaskSDate(current, next, false);
    else
      UpdateSuperTaskDate(parent, true);
  }
  // The marks had to last through the whole loop, and Validate requires them gone.
  ClearTaskFlags(DGGanttTask::kHandled);
  Validate();
}

void DGGantt::OutdentTask(DGGanttTask* task) {
  std::vector<DGGanttTask*> moved;
  for (DGGanttTask* current : TasksOrSelection(task)) {
    if (GetTaskIndex(current) < 0) continue;
    std::vector<DGGanttTask*> branch{current};
    GetSubTasks(current, branch);
    for (DGGanttTask* member : branch)
      if (!member->HasFlag(DGGanttTask::kHandled)) {
        member->SetFlag(DGGanttTask::kHandled, true);
        moved.push_back(member);
      }
  }
  // Looked up before any level changes, because afterwards the same search would find a different
  // parent. The kQueued mark keeps each summary in the list once.
  std::vector<DGGanttTask*> formerSummaries;
  for (const DGGanttTask* member : moved)
    if (DGGanttTask* summary = GetSuperTask(member); summary && !summary->HasFlag(DGGanttTask::kQueued)) {
      summary->SetFlag(DGGanttTask::kQueued, true);
      formerSummaries.push_back(summary);
    }
  for (DGGanttTask* member : moved) {
    member->SetFlag(DGGanttTask::kHandled, false);
    // A task at the top level can't move out further, and its name must then keep its place too.
    if (member->Level <= 0) continue;
    member->Level -= 1;
    member->MoveNameText(-kIndentStep);
  }
  // Runs once all levels are final, since an outdented task can gain sub-tasks: with levels 0, 1,
  // 1, moving out the middle row gives 0, 0, 1, and the third row now belongs to it.
  for (DGGanttTask* member : moved) UpdateSuperTaskDate(member, true);
  for (DGGanttTask* summary : formerSummaries) {
    summary->SetFlag(DGGanttTask::kQueued, false);
    UpdateSuperTaskDate(summary, true);
  }
  Validate();
}

// Checks what must hold between operations and changes nothing. The selection flags and the drag
// mark are not tested, so they may stay set.
void DGGantt::Validate() const {
  constexpr unsigned kWorkingMarks = DGGanttTask::kHandled | DGGanttTask::kQueued | DGGanttTask::kBeingMoved;
  for (const auto& column : Columns) QUILLO_ASSERT(column);
  for (const auto& task : Tasks) {
    QUILLO_ASSERT(task && task->GetMaster() == this);
    QUILLO_ASSERT(!task->HasFlag(kWorkingMarks));
  }
  QUILLO_ASSERT(m_moveDepth == 0 && m_deferredPushes.empty() && !m_linkIndexActive);
}

// Starts at the second row because the first has nothing above it to become its parent. The level
// test matches the one in IdentTask.
bool DGGantt::CanIdent() const {
  for (size_t i = 1; i < Tasks.size(); ++i)
    if (Tasks[i]->IsSelected() && Tasks[i - 1]->Level >= Tasks[i]->Level) return true;
  return false;
}

bool DGGantt::CanOutdent() const {
  return std::any_of(Tasks.begin(), Tasks.end(),
                     [](const auto& task) { return task->IsSelected() && task->Level > 0; });
}

void DGGantt::AddTaskText(DGGanttTask* task, bool back) {
  // The bar's X counts from the time area, so this width of the table part turns it into a
  // position in the item. With a width of 500, a time area of 300 and a bar at 50 that is 80 wide,
  // a back comment starts at 200 + 50 + 80 + 8 = 338.
  const float area = GetWidth() - GetTimeWidth();
  for (DGGanttTask* current : TasksOrSelection(task)) {
    std::unique_ptr<DGGanttText>& comment = back ? current->BackComment : current->FrontComment;
    // A task that already has a comment on this side keeps it with its text.
    if (comment) continue;
    comment = std::make_unique<DGGanttText>();
    comment->SetParent(this);
    const float y = current->PosY + kCommentInset, height = current->Height - 2 * kCommentInset;
    if (back) {
      comment->SetExtendMode(DGTextCell::kExtendWidth | DGTextCell::kExtendFromLeft);
      comment->SetRect(
          Gdiplus::RectF(area + current->Bar.X + current->Bar.Width + kBackCommentGap, y, kBackCommentWidth, height));
      comment->GetCellTextFormat().m_hAlign = DGText_Align_Left;
    } else {
      comment->SetExtendMode(DGTextCell::kExtendWidth | DGTextCell::kExtendFromRight);
      comment->SetRect(Gdiplus::RectF(area + current->Bar.X - kFrontCommentOffset, y, kFrontCommentWidth, height));
      comment->GetCellTextFormat().m_hAlign = DGText_Align_Right;
    }
    comment->GetCellTextFormat().SetFormatMask(kNewCommentTextMask);
    comment->SetPlainText(kDefaultComment);
  }
}
