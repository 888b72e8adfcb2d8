// How a chart shows its values: the format codes and the cell texts that
// follow them, the conventions of the build's language, the column header
// names and the texts of a task that the table exporters write.
#include <algorithm>
#include <string>

#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/support/LanguageText.h"
#include "model/gantt/DGGantt.h"

namespace {

// The language the system is built for; it picks the conventions of new
// charts (UpdateLocalStr).
constexpr const char* kBuildLanguage = "CHN";

// Ties a column type to its name in the language table and to the English name that UpdateLocalStr
// looks for in existing headers.
struct ColumnText {
  int type;
  unsigned textId;
  const wchar_t* english;
};

// A type without a row here gets an empty name from GetColumnName, and UpdateLocalStr leaves its
// header alone. The English texts must match the wording in the headers exactly, including case,
// or nothing is replaced.
constexpr ColumnText kColumnTexts[] = {
    {DGGantt::kIDColumn, TextIds::Gantt::kID, L"ID"},
    {DGGantt::kTaskNameColumn, TextIds::Gantt::kTaskName, L"Task Name"},
    {DGGantt::kStartColumn, TextIds::Gantt::kStart, L"Start"},
    {DGGantt::kFinishColumn, TextIds::Gantt::kFinish, L"Finish"},
    {DGGantt::kDurationColumn, TextIds::Gantt::kDuration, L"Duration"},
    {DGGantt::kCompleteColumn, TextIds::Gantt::kComplete, L"Complete"},
    {DGGantt::kResourceColumn, TextIds::Gantt::kResource, L"Resource"},
    {DGGantt::kCostColumn, TextIds::Gantt::kCost, L"Cost"},
    {DGGantt::kRealStartColumn, TextIds::Gantt::kRealStart, L"Real Start"},
    {DGGantt::kRealFinishColumn, TextIds::Gantt::kRealFinish, L"Real Finish"},
    {DGGantt::kRealDurationColumn, TextIds::Gantt::kRealDuration, L"Real Duration"},
    {DGGantt::kPriorityColumn, TextIds::Gantt::kPriority, L"Priority"},
    {DGGantt::kHyperlinkColumn, TextIds::Gantt::kHyperlink, L"Hyperlink"},
    {DGGantt::kSymbolsColumn, TextIds::Gantt::kSymbols, L"Symbols"},
    {DGGantt::kCustomDateColumn, TextIds::Gantt::kCustomDate, L"Custom Date"},
    {DGGantt::kCustomDurationColumn, TextIds::Gantt::kCustomDuration, L"Custom Duration"},
    {DGGantt::kCustomTextColumn, TextIds::Gantt::kCustomText, L"Custom Text"},
    {DGGantt::kCustomNumberColumn, TextIds::Gantt::kCustomNumber, L"Custom Number"},
    {DGGantt::kCustomPercentColumn, TextIds::Gantt::kCustomPercent, L"Custom Percent"},
    {DGGantt::kCustomCurrencyColumn, TextIds::Gantt::kCustomCurrency, L"Custom Currency"},
};

const ColumnText* ColumnTextOf(int type) {
  for (const ColumnText& text : kColumnTexts)
    if (text.type == type) return &text;
  return nullptr;
}

// The conventions of a language: null codes keep the chart's own.
struct LocaleVariant {
  // The codes point to string literals, so the variant can be copied and returned freely.
  const char* dateFormat;
  const char* currencyFormat;
  bool localHeaders;
};

// Languages not named here share the last line: the chart keeps its date code and headers, and
// amounts get the full-width yen sign.
LocaleVariant VariantOf(const std::string& language) {
  if (language == "USA") return {nullptr, nullptr, false};
  if (language == "GER" || language == "FRN") return {"d.M.yyyy", "\"\u20AC\"#,###0.00", true};
  return {nullptr, "\"\uFFE5\"#,###0.00", false};
}

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not replaced again without end. An empty search text would match everywhere and the loop would
// not finish, hence the early return.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::wstring DecimalText(long long value) { return std::to_wstring(value); }

}  // namespace

