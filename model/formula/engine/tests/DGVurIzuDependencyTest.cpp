#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/document/support/IdsMap.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

std::vector<FValue*> Precedents(FValue& cell) { return cell.GetPrecedents(); }

class DependencyTest : public ::testing::Test {
 protected:
  DependencyTest() {
    group = &page.AddSized(100, 50, nullptr, eObjGroup);
    member = &page.AddSized(40, 20, group);
    shape = &page.AddSized(30, 10);
    line = &page.Add(nullptr, eObjLine);
    auto point = std::make_unique<DGCPoint>();
    point->ID = 2;
    shape->GetCPointsSheet().AppendCPoint(std::move(point));
    for (int i = 0; i < 3; ++i) shape->GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
    shape->GetUserSheet().AutoAddVariant()->Name = "Flag";
    shape->SetMaster();
  }
  ~DependencyTest() override { ClearIdsMap(); }

  PageWithLayer page;
  TestItem* group;
  TestItem* member;
  TestItem* shape;
  TestItem* line;
};

TEST_F(DependencyTest, ReferenceLinksTheNamedCellOnly) {
  FFloat& height = shape->GetDGHeight();
  EXPECT_EQ(Link(height, "Width*2"), 1u);
  EXPECT_EQ(Precedents(height), std::vector<FValue*>{&shape->GetDGWidth()});
  EXPECT_EQ(shape->GetDGWidth().GetDependents(), std::vector<FValue*>{&height});
}

TEST_F(DependencyTest, ParentOnALayerLinksNothing) {
  EXPECT_EQ(Link(shape->GetDGHeight(), "Parent.Width"), 1u);
  EXPECT_TRUE(Precedents(shape->GetDGHeight()).empty());
  EXPECT_EQ(Link(member->GetDGHeight(), "Parent.Width"), 1u);
  EXPECT_EQ(Precedents(member->GetDGHeight()), std::vector<FValue*>{&group->GetDGWidth()});
}

TEST_F(DependencyTest, FailuresGiveTheirCodes) {
  const struct {
    const char* formula;
    unsigned code;
  } cases[] = {
      {"Shape999999.Width", 19}, {"Shape999999", 16},    {"EndX", 21},           {"Page.DrawScale", 16},
      {"Variables.C3", 16},      {"Numbers.E1", 16},     {"Numbers.X9", 17},     {"Var.Nope", 17},
      {"CPoints.X9", 28},        {"Connections.X9", 17}, {"Connections.Z2", 16}, {"Child1.Width", 4},
      {"Text.T9.Width", 25},     {"TxtWidth1", 17},      {"Geometry1.X1", 22},
  };
  for (const auto& c : cases) EXPECT_EQ(Link(shape->GetDGHeight(), c.formula), c.code) << c.formula;
  EXPECT_EQ(Link(member->GetDGHeight(), "Parent"), 4u);
  // The first item of the layer has no previous sibling; Parent of an item
  // on a layer stops at the layer.
  for (const char* fine : {"Page.DrawingScale", "PrevShape.Width", "Parent.Width", "GAng+HpScale", "Nonsense"}) {
    EXPECT_EQ(Link(group->GetDGHeight(), fine), 1u) << fine;
    EXPECT_TRUE(Precedents(group->GetDGHeight()).empty()) << fine;
  }
}

TEST_F(DependencyTest, LinksSectionAndTransformCells) {
  FFloat& cell = shape->GetDGHeight();
  EXPECT_EQ(Link(cell, "Numbers.C3+WORLDX(0)+Var.Flag"), 1u);
  const std::vector<FValue*> expected{&shape->GetVariableSheet().GetAt(2)->C, &shape->GetDGTrans(),
                                      &shape->GetUserSheet().GetAt(0)->Value};
  EXPECT_EQ(Precedents(cell), expected);
  EXPECT_EQ(Link(line->GetDGHeight(), "EndX"), 1u);
  EXPECT_EQ(Precedents(line->GetDGHeight()), std::vector<FValue*>{&line->GetDGEndPt().X});
}

TEST_F(DependencyTest, PageCellsReportAndDropTheirDependents) {
  EXPECT_EQ(page.Page().GetDGHpScale().GetMaster(), &page.Page());
  EXPECT_EQ(Link(shape->GetDGHeight(), "Page.HpScale*2+Page.Unit"), 1u);
  std::vector<FValue*> dependents;
  page.Page().GetDepsToMe(dependents, true);
  EXPECT_EQ(dependents, (std::vector<FValue*>{&shape->GetDGHeight(), &shape->GetDGHeight()}));
  page.Page().ClearDependents();
  EXPECT_TRUE(Precedents(shape->GetDGHeight()).empty());
}

