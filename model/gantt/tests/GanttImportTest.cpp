// Charts imported from table files as the wizard imports them: fields
// proposed from the header, the date format guessed, the same table in
// every encoding and as a workbook giving the same chart, generated dates,
// the scale's units, the size limits and damaged sources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/document/support/LanguageText.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttImport.h"
#include "model/gantt/tests/GanttTestSupport.h"
#include "model/import/TableSource.h"
#include "model/import/tests/WorkbookTestSupport.h"
#include "platform/testing/RepeatCount.h"
#include "platform/testing/TestFolder.h"

namespace {

using gantt_test::Day;
using gantt_test::GanttChart;
using gantt_test::SameChart;
using namespace gantt_import;

const std::vector<std::wstring> kTargetNames = TargetNames();
// A fixed Wednesday afternoon in place of the clock, so that dates generated for tables without
// any come out the same on every run.
const double kNow = Day(2024, 3, 13, 15, 0);

// The fixture: a summary with two linked sub-tasks and a milestone.
const char* const kTableCsv =
    "ID,Task Name,Start,Finish,Level,Predecessors,Resource\r\n"
    "1,Launch,2024-01-08,2024-01-19,0,,\r\n"
    "2,Draft,2024-01-08,2024-01-10,1,,Ann\r\n"
    "3,\"Review, final\",2024-01-11,2024-01-19,1,2,Bob\r\n"
    "4,Ship,2024-01-22,2024-01-22,0,3,\r\n";

std::string Utf16(const std::wstring& text, bool bigEndian) {
  // The byte order mark comes first, then two bytes for each character: A is 00 41 in big endian
  // and 41 00 in little endian. This holds for characters up to U+FFFF, which the ASCII table
  // stays well within.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (wchar_t c : text) {
    const char high = static_cast<char>((c >> 8) & 0xFF), low = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::wstring Widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

class GanttImport : public GanttChart {
 protected:
  // A new chart filled from the table file, mapped as proposed.
  DGGantt& ImportFile(const std::filesystem::path& file) {
    const std::optional<TableText> table = ReadTableSource(file);
    EXPECT_TRUE(table) << file;
    // A file that could not be read is already a failure by now; the empty table lets the helper
    // still return a chart instead of reading an empty optional.
    return ImportTable(table.value_or(TableText{}));
  }
  DGGantt& ImportTable(const TableText& table) {
    // The chart begins with three tasks, so an import has to replace them and not add to them. The
    // mapping must come first: the date format is looked up in the columns it found, and FillChart
    // needs both.
    DGGantt& chart = NewChart(3);
    const std::vector<MappedColumn> mapping = ProposeMapping(table.header, kTargetNames);
    FillChart(chart, mapping, table.header, table.rows, DetectDateFormat(mapping, table.rows), kNow);
    return chart;
  }
  std::wstring Name(size_t row) const { return Row(row).GetCellByType(DGGantt::kTaskNameColumn)->Text->GetPlainText(); }
  TestFolder folder;
};

TEST(GanttImportMapping, HeadersNamedAsFieldsInAnyCaseAreMapped) {
  const std::vector<MappedColumn> mapping =
      ProposeMapping({L"task name", L"START", L"Owner", L"predecessors"}, kTargetNames);
  ASSERT_EQ(mapping.size(), 4u);
  EXPECT_EQ(mapping[0].code, DGGantt::kTaskNameColumn);
  EXPECT_EQ(mapping[1].code, DGGantt::kStartColumn);
  EXPECT_EQ(mapping[1].kind, 2) << "a date";
  EXPECT_EQ(mapping[2].code, kNoTarget);
  EXPECT_EQ(mapping[3].code, DGGantt::kImportPredecessors);
  EXPECT_EQ(FirstUnmapped(mapping), 2);
}

TEST(GanttImportMapping, ChosenFieldsReplaceTheProposalAndUnknownNamesKeepIt) {
  std::vector<MappedColumn> mapping = ProposeMapping({L"Owner", L"Start"}, kTargetNames);
  TakeChosenTargets(mapping, {L"Resource", L"no such field"}, kTargetNames);
  EXPECT_EQ(mapping[0].code, DGGantt::kResourceColumn);
  EXPECT_EQ(mapping[1].code, DGGantt::kStartColumn);
  EXPECT_EQ(FirstUnmapped(mapping), -1);
}

TEST(GanttImportMapping, TheDateFormatComesFromTheSecondRowsStartOrFinish) {
  const std::vector<MappedColumn> startAndFinish = ProposeMapping({L"Start", L"Finish"}, kTargetNames);
  const std::vector<MappedColumn> finishOnly = ProposeMapping({L"Name", L"Real Finish"}, kTargetNames);
  const std::vector<MappedColumn> noDates = ProposeMapping({L"Task Name"}, kTargetNames);
  // The second row is the one looked at, so the bad text in the first does no harm, and Start is
  // asked before Finish. With a single row, as in the next check, that row is used.
  EXPECT_EQ(DetectDateFormat(startAndFinish, {{L"bad", L""}, {L"2012-09-25", L"9/25/2012"}}), "yyyy-MM-dd");
  EXPECT_EQ(DateFormatIndex(DetectDateFormat(startAndFinish, {{L"2012-09-25", L""}})), 1u);
  EXPECT_EQ(DetectDateFormat(finishOnly, {{L"a", L"25.9.2012"}}), "d.M.yyyy");
  EXPECT_EQ(DetectDateFormat(noDates, {{L"a"}}), "");
  EXPECT_EQ(DetectDateFormat(startAndFinish, {}), "");
  EXPECT_EQ(DateFormatIndex("dd MMMM yyyy"), kDateFormats.size()) << "the empty entry";
}

TEST_F(GanttImport, TheTableBuildsTheChartItDescribes) {
  DGGantt& chart = ImportFile(folder.Write("plan.csv", kTableCsv));
  ASSERT_EQ(chart.Tasks.size(), 4u);
  EXPECT_EQ(Name(2), L"Review, final");
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1, 0}));
  EXPECT_TRUE(Row(0).SuperTask);
  EXPECT_EQ(Row(1).Start, Day(2024, 1, 8));
  // 8 to 10 January, both included, are 3 days, and Finish is the midnight after the last one, the
  // 11th. From Thursday the 11th to Friday the 19th there are 2 + 5 = 7 working days.
  EXPECT_EQ(Row(1).Duration, 3);
  EXPECT_EQ(Row(1).Finish, Day(2024, 1, 11));
  EXPECT_EQ(Row(2).Duration, 7) << "Thursday to the Friday after next";
  EXPECT_EQ(Row(3).Duration, 1);
  EXPECT_EQ(chart.Links, (std::vector<DGGantt::sLink>{{2, 3, false, true}, {3, 4, false, true}}));
  EXPECT_EQ(chart.DateFormat, "yyyy-MM-dd");
  // The scale leaves room around the tasks: two days before the earliest start, 8 - 2 = 6, and
  // three after the latest finish written in the table, 22 + 3 = 25.
  EXPECT_EQ(chart.StartDate, Day(2024, 1, 6));
  EXPECT_EQ(chart.FinishDate, Day(2024, 1, 25));
  EXPECT_EQ(Row(1).GetCellByType(DGGantt::kResourceColumn)->Text->GetPlainText(), L"Ann");
  EXPECT_EQ(Row(1).GetCellByType(DGGantt::kStartColumn)->Text->GetPlainText(), L"2024-01-08");
}

