// What a press on a Gantt chart would start, and the small edits the
// selection tool makes at once: a column border dragged, a priority mark
// clicked, a comment moved; the task under a point and a task's bar.
// Tolerances are screen pixels, divided by the page's display factor so
// that they stay the same on the screen at any zoom.
#include <cmath>

#include "model/core/ScaleAnchor.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

namespace {

// Pick distances in screen pixels.
constexpr float kStatePick = 4;
constexpr float kBorderPick = 5;
// A column is never dragged narrower than this.
constexpr float kNarrowestColumn = 30;
// The priority marks: inset, pitch, half height and the band they span.
constexpr float kMarksInset = 5;
constexpr float kMarkPitch = 14;
constexpr float kMarkHalfHeight = 7;
constexpr float kMarksSpan = 70;
constexpr float kMilestonePick = 8;
constexpr float kMilestoneWidth = 12;

bool Between(float v, float low, float high) { return v > low && v < high; }

bool Holds(const Gdiplus::RectF& r, Gdiplus::PointF p) {
  return p.X >= r.X && p.X < r.X + r.Width && p.Y >= r.Y && p.Y < r.Y + r.Height;
}

}  // namespace

float DGGantt::ScreenPixels(float pixels) const {
  const DGPage* page = GetPage();
  const float z = page ? page->GetDZFactor() : 1;
  return z > 0 ? pixels / z : pixels;
}

DGGanttTask* DGGantt::RowAt(float y, float* rowTop) const {
  float top = TitleHeight;
  for (const auto& task : Tasks) {
    if (task->Hidden) continue;
    if (Between(y, top, top + task->Height)) {
      if (rowTop) *rowTop = top;
      return task.get();
    }
    top += task->Height;
  }
  return nullptr;
}

unsigned DGGantt::GetGanttOpeState(Gdiplus::PointF point) {
  if (!GetPage()) return kStateOutside;
  ToLocal(point);
  if (const DGGanttText* editing = GetEditingCell(); editing && Holds(editing->GetRect(), point))
    return kStateEditedText;
  if (!Holds(Gdiplus::RectF(0, 0, GetWidth(), GetHeight()), point)) return kStateOutside;
  const float t = ScreenPixels(kStatePick);
  const float x = point.X, y = point.Y;
  float g = 0;
  for (size_t i = 0; i < Columns.size(); ++i) {
    const sColumn& column = *Columns[i];
    g += column.Width;
    const bool last = i + 1 == Columns.size();
    // The last border grabs only from the inside.
    if (x > g - t && x < (last ? g : g + t)) return kStateColumnBorder;
    if (column.Type == kPriorityColumn && x < g) {
      const float left = g - column.Width + kMarksInset;
      float rowTop = 0;
      if (const DGGanttTask* task = RowAt(y, &rowTop)) {
        const float middle = rowTop + task->Height / 2;
        if (Between(y, middle - kMarkHalfHeight, middle + kMarkHalfHeight) && Between(x, left, left + kMarksSpan))
          return kStatePriorityMark;
      }
    }
  }
  if (x <= g) return kStateElsewhere;
  float rowTop = 0;
  const DGGanttTask* task = RowAt(y, &rowTop);
  if (!task || !Between(y, task->PosY + task->Bar.Y, task->PosY + task->Bar.Y + task->Bar.Height))
    return kStateElsewhere;
  const float b = g + task->Bar.X;
  if (!task->SuperTask) {
    const float e = b + task->PercentX, d = b + task->Bar.Width;
    const bool onProgress = Between(x, e - t, e + t), onEnd = Between(x, d - t, d + t);
    // Ends closer than the pick distance: the one drawn over the other wins.
    if (d - e < 2 * t) {
      if (onProgress) return kStateProgressEnd;
      if (onEnd) return kStateBarEnd;
    } else {
      if (onEnd) return kStateBarEnd;
      if (onProgress) return kStateProgressEnd;
    }
  }
  if (task->BackComment && Holds(task->BackComment->GetRect(), point)) return kStateBackComment;
  if (task->FrontComment && Holds(task->FrontComment->GetRect(), point)) return kStateFrontComment;
  if (task->Bar.Width != 0 ? Between(x, b, b + task->Bar.Width) : Between(x, b - kMilestonePick, b + kMilestonePick))
    return kStateBar;
  return kStateElsewhere;
}

