// A chart rebuilt from a table of texts, as the import wizard hands it
// over: the columns the table maps to, one task per row, links from the
// predecessor IDs and working hours from the imported times of day.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_set>
#include <utility>

#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr float kImportIndentStep = 10;
// Working hours when the table gives no time of day.
constexpr double kDefaultStartHour = 8;
constexpr double kDefaultFinishHour = 16;
constexpr double kMinutesPerHour = 60;
constexpr double kHoursPerDay = 24;
// How near to half past an hour a time of day counts as half past.
constexpr double kHalfHourTolerance = 0.1;
// Imported IDs stay far from the ends of int, so that the next free ID
// (one more than the largest) can never overflow.
constexpr long long kLargestImportedInteger = 1'000'000'000;

// The predecessors read of one row; more would be a damaged table, and
// every one costs a search for cycles.
constexpr int kMostPredecessors = 100;

bool MakesNoColumn(int type) { return type >= DGGantt::kImportLevel && type <= DGGantt::kImportFrontComment; }

// The leading decimal integer of a text after blanks, with its sign; 0
// when there is none. Bounded, so that damaged tables give usable numbers.
int LeadingInteger(const std::wstring& text) {
  size_t at = text.find_first_not_of(L" \t");
  if (at == std::wstring::npos) return 0;
  const bool negative = text[at] == L'-';
  if (text[at] == L'-' || text[at] == L'+') ++at;
  long long value = 0;
  for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
    value = std::min(value * 10 + (text[at] - L'0'), kLargestImportedInteger);
  return static_cast<int>(negative ? -value : value);
}

// A value read under the format code; what the reader leaves stands, read
// or not, except that a non-finite value becomes 0.
double ReadValue(const std::wstring& text, const std::string& code, Data_Value_Type type) {
  double value = 0;
  DataFormat::NumberFromString(text, code, type, value);
  return std::isfinite(value) ? value : 0;
}

// A date kept inside the calendar the chart can show (years 100 to 9999).
double ReadDate(const std::wstring& text, const std::string& code) {
  static const double first = OleDateTime(100, 1, 1, 0, 0, 0).Value();
  static const double last = OleDateTime(9999, 12, 31, 0, 0, 0).Value();
  return std::clamp(ReadValue(text, code, Data_Value_Type::Date), first, last);
}

// The time of day of an OLE date, as a fraction of the day.
double ClockFraction(double date) { return std::abs(date - std::trunc(date)); }

// Hours as minutes after midnight, on the whole or the half hour.
int HoursToMinutes(double hours) {
  const double whole = std::floor(hours);
  const bool halfPast = std::abs(hours - whole - 0.5) <= kHalfHourTolerance;
  return static_cast<int>((whole + (halfPast ? 0.5 : 0)) * kMinutesPerHour);
}

}  // namespace

// What the rows said beyond the tasks' own fields.
struct DGGantt::ImportedTable {
  bool hasStart = false;
  bool hasFinish = false;
  bool hasDuration = false;
  bool hasID = false;
  // Per row: its predecessor text, and the finish it gave (NaN for none).
  std::vector<std::wstring> predecessors;
  std::vector<double> finishes;
  // The earliest start and the latest finish time of day read.
  double earliestTime = 1;
  double latestTime = 0;
};