// Each encoding and form of the same table gives the same chart.
TEST_F(GanttImport, EveryEncodingAndTheWorkbookGiveTheSameChart) {
  const std::string csv = kTableCsv;
  const std::wstring text = Widened(csv);
  std::string tabs = csv;
  for (char& c : tabs)
    if (c == ',') c = '\t';
  // The loop also turned the comma inside the quoted name into a tab. It is put back, since it
  // belongs to the text; 15 is the length of the field with its quotes.
  tabs.replace(tabs.find("\"Review\t final\""), 15, "\"Review, final\"");
  std::vector<TableRow> cells = ParseTableText(text).rows;
  cells.insert(cells.begin(), ParseTableText(text).header);
  std::string sheet, shared;
  int sharedCount = 0;
  for (size_t r = 0; r < cells.size(); ++r) {
    sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
    for (size_t c = 0; c < cells[r].size(); ++c) {
      // Empty cells are left out of the sheet, so a reader has to place the others by their
      // reference: in row 3 the cell F3 is missing and Ann stands in G3.
      if (cells[r][c].empty()) continue;
      const std::string ref = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
      shared += "<si><t>" + std::string(cells[r][c].begin(), cells[r][c].end()) + "</t></si>";
      // The cell holds an index into the shared strings. Each filled cell adds a string of its
      // own, even a repeated one, which keeps the counter in step with the list. The texts go in
      // unescaped, as the table has no characters special to XML.
      sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(sharedCount++) + "</v></c>";
    }
    sheet += "</row>";
  }
  WorkbookParts parts;
  parts.sheet = sheet;
  parts.sharedStrings = shared;
  const std::pair<const char*, std::string> forms[] = {
      {"utf8-bom.csv", "\xEF\xBB\xBF" + csv},
      {"utf16le.txt", Utf16(text, false)},
      {"utf16be.txt", Utf16(text, true)},
      {"windows-1252.csv", csv},
      {"tabs.txt", tabs},
      {"plan.xlsx", BuildZip(WorkbookArchive(parts))},
  };
  DGGantt& reference = ImportFile(folder.Write("plan.csv", csv));
  for (const auto& [name, bytes] : forms) {
    SCOPED_TRACE(name);
    DGGantt& chart = ImportFile(folder.Write(name, bytes));
    EXPECT_TRUE(SameChart(chart, reference));
  }
}

