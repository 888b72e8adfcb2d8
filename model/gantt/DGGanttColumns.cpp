// The table's columns: inserted with a cell in every task, deleted with
// their cells, found by type.
#include <string>

#include "model/document/format/DataFormat.h"
#include "model/gantt/DGGantt.h"

namespace {

// What KindOf gives a new column: its width in chart units and the kind of value its cells hold.
// InsertColumn casts the kind to int for the column's DataType.
struct ColumnKind {
  float width;
  Data_Value_Type dataType;
};

// The width and value kind a new column of the type gets.
ColumnKind KindOf(int type) {
  switch (type) {
    case DGGantt::kIDColumn:
      return {30, Data_Value_Type::Number};
    case DGGantt::kTaskNameColumn:
    case DGGantt::kResourceColumn:
    case DGGantt::kCustomTextColumn:
      return {100, Data_Value_Type::String};
    case DGGantt::kStartColumn:
    case DGGantt::kFinishColumn:
    case DGGantt::kRealStartColumn:
    case DGGantt::kRealFinishColumn:
    case DGGantt::kCustomDateColumn:
      return {80, Data_Value_Type::Date};
    case DGGantt::kDurationColumn:
    case DGGantt::kRealDurationColumn:
    case DGGantt::kCustomDurationColumn:
      return {70, Data_Value_Type::Duration};
    case DGGantt::kCompleteColumn:
    case DGGantt::kCustomPercentColumn:
      return {60, Data_Value_Type::Percentage};
    case DGGantt::kCostColumn:
    case DGGantt::kCustomCurrencyColumn:
      return {60, Data_Value_Type::Currency};
    case DGGantt::kPriorityColumn:
      return {80, Data_Value_Type::String};
    case DGGantt::kHyperlinkColumn:
    case DGGantt::kSymbolsColumn:
      return {46, Data_Value_Type::String};
    case DGGantt::kCustomNumberColumn:
      return {60, Data_Value_Type::Number};
    // A type without a case of its own still gets a narrow text column, so an unexpected type
    // number does not make the insertion fail.
    default:
      return {22, Data_Value_Type::String};
  }
}

}  // namespace

// Gives null for custom types even when such a column exists: they may occur several times, so the
// type does not name a single column.
DGGantt::sColumn* DGGantt::GetColumnByType(int type) const {
  if (type >= kFirstCustomColumn) return nullptr;
  for (const auto& column : Columns)
    if (column->Type == type) return column.get();
  return nullptr;
}

// Puts the new column to the right of `after`, which must be one of this chart's columns. Asking
// for a built-in type that is already there counts as success and changes nothing, while custom
// types can be added repeatedly.
bool DGGantt::InsertColumn(sColumn* after, int type, const std::wstring& name) {
  if (type < kFirstCustomColumn && GetColumnByType(type)) return true;
  size_t index = 0;
  float x = 0;
  for (; index < Columns.size(); ++index) {
    // The width is added before the test, so x ends at the right edge of `after`. With widths 30
    // and 100 and `after` the first column, x is 30 and a duration column's header rectangle
    // starts at 32 and is 66 wide.
    x += Columns[index]->Width;
    if (Columns[index].get() == after) break;
  }
  // Reached for a null or foreign `after` and for a chart without columns; nothing has been
  // changed yet.
  if (index == Columns.size()) return false;
  ++index;
  const ColumnKind kind = KindOf(type);
  auto column = std::make_unique<sColumn>();
  column->Type = type;
  column->Name = name.empty() ? GetColumnName(type) : name;
  column->Width = kind.width;
  column->DataType = static_cast<int>(kind.dataType);
  // Done before the new column joins the vector, so that its own header, placed at x below, is not
  // shifted as well.
  for (size_t i = index; i < Columns.size(); ++i) MoveHeaderX(*Columns[i], kind.width);
  column->Header = std::make_unique<DGGanttText>();
  // The new header takes its text format from the ID column's header, so it looks like its
  // neighbour; without that header it keeps the default format.
  for (const auto& other : Columns)
    if (other->Type == kIDColumn && other->Header) {
      column->Header->GetCellTextFormat() = other->Header->GetCellTextFormat();
      break;
    }
  column->Header->SetRect(Gdiplus::RectF(x + 2, 0, kind.width - 4, TitleHeight));
  column->Header->SetParent(this);
  column->Header->SetPlainText(column->Name);
  Columns.insert(Columns.begin() + static_cast<std::ptrdiff_t>(index), std::move(column));
  for (const auto& task : Tasks) {
    // The same index as in Columns: cells and columns correspond by position, and DeleteColumn
    // relies on this.
    DGGanttCell& cell = task->InsertCell(static_cast<int>(index), type, kind.width);
    // Symbol columns have cells without a text. Skipping them here also protects FillInsertedCell,
    // which uses the text unchecked.
    if (!cell.Text) continue;
    Gdiplus::RectF rect = cell.Text->GetRect();
    rect.X = x + 2;
    rect.Width = kind.width - 4;
    cell.Text->SetRect(rect);
    cell.Text->SetParent(this);
    FillInsertedCell(*task, cell);
  }
  GrowSize(false, kind.width);
  return true;
}

