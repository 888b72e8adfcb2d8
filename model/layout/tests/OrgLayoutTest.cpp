// The org-chart layout: where each layout code puts members and
// assistants, the hierarchy connectors glued to the points the layout
// calls for, what is left alone, and trees as damaged files hold them.
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgLayoutCodes.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "platform/testing/RepeatCount.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kMember = 20;
constexpr int kAssistant = 21;
// The connection points that a new box gets at its sides' middles, by ID.
constexpr int kLeftPoint = 1;
constexpr int kTopPoint = 2;
constexpr int kRightPoint = 3;
constexpr int kBottomPoint = 4;

class OrgLayoutTest : public ::testing::Test {
 protected:
  OrgLayoutTest() : m_page(m_document.AppendPage(L"Chart")) {}
  ~OrgLayoutTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // A w x h box of an org-chart kind with its pin at its centre (x, y).
  DGItem& AddShape(float x, float y, int kind = kMember, float w = 40, float h = 20) {
    auto* shape = static_cast<DGRect*>(m_page->CreateObject("Rectangle", true));
    m_page->GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize(PointF(x - w / 2, y - h / 2), PointF(x + w / 2, y + h / 2));
    shape->GetMiscSheet().SetShapeType(kind);
    return *shape;
  }
  // Puts sub under parent with a connector in front of it in the sub list,
  // glued from the parent's left point to the sub's right point.
  DGItem& Join(DGItem& parent, DGItem& sub) {
    DGItem* connector = m_page->CreateObject("ConnectLine", true)->ObjToItem();
    m_page->GetActiveLayer()->AppendChild(connector, true);
    connector->SetMaster();
    Glue(*connector, parent, kLeftPoint, true);
    Glue(*connector, sub, kRightPoint, false);
    parent.GetMiscSheet().SubLevel.push_back(Id(*connector));
    Attach(parent, sub);
    connector->GetMiscSheet().SuperLevel = Id(parent);
    return *connector;
  }
  static void Attach(DGItem& parent, DGItem& sub) {
    parent.GetMiscSheet().SubLevel.push_back(Id(sub));
    sub.GetMiscSheet().SuperLevel = Id(parent);
  }
  static void Glue(DGItem& connector, DGItem& target, int point, bool begin) {
    DGConnectTo to;
    to.m_nShapeID = target.GetID();
    to.m_nPart = DGConnectTo::kPartInwardBase + point;
    to.m_pt = target.GetCPointPos(point);
    connector.ConnectToCPoint(to, begin);
  }
  // The connection point an end of the connector is glued to; 0 when free.
  int GluedPoint(const DGItem& connector, bool begin) {
    const DGConnect* record =
        m_page->GetConnectFrom(connector.GetID(), begin ? DGConnectTo::kPartBegin : DGConnectTo::kPartEnd);
    return record ? record->ToPart - DGConnectTo::kPartInwardBase : 0;
  }
  static int Id(const DGItem& item) { return static_cast<int>(item.GetID()); }
  static PointF Pin(DGItem& item) { return item.GetDGParentPin().ResultPointF(); }
  // A parent at (200, y) with members 40 x 20 placed anywhere.
  std::vector<DGItem*> Members(DGItem& parent, int count, int kind = kMember) {
    std::vector<DGItem*> members;
    for (int i = 0; i < count; ++i) {
      members.push_back(&AddShape(30.0f * i, 900, kind));
      Join(parent, *members.back());
    }
    return members;
  }
  static RectF LayOut(DGItem* item) { return DGLayout::ReLayoutOrgChart(item, false); }

  DGDocument m_document;
  DGPage* m_page;
};

::testing::AssertionResult PinsAre(const std::vector<DGItem*>& shapes, const std::vector<PointF>& expected) {
  if (shapes.size() != expected.size()) return ::testing::AssertionFailure() << "counts differ";
  for (size_t i = 0; i < shapes.size(); ++i) {
    const PointF pin = shapes[i]->GetDGParentPin().ResultPointF();
    if (std::fabs(pin.X - expected[i].X) > 0.01f || std::fabs(pin.Y - expected[i].Y) > 0.01f)
      return ::testing::AssertionFailure() << "shape " << i << " at (" << pin.X << ", " << pin.Y << "), expected ("
                                           << expected[i].X << ", " << expected[i].Y << ")";
  }
  return ::testing::AssertionSuccess();
}

