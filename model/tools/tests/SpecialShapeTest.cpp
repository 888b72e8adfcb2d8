// Shapes that sit in a timeline bar, a wall or a mind-map topic after a
// move, resize or turn: the dates, angles and formulas that tie them to
// their target, detaching without a target, damaged cells, and each edit as
// one undo step that brings back exactly what the page saved.
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/tools/ItemUserCells.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kKindBar = 25;
constexpr unsigned kStepName = 342;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The tests don't run the search for a target that a drag makes. DockTo writes the search's result
// straight into the dock data and Moved runs the handler on it, so a test chooses target, side and
// angle freely, whatever the distance between the shapes.
class SpecialShapeTest : public saved_state::SavedStateTest {
 protected:
  SpecialShapeTest() { view.tools.NotifyDocChanged(&document); }

  DGRect& Kind(DGRect& box, int kind) {
    box.GetMiscSheet().SetShapeType(kind);
    return box;
  }
  static void SetUser(DGItem& item, const char* name, double value) {
    UserCellMadeIfMissing(item, name).SetResultDouble(value);
  }
  // The cell must already be there, since the lookup result is dereferenced directly; SetUser is
  // the one that makes a missing cell.
  static double User(DGItem& item, const char* name) {
    return item.GetUserSheet().GetByName(name, true)->Value.ResultDouble();
  }
  static FVariant& Data(DGItem& item, const char* name) {
    // Looking the row up first keeps a second call from adding another row of the same name, so
    // one helper serves both to create a date and to read it back.
    if (DGProperty* row = item.GetPropertySheet().GetByName(name, true)) return row->Value;
    DGProperty* row = item.GetPropertySheet().AutoAddProperty();
    row->Name = name;
    row->SetMaster(&item);
    return row->Value;
  }

  // A bar from x 100 to 300 for the dates 0 to 100.
  DGRect& Bar(float angle = 0) {
    DGRect& bar = Kind(Box(100, 200, 200, 20), kKindBar);
    SetUser(bar, "SDate", 0);
    SetUser(bar, "EDate", 100);
    // Dur is the length of one date unit along the bar: 200 units of width over 100 dates give 2.
    // The docking formula multiplies by it, so date 25 stands 25 * 2 = 50 from the bar's left end.
    SetUser(bar, "Dur", 2);
    if (angle != 0) bar.GetDGAngle().SetResultFloat(angle);
    bar.UpdateTransform();
    return bar;
  }
  // A milestone whose pin stands at (x, y).
  DGRect& Milestone(float x, float y) {
    DGRect& mark = Kind(Box(x - 5, y - 5, 10, 10), ShapeKinds::kTimelineMilestone);
    SetUser(mark, "SPos", 0);
    Data(mark, "Date");
    return mark;
  }
  DGRect& Interval(float x, float y, float width) {
    // x is the middle, as for a milestone. A width of 40 at x 150 covers 130 to 170, which is 20
    // dates on the bar above.
    DGRect& mark = Kind(Box(x - width / 2, y - 5, width, 10), ShapeKinds::kTimelineInterval);
    SetUser(mark, "SPos", 0);
    Data(mark, "SDate");
    Data(mark, "EDate");
    return mark;
  }
  DGRect& Wall() {
    DGRect& wall = Kind(Box(100, 100, 200, 10), 35);
    SetUser(wall, "hpWT", 10);
    return wall;
  }
  DGRect& Door(float x = 150) {
    // Here x is the left edge, not the pin. The box runs from y 90 to 120, so the door's middle
    // lies at 105, on the middle line of the wall from 100 to 110.
    DGRect& door = Kind(Box(x, 90, 30, 30), ShapeKinds::kWallOpening);
    SetUser(door, "hpWT", 0);
    SetUser(door, "hpAng", 0);
    return door;
  }

  void DockTo(DGItem* target, float along = 0.25f, float side = -1, float angle = 0) {
    // The rectangles carry plain numbers here. The marker's X holds the side of the wall, whose
    // sign adds or takes away half the thickness; the box holds the fraction along the target in
    // X, the fraction across it in Y and the docking angle in Width. A null target stands for a
    // search that found nothing, which makes the handler detach the shape.
    DGDockData& dock = view.tools.GetDockData();
    dock.target = target;
    dock.kind = target && ShapeKinds::Of(*target) == 35 ? DGDockData::kKindWall : DGDockData::kKindTopicOrBar;
    dock.marker = RectF(side, 0, 100, 16);
    dock.box = RectF(along, 0.5f, angle, 0);
  }

