// When tasks happen and how far they are done. Every operation keeps a
// task's bar, its dates, progress and the texts of its date, duration and
// completion cells in step, pushes the successors that would now start
// before it ends, and lets the summary tasks above follow.
//
// A push runs depth first, as the successors of each moved task are met.
// A task whose start is being set when a chain of links comes back to it
// is left where it is, so that a cycle of links read from a file stops
// after one round. Pushes nested deeper than the stack should go are
// finished after the outermost move instead, and a change moves tasks at
// most a bounded number of times in all.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_set>

#include "model/document/format/DataFormat.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLinkIndex.h"
#include "platform/core/Utf.h"

namespace {

// Moves nested deeper than this go on after the outermost one.
constexpr int kMostNestedMoves = 200;
// Moves one change may make per task and link of the chart.
constexpr size_t kMovesPerTaskAndLink = 8;

// A format code as it is now, kept for the life of the process: a
// deferred cell text holds only a pointer to it, so that setting one
// allocates nothing and copies no string. A chart uses a handful of codes;
// the last one asked for is found again without a lookup.
const std::string* KeptCode(const std::string& code) {
  thread_local const std::string* last = nullptr;
  if (last && *last == code) return last;
  static std::mutex guard;
  static std::unordered_set<std::string> codes;
  const std::lock_guard<std::mutex> lock(guard);
  last = &*codes.insert(code).first;
  return last;
}

// a / b, 0 where it has no finite value (a task of no length).
double Fraction(double a, double b) {
  const double q = a / b;
  return std::isfinite(q) ? q : 0.0;
}

}  // namespace

// Counts the nesting of moves; the outermost one indexes the links and,
// ending, finishes the deferred pushes.
class DGGantt::MoveScope {
 public:
  explicit MoveScope(DGGantt& chart) : m_chart(chart) {
    if (m_chart.m_moveDepth++ > 0) return;
    m_chart.m_moveBudget = kMovesPerTaskAndLink * (chart.Tasks.size() + chart.Links.size() + 1);
    m_chart.IndexLinks();
  }
  ~MoveScope() {
    if (--m_chart.m_moveDepth == 0) m_chart.FinishChange();
  }
  MoveScope(const MoveScope&) = delete;
  MoveScope& operator=(const MoveScope&) = delete;

 private:
  DGGantt& m_chart;
};

std::wstring DGGantt::FormatValue(double value, const std::string& code, Data_Value_Type type) {
  return DataFormat::NumberToString(value, Platform::Utf8ToWide(code), type);
}

void DGGantt::SetCellNumber(DGGanttTask& task, int type, double value, double shown, const std::string& code) {
  DGGanttCell* cell = task.GetCellByType(type);
  if (!cell) return;
  cell->Value = value;
  // Pushes reach many rows at once, most out of sight; each text is
  // formatted, and its picture recorded, when its row is drawn or read.
  if (cell->Text) {
    const std::string* kept = KeptCode(code);
    cell->Text->SetPlainTextDeferred([shown, kept] { return FormatValue(shown, *kept, Data_Value_Type::General); });
  }
}

void DGGantt::RefreshStart(DGGanttTask& task) { SetCellNumber(task, kStartColumn, task.Start, task.Start, DateFormat); }

void DGGantt::RefreshFinish(DGGanttTask& task) {
  const double finish = GetFinishDateRV(&task);
  SetCellNumber(task, kFinishColumn, finish, finish, DateFormat);
}

void DGGantt::RefreshDuration(DGGanttTask& task) {
  SetCellNumber(task, kDurationColumn, task.Duration, GetShowDuration(task.Duration), DurationFormat);
}

void DGGantt::RefreshComplete(DGGanttTask& task) {
  const double percent = static_cast<double>(task.Percent) * 100;
  SetCellNumber(task, kCompleteColumn, percent, percent, PercentFormat);
}

void DGGantt::PlaceBar(DGGanttTask& task) {
  task.Bar.X = DateToX(task.Start);
  task.Bar.Width = DateToX(task.Finish) - task.Bar.X;
  task.RestBarX = task.Bar.X;
}

void DGGantt::PlaceProgress(DGGanttTask& task) {
  task.PercentX = static_cast<float>(Fraction((task.Progress - task.Start) * task.Bar.Width, task.Finish - task.Start));
}

void DGGantt::SetDoneFromProgress(DGGanttTask& task) {
  task.Percent = static_cast<float>(Fraction(GetDuration(task.Start, task.Progress), task.Duration));
  PlaceProgress(task);
}

void DGGantt::FollowBar(DGGanttTask& task, float oldX, float oldEnd) {
  const auto shift = [](DGGanttText* text, float dx) {
    if (!text || dx == 0) return;
    Gdiplus::RectF rect = text->GetRect();
    rect.X += dx;
    text->SetRect(rect);
  };
  shift(task.BackComment.get(), task.Bar.X + task.Bar.Width - oldEnd);
  shift(task.FrontComment.get(), task.Bar.X - oldX);
}

