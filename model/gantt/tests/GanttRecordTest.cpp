// The chart's record: what it writes, what reading takes from it, and a
// chart kept in a package and in a single file coming back equal.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttRecordText.h"
#include "model/gantt/tests/GanttTestSupport.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using gantt_test::GanttChart;
using gantt_test::kMonday;

// These tests turn a chart into XML and back and compare the two ends. RichChart builds a chart
// that uses most parts of the record, SavedXml writes it, and Read parses the text into a second
// chart on the page. Some tests look at the written elements, others change one element before
// reading, and one goes through whole files on disk, where FirstChart finds the loaded chart.
// Several expectations depend on the exact rows, columns and links RichChart sets up, so a change
// there has to be followed through the tests.
class GanttRecord : public GanttChart {
 protected:
  // A chart with a summary, links, a custom column, a comment, a hyperlink
  // and formats of its own.
  DGGantt& RichChart() {
    DGGantt& chart = NewChart(4);
    chart.IdentTask(&Row(1));
    chart.IdentTask(&Row(2));
    chart.LinkTasks({&Row(1), &Row(2), &Row(3)});
    chart.SetDuration(&Row(1), 2.5);
    chart.SetTaskProgress(&Row(1), Row(1).Start + 1.25);
    // Inserted after Columns[1], the new column has index 2, which is why its cells are reached as
    // Cells[2]. The check mark in its name tests characters outside ASCII.
    chart.InsertColumn(chart.Columns[1].get(), DGGantt::kCustomTextColumn, L"Owner ✓");
    // Quotes and angle brackets have to be escaped in XML, so this text comes back intact only if
    // writing and reading agree on it.
    Row(3).Cells[2].StrValue = L"Ada, \"the\" <lead>";
    chart.AddTaskText(&Row(3), true);
    chart.AddTaskText(&Row(2), false);
    Row(2).HyperLinks.AutoAddHyperLink()->Address = L"https://example.org/plan";
    Row(0).Collapsed = true;
    Row(3).Priority = 4;
    chart.DateFormat = "d/M/yyyy";
    // Minutes from midnight: 540 is 09:00 and 1020 is 17:00.
    chart.StartTime = 540;
    chart.FinishTime = 1020;
    // Added straight to the list and last, so that tests can find it as the last link. Its two
    // flags differ, which would show them being swapped.
    chart.Links.push_back({3, 4, true, false});
    return chart;
  }
  // The chart read from its element onto the page.
  DGGantt& Read(const std::string& text) {
    DGGantt* chart = ReadChart(text);
    EXPECT_NE(chart, nullptr);
    return *chart;
  }
  // Searches only the direct children of the first page's layers, so a chart nested deeper is not
  // found. A document without pages gives null.
  static DGGantt* FirstChart(DGDocument& document) {
    DGPage* first = document.GetPageByIndex(0);
    for (DGObject* layer = first ? first->GetFirstChild() : nullptr; layer; layer = layer->GetNext())
      for (DGObject* item = layer->GetFirstChild(); item; item = item->GetNext())
        if (item->ObjToGantt()) return item->ObjToGantt();
    return nullptr;
  }
};

TEST_F(GanttRecord, ChartElementsInOrder) {
  DGGantt& chart = RichChart();
  ParsedXml xml(SavedXml(chart));
  const auto& root = *xml.Root();
  EXPECT_STREQ(root.first_attribute("Type")->value(), "Gantt");
  const auto* date = root.first_node("GanttDate");
  ASSERT_NE(date, nullptr);
  EXPECT_STREQ(date->first_node("WorkDays")->value(), "1118480");
  EXPECT_STREQ(date->first_node("StartTime")->value(), "540");
  EXPECT_EQ(date->next_sibling()->name(), std::string("GanttColumns"));
  EXPECT_EQ(date->next_sibling()->next_sibling()->name(), std::string("GanttTasks"));
  EXPECT_EQ(root.last_node()->name(), std::string("GanttLinks"));
  const auto* columns = root.first_node("GanttColumns");
  EXPECT_EQ(columns->last_node()->name(), std::string("TextFormat")) << "the headers' shared format last";
  EXPECT_STREQ(columns->first_node("Column")->first_node("Width")->value(), "30");
  const auto* header = columns->first_node("Column")->first_node("GanttText");
  // The headers share the one format at the end of GanttColumns, so a header's own text carries
  // none, whereas a comment's text further down does.
  EXPECT_EQ(header->first_node("TextFormat"), nullptr);
  // The last task is Row(3), the one given a back comment and priority 4.
  const auto* task = root.first_node("GanttTasks")->last_node("Task");
  EXPECT_NE(task->first_node("BackComment")->first_node("TextFormat"), nullptr);
  EXPECT_STREQ(task->first_node("Priority")->value(), "4");
  const auto* link = root.first_node("GanttLinks")->last_node("Link");
  EXPECT_STREQ(link->first_attribute("BFromB")->value(), "TRUE");
  EXPECT_STREQ(link->first_attribute("EFromB")->value(), "FALSE");
}