// With the new-page spacings (rows 16 apart, neighbours 16, assistants 8
// from the pin) and 40 x 20 shapes under a parent at (200, 100): the first
// row's pins lie at y 136, the next at 172.
TEST_F(OrgLayoutTest, EachCodePlacesTheMembers) {
  struct Case {
    int code;
    int count;
    std::vector<PointF> pins;
  };
  const Case cases[] = {
      {0, 3, {{144, 136}, {200, 136}, {256, 136}}},
      {1, 3, {{144, 136}, {200, 136}, {256, 136}}},
      {3, 3, {{88, 136}, {144, 136}, {200, 136}}},
      {4, 3, {{200, 136}, {256, 136}, {312, 136}}},
      {1, 1, {{200, 136}}},
      {3, 1, {{200, 136}}},
      {4, 1, {{200, 136}}},
      // Rows of four, inner ones first: 3, 1, 2, 4 left to right, then 5
      // alone ending 8 left of the pin.
      {2, 5, {{172, 136}, {228, 136}, {116, 136}, {284, 136}, {172, 172}}},
      // Pairs: right of the line, left of it, right again on the next row.
      {5, 3, {{228, 136}, {172, 136}, {228, 172}}},
      // Columns: right edges at the parent's right edge less 32, left edges
      // at its left edge plus 32, right edges 8 left of its pin, left edges
      // 8 right of it.
      {6, 2, {{168, 136}, {168, 172}}},
      {7, 2, {{232, 136}, {232, 172}}},
      {8, 2, {{172, 136}, {172, 172}}},
      {9, 2, {{228, 136}, {228, 172}}},
      // The chart grows to the right, centred on the parent's pin Y.
      {10, 2, {{256, 82}, {256, 118}}},
  };
  for (const Case& c : cases) {
    DGItem& parent = AddShape(200, 100);
    parent.GetMiscSheet().Layout = c.code;
    const std::vector<DGItem*> members = Members(parent, c.count);
    LayOut(&parent);
    EXPECT_TRUE(PinsAre(members, c.pins)) << "code " << c.code << ", " << c.count << " members";
    EXPECT_TRUE(PinsAre({&parent}, {{200, 100}})) << "code " << c.code;
  }
}

// Codes below 1 other than 0 place the assistants only, codes above 10
// nothing.
TEST_F(OrgLayoutTest, UnknownCodeLeavesTheMembers) {
  struct Case {
    int code;
    PointF assistant;
  };
  for (const Case& c : {Case{-2, {228, 136}}, Case{11, {0, 900}}}) {
    DGItem& parent = AddShape(200, 100);
    parent.GetMiscSheet().Layout = c.code;
    const std::vector<DGItem*> members = Members(parent, 1);
    const std::vector<DGItem*> assistants = Members(parent, 1, kAssistant);
    LayOut(&parent);
    EXPECT_TRUE(PinsAre(members, {{0, 900}})) << c.code;
    EXPECT_TRUE(PinsAre(assistants, {c.assistant})) << c.code;
  }
}

TEST_F(OrgLayoutTest, AssistantsPairUpInRowsAboveTheMembers) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> assistants = Members(parent, 3, kAssistant);
  const std::vector<DGItem*> members = Members(parent, 1);
  LayOut(&parent);
  EXPECT_TRUE(PinsAre(assistants, {{228, 136}, {172, 136}, {228, 172}}));
  EXPECT_TRUE(PinsAre(members, {{200, 208}}));
}

TEST_F(OrgLayoutTest, HorizontalChartTakesCodeTenThroughout) {
  DGItem& top = AddShape(200, 100);
  top.GetMiscSheet().Layout = 10;
  const std::vector<DGItem*> members = Members(top, 2);
  members[0]->GetMiscSheet().Layout = 1;  // counts as 10 under a code-10 top
  const std::vector<DGItem*> grandchildren = Members(*members[0], 1);
  LayOut(members[0]);  // any shape of the tree lays out the whole tree
  EXPECT_TRUE(PinsAre(grandchildren, {{312, 82}}));
  EXPECT_TRUE(PinsAre(members, {{256, 82}, {256, 118}}));
  const DGItem& connector = *m_page->GetObjectByID(top.GetMiscSheet().SubLevel[0])->ObjToItem();
  EXPECT_EQ(GluedPoint(connector, true), kRightPoint);
  EXPECT_EQ(GluedPoint(connector, false), kLeftPoint);
}