int DGGantt::GetSizeCellPos(Gdiplus::PointF point, float& leftLimit, float& border) {
  if (!GetPage()) return -1;
  ToLocal(point);
  const float t = ScreenPixels(kBorderPick);
  float g = 0;
  for (size_t i = 0; i < Columns.size(); ++i) {
    g += Columns[i]->Width;
    if (Between(point.X, g - t, g + t)) {
      border = g;
      leftLimit = g - Columns[i]->Width + kNarrowestColumn;
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool DGGantt::SizeColCell(int index, float dw) {
  if (index < 0 || static_cast<size_t>(index) >= Columns.size()) return false;
  sColumn& column = *Columns[index];
  column.Width += dw;
  // The column's texts widen with it, each keeping its own inset (a Task
  // Name text is narrower by its outline indent).
  const auto resize = [dw](DGGanttText* text) {
    if (!text) return;
    Gdiplus::RectF rect = text->GetRect();
    rect.Width += dw;
    text->SetRect(rect);
    text->SetDirty();
  };
  const auto shift = [dw](DGGanttText* text) {
    if (!text) return;
    Gdiplus::RectF rect = text->GetRect();
    rect.X += dw;
    text->SetRect(rect);
  };
  resize(column.Header.get());
  for (size_t i = index + 1; i < Columns.size(); ++i) shift(Columns[i]->Header.get());
  for (const auto& task : Tasks) {
    for (size_t i = index; i < task->Cells.size(); ++i)
      if (i == static_cast<size_t>(index))
        resize(task->Cells[i].Text.get());
      else
        shift(task->Cells[i].Text.get());
    shift(task->BackComment.get());
    shift(task->FrontComment.get());
  }
  // The item's own resize: the time scale keeps its cell width.
  DGItem::ScaleOffset(dw, 0, ScaleAnchor::kLeftMiddle);
  return true;
}

void DGGantt::ClickPriority(Gdiplus::PointF point) {
  ToLocal(point);
  float left = 0;
  for (const auto& column : Columns) {
    const float right = left + column->Width;
    if (column->Type == kPriorityColumn && right > point.X) {
      const float l = left + kMarksInset;
      float rowTop = 0;
      DGGanttTask* found = RowAt(point.Y, &rowTop);
      if (!found) return;
      const float middle = rowTop + found->Height / 2;
      if (!Between(point.Y, middle - kMarkHalfHeight, middle + kMarkHalfHeight)) return;
      // Five marks a pitch apart; a click past the fourth gives five.
      int priority = 5;
      for (int mark = 1; mark < 5; ++mark)
        if (point.X < l + kMarkPitch * static_cast<float>(mark) - 1) {
          priority = mark;
          break;
        }
      found->Priority = priority;
      return;
    }
    left = right;
  }
}

DGGanttTask* DGGantt::GetTaskByPos(Gdiplus::PointF point, bool byBar) {
  ToLocal(point);
  if (point.X < 0 || point.X > GetWidth()) return nullptr;
  if (!byBar) return RowAt(point.Y, nullptr);
  const Gdiplus::PointF inArea(point.X - (GetWidth() - GetTimeWidth()), point.Y);
  for (const auto& task : Tasks) {
    const DGGanttTask::sBar& bar = task->Bar;
    const bool milestone = bar.Width == 0;
    const Gdiplus::RectF box(milestone ? bar.X - kMilestoneWidth / 2 : bar.X, task->PosY + bar.Y,
                             milestone ? kMilestoneWidth : bar.Width, bar.Height);
    if (Holds(box, inArea)) return task.get();
  }
  return nullptr;
}

Gdiplus::RectF DGGantt::GetTaskPos(const DGGanttTask* task) const {
  if (!task) return {};
  return {GetWidth() - GetTimeWidth() + task->Bar.X, task->PosY + task->Bar.Y, task->Bar.Width, task->Bar.Height};
}

void DGGantt::MoveTaskLabel(int id, float x, bool back) {
  DGGanttTask* task = GetTaskByID(id);
  DGGanttText* comment = task ? (back ? task->BackComment.get() : task->FrontComment.get()) : nullptr;
  if (!comment) return;
  Gdiplus::RectF rect = comment->GetRect();
  // The front comment is placed by its right edge.
  rect.X = back ? x : x - rect.Width;
  comment->SetRect(rect);
}
