/*
 * Builds a Gantt chart from a table of text. The header names are first matched to chart columns
 * by ProposeMapping, and TakeChosenTargets then applies the names chosen for them.
 * DetectDateFormat offers a format taken from a sample cell. FillChart uses the mapping, the rows
 * and the format to add missing start and finish columns, set the date range and units, and run
 * the layout. MatchTarget ties names to codes by position, so the name list must keep the order of
 * kTargets.
 */
#include "model/gantt/GanttImport.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>

#include "model/document/format/DataFormat.h"
#include "model/document/support/LanguageText.h"
#include "model/gantt/DGGantt.h"
#include "platform/core/Utf.h"

namespace gantt_import {

namespace {

// The sort of value a column holds, kept as a number beside the column code in kTargets and in
// each mapped column.
enum Kind { kText = 0, kNumber = 1, kDate = 2, kCurrency = 3, kDuration = 4, kPercentage = 5 };

// Span lengths in days above which the scale shows coarser units.
constexpr double kYearsSpan = 700;
constexpr double kQuartersSpan = 200;
constexpr double kMonthsSpan = 30;
// Days shown before the earliest start and after the latest finish.
constexpr double kDaysBefore = 2;
constexpr double kDaysAfter = 3;

// The four-iterator form of equal also compares lengths, so a name that is merely the beginning of
// another does not match.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// The first column with the code wins when several carry it; -1 means none does.
int FirstColumnOf(const std::vector<MappedColumn>& mapping, int code) {
  for (size_t i = 0; i < mapping.size(); ++i)
    if (mapping[i].code == code) return static_cast<int>(i);
  return -1;
}

// The date of a row's text in the column, read under the format.
std::optional<double> ReadDate(const TableRow& row, int column, const std::string& format) {
  // Covers both a missing column, passed as -1, and a row shorter than the mapping.
  if (column < 0 || static_cast<size_t>(column) >= row.size()) return std::nullopt;
  double value = 0;
  if (!DataFormat::NumberFromString(row[static_cast<size_t>(column)], format, Data_Value_Type::Date, value) ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The earliest (or latest) date the rows give in the column.
std::optional<double> Extreme(const std::vector<TableRow>& rows, int column, const std::string& format, bool earliest) {
  // Stays empty until a readable date turns up, so cells that are no dates are skipped and a
  // column without dates gives nothing. The callers then fall back on a value of their own.
  std::optional<double> extreme;
  for (const TableRow& row : rows)
    if (const std::optional<double> date = ReadDate(row, column, format))
      if (!extreme || (earliest ? *date < *extreme : *date > *extreme)) extreme = date;
  return extreme;
}

// A generated date column: its code and name appended, every row given the
// date's text.
void AppendDateColumn(std::vector<int>& codes, std::vector<std::wstring>& names, std::vector<TableRow>& rows, int code,
                      double date, const std::string& format) {
  // Code, name and cell text must land at the same index, so the three lists have to be equally
  // long beforehand; FillChart resizes them for this.
  codes.push_back(code);
  names.push_back(DGGantt::GetColumnName(code));
  const std::wstring text = DataFormat::NumberToString(date, Platform::Utf8ToWide(format), Data_Value_Type::General);
  for (TableRow& row : rows) row.push_back(text);
}

// Reads StartDate and FinishDate, so both must be set first. The comparisons are strict: a span of
// exactly 200 days gets months over weeks, 201 gets quarters over months. Spans of 30 days or
// fewer leave the chart's units as they are.
void ChooseUnits(DGGantt& chart) {
  const double span = chart.FinishDate - chart.StartDate;
  if (span > kYearsSpan) {
    chart.MajorUnit = DGGantt::kYear;
    chart.MinorUnit = DGGantt::kMonth;
  } else if (span > kQuartersSpan) {
    chart.MajorUnit = DGGantt::kQuarter;
    chart.MinorUnit = DGGantt::kMonth;
  } else if (span > kMonthsSpan) {
    chart.MajorUnit = DGGantt::kMonth;
    chart.MinorUnit = DGGantt::kWeek;
  }
}

}  // namespace

// TargetNames lists the names in this order and MatchTarget turns a position in that list back
// into a code, so both follow when an entry is added or moved. The array size must then be changed
// as well.
const std::array<Target, 25> kTargets = {{
    {DGGantt::kIDColumn, kNumber, 3025},
    {DGGantt::kTaskNameColumn, kText, 3026},
    {DGGantt::kStartColumn, kDate, 3027},
    {DGGantt::kFinishColumn, kDate, 3028},
    {DGGantt::kDurationColumn, kDuration, 3029},
    {DGGantt::kCompleteColumn, kPercentage, 3030},
    {DGGantt::kResourceColumn, kText, 3031},
    {DGGantt::kCostColumn, kCurrency, 3032},
    {DGGantt::kRealStartColumn, kDate, 3036},
    {DGGantt::kRealFinishColumn, kDate, 3037},
    {DGGantt::kRealDurationColumn, kDuration, 3038},
    {DGGantt::kPriorityColumn, kNumber, 3033},
    {DGGantt::kHyperlinkColumn, kText, 3034},
    {DGGantt::kSymbolsColumn, kText, 3035},
    {DGGantt::kCustomDateColumn, kDate, 3040},
    {DGGantt::kCustomDurationColumn, kDuration, 3041},
    {DGGantt::kCustomTextColumn, kText, 3039},
    {DGGantt::kCustomNumberColumn, kNumber, 3042},
    {DGGantt::kCustomPercentColumn, kPercentage, 3044},
    {DGGantt::kCustomCurrencyColumn, kCurrency, 3043},
    {DGGantt::kImportLevel, kNumber, 3047},
    {DGGantt::kImportIgnored, kText, 3048},
    {DGGantt::kImportPredecessors, kText, 3049},
    {DGGantt::kImportBackComment, kText, 3046},
    {DGGantt::kImportFrontComment, kText, 3045},
}};

const std::array<unsigned, 6> kKindNameIds = {2379, 4517, 4518, 4519, 4523, 4525};

const std::array<const char*, 9> kDateFormats = {"yyyy/M/d", "yyyy-MM-dd", "yy-M-d",   "M/d/yyyy", "M/d/yy",
                                                 "d/M/yyyy", "d/M/yy",     "d.M.yyyy", "MMM.d,yy"};

std::vector<std::wstring> TargetNames() {
  std::vector<std::wstring> names;
  for (const Target& target : kTargets) names.push_back(GetLanguageText(target.nameId));
  return names;
}

bool FitsLimits(const TableText& table) {
  if (table.header.size() > kMostColumns || table.rows.size() > kMostRows) return false;
  return std::all_of(table.rows.begin(), table.rows.end(),
                     [](const TableRow& row) { return row.size() <= kMostColumns; });
}

// Needs targetNames in the order of kTargets. The shorter of the two lists bounds the search, and
// of equal names the first one wins.
int MatchTarget(const std::wstring& name, const std::vector<std::wstring>& targetNames) {
  const size_t count = std::min(targetNames.size(), kTargets.size());
  for (size_t i = 0; i < count; ++i)
    if (SameIgnoringCase(name, targetNames[i])) return kTargets[i].code;
  return kNoTarget;
}

// A code absent from the table counts as text.
int KindOfCode(int code) {
  for (const Target& target : kTargets)
    if (target.code == code) return target.kind;
  return kText;
}

// Gives one entry per header cell, in order. A name that matches nothing keeps its place with
// kNoTarget, which FirstUnmapped looks for, and with the header's own text as target.
std::vector<MappedColumn> ProposeMapping(const TableRow& header, const std::vector<std::wstring>& targetNames) {
  std::vector<MappedColumn> mapping;
  for (const std::wstring& name : header) {
    const int code = MatchTarget(name, targetNames);
    mapping.push_back({code, KindOfCode(code), name});
  }
  return mapping;
}

void TakeChosenTargets(std::vector<MappedColumn>& mapping, const std::vector<std::wstring>& chosen,
                       const std::vector<std::wstring>& targetNames) {
  const size_t count = std::min(mapping.size(), chosen.size());
  for (size_t i = 0; i < count; ++i) {
    mapping[i].target = chosen[i];
    // A choice that matches no target changes only the shown name; the column keeps the code and
    // kind it had.
    if (const int code = MatchTarget(chosen[i], targetNames); code != kNoTarget) {
      mapping[i].code = code;
      mapping[i].kind = KindOfCode(code);
    }
  }
}

int FirstUnmapped(const std::vector<MappedColumn>& mapping) {
  const auto found =
      std::find_if(mapping.begin(), mapping.end(), [](const MappedColumn& column) { return column.code == kNoTarget; });
  return found == mapping.end() ? -1 : static_cast<int>(found - mapping.begin());
}

// Prefers the planned start and takes the real start only when there is no planned one.
// FinishColumn does the same for finishes.
int StartColumn(const std::vector<MappedColumn>& mapping) {
  const int start = FirstColumnOf(mapping, DGGantt::kStartColumn);
  return start >= 0 ? start : FirstColumnOf(mapping, DGGantt::kRealStartColumn);
}

int FinishColumn(const std::vector<MappedColumn>& mapping) {
  const int finish = FirstColumnOf(mapping, DGGantt::kFinishColumn);
  return finish >= 0 ? finish : FirstColumnOf(mapping, DGGantt::kRealFinishColumn);
}

std::string DetectDateFormat(const std::vector<MappedColumn>& mapping, const std::vector<TableRow>& rows) {
  if (rows.empty()) return {};
  // The second row serves as the sample when there is one, otherwise the only row.
  const TableRow& sample = rows.size() >= 2 ? rows[1] : rows[0];
  const int start = StartColumn(mapping);
  const int column = start >= 0 ? start : FinishColumn(mapping);
  // An empty answer means no format was found; given to FillChart, it keeps the chart's own
  // format.
  if (column < 0 || static_cast<size_t>(column) >= sample.size()) return {};
  return DataFormat::CheckDateFormat(sample[static_cast<size_t>(column)]);
}

// A format not in the list gives the list's size, 9, so the result must be compared with that
// before it is used as an index.
size_t DateFormatIndex(const std::string& format) {
  return static_cast<size_t>(std::find(kDateFormats.begin(), kDateFormats.end(), format) - kDateFormats.begin());
}

// Names and rows are taken by value because they are resized and may gain generated columns. The
// date format is settled first, since the same one reads the given dates and writes the generated
// ones.
void FillChart(DGGantt& chart, const std::vector<MappedColumn>& mapping, std::vector<std::wstring> names,
               std::vector<TableRow> rows, const std::string& dateFormat, double now) {
  if (!dateFormat.empty()) chart.DateFormat = dateFormat;
  std::vector<int> codes;
  for (const MappedColumn& column : mapping) codes.push_back(column.code);
  names.resize(codes.size());
  // Every row reaches the generated columns at their places.
  for (TableRow& row : rows) row.resize(codes.size());
  const int startColumn = StartColumn(mapping);
  const int finishColumn = FinishColumn(mapping);
  // Starts from a whole day before today and lets the chart find the valid date. With now at
  // 45000.6, trunc(44999.6) - 1 gives 44998 as the day passed in.
  const double generatedStart = chart.GetValidDate(std::trunc(now - 1) - 1, 1);
  double earliest = generatedStart;
  if (startColumn < 0)
    AppendDateColumn(codes, names, rows, DGGantt::kStartColumn, generatedStart, chart.DateFormat);
  else
    earliest = Extreme(rows, startColumn, chart.DateFormat, true).value_or(generatedStart);
  // Serves as the finish when the finish column is missing or holds no readable date.
  double latest = chart.GetValidDate(earliest, 1);
  // A finish names the last day worked: a generated task of one day
  // finishes on the day it starts.
  if (finishColumn < 0)
    AppendDateColumn(codes, names, rows, DGGantt::kFinishColumn, earliest, chart.DateFormat);
  else
    latest = Extreme(rows, finishColumn, chart.DateFormat, false).value_or(latest);
  // Whole days with a margin on both sides: dates from 100.4 to 110.7 give a range from 98 to 113.
  // The span ChooseUnits measures therefore includes these five extra days.
  chart.StartDate = std::trunc(earliest) - kDaysBefore;
  chart.FinishDate = std::trunc(latest) + kDaysAfter;
  chart.MajorDates.clear();
  chart.MinorDates.clear();
  chart.FromVectorStr(codes, names, rows, false);
  // The units are picked from the new range before SetGanttDate takes them, and the layout comes
  // last because it depends on the tasks, the range and the scale.
  ChooseUnits(chart);
  chart.SetGanttDate(chart.StartDate, chart.FinishDate, static_cast<DGGantt::eDateUnit>(chart.MajorUnit),
                     static_cast<DGGantt::eDateUnit>(chart.MinorUnit), chart.StartTime, chart.FinishTime, true);
  chart.UpdateGantt(true, true);
}

// Pairs items and tasks by position and stops at the shorter list, so the tasks must already exist
// in the items' order. A null item, or one without links, leaves its task's links unchanged.
void CopyHyperlinks(DGGantt& chart, const std::vector<DGItem*>& items) {
  for (size_t i = 0; i < std::min(items.size(), chart.Tasks.size()); ++i)
    if (items[i] && items[i]->GetHyperLinkSheet().GetCount() > 0)
      chart.Tasks[i]->HyperLinks.Assign(items[i]->GetHyperLinkSheet());
}

}  // namespace gantt_import