TEST_F(OrgLayoutTest, BranchesPushedApartKeepTheirParentsCentred) {
  // Two members, each with three children 40 wide: the children's rows
  // (152 wide each) do not fit under members 56 apart.
  DGItem& top = AddShape(400, 100);
  const std::vector<DGItem*> members = Members(top, 2);
  std::vector<DGItem*> children;
  for (DGItem* member : members)
    for (DGItem* child : Members(*member, 3)) children.push_back(child);
  LayOut(&top);
  for (size_t i = 0; i + 1 < children.size(); ++i) {
    const RectF a = children[i]->GetOutline();
    const RectF b = children[i + 1]->GetOutline();
    EXPECT_GE(b.X - (a.X + a.Width), 16 - 0.01f) << i;
  }
  for (size_t m = 0; m < members.size(); ++m) EXPECT_NEAR(Pin(*members[m]).X, Pin(*children[3 * m + 1]).X, 0.01f) << m;
  EXPECT_NEAR(Pin(top).X, (Pin(*members[0]).X + Pin(*members[1]).X) / 2, 0.01f);
}

TEST_F(OrgLayoutTest, ConnectorsAreGluedToThePointsOfTheLayout) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 1);
  const std::vector<DGItem*> assistants = Members(parent, 2, kAssistant);
  DGItem& elsewhere = AddShape(600, 600);
  // A connector whose end another shape holds is left alone.
  DGItem& foreign = *m_page->GetObjectByID(parent.GetMiscSheet().SubLevel[0])->ObjToItem();
  Glue(foreign, elsewhere, kTopPoint, false);
  auto connectorOf = [&](DGItem& sub) {
    return m_page->GetObjectByID(parent.GetMiscSheet().GetPrevID(Id(sub)))->ObjToItem();
  };
  LayOut(&parent);
  EXPECT_EQ(GluedPoint(foreign, false), kTopPoint);
  EXPECT_EQ(GluedPoint(foreign, true), kBottomPoint);
  DGItem& right = *connectorOf(*assistants[0]);
  EXPECT_EQ(GluedPoint(right, false), kLeftPoint);
  EXPECT_EQ(GluedPoint(right, true), kBottomPoint);
  DGItem& left = *connectorOf(*assistants[1]);
  EXPECT_EQ(GluedPoint(left, false), kRightPoint);
  EXPECT_EQ(GluedPoint(left, true), kBottomPoint);
  // The connector follows its shapes: its end lies on the assistant's
  // left point where the assistant now stands.
  const PointF end = right.GetEndPt(true);
  EXPECT_NEAR(end.X, 208, 0.01f);
  EXPECT_NEAR(end.Y, 136, 0.01f);
  EXPECT_FALSE(DGLayout::s_bForceUpCons);
}

TEST_F(OrgLayoutTest, ChartInPlaceIsLeftAlone) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 3);
  EXPECT_FALSE(LayOut(&parent).IsEmptyArea());
  const int points = members[0]->GetCPointsSheet().GetCount();
  const std::vector<DGConnect> records = m_page->GetConnects();
  EXPECT_EQ(LayOut(&parent), RectF(0, 0, 0, 0));
  EXPECT_EQ(m_page->GetConnects(), records);
  EXPECT_EQ(members[0]->GetCPointsSheet().GetCount(), points);
  // Forced, every hierarchy connector is told to follow, and repainted.
  EXPECT_FALSE(DGLayout::ReLayoutOrgChart(&parent, true).IsEmptyArea());
  EXPECT_FALSE(DGLayout::s_bForceUpCons);
  // A pin off its target by 1 at most on each axis stays; more moves back.
  members[0]->GetDGParentPin().X.SetResultFloat(145);
  members[0]->GetDGParentPin().Y.SetResultFloat(135);
  members[1]->GetDGParentPin().X.SetResultFloat(201.5f);
  LayOut(&parent);
  EXPECT_TRUE(PinsAre(members, {{145, 135}, {200, 136}, {256, 136}}));
}

TEST_F(OrgLayoutTest, GuardedPinKeepsItsValue) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 1);
  FFloat& x = members[0]->GetDGParentPin().X;
  x.SetFormula("GUARD(50)");
  x.Evaluate();
  LayOut(&parent);
  EXPECT_TRUE(PinsAre(members, {{50, 136}}));
}