std::wstring DGGantt::GetColumnName(int type) {
  const ColumnText* text = ColumnTextOf(type);
  return text ? GetLanguageText(text->textId) : std::wstring();
}

// Rebuilds the texts of all cells of the given types from their stored Value, so text typed into
// such a cell is overwritten. With asDuration the value first passes through GetShowDuration,
// which reads the DurationFormat member and not the code given here.
void DGGantt::RetextCells(std::initializer_list<int> types, const std::string& code, bool asDuration) {
  for (const auto& task : Tasks)
    for (DGGanttCell& cell : task->Cells) {
      if (!cell.Text || std::find(types.begin(), types.end(), cell.Type) == types.end()) continue;
      cell.Text->SetPlainText(
          FormatValue(asDuration ? GetShowDuration(cell.Value) : cell.Value, code, Data_Value_Type::General));
    }
}

// Retexts just the column types whose code differs from the current one. Returns false when all
// four codes are unchanged, and then no cell is touched.
bool DGGantt::UpdateFormat(const std::string& date, const std::string& duration, const std::string& percent,
                           const std::string& currency) {
  if (date == DateFormat && duration == DurationFormat && percent == PercentFormat && currency == CurrencyFormat)
    return false;
  if (date != DateFormat) {
    DateFormat = date;
    RetextCells({kStartColumn, kFinishColumn, kRealStartColumn, kRealFinishColumn, kCustomDateColumn}, DateFormat,
                false);
  }
  if (duration != DurationFormat) {
    // Has to be stored before the retexting, since GetShowDuration looks in this member for 'd'
    // and 'h' to choose the unit. For a format with hours alone and a working day of 480 minutes,
    // 3 days become 3 * 480 / 1440 = 1, a full day of 24 hours.
    DurationFormat = duration;
    RetextCells({kDurationColumn, kRealDurationColumn, kCustomDurationColumn}, DurationFormat, true);
  }
  if (currency != CurrencyFormat) {
    CurrencyFormat = currency;
    RetextCells({kCostColumn, kCustomCurrencyColumn}, CurrencyFormat, false);
  }
  if (percent != PercentFormat) {
    PercentFormat = percent;
    RetextCells({kCompleteColumn, kCustomPercentColumn}, PercentFormat, false);
  }
  return true;
}

// With the build language "CHN" this changes the currency code; the date code and the headers
// stay.
void DGGantt::UpdateLocalStr() { UpdateLocalStr(kBuildLanguage); }

void DGGantt::UpdateLocalStr(const std::string& language) {
  if (language == "USA") return;
  const LocaleVariant variant = VariantOf(language);
  // Only the English name inside a header is exchanged, so words around it survive: in "Start
  // (plan)" just "Start" changes. A header that no longer contains the English name keeps its
  // text.
  if (variant.localHeaders)
    for (const auto& column : Columns) {
      const ColumnText* text = ColumnTextOf(column->Type);
      if (!text || !column->Header) continue;
      std::wstring header = column->Header->GetPlainText();
      ReplaceAll(header, text->english, GetLanguageText(text->textId));
      column->Header->SetPlainText(header);
    }
  // The duration and percent codes are passed back as they are, so UpdateFormat finds them equal
  // and leaves those cells alone.
  UpdateFormat(variant.dateFormat ? variant.dateFormat : DateFormat, DurationFormat, PercentFormat,
               variant.currencyFormat ? variant.currencyFormat : CurrencyFormat);
}