TEST_F(GanttRecord, ChartReadBackEqual) {
  DGGantt& chart = RichChart();
  const std::string text = SavedXml(chart);
  DGGantt& read = Read(text);
  EXPECT_TRUE(gantt_test::SameChart(read, chart));
  EXPECT_EQ(read.StartTime, 540) << "the working hours survive the completion";
  EXPECT_EQ(read.FinishTime, 1020);
  // The 2.5 day duration gives this task a finish inside a day. The comparison is exact, so the
  // written text must keep enough digits to restore the same double.
  EXPECT_EQ(read.Tasks[1]->Finish, chart.Tasks[1]->Finish) << "a date inside a day reads back exactly";
  EXPECT_EQ(read.Tasks[2]->HyperLinks.GetCount(), 1);
  EXPECT_EQ(read.Tasks[3]->Cells[2].StrValue, L"Ada, \"the\" <lead>");
  EXPECT_EQ(read.Columns[2]->Name, L"Owner ✓");
  // Parent and master must point to the chart that was read, not to the one it was written from.
  EXPECT_EQ(read.Tasks[2]->FrontComment->GetParent(), &read);
  EXPECT_EQ(read.Tasks[0]->GetMaster(), &read);
}

// One substitution in the written text and the condition the chart read from it must meet. An
// empty with removes the element altogether.
struct FieldCase {
  const char* name;
  std::string replace;
  std::string with;
  std::function<bool(const DGGantt&)> holds;
};

// One element of a written chart changed, and what reading makes of it.
TEST_F(GanttRecord, FieldsReadAsTheRecordSays) {
  const std::string text = SavedXml(RichChart());
  // Changes only the first match, so the text searched for must first occur at the element meant:
  // Row(0) is the first collapsed task, and the link added by hand the first with BFromB set. The
  // check for a match matters because an unchanged text could still satisfy some conditions.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    const size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) changed.replace(at, from.size(), to);
    return changed;
  };
  // A flag is true when written TRUE, true or 1; yes or an empty element makes it false. Missing
  // working days mean none at all, and a missing date format stays empty, so neither falls back to
  // a default. A start date loses its fraction: 45123.75 becomes 45123. In hexadecimal 1118480 is
  // 111110 and 17895697 is 1111111, seven ones for seven working days.
  const FieldCase cases[] = {
      {"Collapsed true", "<Collapsed>TRUE</Collapsed>", "<Collapsed>true</Collapsed>",
       [](const DGGantt& c) { return c.Tasks[0]->Collapsed; }},
      {"Collapsed yes", "<Collapsed>TRUE</Collapsed>", "<Collapsed>yes</Collapsed>",
       [](const DGGantt& c) { return !c.Tasks[0]->Collapsed; }},
      {"Collapsed empty", "<Collapsed>TRUE</Collapsed>", "<Collapsed/>",
       [](const DGGantt& c) { return !c.Tasks[0]->Collapsed; }},
      {"all seven working days", "<WorkDays>1118480</WorkDays>", "<WorkDays>17895697</WorkDays>",
       [](const DGGantt& c) { return c.WorkDays == std::array<bool, 7>{true, true, true, true, true, true, true}; }},
      {"no working days", "<WorkDays>1118480</WorkDays>", "",
       [](const DGGantt& c) { return c.WorkDays == std::array<bool, 7>{}; }},
      {"no date format", "<DateFormat>d/M/yyyy</DateFormat>", "",
       [](const DGGantt& c) { return c.DateFormat.empty(); }},
      {"a start date inside a day", "<StartDate>45292</StartDate>", "<StartDate>45123.75</StartDate>",
       [](const DGGantt& c) { return c.StartDate == 45123; }},
      {"a link flag written 1", "BFromB=\"TRUE\"", "BFromB=\"1\"",
       [](const DGGantt& c) { return c.Links.back().BFromB; }},
      {"a link flag written yes", "BFromB=\"TRUE\"", "BFromB=\"yes\"",
       [](const DGGantt& c) { return !c.Links.back().BFromB; }},
  };
  for (const FieldCase& c : cases) {
    DGGantt& read = Read(replaced(c.replace, c.with));
    EXPECT_TRUE(c.holds(read)) << c.name;
  }
}

