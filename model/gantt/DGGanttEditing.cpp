// The chart's texts edited in place in the shared rich-text editor, with
// typed dates, durations, percentages and amounts read back into the
// tasks; and the row and column selection that the commands work on.
//
// Every search visits the texts in one order: for each task in row order
// its cells' texts in column order, then its back and its front comment;
// after all tasks, the column headers left to right.
#include <algorithm>

#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

namespace {

bool HoldsPoint(const Gdiplus::RectF& r, Gdiplus::PointF p) {
  return p.X >= r.X && p.X < r.X + r.Width && p.Y >= r.Y && p.Y < r.Y + r.Height;
}

// The cells whose dates a summary task takes from its sub-tasks.
bool IsSummaryDateCell(int type) {
  switch (type) {
    case DGGantt::kStartColumn:
    case DGGantt::kFinishColumn:
    case DGGantt::kDurationColumn:
    case DGGantt::kRealStartColumn:
    case DGGantt::kRealFinishColumn:
    case DGGantt::kRealDurationColumn:
      return true;
    default:
      return false;
  }
}

}  // namespace

DGGanttText* DGGantt::FindText(const std::function<bool(const DGGanttText&)>& wanted, DGGanttTask** task,
                               DGGanttCell** cell) const {
  const auto found = [&](DGGanttText* text, DGGanttTask* owner, DGGanttCell* within) {
    if (task) *task = owner;
    if (cell) *cell = within;
    return text;
  };
  for (const auto& row : Tasks) {
    for (DGGanttCell& each : row->Cells)
      if (each.Text && wanted(*each.Text)) return found(each.Text.get(), row.get(), &each);
    for (DGGanttText* comment : {row->BackComment.get(), row->FrontComment.get()})
      if (comment && wanted(*comment)) return found(comment, row.get(), nullptr);
  }
  for (const auto& column : Columns)
    if (column->Header && wanted(*column->Header)) return found(column->Header.get(), nullptr, nullptr);
  return found(nullptr, nullptr, nullptr);
}

DGGanttText* DGGantt::GetCellTextAt(Gdiplus::PointF point) {
  DGGanttTask* task = nullptr;
  DGGanttCell* cell = nullptr;
  return GetCellTextAt(point, task, cell);
}

DGGanttText* DGGantt::GetCellTextAt(Gdiplus::PointF point, DGGanttTask*& task, DGGanttCell*& cell) {
  ToLocal(point);
  return FindText([&](const DGGanttText& text) { return HoldsPoint(text.GetRect(), point); }, &task, &cell);
}

DGGanttText* DGGantt::GetEditingCell() const { return GetEditingCell(nullptr, nullptr); }

DGGanttText* DGGantt::GetEditingCell(DGGanttTask** task, DGGanttCell** cell) const {
  return FindText([](const DGGanttText& text) { return text.IsEditing(); }, task, cell);
}

int DGGantt::StartEditCell(Gdiplus::PointF point) {
  ClearSelFlag(true);
  DGGanttTask* task = nullptr;
  DGGanttCell* cell = nullptr;
  DGGanttText* text = GetCellTextAt(point, task, cell);
  if (!text) return 0;
  EndEditCell();
  if (task && task->SuperTask && cell && IsSummaryDateCell(cell->Type)) return cell->Type;
  text->StartCellEdit(true);
  // The editor hands its keys to this chart's view while the cell is
  // edited, as it does for the view of a block.
  text->GetRichEditCtrl().SetParentView(GetDGView());
  // The caret where the user double-clicked, in the editor's own pixels.
  const CRect box = text->GetRichEditRect(true);
  TextRichEdit& editor = text->GetRichEditCtrl();
  const int at = editor.CharFromPos({static_cast<int>(point.X - static_cast<float>(box.left)),
                                     static_cast<int>(point.Y - static_cast<float>(box.top))});
  if (at >= 0) editor.SetSel(at, at);
  return 0;
}

// The typed text and what it changed in the task are one undo step of
// their own, filed only when the words changed. Inside a step that is open
// already the edit belongs to that step.
bool DGGantt::EndEditCell() {
  DGGanttTask* task = nullptr;
  DGGanttCell* cell = nullptr;
  DGGanttText* text = GetEditingCell(&task, &cell);
  if (!text) return false;
  DGPage* page = GetPage();
  const bool ownStep = page && !DGOpeAssist::s_pUndoAction;
  const std::wstring before = text->GetPlainText();
  if (ownStep) {
    DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kEditCell);
    if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(this, UndoBpShape::kReplaced);
  }
  text->EndCellEdit();
  text->GetRichEditCtrl().Clear();
  text->GetRichEditCtrl().SetParentView(nullptr);
  // The stored text comes back from the editor in its own spelling, so the
  // words are compared.
  const bool typed = text->GetPlainText() != before;
  if (DGView* view = GetDGView()) view->ViewEventsProc(DGView::kEventGanttEditEnded, -1);
  if (task && cell) ReadTypedValue(*task, *cell);
  if (ownStep) {
    if (typed)
      DGOpeAssist::AddUndoAction();
    else
      DGOpeAssist::ClearUndoAction();
  }
  return true;
}