TEST_F(OrgLayoutTest, CollapsedBranchMovesWithItsShape) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 1);
  DGItem& hidden = AddShape(10, 920);
  DGItem& connector = Join(*members[0], hidden);
  members[0]->GetMiscSheet().AddMiscFlag(DGMiscSheet::kToggler);
  hidden.GetMiscSheet().TogglerID = Id(*members[0]);
  connector.GetMiscSheet().TogglerID = Id(*members[0]);
  LayOut(&parent);
  // The member moved by (200, -764): the hidden shape with it, unlaid.
  EXPECT_TRUE(PinsAre(members, {{200, 136}}));
  EXPECT_TRUE(PinsAre({&hidden}, {{210, 156}}));
}

TEST_F(OrgLayoutTest, PageLaysOutEveryTreeOfItsActiveLayer) {
  DGItem& first = AddShape(200, 100);
  DGItem& second = AddShape(600, 100);
  DGItem& assistantTop = AddShape(1000, 100, kAssistant);  // not a top of the page
  const std::vector<DGItem*> a = Members(first, 1);
  const std::vector<DGItem*> b = Members(second, 1);
  const std::vector<DGItem*> c = Members(assistantTop, 1);
  LayOut(m_page);
  EXPECT_TRUE(PinsAre(a, {{200, 136}}));
  EXPECT_TRUE(PinsAre(b, {{600, 136}}));
  EXPECT_TRUE(PinsAre(c, {{0, 900}}));
  // The spacings are the page's.
  m_page->SetOrgDistances(30, 10, 4);
  LayOut(m_page);
  EXPECT_TRUE(PinsAre(a, {{200, 150}}));
}

TEST_F(OrgLayoutTest, SelectionLaysOutTheTreesOfItsMembers) {
  DGItem& first = AddShape(200, 100);
  DGItem& second = AddShape(600, 100);
  DGItem& third = AddShape(1000, 100);
  const std::vector<DGItem*> a = Members(first, 2);
  const std::vector<DGItem*> b = Members(second, 1);
  const std::vector<DGItem*> c = Members(third, 1);
  DGMulSel selection(m_page, true);
  selection.AddSubObj(a[0]);
  selection.AddSubObj(a[1]);
  selection.AddSubObj(&second);
  LayOut(&selection);
  EXPECT_TRUE(PinsAre(a, {{172, 136}, {228, 136}}));
  EXPECT_TRUE(PinsAre(b, {{600, 136}}));
  EXPECT_TRUE(PinsAre(c, {{0, 900}}));
  EXPECT_FALSE(first.IsSelFlag(DGItem::kSelCollected));
}

TEST_F(OrgLayoutTest, DisplayAppliedWithTheLayoutFlagLaysChartsOut) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 1);
  m_document.SetActivePage(m_page);
  m_document.ApplyOrgChartDisplay(0, false);
  EXPECT_TRUE(PinsAre(members, {{0, 900}}));
  const RectF area = m_document.ApplyOrgChartDisplay(0x1, false);
  EXPECT_TRUE(PinsAre(members, {{200, 136}}));
  EXPECT_TRUE(area.Contains(PointF(0, 900)));
  EXPECT_TRUE(area.Contains(PointF(200, 136)));
}

TEST_F(OrgLayoutTest, DisplayLayoutIsOneUndoStepWhenSomethingMoved) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 2);
  m_document.SetActivePage(m_page);
  const ActionManager& steps = m_document.GetActionManager();
  m_document.ApplyOrgChartDisplay(0x1, false);
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  m_document.ApplyOrgChartDisplay(0x1, false);
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  // A step that the caller holds takes the layout in.
  members[0]->GetDGParentPin().X.SetResultFloat(0);
  DGOpeAssist::PreUndoAction(m_page, L"Fields");
  m_document.ApplyOrgChartDisplay(0x1, false);
  EXPECT_EQ(steps.GetUndoDepth(), 1);
  EXPECT_TRUE(PinsAre(members, {{172, 136}, {228, 136}}));
  DGOpeAssist::AddUndoAction();
  EXPECT_EQ(steps.GetUndoDepth(), 2);
}

