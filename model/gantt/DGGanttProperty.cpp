// A task's data copied into the shape data of the shape that stands for it
// when a chart becomes another diagram. Rows are found by name and made
// when missing, so that a library shape's own rows keep their labels,
// types and formats and only receive the values.
#include <optional>
#include <string>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/support/LanguageText.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/gantt/DGGantt.h"

namespace {

// The format code of the integer rows.
const std::string kWholeNumber = "0";

// What a row is made with when the shape has none of its name.
struct TaskDataRow {
  std::string name;
  Data_Value_Type type;
  // Null for a row without a format code.
  const std::string* format;
  // Used only when the row is made; a row found by name keeps the label it has.
  std::wstring label;
};

// A value for the row: a number, a text, or nothing (the row keeps its own).
struct TaskDataValue {
  std::optional<double> number;
  std::optional<std::wstring> text;
};

// A row that exists is returned untouched, whatever type or format the spec asks for. The
// reference is to a row of the shape's own sheet.
DGProperty& FindOrMakeRow(DGItem& shape, const TaskDataRow& spec) {
  DGPropertySheet& sheet = shape.GetPropertySheet();
  if (DGProperty* found = sheet.GetByName(spec.name, true)) return *found;
  DGProperty& row = *sheet.AutoAddProperty();
  row.Name = spec.name;
  row.Label = spec.label;
  row.Type = static_cast<int>(spec.type);
  if (spec.format) row.Format.SetResultStringU8(*spec.format);
  // A text row starts empty rather than at the fresh cell's number 0.
  if (spec.type == Data_Value_Type::String) row.Value.SetResultString(std::wstring());
  row.SetMaster(&shape);
  // Comes last, when the name, format, starting value and master are all in place.
  row.BuildDeps();
  return row;
}

// The row is made even when the value is empty, so the shape has it either way. A text is not
// written over a guarded value.
void WriteRow(DGItem& shape, const TaskDataRow& spec, const TaskDataValue& value) {
  DGProperty& row = FindOrMakeRow(shape, spec);
  if (value.number) {
    row.Value.SetResultDouble(*value.number);
  } else if (value.text && !row.Value.IsGuard()) {
    row.Value.SetResultString(*value.text);
  }
}

// A missing text gives the empty value, not an empty string: a row already on the shape keeps its
// content instead of being blanked.
TaskDataValue TextOf(DGGanttText* text) {
  if (!text) return {};
  return {std::nullopt, text->GetPlainText()};
}

TaskDataValue NumberOf(double value) { return {value, std::nullopt}; }

}  // namespace

// Prefers the header as the chart shows it, which may have been edited. The language text stands
// in when the chart lacks such a column or the column has no header.
std::wstring DGGantt::HeaderLabel(int type, unsigned textId) const {
  for (const auto& column : Columns)
    if (column->Type == type) return column->Header ? column->Header->GetPlainText() : GetLanguageText(textId);
  return GetLanguageText(textId);
}

// With flag set, the start date is left out and the task's ID and level are written instead. Rows
// are found by name, so a second call for the same shape overwrites their values.
void DGGantt::ToItemProperty(DGItem* shape, DGGanttTask* task, bool flag) {
  if (!shape || !task) return;
  const auto row = [&](const char* name, Data_Value_Type type, const std::string* format, std::wstring label,
                       const TaskDataValue& value) {
    WriteRow(*shape, {name, type, format, std::move(label)}, value);
  };
  if (!flag)
    row("Start", Data_Value_Type::Date, &DateFormat, HeaderLabel(kStartColumn, TextIds::Gantt::kStart),
        NumberOf(GetStartDateRV(task->Start)));
  row("Finish", Data_Value_Type::Date, &DateFormat, HeaderLabel(kFinishColumn, TextIds::Gantt::kFinish),
      NumberOf(GetFinishDateRV(task)));
  // This is the stored duration, not the figure from GetShowDuration that the chart's own cell
  // displays.
  row("Duration", Data_Value_Type::Duration, &DurationFormat, HeaderLabel(kDurationColumn, TextIds::Gantt::kDuration),
      NumberOf(task->Duration));
  // Percent is a fraction and goes in as it is: a task one quarter done writes 0.25, where the
  // chart's completion cell is given 25.
  row("Complete", Data_Value_Type::Percentage, &PercentFormat, HeaderLabel(kCompleteColumn, TextIds::Gantt::kComplete),
      NumberOf(task->Percent));
  row("Priority", Data_Value_Type::Number, &kWholeNumber, HeaderLabel(kPriorityColumn, TextIds::Gantt::kPriority),
      NumberOf(task->Priority));
  if (flag) {
    row("GanttID", Data_Value_Type::Number, &kWholeNumber, GetLanguageText(TextIds::Gantt::kID), NumberOf(task->ID));
    row("Level", Data_Value_Type::Number, &kWholeNumber, GetLanguageText(TextIds::Gantt::kLevel),
        NumberOf(task->Level));
  }
  // The front comment moves with the start of the bar and the back comment with its end, hence
  // left and right.
  row("LeftLabel", Data_Value_Type::String, nullptr, GetLanguageText(TextIds::Gantt::kLeftLabel),
      TextOf(task->FrontComment.get()));
  row("RightLabel", Data_Value_Type::String, nullptr, GetLanguageText(TextIds::Gantt::kRightLabel),
      TextOf(task->BackComment.get()));
  CellsToItemProperty(*shape, *task);
  // Unlike the rows, links are appended without looking for ones already there, so a second call
  // for the same shape adds them again.
  for (const DGHyperLink* link : task->HyperLinks) shape->GetHyperLinkSheet().AppendCopy(*link);
}