void DGGantt::ReadTypedValue(DGGanttTask& task, DGGanttCell& cell) {
  const std::wstring typed = cell.Text->GetPlainText();
  // What the reader leaves in the value is used as it stands, read or not.
  const auto read = [&](const std::string& code, Data_Value_Type type) {
    double value = 0;
    DataFormat::NumberFromString(typed, code, type, value);
    return value;
  };
  const auto show = [&](double value, const std::string& code, Data_Value_Type type) {
    cell.Text->SetPlainText(FormatValue(value, code, type));
  };
  switch (cell.Type) {
    case kStartColumn:
    case kRealStartColumn:
    case kCustomDateColumn: {
      const double day = CalcValidInputDate(read(DateFormat, Data_Value_Type::Date));
      cell.Value = day;
      if (cell.Type == kStartColumn && SetTaskSDate(&task, day, false)) return;
      show(day, DateFormat, Data_Value_Type::Date);
      return;
    }
    case kFinishColumn:
    case kRealFinishColumn: {
      // The typed day is the last one worked: the finish is the midnight
      // after it.
      const double finish = CalcValidInputDate(read(DateFormat, Data_Value_Type::Date)) + 1;
      cell.Value = finish;
      if (cell.Type == kFinishColumn && SetTaskEDate(&task, finish)) return;
      show(cell.Type == kFinishColumn ? GetFinishDateRV(&task) : GetRealFinDateRV(&task), DateFormat,
           Data_Value_Type::Date);
      return;
    }
    case kDurationColumn:
    case kRealDurationColumn:
    case kCustomDurationColumn: {
      const double days = GetDurationVal(std::max(0.0, read(DurationFormat, Data_Value_Type::Duration)));
      if (cell.Type == kDurationColumn) SetDuration(&task, days);
      cell.Value = days;
      return;
    }
    case kCompleteColumn:
    case kCustomPercentColumn: {
      const double done = std::clamp(read(PercentFormat, Data_Value_Type::Percentage), 0.0, 1.0);
      cell.Value = done;
      show(done, PercentFormat, Data_Value_Type::Percentage);
      if (cell.Type == kCompleteColumn) SetComplete(&task, static_cast<float>(done));
      return;
    }
    case kCostColumn:
    case kCustomCurrencyColumn: {
      const double amount = read(CurrencyFormat, Data_Value_Type::Currency);
      cell.Value = amount;
      show(amount, CurrencyFormat, Data_Value_Type::Currency);
      return;
    }
    default:
      return;
  }
}

void DGGantt::ClearSelFlag(bool keepEditing) {
  const unsigned bits = DGTextCell::kStateSelected | (keepEditing ? 0u : DGTextCell::kStateEditing);
  const auto clear = [bits](DGGanttText* text) {
    if (text) text->SetState(text->GetState() & ~bits);
  };
  for (const auto& task : Tasks) {
    task->SetFlag(DGGanttTask::kSelected | (keepEditing ? 0u : DGGanttTask::kSelectionMark), false);
    for (DGGanttCell& cell : task->Cells) clear(cell.Text.get());
  }
  for (const auto& column : Columns) clear(column->Header.get());
}

void DGGantt::RemoveSelFlag(unsigned bits, bool children) {
  DGItem::RemoveSelFlag(bits, children);
  if (!(bits & kSelSelected)) return;
  EndEditCell();
  ClearSelFlag(true);
}

void DGGantt::SelectTask(Gdiplus::PointF point, bool toggle) {
  ToLocal(point);
  if (point.X < 0 || point.X > GetWidth()) return;
  for (const auto& column : Columns) column->selected = false;
  if (!toggle && point.Y > 0 && point.Y < TitleHeight) {
    float left = 0;
    for (const auto& column : Columns) {
      const float right = left + column->Width;
      if (point.X > left && point.X < right) {
        column->selected = true;
        break;
      }
      left = right;
    }
  }
  float top = TitleHeight;
  for (const auto& task : Tasks) {
    // A hidden row takes no room and is never picked.
    if (task->Hidden) {
      if (!toggle) task->SetSelected(false);
      continue;
    }
    const bool under = point.Y > top && point.Y < top + task->Height;
    if (!toggle)
      task->SetSelected(under);
    else if (under)
      task->SetSelected(!task->IsSelected());
    top += task->Height;
  }
}

void DGGantt::SelectAllTasks() {
  for (const auto& task : Tasks) task->SetSelected(true);
}
