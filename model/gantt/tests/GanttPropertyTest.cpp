// A task's data written into a shape's shape data, as the conversions of a
// chart into a timeline or a mind map ask: rows found by name or made,
// custom columns counted, the flag's rows, and hyperlinks appended.
#include <string>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGRect.h"

namespace {

using gantt_test::Monday;

// Each test gets its own page with a two-task chart and a bare rectangle, writes the first task
// into that rectangle with ToItemProperty and reads the rows back by name. The constructor fixes
// the first task's values before updating the chart, and the numbers expected in the tests follow
// from them. Add gives the chart further columns before the write. Row looks in whatever shape
// currently points at, so a test can move to another rectangle by reassigning that member.
class GanttPropertyTest : public ::testing::Test {
 protected:
  GanttPropertyTest() : page(document.AppendPage(L"Page-1")), chart(gantt_test::NewChart(*page, 2)) {
    shape = static_cast<DGItem*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(shape, true);
    DGGanttTask& first = *chart.Tasks[0];
    first.Start = Monday() + 1;
    first.Duration = 2;
    first.Percent = 0.5f;
    first.Priority = 4;
    first.Level = 0;
    chart.UpdateGantt(true, false);
  }

  DGProperty* Row(const char* name) const { return shape->GetPropertySheet().GetByName(name, true); }
  // The column goes in after the last one, so the first task's new cell is the last in its list.
  // Use the returned reference before the next Add, which grows the same list.
  DGGanttCell& Add(int type) {
    chart.InsertColumn(chart.Columns.back().get(), type, DGGantt::GetColumnName(type));
    return chart.Tasks[0]->Cells.back();
  }