// Writes the columns that a chart may or may not have. A cell belongs to the column at the same
// index; the cell's type picks the row, the column's header labels it.
void DGGantt::CellsToItemProperty(DGItem& shape, DGGanttTask& task) {
  // How many rows of each custom type have been written: the first keeps
  // the bare name, the next ones count from 1.
  int customSeen[kCustomCurrencyColumn - kCustomDateColumn + 1] = {};
  // Cells and columns may differ in number; those without a counterpart are passed over.
  const size_t count = std::min(task.Cells.size(), Columns.size());
  for (size_t i = 0; i < count; ++i) {
    DGGanttCell& cell = task.Cells[i];
    const sColumn& column = *Columns[i];
    const std::wstring columnLabel = column.Header ? column.Header->GetPlainText() : std::wstring();
    const auto write = [&](std::string name, Data_Value_Type type, const std::string* format, unsigned textId,
                           const TaskDataValue& value) {
      // The counter array is indexed by the distance from kCustomDateColumn, so the custom types
      // must stay consecutive in the enumeration. Each type counts by itself: three number columns
      // and a text column give CustomNum, CustomNum1, CustomNum2 and CustomText.
      if (cell.Type >= kCustomDateColumn && cell.Type <= kCustomCurrencyColumn) {
        const int seen = customSeen[cell.Type - kCustomDateColumn]++;
        if (seen > 0) name += std::to_string(seen);
      }
      // The label comes from this very column. HeaderLabel would give the header of the first
      // column of the type to all of them.
      WriteRow(shape, {name, type, format, column.Header ? columnLabel : GetLanguageText(textId)}, value);
    };
    switch (cell.Type) {
      case kResourceColumn:
        write("Resource", Data_Value_Type::String, nullptr, TextIds::Gantt::kResource, TextOf(cell.Text.get()));
        break;
      case kCostColumn:
        write("Cost", Data_Value_Type::Currency, &CurrencyFormat, TextIds::Gantt::kCost, NumberOf(cell.Value));
        break;
      case kRealStartColumn:
        write("RealStart", Data_Value_Type::Date, &DateFormat, TextIds::Gantt::kRealStart,
              NumberOf(GetStartDateRV(cell.Value)));
        break;
      // Worked out from the whole task, whereas the real start above needs only the cell's own
      // value.
      case kRealFinishColumn:
        write("RealFinish", Data_Value_Type::Date, &DateFormat, TextIds::Gantt::kRealFinish,
              NumberOf(GetRealFinDateRV(&task)));
        break;
      case kRealDurationColumn:
        write("RealDuration", Data_Value_Type::Duration, &DurationFormat, TextIds::Gantt::kRealDuration,
              NumberOf(cell.Value));
        break;
      case kCustomDateColumn:
        write("CustomDate", Data_Value_Type::Date, &DateFormat, TextIds::Gantt::kCustomDate,
              NumberOf(GetStartDateRV(cell.Value)));
        break;
      case kCustomDurationColumn:
        write("CustomDur", Data_Value_Type::Duration, &DurationFormat, TextIds::Gantt::kCustomDuration,
              NumberOf(cell.Value));
        break;
      case kCustomTextColumn:
        write("CustomText", Data_Value_Type::String, nullptr, TextIds::Gantt::kCustomText, TextOf(cell.Text.get()));
        break;
      case kCustomNumberColumn:
        write("CustomNum", Data_Value_Type::Number, &NumberFormat, TextIds::Gantt::kCustomNumber, NumberOf(cell.Value));
        break;
      case kCustomPercentColumn:
        write("CustomPercent", Data_Value_Type::Percentage, &PercentFormat, TextIds::Gantt::kCustomPercent,
              NumberOf(cell.Value));
        break;
      case kCustomCurrencyColumn:
        write("CustomCur", Data_Value_Type::Currency, &CurrencyFormat, TextIds::Gantt::kCustomCurrency,
              NumberOf(cell.Value));
        break;
      // Start, finish, duration, completion and priority have been written by ToItemProperty;
      // cells of other types leave no row.
      default:
        break;
    }
  }
}