// Undo swaps the shapes the step backed up for their before-images: they
// are looked up again by ID.
TEST_F(OrgLayoutTest, UndoPutsShapesAndGlueBack) {
  DGItem& parent = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(parent, 2);
  const unsigned long connectorID = static_cast<unsigned long>(parent.GetMiscSheet().SubLevel[0]);
  const std::vector<unsigned long> ids{parent.GetID(), members[0]->GetID(), members[1]->GetID()};
  auto shape = [&](unsigned long id) { return m_page->GetObjectByID(id)->ObjToItem(); };
  // Without a bottom point the layout adds one to glue the connectors to.
  parent.DeleteCPointByID(kBottomPoint);
  m_document.SetActivePage(m_page);
  m_document.ApplyOrgChartDisplay(0x1, false);
  ASSERT_EQ(parent.GetCPointsSheet().GetCount(), 4);
  const int added = GluedPoint(*shape(connectorID), true);
  ASSERT_EQ(shape(ids[0])->GetCPointsSheet().GetByID(added)->Position.ResultPointF(), PointF(20, 20));
  m_document.GetActionManager().Undo(1);
  EXPECT_EQ(GluedPoint(*shape(connectorID), true), kLeftPoint);
  EXPECT_EQ(GluedPoint(*shape(connectorID), false), kRightPoint);
  EXPECT_TRUE(PinsAre({shape(ids[1]), shape(ids[2])}, {{0, 900}, {30, 900}}));
  EXPECT_EQ(shape(ids[0])->GetCPointsSheet().GetCount(), 3);
}

TEST_F(OrgLayoutTest, NothingToDoGivesAnEmptyArea) {
  EXPECT_EQ(LayOut(nullptr), RectF(0, 0, 0, 0));
  DGRect loose;
  EXPECT_EQ(LayOut(&loose), RectF(0, 0, 0, 0));
  DGItem& lonely = AddShape(200, 100);
  EXPECT_EQ(LayOut(&lonely), RectF(0, 0, 0, 0));
}

// Trees as damaged files hold them: loops, IDs of nothing or of the page
// and its layer, and depths no chart has.
TEST_F(OrgLayoutTest, LoopsAndStrayIDsPlaceEachShapeOnce) {
  DGItem& top = AddShape(200, 100);
  const std::vector<DGItem*> members = Members(top, 2);
  std::vector<int>& subs = members[0]->GetMiscSheet().SubLevel;
  subs = {Id(top),
          Id(*members[1]),
          Id(*members[0]),
          9999,
          -3,
          0,
          Id(*m_page->GetActiveLayer()),
          static_cast<int>(m_page->GetID())};
  members[1]->GetMiscSheet().SubLevel = {Id(*members[0]), Id(top)};
  top.GetMiscSheet().SubLevel.insert(top.GetMiscSheet().SubLevel.begin(), {Id(top), 9999});
  LayOut(&top);
  EXPECT_TRUE(PinsAre(members, {{172, 136}, {228, 136}}));
  EXPECT_TRUE(PinsAre({&top}, {{200, 100}}));
  // A super chain that loops has a top all the same.
  top.GetMiscSheet().SuperLevel = Id(*members[1]);
  LayOut(members[0]);
  LayOut(m_page);
}

TEST_F(OrgLayoutTest, DeepAndWideTreesAreLaidOutWithoutRecursingPastTheLimit) {
  DGItem& top = AddShape(200, 100);
  DGItem* last = &top;
  std::vector<DGItem*> chain;
  for (int i = 0; i < DGLayout::kMaxLevels + 50; ++i) {
    chain.push_back(&AddShape(0, 0));
    Attach(*last, *chain.back());
    last = chain.back();
  }
  const std::vector<DGItem*> wide = Members(top, 500);
  LayOut(&top);
  // Level n lies 36 n below the top, as far as the layout reaches.
  EXPECT_NEAR(Pin(*chain[10]).Y, 100 + 36 * 11, 0.01f);
  EXPECT_NEAR(Pin(*chain[DGLayout::kMaxLevels - 2]).Y, 100 + 36 * (DGLayout::kMaxLevels - 1), 0.5f);
  EXPECT_TRUE(PinsAre({chain.back()}, {{0, 0}}));
  EXPECT_NEAR(Pin(*wide.back()).Y, 136, 0.01f);
}

TEST_F(OrgLayoutTest, CollapseQueryTakesEachHiddenShapeOnce) {
  DGItem& a = AddShape(0, 0);
  DGItem& b = AddShape(0, 0);
  DGItem& c = AddShape(0, 0);
  for (DGItem* item : {&a, &b, &c}) item->GetMiscSheet().AddMiscFlag(DGMiscSheet::kToggler);
  b.GetMiscSheet().TogglerID = Id(a);
  c.GetMiscSheet().TogglerID = Id(b);
  a.GetMiscSheet().TogglerID = Id(c);  // a loop
  std::vector<DGItem*> hidden;
  a.GetToggledShapes(hidden, false);
  EXPECT_EQ(hidden, (std::vector<DGItem*>{&b}));
  hidden.clear();
  a.GetToggledShapes(hidden, true);
  EXPECT_EQ(hidden, (std::vector<DGItem*>{&b, &c}));
  a.GetMiscSheet().RemoveMiscFlag(DGMiscSheet::kToggler);
  hidden.clear();
  a.GetToggledShapes(hidden, true);
  EXPECT_TRUE(hidden.empty());
}

