// The layout pass of a Gantt chart: from the tasks' starts, durations and
// progress, the columns and the time scale, the item's width, each task's
// finish, bar and progress length, the texts of its dated cells and the
// places of its comments. It runs after the range, the scale, the working
// hours or the working days changed, since all of these depend on them.
#include <cmath>
#include <vector>

#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// Comments placed afresh keep this distance from the bar's ends.
constexpr float kCommentGap = 8;

// The minute of the day of a date, truncated.
// A millionth of a minute absorbs the binary error of a time stored as a
// fraction of a day.
long long MinuteOfDay(double date) {
  return static_cast<long long>((date - std::trunc(date)) * OleDateTime::kMinutesPerDay + 1e-6);
}

Gdiplus::RectF MovedTo(const DGGanttText& text, float x) {
  Gdiplus::RectF rect = text.GetRect();
  rect.X = x;
  return rect;
}

}  // namespace

void DGGantt::UpdateGantt(bool formatDuration, bool snapAndPlace) {
  FitWidthToColumnsAndScale();
  if (snapAndPlace) SnapToWorkingHours();
  const float table = GetTableWidth();
  for (const auto& task : Tasks) {
    DGGanttTask& t = *task;
    DGGanttText* back = t.BackComment.get();
    DGGanttText* front = t.FrontComment.get();
    const float backOffset = back ? back->GetRect().X - (t.Bar.X + t.Bar.Width) : 0;
    const float frontOffset = front ? front->GetRect().X - t.Bar.X : 0;
    t.Finish = GetValidDate(t.Start, t.Duration);
    PlaceBar(t);
    if (t.SuperTask) {
      t.PercentX = t.Percent * t.Bar.Width;
    } else {
      t.Progress = GetValidDate(t.Start, t.Percent * t.Duration);
      PlaceProgress(t);
    }
    RefreshFinish(t);
    RefreshStart(t);
    if (formatDuration)
      if (DGGanttCell* duration = t.GetCellByType(kDurationColumn); duration && duration->Text)
        duration->Text->SetPlainText(
            FormatValue(GetShowDuration(t.Duration), DurationFormat, Data_Value_Type::General));
    const float barEnd = t.Bar.X + t.Bar.Width;
    if (back) back->SetRect(MovedTo(*back, snapAndPlace ? table + barEnd + kCommentGap : barEnd + backOffset));
    if (front)
      front->SetRect(MovedTo(
          *front, snapAndPlace ? table + t.Bar.X - kCommentGap - front->GetRect().Width : t.Bar.X + frontOffset));
  }
}

void DGGantt::FitWidthToColumnsAndScale() {
  FFloat& width = GetDGWidth();
  if (!width.IsGuard()) width.SetResultFloatForce(GetTableWidth() + GetTimeWidth());
  std::vector<FValue*> cells{&width};
  DGOpeAssist::UpdateFormulaValueHS(this, cells, true, true);
  UpdateOutline(false);
}

void DGGantt::SnapToWorkingHours() {
  // A date at the start of the working hours is that day; a real finish at
  // their end is the midnight after it.
  const auto snap = [](double& date, int minute, double toDay) {
    if (MinuteOfDay(date) == minute) date = std::trunc(date) + toDay;
  };
  for (const auto& task : Tasks) {
    snap(task->Start, StartTime, 0);
    for (DGGanttCell& cell : task->Cells) {
      if (cell.Type == kRealStartColumn || cell.Type == kCustomDateColumn)
        snap(cell.Value, StartTime, 0);
      else if (cell.Type == kRealFinishColumn)
        snap(cell.Value, FinishTime, 1);
    }
  }
}