TEST_F(GanttImport, AnsiTextIsReadAsWindows1252) {
  // In Windows-1252 the byte E9 is an e with an acute accent and 80 is the euro sign; neither is
  // valid UTF-8 here. The space and the comma end the two escapes, whereas a hex digit in their
  // place would be taken into them.
  ImportFile(folder.Write("ansi.csv", "Task Name,Start\r\nCaf\xE9 \x80,2024-01-08\r\n"));
  EXPECT_EQ(Name(0), L"Caf\u00E9 \u20AC");
}

TEST_F(GanttImport, WithoutDatesEveryTaskStartsOnTheSameWorkingDayAndTheChartGainsDateColumns) {
  DGGantt& chart = ImportFile(folder.Write("names.csv", "Task Name\r\nA\r\nB\r\n"));
  ASSERT_EQ(chart.Tasks.size(), 2u);
  // The tasks start on the working day found from Monday 11 March, the beginning of the week that
  // kNow falls in, and not on the Wednesday itself.
  const double start = chart.GetValidDate(Day(2024, 3, 11), 1);
  EXPECT_EQ(Row(0).Start, start);
  EXPECT_EQ(Row(1).Start, start);
  EXPECT_EQ(Row(0).Finish, chart.GetValidDate(start, 1));
  EXPECT_TRUE(chart.GetColumnByType(DGGantt::kStartColumn));
  EXPECT_TRUE(chart.GetColumnByType(DGGantt::kFinishColumn));
}

TEST_F(GanttImport, AHeaderWithoutRowsGivesAChartWithoutTasks) {
  DGGantt& chart = ImportFile(folder.Write("empty.csv", "Task Name,Start\r\n"));
  EXPECT_TRUE(chart.Tasks.empty());
}

TEST_F(GanttImport, TheRangesLengthChoosesTheUnits) {
  // With 25 days between the dates the range is 2 + 25 + 3 = 30 days, still shown in days under
  // months; with 26 it is 31 and the scale turns to weeks.
  struct Case {
    int days;
    int major, minor;
  };
  // The range runs two days before the start and three after the finish.
  for (const Case& c : {Case{25, DGGantt::kMonth, DGGantt::kDay}, Case{26, DGGantt::kMonth, DGGantt::kWeek},
                        Case{196, DGGantt::kQuarter, DGGantt::kMonth}, Case{696, DGGantt::kYear, DGGantt::kMonth}}) {
    SCOPED_TRACE(c.days);
    const double finish = Day(2024, 1, 8) + c.days;
    const std::wstring row =
        L"2024-01-08," + DataFormat::NumberToString(finish, L"yyyy-MM-dd", Data_Value_Type::General);
    DGGantt& chart = ImportTable(ParseTableText(L"Start,Finish\r\n" + row + L"\r\n"));
    EXPECT_EQ(chart.FinishDate - chart.StartDate, c.days + 5);
    EXPECT_EQ(chart.MajorUnit, c.major);
    EXPECT_EQ(chart.MinorUnit, c.minor);
  }
}