double DGGantt::PredecessorLimit(const DGGanttTask& task, double floor) const {
  VisitLinked(task.ID, true,
              [&](const DGGanttTask& predecessor) { floor = std::max(floor, GetNextValidDay(predecessor.Finish)); });
  return floor;
}

void DGGantt::PushSuccessors(DGGanttTask& task, bool guard) {
  const double next = GetNextValidDay(task.Finish);
  // A cycle of links coming back to the task leaves it where it is.
  const bool wasMoving = task.HasFlag(DGGanttTask::kBeingMoved);
  task.SetFlag(DGGanttTask::kBeingMoved, true);
  // Neither tasks nor links come or go during a change, so the successors
  // are visited in place while each push goes on.
  VisitLinked(task.ID, false, [&](DGGanttTask& successor) {
    if (successor.Start < next) RequestMove(successor, next, guard, true);
  });
  task.SetFlag(DGGanttTask::kBeingMoved, wasMoving);
}

void DGGantt::RequestMove(DGGanttTask& task, double start, bool guard, bool onlyLater) {
  if (m_moveDepth > kMostNestedMoves)
    m_deferredPushes.push_back({task.ID, start, guard, onlyLater});
  else
    SetTaskSDate(&task, start, guard);
}

void DGGantt::FinishChange() {
  // Each deferred push runs as a move nested in the change, whose own
  // deferred pushes join the list.
  for (size_t i = 0; i < m_deferredPushes.size(); ++i) {
    const DeferredPush push = m_deferredPushes[i];
    DGGanttTask* task = GetTaskByID(push.id);
    if (!task || !(push.onlyLater ? task->Start < push.start : task->Start != push.start)) continue;
    ++m_moveDepth;
    MoveTaskStart(*task, push.start, push.guard);
    --m_moveDepth;
  }
  m_deferredPushes.clear();
  StopUsingLinkIndex();
}

void DGGantt::UpdateSummaryOf(DGGanttTask& task) {
  if (DGGanttTask* summary = GetSuperTask(&task)) UpdateSuperTaskDate(summary, true);
}

bool DGGantt::SetTaskSDate(DGGanttTask* task, double start, bool guard) {
  if (!task || start == task->Start) return false;
  MoveScope scope(*this);
  return MoveTaskStart(*task, start, guard);
}

bool DGGantt::MoveTaskStart(DGGanttTask& task, double start, bool guard) {
  if (guard && task.HasFlag(DGGanttTask::kDragMoved)) return false;
  if (task.HasFlag(DGGanttTask::kBeingMoved) || m_moveBudget == 0) return false;
  --m_moveBudget;
  if (guard) task.SetFlag(DGGanttTask::kDragMoved, true);
  task.SetFlag(DGGanttTask::kBeingMoved, true);
  start = std::max(start, PredecessorLimit(task, start));
  const double oldStart = task.Start;
  const float oldX = task.Bar.X, oldEnd = task.Bar.X + task.Bar.Width;
  task.Start = start;
  task.Finish = GetValidDate(task.Start, task.Duration);
  PlaceBar(task);
  if (!task.SuperTask) {
    task.Progress = GetValidDate(task.Start, task.Percent * task.Duration);
    PlaceProgress(task);
  }
  RefreshFinish(task);
  RefreshStart(task);
  FollowBar(task, oldX, oldEnd);
  if (task.SuperTask) MoveSubTasks(task, GetDuration(oldStart, task.Start), guard);
  PushSuccessors(task, guard);
  UpdateSummaryOf(task);
  task.SetFlag(DGGanttTask::kBeingMoved, false);
  return true;
}

void DGGantt::MoveSubTasks(const DGGanttTask& summary, double offset, bool guard) {
  // Only the direct sub-tasks: a summary among them moves its own, so that
  // each task of the branch moves once.
  std::vector<DGGanttTask*> subs;
  GetSubTasks(&summary, subs);
  for (DGGanttTask* sub : subs)
    if (sub->Level == summary.Level + 1) RequestMove(*sub, OffsetStartDate(sub->Start, offset), guard, false);
}

bool DGGantt::SetTaskEDate(DGGanttTask* task, double finish) {
  if (!task) return false;
  finish = std::max(finish, task->Start);
  if (finish == task->Finish) {
    PlaceBar(*task);
    return false;
  }
  MoveScope scope(*this);
  const float oldX = task->Bar.X, oldEnd = task->Bar.X + task->Bar.Width;
  task->Finish = finish;
  task->Duration = GetDuration(task->Start, task->Finish);
  LengthChanged(*task, oldX, oldEnd);
  return true;
}

void DGGantt::SetDuration(DGGanttTask* task, double days) {
  if (!task || task->SuperTask) return;
  MoveScope scope(*this);
  const float oldX = task->Bar.X, oldEnd = task->Bar.X + task->Bar.Width;
  task->Duration = std::isfinite(days) ? std::max(days, 0.0) : 0.0;
  task->Finish = GetValidDate(task->Start, task->Duration);
  LengthChanged(*task, oldX, oldEnd);
}