void DGGantt::FromVectorStr(const std::vector<int>& types, const std::vector<std::wstring>& names,
                            const std::vector<std::vector<std::wstring>>& rows, bool) {
  if (types.size() != names.size()) return;
  KeepColumnsOfTypes(types);
  for (size_t i = 0; i < types.size(); ++i)
    if (!MakesNoColumn(types[i]) && !Columns.empty()) InsertColumn(Columns.back().get(), types[i], names[i]);
  while (Tasks.size() < rows.size()) InsertTask(nullptr, true);
  // Tasks beyond the rows (those of a template) would keep their old data.
  if (Tasks.size() > rows.size()) {
    std::vector<DGGanttTask*> surplus;
    for (size_t k = rows.size(); k < Tasks.size(); ++k) surplus.push_back(Tasks[k].get());
    DeleteTask(surplus);
  }
  Links.clear();

  ImportedTable table;
  const auto has = [&](int type) { return std::find(types.begin(), types.end(), type) != types.end(); };
  table.hasStart = has(kStartColumn);
  table.hasFinish = has(kFinishColumn);
  table.hasDuration = has(kDurationColumn);
  table.hasID = has(kIDColumn);
  table.predecessors.resize(rows.size());
  table.finishes.assign(rows.size(), std::numeric_limits<double>::quiet_NaN());
  std::vector<int> formerLevels;
  for (const auto& task : Tasks) formerLevels.push_back(task->Level);
  // The n-th table column of a type fills the n-th cell of that type.
  std::vector<int> occurrences;
  for (size_t i = 0; i < types.size(); ++i)
    occurrences.push_back(
        static_cast<int>(std::count(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(i), types[i])));
  for (size_t k = 0; k < rows.size(); ++k) {
    const size_t count = std::min(rows[k].size(), types.size());
    for (size_t i = 0; i < count; ++i) {
      if (types[i] == kImportPredecessors) table.predecessors[k] = rows[k][i];
      if (types[i] == kFinishColumn) table.finishes[k] = ReadDate(rows[k][i], DateFormat);
      ReadImportedText(*Tasks[k], types[i], occurrences[i], rows[k][i], table);
    }
  }
  for (size_t k = 0; k < Tasks.size(); ++k) {
    FinishImportedTask(k, table);
    Tasks[k]->MoveNameText(static_cast<float>(Tasks[k]->Level - formerLevels[k]) * kImportIndentStep);
  }
  if (table.hasID) ReplaceRepeatedIDs();
  LinkImportedPredecessors(table);
  SetImportedWorkingHours(table);
}

void DGGantt::KeepColumnsOfTypes(const std::vector<int>& types) {
  const auto unwanted = [&](const std::unique_ptr<sColumn>& column) {
    return column->Type != kIDColumn && column->Type != kTaskNameColumn &&
           std::find(types.begin(), types.end(), column->Type) == types.end();
  };
  for (auto found = std::find_if(Columns.begin(), Columns.end(), unwanted); found != Columns.end();
       found = std::find_if(Columns.begin(), Columns.end(), unwanted))
    DeleteColumn(found->get());
}

void DGGantt::ReadImportedText(DGGanttTask& task, int type, int occurrence, const std::wstring& text,
                               ImportedTable& table) {
  DGGanttCell* cell = ImportedCell(task, type, occurrence);
  const auto show = [&](double value, double shown, const std::string& code) {
    if (!cell) return;
    cell->Value = value;
    if (cell->Text) cell->Text->SetPlainText(FormatValue(shown, code, Data_Value_Type::General));
  };
  const auto duration = [&] {
    return GetDurationVal(std::max(0.0, ReadValue(text, DurationFormat, Data_Value_Type::Duration)));
  };
  switch (type) {
    case kIDColumn:
      task.ID = LeadingInteger(text);
      return;
    case kTaskNameColumn:
    case kResourceColumn:
    case kCustomTextColumn:
      if (cell && cell->Text) cell->Text->SetPlainText(text);
      return;
    case kStartColumn:
    case kRealStartColumn: {
      const double start = ReadDate(text, DateFormat);
      if (const double clock = ClockFraction(start); clock > 0)
        table.earliestTime = std::min(table.earliestTime, clock);
      if (type == kStartColumn)
        task.Start = start;
      else
        show(start, start, DateFormat);
      return;
    }
    case kFinishColumn:
    case kRealFinishColumn: {
      const double finish = ReadDate(text, DateFormat);
      table.latestTime = std::max(table.latestTime, ClockFraction(finish));
      if (type == kFinishColumn)
        task.Finish = finish;
      else
        show(finish, finish, DateFormat);
      return;
    }
    case kDurationColumn:
    case kRealDurationColumn:
    case kCustomDurationColumn: {
      const double days = duration();
      if (type == kDurationColumn) task.Duration = days;
      show(days, GetShowDuration(days), DurationFormat);
      return;
    }
    case kCompleteColumn:
      task.Percent =
          static_cast<float>(std::clamp(ReadValue(text, PercentFormat, Data_Value_Type::Percentage), 0.0, 1.0));
      return;
    case kCostColumn:
    case kCustomCurrencyColumn: {
      const double amount = ReadValue(text, CurrencyFormat, Data_Value_Type::Currency);
      show(amount, amount, CurrencyFormat);
      return;
    }
    case kPriorityColumn:
      task.Priority = LeadingInteger(text);
      return;
    case kCustomDateColumn: {
      const double date = ReadDate(text, DateFormat);
      show(date, date, DateFormat);
      return;
    }
    case kCustomNumberColumn: {
      const double number = ReadValue(text, NumberFormat, Data_Value_Type::Number);
      show(number, number, NumberFormat);
      return;
    }
    case kCustomPercentColumn: {
      const double percent = ReadValue(text, PercentFormat, Data_Value_Type::Percentage);
      show(percent, percent * 100, PercentFormat);
      return;
    }
    case kImportLevel:
      task.Level = LeadingInteger(text);
      return;
    case kImportBackComment:
    case kImportFrontComment:
      if (!text.empty()) AddImportedComment(task, text, type == kImportBackComment);
      return;
    default:
      return;
  }
}