// Appends one task's fields to both lists without clearing them. A text and its format share an
// index, and the format is empty for a field that is not a date. Resource, priority and the fields
// after the comments depend on the task's cells, so the number of fields can differ between tasks.
void DGGantt::GetExportingStr(DGGanttTask* task, std::vector<std::wstring>& texts, std::vector<std::wstring>& formats) {
  if (!task) return;
  // The chart's date code gets a time part because the exported dates carry clock times:
  // "d.M.yyyy" becomes "d.M.yyyy hh:mm:ss".
  const std::wstring dateTime = UTF8ToWCS(DateFormat.c_str()) + L" hh:mm:ss";
  // Both lists grow together here; adding to one of them directly would shift the formats against
  // the texts.
  const auto field = [&](std::wstring text, const std::wstring& format) {
    texts.push_back(std::move(text));
    formats.push_back(format);
  };
  const auto dated = [&](double date) {
    field(DataFormat::NumberToString(date, dateTime, Data_Value_Type::General), dateTime);
  };
  const auto textOf = [](DGGanttText* text) { return text ? text->GetPlainText() : std::wstring(); };
  const auto cellText = [&](int type) {
    DGGanttCell* cell = task->GetCellByType(type);
    return cell ? textOf(cell->Text.get()) : std::wstring();
  };
  field(DecimalText(task->ID), {});
  field(cellText(kTaskNameColumn), {});
  // A start at midnight is moved to the beginning of working hours: with StartTime 480, day 10
  // becomes 10 + 480 / 1440, which is 08:00.
  dated(GetStartDateRV(task->Start));
  // A finish at midnight belongs to the end of the day before: with FinishTime 960, 10.0 becomes 9
  // + 960 / 1440, or 16:00 on day 9. A task whose bar is narrower than 0.1 keeps its finish as
  // stored.
  dated(GetFinishDateRV(task));
  const DGGanttCell* duration = task->GetCellByType(kDurationColumn);
  // The cell's text goes out as it stands; the duration is formatted from the task only when there
  // is no such text.
  field(duration && duration->Text
            ? cellText(kDurationColumn)
            : FormatValue(GetShowDuration(task->Duration), DurationFormat, Data_Value_Type::General),
        {});
  // Percent is a fraction of 1, so 0.25 is written as 25 in the percent format.
  field(FormatValue(task->Percent * 100.0, PercentFormat, Data_Value_Type::General), {});
  if (const DGGanttCell* resource = task->GetCellByType(kResourceColumn); resource && resource->Text)
    field(cellText(kResourceColumn), {});
  // The cell only decides whether the field appears; the number comes from the task.
  if (task->GetCellByType(kPriorityColumn)) field(DecimalText(task->Priority), {});
  field(DecimalText(task->Level), {});
  field(PredecessorText(*task), {});
  field(textOf(task->FrontComment.get()), {});
  field(textOf(task->BackComment.get()), {});
  // Walks the cells in table order, since custom types may occur several times and a lookup by
  // type would not reach each of them. Types already written above, as well as hyperlinks and
  // symbols, fall to the default and add nothing.
  for (DGGanttCell& cell : task->Cells) {
    switch (cell.Type) {
      case kCostColumn:
      case kRealDurationColumn:
      case kCustomDurationColumn:
      case kCustomTextColumn:
      case kCustomNumberColumn:
      case kCustomPercentColumn:
      case kCustomCurrencyColumn:
        // A cell without a text still adds an empty field, which keeps the later fields in place.
        field(textOf(cell.Text.get()), {});
        break;
      case kRealStartColumn:
      case kCustomDateColumn:
        dated(GetStartDateRV(cell.Value));
        break;
      case kRealFinishColumn:
        dated(GetRealFinDateRV(task));
        break;
      default:
        break;
    }
  }
}

// Joins the IDs of the tasks linked to this one, in the order GetLinkToTask lists them: 3 and 7
// give "3;7", and no predecessor gives an empty text.
std::wstring DGGantt::PredecessorText(const DGGanttTask& task) const {
  std::vector<DGGanttTask*> predecessors;
  GetLinkToTask(predecessors, task.ID);
  std::wstring ids;
  for (const DGGanttTask* predecessor : predecessors) {
    if (!ids.empty()) ids += L";";
    ids += DecimalText(predecessor->ID);
  }
  return ids;
}
