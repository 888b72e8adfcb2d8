#include <cmath>
#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/testing/GeometryPredicates.h"

namespace {

// A pie 200 by 100 with a handle and an angle row per sector boundary.
class SectorCommandsTest : public FunctionTest {
 protected:
  SectorCommandsTest() : pie(&page.AddSized(200, 100, nullptr, eObjGroup)) {
    count = &AddUserNumber(*pie, "SegAmout", 2);
  }

  // A boundary at the angle: its handle on the circle, its row Ang<k>.
  void AddBoundary(double angle) {
    const int k = pie->GetControlSheet().GetCount() + 1;
    AddUserNumber(*pie, "Ang" + std::to_string(k), angle);
    DGControl& handle = *pie->GetControlSheet().AutoAddControl();
    handle.SetMaster(pie);
    const double a = angle * 3.1415926 / 180;
    handle.Position.X.SetResultFloatForce(static_cast<float>(100 + 70 * std::cos(a)));
    handle.Position.Y.SetResultFloatForce(static_cast<float>(50 + 70 * std::sin(a)));
  }
  TestItem& Segment(bool withStart = true) {
    TestItem& segment = page.AddSized(10, 10, pie);
    if (withStart) AddUserNumber(segment, "SAng", 0);
    AddUserNumber(segment, "Ang", 0);
    return segment;
  }
  DGControl& Handle(int index) { return *pie->GetControlSheet().GetAt(index); }
  DGVariant& Row(const std::string& name) { return *pie->GetUserSheet().GetByName(name, true); }
  int Code() { return ControlCommand(*pie, "cpCPD"); }

  TestItem* pie;
  DGVariant* count;
};

TEST_F(SectorCommandsTest, ANewSectorTakesSixtyDegreesBeforeTheFirstAngle) {
  AddBoundary(0);
  AddBoundary(180);
  const Gdiplus::PointF before = Handle(1).Position;
  count->Value.SetResultDoubleForce(3);
  ASSERT_EQ(Code(), 1);
  ASSERT_EQ(pie->GetControlSheet().GetCount(), 3);
  EXPECT_EQ(Handle(2).Name, "C3");
  EXPECT_DOUBLE_EQ(Row("Ang3").Value.ResultDouble(), 300);
  EXPECT_DOUBLE_EQ(Row("Ang2").Value.ResultDouble(), 150);
  EXPECT_EQ(Row("Ang3").Value.GetFormulaU8(), "ANG360(ATAN2(Controls.C3.Y-Numbers.Y1,Controls.C3.X-Numbers.X1))");
  // Handle 1 turned by -30 degrees about the centre (100, 50).
  const double t = -30 * 3.1415926 / 180;
  const double dx = before.X - 100, dy = before.Y - 50;
  EXPECT_TRUE(PointNear(Handle(1).Position, {static_cast<float>(100 + dx * std::cos(t) - dy * std::sin(t)),
                                             static_cast<float>(50 + dx * std::sin(t) + dy * std::cos(t))}));
  const double a = 300 * 3.1415926 / 180;
  EXPECT_TRUE(PointNear(Handle(2).Position,
                        {static_cast<float>(100 + 70 * std::cos(a)), static_cast<float>(50 + 70 * std::sin(a))}));
  EXPECT_EQ(Handle(2).Flags, 9u);
  EXPECT_EQ(Handle(2).Anchor.Y.GetFormulaU8(), "Var.Ang1");
}

TEST_F(SectorCommandsTest, SegmentsSweepToTheNextAngleAndTheLastClosesAtTheFirst) {
  for (double angle : {0.0, 120.0, 240.0}) AddBoundary(angle);
  count->Value.SetResultDoubleForce(3);
  Segment();
  TestItem& second = Segment();
  TestItem& third = Segment(false);
  ASSERT_EQ(Code(), 1);
  EXPECT_EQ(second.GetUserSheet().GetByName("SAng", true)->Value.GetFormulaU8(), "Parent.Var.Ang2");
  EXPECT_EQ(second.GetUserSheet().GetByName("Ang", true)->Value.GetFormulaU8(), "Parent.Var.Ang3-Var.SAng");
  // A segment without "SAng" still gets its sweep.
  EXPECT_EQ(third.GetUserSheet().GetByName("Ang", true)->Value.GetFormulaU8(), "Parent.Var.Ang1-Var.SAng");
}

// Lowering the count deletes the last handles and angle rows only; with two
// handles left their range starts are one degree on, and running the
// command again neither grows their formulas nor moves their values.
TEST_F(SectorCommandsTest, RemovedSectorsLeaveTwoHandlesStable) {
  for (double angle : {0.0, 90.0, 180.0, 270.0}) AddBoundary(angle);
  count->Value.SetResultDoubleForce(2);
  ASSERT_EQ(Code(), 1);
  ASSERT_EQ(pie->GetControlSheet().GetCount(), 2);
  EXPECT_EQ(pie->GetUserSheet().GetCount(), 3);  // SegAmout, Ang1, Ang2
  EXPECT_EQ(Handle(0).Anchor.X.GetFormulaU8(), "Var.Ang2+1");
  const float value = Handle(0).Anchor.X.ResultFloat();
  EXPECT_FLOAT_EQ(value, 91);
  ASSERT_EQ(Code(), 1);
  ASSERT_EQ(Code(), 1);
  EXPECT_EQ(Handle(0).Anchor.X.GetFormulaU8(), "Var.Ang2+1");
  EXPECT_FLOAT_EQ(Handle(0).Anchor.X.ResultFloat(), value);
}

// A negative count would delete more rows than there are angles, and a
// section with fewer rows than handles has no angle rows to spare: both
// are refused and nothing changes.
TEST_F(SectorCommandsTest, HostileCountsAndMissingRowsChangeNothing) {
  AddBoundary(0);
  AddBoundary(180);
  count->Value.SetResultDoubleForce(-1);
  EXPECT_EQ(Code(), 7);
  count->Value.SetResultDoubleForce(1e9);
  EXPECT_EQ(Code(), 7);
  EXPECT_EQ(pie->GetControlSheet().GetCount(), 2);
  EXPECT_EQ(pie->GetUserSheet().GetCount(), 3);
  pie->GetUserSheet().DeleteVariant(2);
  pie->GetUserSheet().DeleteVariant(1);
  count->Value.SetResultDoubleForce(1);
  EXPECT_EQ(Code(), 17);
  EXPECT_EQ(pie->GetControlSheet().GetCount(), 2);
  EXPECT_EQ(pie->GetUserSheet().GetCount(), 1);
  EXPECT_EQ(pie->GetUserSheet().GetAt(0)->Name, "SegAmout");
}

}  // namespace