DGGanttCell* DGGantt::ImportedCell(DGGanttTask& task, int type, int occurrence) {
  // A predefined column occurs once, however often the table names it.
  if (type < kFirstCustomColumn) return task.GetCellByType(type);
  for (DGGanttCell& cell : task.Cells)
    if (cell.Type == type && occurrence-- == 0) return &cell;
  return nullptr;
}

void DGGantt::AddImportedComment(DGGanttTask& task, const std::wstring& text, bool back) {
  AddTaskText(&task, back);
  DGGanttText* comment = back ? task.BackComment.get() : task.FrontComment.get();
  if (!comment) return;
  comment->SetPlainText(text);
  // The comment fits its imported text: the one after the bar grows to the
  // right, the one before it to the left, up to the bar.
  comment->UpdateTextSize();
}

void DGGantt::FinishImportedTask(size_t index, const ImportedTable& table) {
  DGGanttTask& task = *Tasks[index];
  if (!table.hasStart) task.Start = StartDate + 1;
  if (!table.hasFinish) task.Finish = StartDate + 2;
  // The layout takes the finish from the duration, so a row that gives
  // its finish and no duration gets the working days up to it, the finish
  // being the last day worked, as a typed finish is.
  if (!table.hasDuration) {
    const double finish = index < table.finishes.size() && !std::isnan(table.finishes[index])
                              ? CalcValidInputDate(table.finishes[index]) + 1
                              : task.Finish;
    task.Duration = std::max(0.0, GetDuration(CalcValidInputDate(task.Start), finish));
  }
  if (table.hasID) {
    MaxID = std::max(MaxID, task.ID + 1);
  } else {
    task.ID = TakeNewID();
  }
  // An outline climbs one level at a time.
  const int deepest = index == 0 ? 0 : Tasks[index - 1]->Level + 1;
  task.Level = std::clamp(task.Level, 0, deepest);
  if (index > 0) Tasks[index - 1]->SuperTask = Tasks[index - 1]->Level < task.Level;
  task.SuperTask = false;
}

void DGGantt::ReplaceRepeatedIDs() {
  std::unordered_set<int> taken;
  std::vector<DGGanttTask*> repeated;
  for (const auto& task : Tasks)
    if (task->ID <= 0 || !taken.insert(task->ID).second) repeated.push_back(task.get());
  for (DGGanttTask* task : repeated) task->ID = TakeNewID();
}

void DGGantt::LinkImportedPredecessors(const ImportedTable& table) {
  std::unordered_set<int> ids;
  for (const auto& task : Tasks) ids.insert(task->ID);
  LinkGraph graph;
  std::set<std::pair<int, int>> linked;
  const size_t count = std::min(table.predecessors.size(), Tasks.size());
  for (size_t k = 0; k < count; ++k) {
    const std::wstring& text = table.predecessors[k];
    const int id = Tasks[k]->ID;
    size_t at = !text.empty() && text.front() == L';' ? 1 : 0;
    for (int pieces = 0; at < text.size() && pieces < kMostPredecessors; ++pieces) {
      const size_t end = std::min(text.find(L';', at), text.size());
      const int from = LeadingInteger(text.substr(at, end - at));
      at = end + 1;
      // Links name tasks of the chart, and a cycle would have its tasks
      // push each other later without end.
      if (!ids.count(from) || !linked.emplace(from, id).second || Reaches(graph, id, from)) continue;
      Links.push_back({from, id, false, true});
      graph.emplace(from, id);
    }
  }
}

void DGGantt::SetImportedWorkingHours(const ImportedTable& table) {
  const double start = table.earliestTime == 1 ? kDefaultStartHour : kHoursPerDay * table.earliestTime;
  const double finish = table.latestTime == 0 ? kDefaultFinishHour : kHoursPerDay * table.latestTime;
  StartTime = HoursToMinutes(start);
  FinishTime = HoursToMinutes(finish);
}