TEST(GanttImportLimits, TablesBeyondTheLimitsAreRefused) {
  TableText table;
  // A table of exactly the largest size fits. After that one bound at a time is passed, and each
  // excess is taken back before the next, so that each refusal has a single cause. The row with
  // one text too many shows that rows are measured too, not the header alone.
  table.header.assign(kMostColumns, L"x");
  table.rows.assign(kMostRows, TableRow(kMostColumns, L"1"));
  EXPECT_TRUE(FitsLimits(table));
  table.rows.push_back({L"1"});
  EXPECT_FALSE(FitsLimits(table));
  table.rows.pop_back();
  table.rows.back().push_back(L"one too many");
  EXPECT_FALSE(FitsLimits(table));
  table.rows.back().pop_back();
  table.header.push_back(L"x");
  EXPECT_FALSE(FitsLimits(table));
}

// The office suite's own workbook of the table gives the same chart; the
// suite runs only where it is installed.
TEST_F(GanttImport, AWorkbookSavedByAnOfficeSuiteGivesTheSameChart) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice is not installed: the workbook made by an office suite is not tried";
  const auto csv = folder.Write("plan.csv", kTableCsv);
  // HOME points into the test folder, so the suite keeps its profile there and not in the user's
  // own. The converted plan.xlsx lands in the folder changed into.
  const std::string command = "cd '" + folder.Path().string() + "' && HOME='" + folder.Path().string() +
                              "' soffice --headless --convert-to xlsx plan.csv >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  DGGantt& reference = ImportFile(csv);
  DGGantt& chart = ImportFile(folder.Path() / "plan.xlsx");
  EXPECT_TRUE(SameChart(chart, reference));
}

// 500 sources; the sanitizer build imports fewer unless
// QUILLO_DAMAGED_GANTT_SOURCES in the environment asks for another count.
#ifndef QUILLO_DAMAGED_GANTT_SOURCES
#define QUILLO_DAMAGED_GANTT_SOURCES 500
#endif

// Damaged sources: every table that fits is imported, whatever its texts,
// quotes, field counts and mappings; nothing crashes or hangs.
TEST_F(GanttImport, DamagedSourcesImportWhatTheyCan) {
  // The seed is fixed, so the same damaged sources come again on the next run of the same build.
  std::mt19937 random(66);
  const std::string base = kTableCsv;
  const char noise[] = {'"', ',', '\t', '\r', '\n', ';', '-', '9', 'x', '\0', '\xFF', '/'};
  // One chart takes all the rounds, so each import also has to cope with what the one before left
  // in it.
  DGGantt& chart = NewChart(1);
  const int rounds = RepeatCount("QUILLO_DAMAGED_GANTT_SOURCES", QUILLO_DAMAGED_GANTT_SOURCES);
  for (int round = 0; round < rounds; ++round) {
    std::string bytes = base;
    const int edits = 1 + static_cast<int>(random() % 12);
    for (int e = 0; e < edits; ++e) {
      const size_t at = random() % (bytes.size() + 1);
      switch (random() % 3) {
        case 0:
          bytes.insert(at, 1, noise[random() % sizeof(noise)]);
          break;
        case 1:
          if (at < bytes.size()) bytes.erase(at, 1 + random() % 8);
          break;
        default:
          bytes.insert(at, std::string(random() % 200, noise[random() % sizeof(noise)]));
      }
    }
    TableText table = ParseTableText(DecodeTableBytes(bytes));
    if (!FitsLimits(table)) continue;
    std::vector<MappedColumn> mapping = ProposeMapping(table.header, kTargetNames);
    // Columns without a field get a random one, so that texts reach readers they were not meant
    // for and a field may be given twice.
    for (MappedColumn& column : mapping)
      if (column.code == kNoTarget) column.code = kTargets[random() % kTargets.size()].code;
    FillChart(chart, mapping, table.header, table.rows, DetectDateFormat(mapping, table.rows), kNow);
    // No row is dropped for its damaged texts: as many tasks as rows come out. Their dates must be
    // finite, as NaN or infinity would spread into every position computed from them.
    ASSERT_EQ(chart.Tasks.size(), table.rows.size()) << bytes;
    for (const auto& task : chart.Tasks) ASSERT_TRUE(std::isfinite(task->Start) && std::isfinite(task->Finish));
  }
}