  // The order of these members matters: page comes from document and chart is built on page, and
  // C++ initialises members in the order of declaration.
  DGDocument document;
  DGPage* page;
  DGGantt& chart;
  DGItem* shape = nullptr;
};

TEST_F(GanttPropertyTest, TheTaskRowsFollowTheFlag) {
  DGGanttTask& task = *chart.Tasks[0];
  chart.ToItemProperty(shape, &task, false);
  ASSERT_TRUE(Row("Start"));
  // 480 of a day's 1440 minutes is 08:00, although the fixture set a start without a time.
  EXPECT_DOUBLE_EQ(Row("Start")->Value.ResultDouble(), Monday() + 1 + 480.0 / 1440) << "at the working day's start";
  EXPECT_EQ(Row("Start")->Type, 2);
  EXPECT_EQ(Row("Start")->Label, L"Start") << "the Start column's header";
  EXPECT_EQ(Row("Start")->Format.ResultStringU8(), chart.DateFormat);
  // Two days starting on Monday() + 1 take in that day and the next, so the finish falls on
  // Monday() + 2, at 960 minutes or 16:00.
  EXPECT_DOUBLE_EQ(Row("Finish")->Value.ResultDouble(), Monday() + 2 + 960.0 / 1440);
  EXPECT_DOUBLE_EQ(Row("Duration")->Value.ResultDouble(), 2);
  EXPECT_DOUBLE_EQ(Row("Complete")->Value.ResultDouble(), 0.5);
  EXPECT_EQ(Row("Complete")->Type, 9);
  EXPECT_DOUBLE_EQ(Row("Priority")->Value.ResultDouble(), 4);
  EXPECT_EQ(Row("Priority")->Label, L"Priority") << "the text of its id without a Priority column";
  // These two rows belong to the other value of the flag, tested below.
  EXPECT_FALSE(Row("GanttID"));
  EXPECT_FALSE(Row("Level"));
  EXPECT_EQ(Row("LeftLabel")->Value.ResultString(), L"") << "no comment: an empty value";
  EXPECT_EQ(Row("RightLabel")->Value.ResultString(), L"");

  // The first rectangle already has a Start row, so only a new one can show that the flag set to
  // true leaves it out.
  DGItem* other = static_cast<DGItem*>(page->CreateObject("Rectangle", true));
  page->GetActiveLayer()->AppendChild(other, true);
  shape = other;
  chart.ToItemProperty(shape, &task, true);
  EXPECT_FALSE(Row("Start"));
  EXPECT_DOUBLE_EQ(Row("GanttID")->Value.ResultDouble(), task.ID);
  EXPECT_EQ(Row("GanttID")->Format.ResultStringU8(), "0");
  EXPECT_DOUBLE_EQ(Row("Level")->Value.ResultDouble(), 0);
}

TEST_F(GanttPropertyTest, ARowOfTheShapeKeepsItsLabelTypeAndFormat) {
  // The row exists before the write, with a label and type of its own, so the write has to find it
  // by name and change only its value.
  DGProperty& finish = *shape->GetPropertySheet().AutoAddProperty();
  finish.Name = "Finish";
  finish.Label = L"Ends";
  finish.Type = 0;
  finish.SetMaster(shape);
  chart.ToItemProperty(shape, chart.Tasks[0].get(), false);
  // Comparing addresses proves that the same row was filled and no second Finish row took its
  // place.
  EXPECT_EQ(&finish, Row("Finish"));
  EXPECT_EQ(finish.Type, 0);
  EXPECT_EQ(finish.Label, L"Ends");
  EXPECT_DOUBLE_EQ(finish.Value.ResultDouble(), Monday() + 2 + 960.0 / 1440);
}

TEST_F(GanttPropertyTest, CellsAddRowsAndCustomColumnsAreCounted) {
  // Two columns of one type would collide on the row name: the first keeps CustomText, the second
  // gets the suffix 1.
  Add(DGGantt::kCustomTextColumn).Text->SetPlainText(L"first");
  Add(DGGantt::kCustomTextColumn).Text->SetPlainText(L"second");
  Add(DGGantt::kCostColumn).Value = 99.5;
  DGGanttCell& comments = Add(DGGantt::kResourceColumn);
  comments.Text->SetPlainText(L"Crew");
  // With true the text is made as the task's BackComment, which ends up in the RightLabel row.
  chart.AddTaskText(chart.Tasks[0].get(), true);
  chart.Tasks[0]->BackComment->SetPlainText(L"late");
  chart.ToItemProperty(shape, chart.Tasks[0].get(), false);
  EXPECT_EQ(Row("CustomText")->Value.ResultString(), L"first");
  EXPECT_EQ(Row("CustomText1")->Value.ResultString(), L"second");
  EXPECT_EQ(Row("CustomText")->Label, L"Custom Text");
  EXPECT_DOUBLE_EQ(Row("Cost")->Value.ResultDouble(), 99.5);
  EXPECT_EQ(Row("Cost")->Format.ResultStringU8(), chart.CurrencyFormat);
  EXPECT_EQ(Row("Resource")->Value.ResultString(), L"Crew");
  EXPECT_EQ(Row("RightLabel")->Value.ResultString(), L"late");
}

TEST_F(GanttPropertyTest, TwiceGivesOneRowPerNameButTheLinksTwice) {
  DGHyperLink* link = chart.Tasks[0]->HyperLinks.AutoAddHyperLink();
  link->Address = L"https://example.org";
  link->Type = DGHyperLink::kWeb;
  chart.ToItemProperty(shape, chart.Tasks[0].get(), false);
  const int rows = shape->GetPropertySheet().GetCount();
  chart.ToItemProperty(shape, chart.Tasks[0].get(), false);
  // Rows are matched by name, so the second write adds none. Links are appended without such a
  // match: one link written twice makes two, and the second copy still carries the ID of the
  // source.
  EXPECT_EQ(shape->GetPropertySheet().GetCount(), rows);
  ASSERT_EQ(shape->GetHyperLinkSheet().GetCount(), 2);
  EXPECT_EQ(shape->GetHyperLinkSheet().GetAt(1)->Address, L"https://example.org");
  EXPECT_EQ(shape->GetHyperLinkSheet().GetAt(1)->ID, link->ID);
}

}  // namespace