// Random trees of the row codes, with assistants and shapes of any width:
// no two shapes overlap. (Contours are kept per level, so shapes of one
// height make the rows line up; the layout does not promise more.)
TEST_F(OrgLayoutTest, RandomTreesDoNotOverlap) {
  std::mt19937 random(7);
  for (int round = 0; round < RepeatCount("QUILLO_RANDOM_ORG_CHARTS", 20); ++round) {
    DGDocument document;
    DGPage* page = document.AppendPage(L"Random");
    std::swap(m_page, page);
    DGItem& top = AddShape(500, 100);
    std::vector<DGItem*> shapes{&top};
    for (int i = 0; i < 40; ++i) {
      DGItem& parent = *shapes[random() % shapes.size()];
      // Assistants' own sub-shapes are not laid out.
      if (ShapeKinds::Of(parent) == kAssistant) continue;
      const int kind = random() % 5 == 0 ? kAssistant : kMember;
      DGItem& shape = AddShape(0, 0, kind, 20.0f + random() % 60);
      static constexpr int kRowCodes[] = {1, 3, 4};
      shape.GetMiscSheet().Layout = kRowCodes[random() % 3];
      Join(parent, shape);
      shapes.push_back(&shape);
    }
    LayOut(&top);
    for (size_t i = 0; i < shapes.size(); ++i)
      for (size_t j = i + 1; j < shapes.size(); ++j) {
        RectF a = shapes[i]->GetOutline();
        a.Inflate(-0.01f, -0.01f);
        EXPECT_FALSE(a.IntersectsWith(shapes[j]->GetOutline())) << "round " << round << ": " << i << ", " << j;
      }
    std::swap(m_page, page);
  }
}

// A branch's code goes to the node it is set on; the code of the chart
// growing to the right goes to the chart's top, however many of its nodes
// are selected, and leaves the selected nodes' codes alone. Each change is
// recorded in the pending step.
TEST_F(OrgLayoutTest, BranchCodesGoToTheirNodesAndTheWholeChartsCodeToItsTop) {
  DGItem& top = AddShape(200, 50);
  DGItem& left = AddShape(100, 150);
  DGItem& right = AddShape(300, 150);
  Join(top, left);
  Join(top, right);
  DGOpeAssist::PreUndoAction(m_page, L"Layout");
  DGMulSel selection(m_page, true);
  selection.AddSubObjs({&left, &right});
  EXPECT_GT(selection.SetLayoutMode(OrgLayoutCodes::kGrowRight, kMember).Width, 0);
  EXPECT_EQ(top.GetMiscSheet().Layout, OrgLayoutCodes::kGrowRight);
  EXPECT_EQ(left.GetMiscSheet().Layout, 0);
  EXPECT_EQ(right.GetMiscSheet().Layout, 0);
  EXPECT_GT(right.GetOutline().X, top.GetOutline().X);  // the chart grows to the right

  left.SetLayoutMode(OrgLayoutCodes::kPairs, kMember);
  EXPECT_EQ(left.GetMiscSheet().Layout, OrgLayoutCodes::kPairs);
  EXPECT_EQ(top.GetMiscSheet().Layout, OrgLayoutCodes::kGrowRight);
  std::vector<unsigned long> recorded;
  for (const auto& record : DGOpeAssist::s_pUndoAction->GetChangeRecords()) recorded.push_back(record->itemID);
  for (const DGItem* changed : {&top, &left}) EXPECT_NE(std::ranges::count(recorded, changed->GetID()), 0);
  // Mind-map codes and unknown diagram kinds change nothing.
  EXPECT_EQ(right.SetLayoutMode(OrgLayoutCodes::kPairs, 15).Width, 0);
  EXPECT_EQ(selection.SetLayoutMode(OrgLayoutCodes::kPairs, 99).Width, 0);
  EXPECT_EQ(right.GetMiscSheet().Layout, 0);
}

}  // namespace
