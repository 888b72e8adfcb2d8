// Damaged records: cyclic links, outlines that make no sense, absurd
// dates, durations, sizes and counts are read, scheduled, edited and
// copied without a crash, a hang or a value that is no number where one
// was finite before.
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttTestSupport.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"
#include "platform/testing/RepeatCount.h"

namespace {

using gantt_test::GanttChart;

// Put in place of values whatever their type: numbers past the range of an int, infinities, text
// that is no number, and nothing at all.
const char* const kAbsurd[] = {"1e308", "-1e308",     "nan",         "inf",         "-inf",   "abc",          "",  "-1",
                               "0",     "2147483647", "-2147483648", "99999999999", "1e-300", "45123.999999", "-0"};

class GanttDamaged : public GanttChart {
 protected:
  std::string Record() {
    // The record has levels, links and an added task text, so that there is something of each to
    // damage. The named damages search it for exact text, such as a level of 1, so a change here
    // can leave them without a match.
    DGGantt& chart = NewChart(5);
    chart.IdentTask(&Row(1));
    chart.IdentTask(&Row(2));
    chart.LinkTasks({&Row(1), &Row(3), &Row(4)});
    chart.AddTaskText(&Row(4), true);
    return SavedXml(chart);
  }
  // Every operation a command could apply, on every task.
  static void Exercise(DGGantt& chart) {
    // At most eight tasks, and the size is read again in each pass, since the operations may
    // change the list.
    const size_t rows = std::min<size_t>(chart.Tasks.size(), 8);
    for (size_t i = 0; i < rows && i < chart.Tasks.size(); ++i) {
      DGGanttTask* task = chart.Tasks[i].get();
      chart.SetTaskSDate(task, chart.GetNextValidDay(task->Start + 3), false);
      chart.SetDuration(task, 2);
      chart.SetTaskProgress(task, task->Start + 1);
      chart.SetTaskEDate(task, task->Finish + 1);
    }
    if (chart.Tasks.size() >= 3) {
      // Links the rows out of their order, third to first to second, on top of any links that were
      // read, which can close a cycle.
      chart.LinkTasks({chart.Tasks[2].get(), chart.Tasks[0].get(), chart.Tasks[1].get()});
      chart.IdentTask(chart.Tasks[1].get());
      chart.OutdentTask(chart.Tasks[2].get());
      chart.InsertSubTask(chart.Tasks[0].get());
      // Tasks are fetched by index anew for each call: the insert above may have shifted the rows,
      // so index 1 need not be the task it was before.
      chart.InsertTask(chart.Tasks[1].get(), false);
      chart.AddTaskText(chart.Tasks[0].get(), false);
      chart.DeleteTask({chart.Tasks[1].get()});
    }
    if (!chart.Columns.empty()) {
      chart.InsertColumn(chart.Columns.front().get(), DGGantt::kRealFinishColumn, L"");
      chart.DeleteColumn(chart.Columns.back().get());
    }
    chart.GetLinkMidY(100);
    DGObject* copy = chart.Clone(0);
    copy->Release();
  }
};

// The first `from` of the record replaced by `to`, and so for the second
// pair when it is given.
struct DamageCase {
  const char* name;
  std::string from;
  std::string to;
  std::string from2 = {};
  std::string to2 = {};
};

TEST_F(GanttDamaged, NamedDamagesLoadAndEditCleanly) {
  const std::string text = Record();
  // The absurd scale puts 1e12 in front of the digits already there, which makes an exponent far
  // too large for a double. The missing cell and columns rename both the opening and the closing
  // tag, so the XML stays well formed and only the element is unknown.
  const DamageCase cases[] = {
      {"links in a cycle", "<GanttLinks>",
       R"(<GanttLinks><Link BeginID="4" EndID="2" BFromB="FALSE" EFromB="TRUE"/><Link BeginID="5" EndID="5" EFromB="1"/>)"},
      {"a link to no task", "<GanttLinks>", R"(<GanttLinks><Link BeginID="77" EndID="-3" EFromB="TRUE"/>)"},
      {"levels out of order", "<Level>1</Level>", "<Level>7</Level>"},
      {"a negative level", "<Level>0</Level>", "<Level>-4</Level>"},
      {"duplicate ids", "<ID>3</ID>", "<ID>1</ID>"},
      {"a start at the end of time", "<Start>45292</Start>", "<Start>1e300</Start>"},
      {"a duration of ages", "<Duration>1</Duration>", "<Duration>1e15</Duration>"},
      {"a negative duration", "<Duration>1</Duration>", "<Duration>-1e9</Duration>"},
      {"an absurd scale", "<FinishDate>", "<FinishDate>1e12"},
      {"an unknown unit", "<MinorUnit>4</MinorUnit>", "<MinorUnit>-7</MinorUnit>"},
      {"working hours beyond the day", "<FinishTime>960</FinishTime>", "<FinishTime>2000000000</FinishTime>"},
      {"no working day", "<WorkDays>1118480</WorkDays>", "<WorkDays>0</WorkDays>"},
      {"a huge cell width", "<CellWidth>22</CellWidth>", "<CellWidth>1e30</CellWidth>"},
      {"a cell less", "<GanttCell>", "<GanttCellGone>", "</GanttCell>", "</GanttCellGone>"},
      {"no columns", "<GanttColumns>", "<GanttColumnsGone>", "</GanttColumns>", "</GanttColumnsGone>"},
      {"a column of no width", "<Width>30</Width>", "<Width>-1e9</Width>"},
  };
  for (const DamageCase& c : cases) {
    std::string damaged = text;
    for (const auto& [from, to] : {std::pair{c.from, c.to}, std::pair{c.from2, c.to2}}) {
      if (from.empty()) continue;
      // Only the first match is replaced. Text no longer found fails the test, which would
      // otherwise pass on an undamaged record.
      const size_t at = damaged.find(from);
      ASSERT_NE(at, std::string::npos) << c.name;
      damaged.replace(at, from.size(), to);
    }
    SCOPED_TRACE(c.name);
    DGGantt* chart = ReadChart(damaged);
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(std::isfinite(chart->StartDate) && std::isfinite(chart->FinishDate));
    // However wide the dates read, the scale must stay at 36525 cells or fewer, so that an absurd
    // finish cannot ask for a cell for each of its days.
    EXPECT_LE(chart->MinorDates.size(), 36525u * 1);
    Exercise(*chart);
  }
}

// Values of the record replaced at random by absurd ones.
TEST_F(GanttDamaged, RandomAbsurdValuesLoadAndEditCleanly) {
  const std::string text = Record();
  // Matches elements that hold text alone, with the value in the second group. Only the values'
  // offsets and lengths are kept, so the tags survive and the XML stays well formed.
  const std::regex value(R"(<(\w+)>([^<]*)</\1>)");
  std::vector<std::pair<size_t, size_t>> spots;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it)
    if ((*it)[1].str() != "Text")
      spots.emplace_back(static_cast<size_t>(it->position(2)), static_cast<size_t>(it->length(2)));
  ASSERT_GT(spots.size(), 100u);
  // A fixed seed, so a failing round's number names the same damage in the next run.
  std::mt19937 random(66);
  const int rounds = RepeatCount("QUILLO_FUZZ_ROUNDS", 40);
  for (int round = 0; round < rounds; ++round) {
    std::string damaged = text;
    // Replaced from the end, so that earlier spots stay where they were.
    std::vector<std::pair<size_t, size_t>> chosen;
    for (int k = 0; k < 6; ++k) chosen.push_back(spots[random() % spots.size()]);
    // Also brings equal spots together for unique. A spot chosen twice would be replaced twice
    // with its old length: once 45292 has become empty, taking 5 characters again would cut into
    // the closing tag.
    std::sort(chosen.rbegin(), chosen.rend());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const auto& [at, length] : chosen) damaged.replace(at, length, kAbsurd[random() % std::size(kAbsurd)]);
    SCOPED_TRACE(round);
    DGGantt* chart = ReadChart(damaged);
    ASSERT_NE(chart, nullptr);
    Exercise(*chart);
  }
}

}  // namespace