// Gives a new cell the task's own dates, duration or progress; cells of other types stay as they
// were inserted. The cell must have a text and already belong to the task.
void DGGantt::FillInsertedCell(DGGanttTask& task, DGGanttCell& cell) {
  switch (cell.Type) {
    case kStartColumn:
    case kRealStartColumn:
      cell.Value = task.Start;
      cell.Text->SetPlainText(FormatValue(task.Start, DateFormat, Data_Value_Type::Date));
      break;
    case kFinishColumn:
      cell.Value = task.Finish;
      cell.Text->SetPlainText(FormatValue(GetFinishDateRV(&task), DateFormat, Data_Value_Type::Date));
      break;
    case kRealFinishColumn:
      // Must come before the text: GetRealFinDateRV finds this cell through the task and reads its
      // Value. Left at 0, the value would not lie after the start, and the date would come out as
      // 0.
      cell.Value = task.Finish;
      cell.Text->SetPlainText(FormatValue(GetRealFinDateRV(&task), DateFormat, Data_Value_Type::Date));
      break;
    case kDurationColumn:
    case kRealDurationColumn:
      cell.Value = task.Duration;
      cell.Text->SetPlainText(FormatValue(GetShowDuration(task.Duration), DurationFormat, Data_Value_Type::General));
      break;
    case kCompleteColumn:
      cell.Value = task.Percent;
      cell.Text->SetPlainText(
          FormatValue(static_cast<double>(task.Percent) * 100, PercentFormat, Data_Value_Type::General));
      break;
    default:
      break;
  }
}

void DGGantt::MoveHeaderX(sColumn& column, float dx) {
  if (!column.Header) return;
  Gdiplus::RectF rect = column.Header->GetRect();
  rect.X += dx;
  column.Header->SetRect(rect);
}

// A null column means the selected one. The ID and task name columns cannot be deleted, and a
// column of another chart is ignored.
void DGGantt::DeleteColumn(sColumn* column) {
  if (!column) column = GetSelectedCol();
  if (!column || column->Type == kIDColumn || column->Type == kTaskNameColumn) return;
  size_t index = 0;
  while (index < Columns.size() && Columns[index].get() != column) ++index;
  if (index == Columns.size()) return;
  // Kept aside because the erase below destroys the column, after which the pointer must not be
  // used.
  const float width = column->Width;
  for (size_t i = index; i < Columns.size(); ++i) MoveHeaderX(*Columns[i], -width);
  Columns.erase(Columns.begin() + static_cast<std::ptrdiff_t>(index));
  for (const auto& task : Tasks) task->DeleteCell(static_cast<int>(index), width);
  GrowSize(false, -width);
}