  // The handler's edit as the select tool makes it: one pending step.
  RectF Moved(DGItem& item, PointF offset = PointF()) {
    // The handler has to run between these two calls, so that its changes land in one undo step.
    // An empty area in return tells the caller that the shape was not docked.
    DGOpeAssist::PreUndoAction2(page, kStepName);
    const RectF area = view.tool.ProMoveSpecialShape(&item, offset, false);
    DGOpeAssist::AddUndoAction();
    return area;
  }

  static std::string Formula(const FValue& cell) { return cell.GetFormulaU8(); }
  static std::string Id(const DGItem& item) { return std::to_string(item.GetID()); }
};

TEST_F(SpecialShapeTest, AMilestoneTakesTheDateOfItsPlaceAlongTheBar) {
  // Half the bar is 100 units. The pin at x 150 is 50 from the left end, and 50 / 2 gives date 25.
  // Places past an end are held to the bar's own dates, 100 and 0. On the turned bar the pin lies
  // 50 beyond the middle measured along the bar, so 150 / 2 gives 75.
  const struct {
    const char* name;
    float angle;
    PointF pin;
    double date;
  } cases[] = {
      {"inside", 0, PointF(150, 210), 25},
      {"beyond the right end", 0, PointF(400, 210), 100},
      {"before the left end", 0, PointF(20, 210), 0},
      // 50 along a bar turned by 30 degrees about its pin (200, 210).
      {"along a turned bar", 30, PointF(200 + 50 * std::cos(0.5236f), 210 + 50 * std::sin(0.5236f)), 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGRect& bar = Bar(c.angle);
    DGRect& mark = Milestone(c.pin.X, c.pin.Y);
    DockTo(&bar);
    EXPECT_TRUE(RoundTrip("dock a milestone", [&] { Moved(mark); }));
    // The round trip leaves the step undone, so it is redone before the docked cells are read. The
    // other tests here do the same.
    Manager().Redo(1);
    EXPECT_NEAR(Data(mark, "Date").ResultDouble(), c.date, 0.01);
    const std::string b = "Shape" + Id(bar);
    // The place is kept as a formula of the date, not as a fixed point: a later change of the
    // date, or of the bar, moves the milestone with it. The second argument, half the bar's
    // height, keeps it on the middle line.
    EXPECT_EQ(Formula(mark.GetUserSheet().GetByName("SPos", true)->Value),
              b + ".PARPNT((Var.Date-" + b + ".Var.SDate)*" + b + ".Var.Dur," + b + ".Height*0.5)");
    EXPECT_EQ(Formula(mark.GetDGAngle()), b + ".Angle");
    EXPECT_EQ(Formula(mark.GetDGHeight()), b + ".Height");
    EXPECT_EQ(mark.GetLockFlag() & 0x3u, 0x3u);
  }
}

TEST_F(SpecialShapeTest, AMilestoneMovedAwayFromEveryBarLetsGoButKeepsGuardedFormulas) {
  DGRect& bar = Bar();
  DGRect& mark = Milestone(150, 210);
  DockTo(&bar);
  Moved(mark);
  // Docking had tied the height to the bar's. Replacing that with a guarded formula shows that
  // detaching clears the ties for place and angle but spares a cell whose formula is wrapped in
  // GUARD.
  mark.GetDGHeight().SetFormulaForce(std::string("GUARD(10)"));
  DockTo(nullptr);
  EXPECT_TRUE(RoundTrip("detach a milestone", [&] { Moved(mark); }));
  Manager().Redo(1);
  EXPECT_TRUE(mark.GetUserSheet().GetByName("SPos", true)->Value.IsNoFormula());
  EXPECT_TRUE(mark.GetDGAngle().IsNoFormula());
  EXPECT_EQ(Formula(mark.GetDGHeight()), "GUARD(10)");
  EXPECT_EQ(mark.GetLockFlag() & 0x3u, 0u);
}

TEST_F(SpecialShapeTest, AnIntervalKeepsItsWidthAndBothDatesShiftTogether) {
  DGRect& bar = Bar();
  DGRect& mark = Interval(150, 210, 40);
  DockTo(&bar);
  Moved(mark);
  // Data returns a reference to the live cell, so the dates are copied into plain numbers before
  // the second move changes them.
  const double start = Data(mark, "SDate").ResultDouble();
  const double end = Data(mark, "EDate").ResultDouble();
  EXPECT_NEAR(end - start, 20, 0.01);
  EXPECT_TRUE(RoundTrip("move an interval", [&] { Moved(mark, PointF(30, 0)); }));
  Manager().Redo(1);
  // The offset of 30 units is 30 / 2 = 15 dates. Both ends shift by the same amount, so the length
  // of 20 dates stays.
  EXPECT_NEAR(Data(mark, "SDate").ResultDouble() - start, 15, 0.01);
  EXPECT_NEAR(Data(mark, "EDate").ResultDouble() - end, 15, 0.01);
  // Of the two lowest lock bits an interval gets just 0x2, where a milestone gets both.
  EXPECT_EQ(mark.GetLockFlag() & 0x3u, 0x2u);
}

TEST_F(SpecialShapeTest, ADoorInAWallFollowsTheWallsLineSideAndThickness) {
  DGRect& wall = Wall();
  DGRect& door = Door();
  DockTo(&wall, 0.25f, -1, 0);
  EXPECT_TRUE(RoundTrip("dock a door", [&] { Moved(door); }));
  Manager().Redo(1);
  const std::string w = "Shape" + Id(wall);
  // With the values used here the point in the wall is 200 * 0.25 - 10 * 0.5 = 45 along and 10 *
  // 0.5 = 5 across. The minus sign comes from side -1; side 1 writes a plus.
  const std::string place = "(" + w + ".PARPNT(" + w + ".Width*0.2500-" + w + ".Var.hpWT*0.5," + w + ".Height*0.5000))";
  EXPECT_EQ(Formula(door.GetDGParentPin().X), "PNTX" + place);
  EXPECT_EQ(Formula(door.GetDGParentPin().Y), "PNTY" + place);
  EXPECT_EQ(Formula(door.GetUserSheet().GetByName("hpWT", true)->Value), "GUARD(" + w + ".Var.hpWT)");
  // The door's own angle stays apart in hpAng and is added to the wall's, so turning the wall
  // turns the door without losing the side it was put on.
  EXPECT_EQ(Formula(door.GetDGAngle()), "ANG180(" + w + ".GAng+Var.hpAng);@" + w + ".XTrans");
}

// A locale that writes numbers with a decimal comma, whatever the machine
// has installed.
struct DecimalComma : std::numpunct<char> {
  // Grouping keeps its default of none, so the decimal sign is the one thing that differs from the
  // classic locale.
  char do_decimal_point() const override { return ','; }
};

TEST_F(SpecialShapeTest, TheDoorsPlaceIsWrittenWithADecimalPointInAnyLocale) {
  // Streams made from here on take up the comma. The fraction would then read 0,1250, and inside
  // PARPNT a comma separates the arguments, so the formula would mean something else. The locale
  // object owns the facet and deletes it.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  DGRect& wall = Wall();
  DGRect& door = Door();
  DockTo(&wall, 0.125f, 1);
  Moved(door);
  // The global locale belongs to the whole process, so it goes back before the assertions and
  // before other tests run.
  std::locale::global(previous);
  const std::string w = "Shape" + Id(wall);
  EXPECT_EQ(Formula(door.GetDGParentPin().X),
            "PNTX(" + w + ".PARPNT(" + w + ".Width*0.1250+" + w + ".Var.hpWT*0.5," + w + ".Height*0.5000))");
}

TEST_F(SpecialShapeTest, ANudgedDoorOrMilestoneDocksWhereTheSearchFoundItsTargetInOneStep) {
  DGRect& wall = Wall();
  DGRect& door = Door();
  DGRect& bar = Bar();
  DGRect& mark = Milestone(150, 210);
  // The cell whose formula names the target.
  FValue& doorPin = door.GetDGParentPin().X;
  // A door names its wall in the pin's formula, a milestone names its bar in SPos, so each case
  // carries the cell to look in.
  FValue& markPlace = mark.GetUserSheet().GetByName("SPos", true)->Value;
  const struct {
    DGItem* item;
    DGItem* target;
    FValue& tie;
  } cases[] = {{&door, &wall, doorPin}, {&mark, &bar, markPlace}};
  for (const auto& c : cases) {
    view.tool.SelectObject(c.item);
    DockTo(c.target);
    EXPECT_TRUE(RoundTrip("nudge into a target", [&] { view.tool.KeyMoveShape(0x27, 1, 0); }));
    // The nudge clears the target once it has used it, so a later edit can't dock to a stale one.
    // That is also why each case sets the dock data anew.
    EXPECT_EQ(view.tools.GetDockData().target, nullptr);
    Manager().Redo(1);
    EXPECT_EQ(DGVurIzu::GetIDFromString(Formula(c.tie)), static_cast<int>(c.target->GetID())) << Formula(c.tie);
  }
}

TEST_F(SpecialShapeTest, ADoorMovedAlongItsWallKeepsOrChangesItsSideByTheDockingAngle) {
  // The kept angle stays when it lies on the same line as the docking angle, that is, equal to it
  // or opposite: 180 at 0 stays 180, and -90 at 90 stays -90. When the two are a quarter turn
  // apart the docking angle wins, so 180 at 90 becomes 90.
  const struct {
    float kept;
    float dockAngle;
    double expected;
  } cases[] = {{180, 0, 180}, {180, 180, 180}, {180, 90, 90}, {-90, 90, -90}, {90, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kept << " docked at " << c.dockAngle);
    DGRect& wall = Wall();
    DGRect& door = Door();
    SetUser(door, "hpAng", c.kept);
    DockTo(&wall, 0.5f, 0, c.dockAngle);
    Moved(door);
    EXPECT_EQ(User(door, "hpAng"), c.expected);
  }
}

TEST_F(SpecialShapeTest, ADoorComesToStandOverItsWall) {
  // The creation order is the stacking order: this door starts below the wall and the other above
  // it. Docking lifts the first to just over the wall, not to the top, and leaves the second where
  // it was.
  DGRect& under = Door();
  DGRect& wall = Wall();
  DGRect& over = Door(200);
  DockTo(&wall);
  EXPECT_TRUE(RoundTrip("dock a door under its wall", [&] { Moved(under); }));
  Manager().Redo(1);
  Moved(over);
  EXPECT_EQ(Items(), (std::vector<DGItem*>{&wall, &under, &over}));
}

TEST_F(SpecialShapeTest, ATurnedDoorChoosesAmongItsFourSidesOfTheWall) {
  // The side before the turn decides the pair to choose from. From 0 or 180 a turn of more than a
  // quarter gives 180 and a smaller one 0, so 100 gives 180 and 30 gives 0. From 90 or -90 the
  // sign of the turn decides, so -100 gives -90.
  const struct {
    float turn;
    float side;
    double expected;
  } cases[] = {{100, 0, 180}, {100, 90, 90}, {-100, 90, -90}, {30, 180, 0}, {-170, 0, 180}, {-10, -90, -90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turn << " from side " << c.side);
    DGRect& wall = Wall();
    DGRect& door = Door();
    DockTo(&wall);
    Moved(door);
    SetUser(door, "hpAng", c.side);
    view.tool.SelectObject(&door);
    // As the rotation release runs it.
    EXPECT_TRUE(RoundTrip("turn a door", [&] {
      DGOpeAssist::PreUndoAction2(page, kStepName);
      DGOpeAssist::StartOperator(&door, eMsgRotate, false, 0);
      // The docked angle is a formula of the wall. It is cleared so that the turn stands as a
      // plain value for the handler to read.
      door.GetDGAngle().ClearFormulaForce();
      door.GetDGAngle().SetResultFloat(c.turn);
      door.UpdateTransform();
      DGOpeAssist::UpdateOperateData();
      DGOpeAssist::FinishOperator();
      // Choosing the side comes after the rotation is finished but before the step is added, so
      // one undo takes back both.
      view.tool.PostRotateAction();
      DGOpeAssist::AddUndoAction();
    }));
    Manager().Redo(1);
    EXPECT_EQ(User(door, "hpAng"), c.expected);
  }
}

TEST_F(SpecialShapeTest, AResizedDoorStaysInItsWallOrLetsGoOfIt) {
  DGRect& wall = Wall();
  // Both walls have the same box, so nothing but the identity of the target tells staying in the
  // wall from leaving it.
  DGRect& other = Wall();
  DGRect& door = Door();
  DockTo(&wall, 0.25f);
  Moved(door);
  DockTo(&wall, 0.75f, 1);
  EXPECT_FALSE(view.tool.ProSizeSpecialShape(&door).IsEmptyArea());
  EXPECT_NE(Formula(door.GetDGParentPin().X).find("Width*0.7500+"), std::string::npos);
  // The search now names another wall than the one the formulas refer to. The resize then lets go
  // instead of docking anew: the area is empty and the formulas are gone.
  DockTo(&other);
  EXPECT_TRUE(view.tool.ProSizeSpecialShape(&door).IsEmptyArea());
  EXPECT_TRUE(door.GetUserSheet().GetByName("hpWT", true)->Value.IsNoFormula());
  EXPECT_TRUE(door.GetDGAngle().IsNoFormula());
}

TEST_F(SpecialShapeTest, AShapeDroppedIntoATopicBecomesItsLastChildAndCountsTheChange) {
  DGRect& topic = Kind(Box(100, 100, 120, 60), ShapeKinds::kCentralTopic);
  SetUser(topic, "SegAmout", 4);
  DGRect& first = Kind(Box(400, 100), ShapeKinds::kShapeInTopic);
  DGRect& second = Kind(Box(500, 100), ShapeKinds::kShapeInTopic);
  DockTo(&topic);
  view.tool.SelectObject(&first);
  EXPECT_TRUE(RoundTrip("drop into a topic", [&] { Moved(first); }));
  Manager().Redo(1);
  view.tool.SelectObject(&second);
  Moved(second);
  EXPECT_EQ(second.GetParent(), &topic);
  EXPECT_EQ(topic.GetLastChild(), &second);
  // Each drop counts one change, so 4 becomes 6 after two drops.
  EXPECT_EQ(User(topic, "SegAmout"), 6);
  EXPECT_EQ(Formula(second.GetDGParentPin().X), "GUARD(PNTX(Var.Pos))");
  EXPECT_EQ(second.GetLockFlag(), 0x10003Fu);
}

TEST_F(SpecialShapeTest, ResizingAShapeInATopicCountsOnlyWhenItWasSizedIntoIt) {
  DGRect& topic = Kind(Box(100, 100, 120, 60), ShapeKinds::kCentralTopic);
  SetUser(topic, "SegAmout", 0);
  DGRect& held = Kind(Box(400, 100), ShapeKinds::kShapeInTopic);
  DockTo(&topic);
  view.tool.SelectObject(&held);
  Moved(held);
  EXPECT_TRUE(view.tool.ProSizeSpecialShape(&held).IsEmptyArea());
  EXPECT_EQ(User(topic, "SegAmout"), 1);
  // Flag 0x800 tells the two resizes apart: without it the call returns an empty area and the
  // count stays at 1, with it the count rises to 2.
  held.GetMiscSheet().AddMiscFlag(0x800);
  EXPECT_FALSE(view.tool.ProSizeSpecialShape(&held).IsEmptyArea());
  EXPECT_EQ(User(topic, "SegAmout"), 2);
}

TEST_F(SpecialShapeTest, DamagedOrMissingCellsLeaveTheShapeAsItWas) {
  // The rows are deleted by index, which relies on the order in which the helpers add them: EDate
  // is the second user cell of a bar, and Date the first property of a milestone.
  const struct {
    const char* name;
    void (*damage)(DGItem& bar, DGItem& mark);
  } cases[] = {
      {"bar without end date", [](DGItem& bar, DGItem&) { bar.GetUserSheet().DeleteVariant(1); }},
      {"milestone without date", [](DGItem&, DGItem& mark) { mark.GetPropertySheet().DeleteProperty(0); }},
      {"bar of no width", [](DGItem& bar, DGItem&) { bar.GetDGWidth().SetResultFloat(0); }},
      {"bar width not finite", [](DGItem& bar, DGItem&) { bar.GetDGWidth().SetResultFloat(kNaN); }},
      {"end date not finite",
       [](DGItem& bar, DGItem&) { bar.GetUserSheet().GetByName("EDate", true)->Value.SetResultDouble(kNaN); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGRect& bar = Bar();
    DGRect& mark = Milestone(150, 210);
    c.damage(bar, mark);
    DockTo(&bar);
    // The snapshot is taken after the damage, so the comparison covers the handler's work alone.
    const std::string before = Snapshot();
    EXPECT_TRUE(Moved(mark).IsEmptyArea());
    EXPECT_EQ(Snapshot(), before);
  }
  DGRect& wall = Wall();
  DGRect& door = Door();
  // A fraction that is not a number would end up as text inside the pin's formula, so the door
  // must be refused before any cell is written.
  DockTo(&wall, kNaN);
  const std::string before = Snapshot();
  EXPECT_TRUE(Moved(door).IsEmptyArea());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(view.tool.ProMoveSpecialShape(nullptr, PointF(), false).IsEmptyArea());
  EXPECT_TRUE(view.tool.ProRotateSpecialShape(&wall).IsEmptyArea());
}

}  // namespace