void DGGantt::LengthChanged(DGGanttTask& task, float oldX, float oldEnd) {
  if (task.Finish == task.Start) {
    task.Duration = 0;
    task.Bar.Width = 0;
    task.Progress = task.Start;
    task.Percent = 0;
    task.PercentX = 0;
  } else {
    PlaceBar(task);
    task.Progress = std::min(task.Progress, task.Finish);
    SetDoneFromProgress(task);
  }
  RefreshFinish(task);
  RefreshDuration(task);
  RefreshComplete(task);
  FollowBar(task, oldX, oldEnd);
  PushSuccessors(task, false);
  UpdateSummaryOf(task);
}

void DGGantt::SetTaskProgress(DGGanttTask* task, double date) {
  if (!task || task->SuperTask) return;
  date = std::clamp(date, task->Start, std::max(task->Start, task->Finish));
  if (date == task->Progress) {
    PlaceProgress(*task);
    return;
  }
  task->Progress = date;
  SetDoneFromProgress(*task);
  if (DGGanttCell* complete = task->GetCellByType(kCompleteColumn)) {
    complete->Value = task->Percent;
    if (complete->Text)
      complete->Text->SetPlainText(FormatValue(complete->Value * 100, PercentFormat, Data_Value_Type::General));
  }
  if (DGGanttTask* summary = GetSuperTask(task)) UpdateSuperProgress(summary, true);
}

void DGGantt::SetComplete(DGGanttTask* task, float fraction) {
  if (!task || task->SuperTask) return;
  task->Percent = std::isfinite(fraction) ? fraction : 0.0f;
  task->Progress = GetValidDate(task->Start, task->Percent * task->Duration);
  PlaceProgress(*task);
  if (DGGanttTask* summary = GetSuperTask(task)) UpdateSuperProgress(summary, true);
}

void DGGantt::SumSubTasks(const std::vector<DGGanttTask*>& subs, double& durations, double& done) const {
  durations = 0;
  done = 0;
  for (const DGGanttTask* sub : subs) {
    if (sub->SuperTask) continue;
    durations += sub->Duration;
    done += sub->Percent * sub->Duration;
  }
}

void DGGantt::UpdateSuperTaskDate(DGGanttTask* task, bool upwards) {
  MoveScope scope(*this);
  for (; task; task = upwards && task->Level >= 1 ? GetSuperTask(task) : nullptr) {
    std::vector<DGGanttTask*> subs;
    GetSubTasks(task, subs);
    if (!subs.empty())
      TakeDatesOfSubTasks(*task, subs);
    else if (task->SuperTask)
      MakeOrdinary(*task);
    PushSuccessors(*task, false);
  }
}

void DGGantt::TakeDatesOfSubTasks(DGGanttTask& task, const std::vector<DGGanttTask*>& subs) {
  task.SuperTask = true;
  task.Start = subs.front()->Start;
  task.Finish = subs.front()->Finish;
  for (const DGGanttTask* sub : subs) {
    task.Start = std::min(task.Start, sub->Start);
    task.Finish = std::max(task.Finish, sub->Finish);
  }
  PlaceBar(task);
  task.Duration = GetDuration(task.Start, task.Finish);
  SumSubTasks(subs, task.SubDurSum, task.Progress);
  task.Percent = static_cast<float>(std::min(1.0, Fraction(task.Progress, task.SubDurSum)));
  task.PercentX = task.Percent * task.Bar.Width;
  RefreshFinish(task);
  RefreshStart(task);
  RefreshDuration(task);
  RefreshComplete(task);
}

void DGGantt::MakeOrdinary(DGGanttTask& task) {
  task.SubDurSum = 0;
  task.Duration = GetDuration(task.Start, task.Finish);
  task.Progress = GetValidDate(task.Start, task.Duration * task.Percent);
  task.SuperTask = false;
  PlaceProgress(task);
  RefreshDuration(task);
  RefreshComplete(task);
}

void DGGantt::UpdateSuperProgress(DGGanttTask* task, bool upwards) {
  for (; task; task = upwards && task->Level > 0 ? GetSuperTask(task) : nullptr) {
    std::vector<DGGanttTask*> subs;
    GetSubTasks(task, subs);
    double durations = 0;
    SumSubTasks(subs, durations, task->Progress);
    task->Percent = static_cast<float>(std::min(1.0, Fraction(task->Progress, task->SubDurSum)));
    task->PercentX = task->Bar.Width * task->Percent;
    RefreshComplete(*task);
  }
}

void DGGantt::EndTaskDrag() { ClearTaskFlags(DGGanttTask::kDragMoved); }

void DGGantt::ClearTaskFlags(unsigned bits) {
  for (const auto& task : Tasks) task->SetFlag(bits, false);
}