// The margins read as the page's top-left point, which no cell holds: the
// scan accepts them and goes on to link the names after them.
TEST_F(DependencyTest, PageMarginsLinkNothingAndKeepTheScanGoing) {
  FFloat& cell = shape->GetDGHeight();
  EXPECT_EQ(Link(cell, "Page.MarginX+Page.MarginY+Width"), 1u);
  EXPECT_EQ(Precedents(cell), std::vector<FValue*>{&shape->GetDGWidth()});
}

TEST_F(DependencyTest, OlderSpellingsAreRewrittenOnce) {
  AddText(*shape, "Title");
  const struct {
    const char* formula;
    const char* rewritten;
  } cases[] = {
      {"Connections.X2*0+TNUM(\"Connections\")", "CPoints.X2*0+TNUM(\"Connections\")"},
      {"UserDef.Flag", "Var.Flag"},
      {"Variables.X1+VariablesX", "Numbers.X1+VariablesX"},
      {"TxtWidth1", "Text.Title.Width"},
      {"Text1", "Text.Title"},
  };
  for (const auto& c : cases) {
    FFloat& cell = shape->GetDGHeight();
    EXPECT_EQ(Link(cell, c.formula), 1u) << c.formula;
    EXPECT_EQ(cell.GetFormulaU8(), c.rewritten);
    const std::vector<FValue*> first = Precedents(cell);
    EXPECT_EQ(first.size(), 1u) << c.formula;
    EXPECT_EQ(cell.RebuildDependents(), 1u);
    EXPECT_EQ(Precedents(cell), first) << c.formula;
    EXPECT_EQ(cell.GetFormulaU8(), c.rewritten);
  }
}

// A text linked once is not walked again: each later cell holding it links
// the same names from its own item, respelled, renumbered and failing as
// that item gives, and a text with assignment targets is walked each time.
TEST_F(DependencyTest, CellsHoldingATextLinkedBeforeLinkTheirOwnItems) {
  member->GetUserSheet().AutoAddVariant()->Name = "Other";
  EXPECT_EQ(Link(shape->GetDGHeight(), "Width*2+Angle+Var.Flag"), 1u);
  EXPECT_EQ(Link(member->GetDGHeight(), "Width*2+Angle+Var.Flag"), 17u) << "the member has no Flag";
  EXPECT_EQ(Link(member->GetDGHeight(), "Width*2+Angle"), 1u);
  EXPECT_EQ(Link(group->GetDGHeight(), "Width*2+Angle"), 1u);
  const std::vector<FValue*> groupCells{&group->GetDGWidth(), &group->GetDGAngle()};
  EXPECT_EQ(Precedents(group->GetDGHeight()), groupCells);
  const std::vector<FValue*> memberCells{&member->GetDGWidth(), &member->GetDGAngle()};
  EXPECT_EQ(Precedents(member->GetDGHeight()), memberCells);

  for (TestItem* item : {shape, member}) {
    EXPECT_EQ(Link(item->GetDGWidth(), "UserDef.Flag+Height"), item == shape ? 1u : 17u);
    EXPECT_EQ(item->GetDGWidth().GetFormulaU8(), item == shape ? "Var.Flag+Height" : "UserDef.Flag+Height");
  }

  const unsigned long oldID = 7;
  IdsMap[oldID] = shape->GetID();
  const std::string renamed = "Shape" + std::to_string(shape->GetID()) + ".Width*7";
  for (TestItem* item : {member, group}) {
    EXPECT_EQ(Link(item->GetDGAngle(), "Shape7.Width*7"), 1u);
    EXPECT_EQ(item->GetDGAngle().GetFormulaU8(), renamed);
    EXPECT_EQ(Precedents(item->GetDGAngle()), std::vector<FValue*>{&shape->GetDGWidth()});
  }

  for (TestItem* item : {shape, member}) {
    FFloat& event = item->GetEventDrop();
    EXPECT_EQ(Link(event, "SETF(\"UserDef.Flag\", Height)"), item == shape ? 1u : 17u);
    EXPECT_EQ(event.GetFormulaU8(), item == shape ? "SETF(\"Var.Flag\", Height)" : "SETF(\"UserDef.Flag\", Height)");
  }
}

TEST_F(DependencyTest, AssignmentTargetsAreNotLinked) {
  FFloat& event = shape->GetEventDrop();
  EXPECT_EQ(Link(event, "SETF(\"Width\", 5)"), 1u);
  EXPECT_TRUE(Precedents(event).empty());
  EXPECT_EQ(Link(event, "SETF(\"UserDef.Flag\", 1)"), 1u);
  EXPECT_EQ(event.GetFormulaU8(), "SETF(\"Var.Flag\", 1)");
  EXPECT_TRUE(Precedents(event).empty());
  EXPECT_EQ(Link(event, "NOTV(\"UserDef.Nope\")"), 17u);
}

