/*
 * Checks the commands that arrange a chart's segments by writing their user rows and property
 * fields. The fixture holds one group as the chart; a test adds children to it, runs a command
 * through ControlCommand and compares the returned code and the stored values. The order in which
 * segments are added matters, because the commands address them by their place among the children.
 * The chart's own rows "SegAmout" and "Num" steer several of the commands.
 */
#include <memory>
#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/formula/sheet/DGProperty.h"

namespace {

// A chart whose children are its segments.
class ChartSegmentCommandsTest : public FunctionTest {
 protected:
  ChartSegmentCommandsTest() : chart(&page.AddSized(300, 200, nullptr, eObjGroup)) {}

  // Adds a group under the given parent, or under the chart when there is none; kind becomes its
  // shape type, by which the tests mark series, label groups and parallel groups.
  TestItem& Segment(int kind = 0, DGObject* parent = nullptr) {
    TestItem& segment = page.AddSized(10, 10, parent ? parent : chart, eObjGroup);
    segment.GetMiscSheet().SetShapeType(kind);
    return segment;
  }
  // A segment from (sx, sy) to (ex, ey).
  TestItem& Span(double sx, double sy, double ex, double ey) {
    TestItem& segment = Segment();
    AddUserNumber(segment, "Sx", sx);
    AddUserNumber(segment, "Sy", sy);
    AddUserNumber(segment, "Ex", ex);
    AddUserNumber(segment, "Ey", ey);
    return segment;
  }
  static DGProperty& AddField(DGItem& item, const std::string& name, double value) {
    auto made = std::make_unique<DGProperty>();
    // The plain pointer is taken before the move, which leaves made empty; the rest of the
    // function reaches the field through it.
    DGProperty* field = made.get();
    field->Name = name;
    item.GetPropertySheet().AppendProperty(std::move(made));
    field->SetMaster(&item);
    field->Value.SetResultDoubleForce(value);
    return *field;
  }
  // The row must exist, as the lookup's result is used without a check; the same holds for Field.
  static double User(DGItem& item, const char* name) {
    return item.GetUserSheet().GetByName(name, true)->Value.ResultDouble();
  }
  static double Field(DGItem& item, const char* name) {
    return item.GetPropertySheet().GetByName(name, true)->Value.ResultDouble();
  }