TEST_F(GanttImport, HugeFieldCountsAreRefusedBeforeBuilding) {
  std::string wide = "Task Name";
  for (int i = 0; i < 100000; ++i) wide += ",x";
  const std::optional<TableText> table = ReadTableSource(folder.Write("wide.csv", wide + "\r\nA\r\n"));
  ASSERT_TRUE(table);
  EXPECT_FALSE(FitsLimits(*table));
}

// A chart's task list as the text export writes it, imported again, gives
// the same tasks.
TEST_F(GanttImport, AnExportedTaskListImportsAsTheSameTasks) {
  DGGantt& exported = NewChart(3);
  // The second task goes below the first, is linked to the third, and the third gets a length of
  // its own, so that level, predecessors and duration all have something to lose on the way.
  exported.IdentTask(exported.Tasks[1].get());
  exported.LinkTask(exported.Tasks[1].get(), exported.Tasks[2].get());
  exported.SetDuration(exported.Tasks[2].get(), 4);
  const std::wstring names[] = {L"Plan", L"Draft", L"Ship"};
  for (size_t i = 0; i < 3; ++i)
    exported.Tasks[i]->GetCellByType(DGGantt::kTaskNameColumn)->Text->SetPlainText(names[i]);
  exported.UpdateGantt(true, true);
  TableText table;
  // The titles must stand in the order in which GetExportingStr writes its texts, since a title
  // decides the field of the column at its position.
  for (unsigned id : {3025u, 3026u, 3027u, 3028u, 3029u, 3030u, 3047u, 3049u, 3045u, 3046u})
    table.header.push_back(GetLanguageText(id));
  for (const auto& task : exported.Tasks) {
    std::vector<std::wstring> formats;
    table.rows.emplace_back();
    exported.GetExportingStr(task.get(), table.rows.back(), formats);
  }
  const std::vector<DGGanttTask> before = [&] {
    std::vector<DGGanttTask> copies;
    for (const auto& task : exported.Tasks) copies.emplace_back(*task);
    return copies;
  }();
  DGGantt& imported = ImportTable(table);
  ASSERT_EQ(imported.Tasks.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    const DGGanttTask& task = *imported.Tasks[i];
    EXPECT_EQ(task.ID, before[i].ID);
    EXPECT_EQ(Name(i), names[i]);
    EXPECT_EQ(task.Level, before[i].Level);
    EXPECT_EQ(task.Start, before[i].Start);
    EXPECT_EQ(task.Duration, before[i].Duration);
  }
  EXPECT_EQ(imported.Links, exported.Links);
}

// A long chain of linked tasks imports with every link.
TEST_F(GanttImport, ALongLinkedChainIsImported) {
  constexpr size_t kChain = 1000;
  TableText table;
  table.header = {L"ID", L"Task Name", L"Start", L"Predecessors"};
  // Each task names the one before it, and the first names none. That makes 1000 tasks but 999
  // links, the last one from 999 to 1000.
  for (size_t i = 1; i <= kChain; ++i)
    table.rows.push_back({std::to_wstring(i), L"T", L"2024-01-08", i > 1 ? std::to_wstring(i - 1) : L""});
  DGGantt& chart = ImportTable(table);
  EXPECT_EQ(chart.Tasks.size(), kChain);
  EXPECT_EQ(chart.Links.size(), kChain - 1);
  EXPECT_EQ(chart.Links.back(), (DGGantt::sLink{static_cast<int>(kChain) - 1, static_cast<int>(kChain), false, true}));
}

}  // namespace
