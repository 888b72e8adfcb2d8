#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/document/support/IdsMap.h"
#include "model/formula/engine/tests/ReferenceTestPage.h"
#include "model/tools/DGOpeAssist.h"

namespace {

std::vector<FValue*> Precedents(FValue& cell) { return cell.GetPrecedents(); }

class DependencyTest : public ::testing::Test {
 protected:
  DependencyTest() {
    group = page.Add(page.layer, eObjGroup, 100, 50);
    member = page.Add(group, eObjShape, 40, 20);
    shape = page.Add(30, 10);
    line = page.Add(page.layer, eObjLine);
    auto* point = new DGCPoint;
    point->ID = 2;
    shape->GetCPointsSheet().AppendCPoint(point);
    for (int i = 0; i < 3; ++i) shape->GetVariableSheet().AppendVariable(new DGVariable);
    shape->GetUserSheet().AutoAddVariant()->Name = "Flag";
    shape->SetMaster();
  }
  ~DependencyTest() override { ClearIdsMap(); }

  ReferencePage page;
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
      {"Shape999999.Width", 19}, {"Shape999999", 16}, {"EndX", 21},           {"Page.DrawScale", 16},
      {"Variables.C3", 16},      {"Numbers.E1", 16},  {"Numbers.X9", 17},      {"Var.Nope", 17},
      {"CPoints.X9", 28},        {"Connections.X9", 17}, {"Connections.Z2", 16},
      {"Child1.Width", 4},       {"Text.T9.Width", 25},  {"TxtWidth1", 17},      {"Geometry1.X1", 22},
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
  EXPECT_EQ(page.page->GetDGHpScale().GetMaster(), page.page);
  EXPECT_EQ(Link(shape->GetDGHeight(), "Page.HpScale*2+Page.Unit"), 1u);
  std::vector<FValue*> dependents;
  page.page->GetDepsToMe(dependents, true);
  EXPECT_EQ(dependents, (std::vector<FValue*>{&shape->GetDGHeight(), &shape->GetDGHeight()}));
  page.page->ClearDependents();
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
  IdsMap[oldID] = static_cast<uint32_t>(shape->GetID());
  FFloat& cell = member->GetDGHeight();
  EXPECT_EQ(Link(cell, "Shape7.Width*7+Shape71.Width*0"), 19u);  // Shape71 is no item
  const std::string renamed = "Shape" + std::to_string(shape->GetID());
  EXPECT_EQ(cell.GetFormulaU8(), renamed + ".Width*7+Shape71.Width*0");
  EXPECT_EQ(Link(cell, "Shape7.Width*7"), 1u);
  EXPECT_EQ(cell.GetFormulaU8(), renamed + ".Width*7");
  EXPECT_EQ(Precedents(cell), std::vector<FValue*>{&shape->GetDGWidth()});
}

// Two shapes whose widths read each other: recomputing one ends.
TEST_F(DependencyTest, CycleAcrossItemsTerminates) {
  TestItem* other = page.Add(5);
  EXPECT_EQ(Link(shape->GetDGWidth(), "Shape" + std::to_string(other->GetID()) + ".Width+1"), 1u);
  EXPECT_EQ(Link(other->GetDGWidth(), "Shape" + std::to_string(shape->GetID()) + ".Width+1"), 1u);
  DGOpeAssist::UpdateSetValue(&other->GetDGWidth(), false);
  EXPECT_TRUE(std::isfinite(shape->GetWidth()));
  EXPECT_EQ(shape->GetDGWidth().GetValFlags() & 0xFF, 0u);
  EXPECT_EQ(other->GetDGWidth().GetValFlags() & 0xFF, 0u);
}

}  // namespace