  TestItem* chart;
};

TEST_F(ChartSegmentCommandsTest, EachSegmentStartsWhereThePreviousEnds) {
  TestItem& first = Span(0, 5, 0, 10);
  TestItem& second = Span(0, 0, 0, 20);
  TestItem& third = Span(0, 0, 0, 30);
  AddPlainChild(*chart);  // not an item: the chain breaks after it
  TestItem& fourth = Span(0, 7, 0, 40);
  ASSERT_EQ(ControlCommand(*chart, "chLC"), 1);
  // The first segment keeps its 5. The second takes the first one's end, 10, the third the second
  // one's, 20. The fourth follows a child that is not an item and keeps its 7.
  EXPECT_EQ(User(first, "Sy"), 5);
  EXPECT_EQ(User(second, "Sy"), 10);
  EXPECT_EQ(User(third, "Sy"), 20);
  EXPECT_EQ(User(fourth, "Sy"), 7);
}

TEST_F(ChartSegmentCommandsTest, SurplusSeriesGoToTheCorner) {
  // Two of the four series are wanted, so those at index 2 and 3 are surplus. They move to X = 10
  // and Y = 90, which is 10 inwards from XMin 0 and YMax 100.
  AddUserNumber(*chart, "SegAmout", 2);
  AddField(*chart, "XMin", 0);
  AddField(*chart, "YMax", 100);
  TestItem* series[4];
  for (TestItem*& s : series) {
    s = &Segment(50);
    AddField(*s, "X", 1);
    AddField(*s, "Y", 1);
  }
  ASSERT_EQ(ControlCommand(*chart, "chSBC"), 1);
  EXPECT_EQ(Field(*series[1], "X"), 1);
  EXPECT_EQ(Field(*series[2], "X"), 10);
  // SegAmout is the chart's only row, hence index 0. With a negative count both commands return 7,
  // and the values below are still those of the first run.
  chart->GetUserSheet().GetAt(0)->Value.SetResultDoubleForce(-1);
  EXPECT_EQ(ControlCommand(*chart, "chSBC"), 7);
  EXPECT_EQ(ControlCommand(*chart, "chLS"), 7);
  EXPECT_EQ(Field(*series[0], "X"), 1);
  EXPECT_EQ(Field(*series[2], "X"), 10);
  EXPECT_EQ(Field(*series[3], "Y"), 90);
}

TEST_F(ChartSegmentCommandsTest, SurplusLabelGroupsStepAside) {
  AddUserNumber(*chart, "SegAmout", 1);
  TestItem* labels[3];
  for (TestItem*& group : labels) {
    group = &Segment(52);
    AddField(page.AddSized(5, 5, group), "V", 100);
  }
  ASSERT_EQ(ControlCommand(*chart, "chLS", {0}), 1);
  // Reads the first field of the first child in a label group.
  auto first = [](TestItem* group) { return group->GetFirstChild()->ObjToItem()->GetPropertySheet().GetAt(0); };
  // All three start at 100. The one wanted group stays, and the surplus ones move on by 15 each:
  // 100 + 15 = 115 and 100 + 30 = 130.
  EXPECT_EQ(first(labels[0])->Value.ResultDouble(), 100);
  EXPECT_EQ(first(labels[1])->Value.ResultDouble(), 115);
  EXPECT_EQ(first(labels[2])->Value.ResultDouble(), 130);
}

TEST_F(ChartSegmentCommandsTest, ChainBehindTheChosenSegment) {
  AddUserNumber(*chart, "SegAmout", 5);
  AddUserNumber(*chart, "Num", 2);
  TestItem& first = Span(0, 0, 1, 2);
  TestItem& second = Span(0, 0, 3, 4);
  TestItem& third = Span(0, 0, 5, 6);
  ASSERT_EQ(ControlCommand(*chart, "chSC"), 1);
  // Num 2 picks the second segment. The others start at its end (3, 4), tied to it by formula,
  // while the second itself starts at the first one's end, so its Sy becomes 2. SegAmout may
  // exceed the three segments present.
  EXPECT_EQ(first.GetUserSheet().GetByName("Sy", true)->Value.GetFormulaU8(),
            "Shape" + std::to_string(second.GetID()) + ".Var.Ey");
  EXPECT_EQ(User(first, "Sy"), 4);
  EXPECT_EQ(User(first, "Sx"), 3);
  EXPECT_EQ(User(second, "Sy"), 2);
  EXPECT_EQ(User(third, "Sx"), 3);
}

// "Num" names the segment from 1: 0, a negative number or a segment that
// is not there gives 2 and changes nothing.
TEST_F(ChartSegmentCommandsTest, ChainBehindNoSegmentIsRefused) {
  AddUserNumber(*chart, "SegAmout", -3);
  DGVariant& chosen = AddUserNumber(*chart, "Num", -1);
  TestItem& first = Span(0, 9, 0, 1);
  Span(0, 9, 0, 2);
  EXPECT_EQ(ControlCommand(*chart, "chSC"), 2);
  chosen.Value.SetResultDoubleForce(0);
  EXPECT_EQ(ControlCommand(*chart, "chSC"), 2);
  EXPECT_EQ(User(first, "Sy"), 9);
  EXPECT_TRUE(first.GetUserSheet().GetByName("Sy", true)->Value.IsNoFormula());
  // Row 1 is Num, added after SegAmout; a chart without that row is refused in the same way.
  chart->GetUserSheet().DeleteVariant(1);
  EXPECT_EQ(ControlCommand(*chart, "chSC"), 2);
}

TEST_F(ChartSegmentCommandsTest, ParallelGroupsShareTheNumberByPlace) {
  TestItem& series = Segment();
  Segment();
  TestItem& bar = Segment(0, &series);
  TestItem& twinGroup = Segment(53);
  Segment(0, &twinGroup);
  TestItem& twin = Segment(0, &twinGroup);
  (void)bar;
  TestItem& second = *static_cast<TestItem*>(chart->GetChildAt(1));
  // second is at place 1 in the chart and twin at place 1 in the group of kind 53, so the number
  // passes between them. 7.9 arrives as 7: the fraction is cut, not rounded.
  AddUserNumber(second, "Nst", 7.9);
  AddUserNumber(twin, "Nst", 0);
  ASSERT_EQ(ControlCommand(second, "chCL", {1}), 1);
  EXPECT_EQ(User(twin, "Nst"), 7);
  EXPECT_EQ(ControlCommand(*chart, "chCL", {1}), 2);  // on the layer: no item parent
  EXPECT_EQ(ControlCommand(series, "chCL", {0}), 2);  // no group of kind 53 in it
  EXPECT_EQ(ControlCommand(*chart, "chCL", {0}), 1);
  EXPECT_EQ(ControlCommand(*chart, "chCL", {5}), 1);
}

}  // namespace