// Attributes missing from Bar must not cost the task the Width that is there, nor leave the others
// undefined.
TEST_F(GanttRecord, BarWithOnlyAWidth) {
  ParsedXml xml("<Task><Bar Width=\"55\"/><GanttCell><Type>3</Type></GanttCell></Task>");
  DGGanttTask task;
  ASSERT_TRUE(task.Parse(xml.Root(), 0));
  EXPECT_EQ(task.Bar.Width, 55);
  EXPECT_EQ(task.Bar.X, 0);
  EXPECT_EQ(task.Bar.Y, 10);
  EXPECT_EQ(task.Bar.Height, 10);
  ASSERT_EQ(task.Cells.size(), 1u);
  EXPECT_EQ(task.Cells[0].Text, nullptr) << "a cell without GanttText has no text";
  // A missing element is reported as false, not dereferenced.
  EXPECT_FALSE(task.Parse(nullptr, 0));
}

TEST_F(GanttRecord, SingleFileAndPackageKeepTheChart) {
  DGGantt& chart = RichChart();
  TestFolder folder;
  const fs::path single = folder.Path() / "plan.dgx", package = folder.Path() / "plan.dgdx";
  ASSERT_TRUE(document.SaveTo(single.wstring(), true));
  ASSERT_TRUE(document.SaveToZEV(package.wstring(), true));
  // The same chart is compared after both formats, each read by its own loader into a new
  // document, so nothing carries over from one to the other.
  for (const fs::path& file : {single, package}) {
    DGDocument loaded;
    unsigned flags = 0;
    const DocumentLoadResult result =
        file == single ? loaded.LoadXmlFile(file.wstring(), flags) : loaded.LoadPackage(file.wstring(), flags);
    ASSERT_EQ(result, DocumentLoadResult::kLoaded) << file;
    const DGGantt* read = FirstChart(loaded);
    ASSERT_NE(read, nullptr) << file;
    EXPECT_TRUE(gantt_test::SameChart(*read, chart)) << file;
  }
  const std::string quoted = "'" + single.string() + "'";
  // The outside tools are only an extra check: command -v succeeds if the tool is installed, and
  // without it the step is skipped and the test can still pass.
  if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout " + quoted).c_str()), 0);
  }
  if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("unzip -tq '" + package.string() + "' >/dev/null").c_str()), 0);
  }
}

TEST_F(GanttRecord, RepeatedChildrenTakeTheFirstOrTheLast) {
  // Every child comes twice with different values to show which one counts: Name and DataType take
  // the first (first, 2), Type and Width the last (7, 44). GetNodeAttrValue also takes the last,
  // and gives an empty string for a name that does not occur.
  ParsedXml xml(
      "<Column><Name>first</Name><Name>second</Name><Type>3</Type><Type>7</Type><Width>22</Width>"
      "<Width>44</Width><DataType>2</DataType><DataType>4</DataType></Column>");
  EXPECT_EQ(GetNodeAttrValue(*xml.Root(), "Type"), "7");
  EXPECT_EQ(GetNodeAttrValue(*xml.Root(), "Missing"), "");
  DGGantt::sColumn column;
  ASSERT_TRUE(column.Parse(xml.Root(), 0));
  EXPECT_EQ(column.Name, L"first");
  EXPECT_EQ(column.Type, 7);
  EXPECT_EQ(column.Width, 44);
  EXPECT_EQ(column.DataType, 2);
  EXPECT_EQ(column.Header, nullptr);
  EXPECT_FALSE(column.Parse(nullptr, 0));
}

}  // namespace