TEST_F(DependencyTest, PastedReferencesFollowTheirNewIDs) {
  const unsigned long oldID = 7;
  IdsMap[oldID] = shape->GetID();
  FFloat& cell = member->GetDGHeight();
  EXPECT_EQ(Link(cell, "Shape7.Width*7+Shape71.Width*0"), 19u);  // Shape71 is no item
  const std::string renamed = "Shape" + std::to_string(shape->GetID());
  EXPECT_EQ(cell.GetFormulaU8(), renamed + ".Width*7+Shape71.Width*0");
  EXPECT_EQ(Link(cell, "Shape7.Width*7"), 1u);
  EXPECT_EQ(cell.GetFormulaU8(), renamed + ".Width*7");
  EXPECT_EQ(Precedents(cell), std::vector<FValue*>{&shape->GetDGWidth()});
}

// A typed formula that names the cell it is typed into is a circular
// reference, however it names it; naming other cells, or the cell only as
// an assignment's target, is fine.
TEST_F(DependencyTest, TypedFormulasNamingTheirOwnCellAreRefused) {
  auto* drawn = new DGShape;
  page.Layer().AppendChild(drawn, true);
  drawn->GetDGWidth().SetResultFloat(40);
  drawn->GetDGHeight().SetResultFloat(20);
  drawn->SetMaster();
  auto* section = new DGPathSegList(drawn);
  drawn->AddPathSegList(section);
  section->MoveTo({0, 0}, true);
  section->LineTo({40, 20}, true);
  section->SetMaster(drawn);
  DGText* title = AddText(*drawn, "Title", 30);
  FFloat& width = drawn->GetDGWidth();
  FFloat& lineEnd = section->GetAt(1)->GetDGEndPt().X;
  const std::vector<FValue*> heightReaders = drawn->GetDGHeight().GetDependents();
  const struct {
    const char* formula;
    FFloat* cell;
    bool refused;
  } cases[] = {
      {"Width*2", &width, true},
      {"GUARD(Width)", &width, true},
      {"IF(Height>0) 5; ELSE Width;", &width, true},
      {"Geometry1.X2+1", &lineEnd, true},
      {"Text.Title.Width*2", &title->GetDGWidth(), true},
      {"Height*2", &width, false},
      {"Geometry1.X1+Width", &lineEnd, false},
      {"SETF(\"Width\", 5)+Height", &width, false},
      {"Width*0.5", &title->GetDGWidth(), false},
  };
  for (const auto& c : cases) {
    c.cell->ClearFormulaForce();
    c.cell->SetResultFloatForce(7);
    const int expected = c.refused ? FR_FormulaRefused : FR_Done;
    EXPECT_EQ(c.cell->CheckAndSetValueForce(c.formula), expected) << c.formula;
    EXPECT_EQ(c.cell->IsNoFormula(), c.refused) << c.formula;
    EXPECT_EQ(c.cell->ResultFloat(), 7) << c.formula;
    EXPECT_TRUE(Precedents(*c.cell).empty()) << c.formula << ": the check links nothing";
  }
  EXPECT_EQ(drawn->GetDGHeight().GetDependents(), heightReaders) << "the check leaves no link behind";
}

// A stored formula is not refused: its scan skips the cell's own name and
// links the others, as a file's formulas are read whatever they name.
TEST_F(DependencyTest, StoredFormulasNamingTheirOwnCellKeepTheirOtherLinks) {
  FFloat& width = shape->GetDGWidth();
  EXPECT_EQ(Link(width, "Width+Height"), 1u);
  EXPECT_EQ(Precedents(width), std::vector<FValue*>{&shape->GetDGHeight()});
}

// Two shapes whose widths read each other: recomputing one ends.
TEST_F(DependencyTest, CycleAcrossItemsTerminates) {
  TestItem* other = &page.AddSized(5, 0);
  EXPECT_EQ(Link(shape->GetDGWidth(), "Shape" + std::to_string(other->GetID()) + ".Width+1"), 1u);
  EXPECT_EQ(Link(other->GetDGWidth(), "Shape" + std::to_string(shape->GetID()) + ".Width+1"), 1u);
  DGOpeAssist::UpdateSetValue(&other->GetDGWidth(), false);
  EXPECT_TRUE(std::isfinite(shape->GetWidth()));
  EXPECT_EQ(shape->GetDGWidth().GetValFlags() & 0xFF, 0u);
  EXPECT_EQ(other->GetDGWidth().GetValFlags() & 0xFF, 0u);
}

// The assistant keeps its emptied records for the next change: nothing of
// one change (cells, marks) may reach the next, nested changes included.
TEST_F(DependencyTest, ChangesShareNothingThroughTheRecords) {
  TestItem* other = &page.AddSized(5, 0);
  FFloat& first = shape->GetDGWidth();
  FFloat& firstReader = shape->GetDGHeight();
  FFloat& second = other->GetDGWidth();
  FFloat& secondReader = other->GetDGHeight();
  FFloat& setTarget = other->GetDGAngle();
  FFloat& targetReader = other->GetDGLocalPin().X;
  ASSERT_EQ(Link(firstReader, "Width*2"), 1u);
  // Evaluating it writes the angle, a change carried on inside this one.
  ASSERT_EQ(Link(secondReader, "Width+SETF(\"Angle\", Width*3)"), 1u);
  ASSERT_EQ(Link(targetReader, "Angle+1"), 1u);

  DGOpeAssist::UpdateSetValue(&first, true);
  EXPECT_EQ(firstReader.ResultFloat(), 60);
  first.SetResultFloat(99);  // not carried on: the next change must not see it
  second.SetResultFloat(7);
  DGOpeAssist::UpdateSetValue(&second, true);
  EXPECT_EQ(firstReader.ResultFloat(), 60);
  EXPECT_EQ(secondReader.ResultFloat(), 8);
  EXPECT_EQ(setTarget.ResultFloat(), 21);
  EXPECT_EQ(targetReader.ResultFloat(), 22);
  second.SetResultFloat(2);
  DGOpeAssist::UpdateSetValue(&second, true);
  EXPECT_EQ(targetReader.ResultFloat(), 7);
  EXPECT_EQ(firstReader.ResultFloat(), 60);
  EXPECT_TRUE(DGOpeAssist::s_vOpeDatas.empty());
  for (FValue* cell :
       std::initializer_list<FValue*>{&first, &firstReader, &second, &secondReader, &setTarget, &targetReader})
    EXPECT_EQ(cell->GetValFlags() & 0xFF, 0u);
}

// A change reaches a diamond whose join, listed before the other reader
// of the changed cell, picks a side with a condition, and a chain behind
// it: each cell is evaluated after the cells it reads, every time.
TEST_F(DependencyTest, DiamondAndChainSeeTheirPrecedentsNewValues) {
  FFloat& width = shape->GetDGWidth();
  FFloat& join = shape->GetDGLocalPin().X;
  FFloat& doubled = shape->GetDGHeight();
  FFloat& chained = shape->GetDGLocalPin().Y;
  ASSERT_EQ(Link(join, "IF(Height>Width) Height; ELSE Width;"), 1u);
  ASSERT_EQ(Link(doubled, "Width*2"), 1u);
  ASSERT_EQ(Link(chained, "LocPinX+0.5"), 1u);
  const struct { float width, join; } changes[] = {{30, 60}, {-3, -3}, {0.5f, 1}, {0, 0}, {-7, -7}};
  for (const auto& change : changes) {
    width.SetResultFloat(change.width);
    DGOpeAssist::UpdateSetValue(&width, true);
    EXPECT_EQ(join.ResultFloat(), change.join) << change.width;
    EXPECT_EQ(chained.ResultFloat(), change.join + 0.5f) << change.width;
    for (const FValue* cell : {&width, &join, &doubled, &chained}) EXPECT_EQ(cell->GetValFlags() & 0xFF, 0u);
  }
}

// With skipSelf the written cell keeps its own formula's value, however
// often the records are reused.
TEST_F(DependencyTest, SkippedCellIsNotEvaluated) {
  FFloat& width = shape->GetDGWidth();
  FFloat& reader = shape->GetDGHeight();
  ASSERT_EQ(Link(width, "Angle+100"), 1u);
  ASSERT_EQ(Link(reader, "Width*2"), 1u);
  for (int round = 0; round < 2; ++round) {
    width.SetResultFloatForce(5);
    ASSERT_EQ(Link(width, "Angle+100"), 1u);
    DGOpeAssist::UpdateSetValue(&width, true);
    EXPECT_EQ(width.ResultFloat(), 5);
    EXPECT_EQ(reader.ResultFloat(), 10);
    DGOpeAssist::UpdateSetValue(&width, false);
    EXPECT_EQ(width.ResultFloat(), 100);
    EXPECT_EQ(reader.ResultFloat(), 200);
  }
}

}  // namespace
