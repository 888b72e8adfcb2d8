// Editing org charts around the layout: a drawn connector made a hierarchy
// connector (and refused where it would close a loop), the ends the parent's
// layout calls for, the page's spacing steps and their limits, the top
// shapes of a page and the place proposed for a new shape.
#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/layout/DGLayout.h"
#include "model/testing/EditedPage.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class OrgConnectionTest : public edited_page::EditedPage {
 protected:
  // A 40 x 20 chart shape with its pin at (x, y).
  DGItem& Shape(float x, float y, int kind = ShapeKinds::kOrgChartShape) {
    DGItem& shape = Box(x - 20, y - 10, 40, 20);
    shape.GetMiscSheet().SetShapeType(kind);
    return shape;
  }
  DGConnectLine& Connector() {
    auto* connector = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
    page->AddObject(connector, false);
    return *connector;
  }
  // Puts sub under parent behind a connector, as the add commands do.
  DGConnectLine& Join(DGItem& parent, DGItem& sub) {
    DGConnectLine& connector = Connector();
    parent.AddSubShape(Id(connector), -1, false);
    parent.AddSubShape(Id(sub), -1, false);
    sub.GetMiscSheet().SuperLevel = Id(parent);
    connector.GetMiscSheet().SuperLevel = Id(parent);
    return connector;
  }
  static DGConnectTo EndOn(DGItem& shape) {
    DGConnectTo end;
    end.m_nShapeID = shape.GetID();
    end.m_nPart = DGConnectTo::kPartWholeShape;
    end.m_pt = shape.GetDGParentPin().ResultPointF();
    return end;
  }
  bool Link(DGConnectLine& connector, DGItem& from, DGItem& to, bool layOut) {
    RectF area;
    return DGLayout::orgGenConnection(&connector, &view.tools, EndOn(from), EndOn(to), area, layOut);
  }
  unsigned long GluedTo(const DGConnectLine& connector, bool begin) {
    const DGConnect* record =
        page->GetConnectFrom(connector.GetID(), begin ? DGConnectTo::kPartBegin : DGConnectTo::kPartEnd);
    return record ? record->ToShape : 0;
  }
  static int Id(const DGItem& item) { return static_cast<int>(item.GetID()); }
};

TEST_F(OrgConnectionTest, ADrawnConnectorMakesTheHigherShapeTheParent) {
  DGItem& high = Shape(200, 100);
  DGItem& low = Shape(200, 200);
  DGConnectLine& connector = Connector();
  ASSERT_TRUE(Link(connector, low, high, false));
  EXPECT_EQ(low.GetMiscSheet().SuperLevel, Id(high));
  EXPECT_EQ(connector.GetMiscSheet().SuperLevel, Id(high));
  EXPECT_EQ(high.GetMiscSheet().SubLevel, (std::vector<int>{Id(connector), Id(low)}));
  // The ends were exchanged, so that the connector begins on the parent.
  EXPECT_EQ(GluedTo(connector, true), high.GetID());
  EXPECT_EQ(GluedTo(connector, false), low.GetID());
  EXPECT_FALSE(connector.GetFormat().m_line.m_endMarker.IsSet());
}

TEST_F(OrgConnectionTest, ALinkIntoTheOwnBranchOrBetweenTwoSubShapesIsRefused) {
  DGItem& top = Shape(200, 100);
  DGItem& middle = Shape(200, 150);
  DGItem& bottom = Shape(200, 200);
  Join(top, middle);
  Join(middle, bottom);
  const std::vector<int> before = middle.GetMiscSheet().SubLevel;
  DGConnectLine& connector = Connector();
  // The top has no super-shape, the bottom one: the bottom would lead.
  EXPECT_FALSE(Link(connector, top, bottom, true));
  EXPECT_EQ(top.GetMiscSheet().SuperLevel, 0);
  EXPECT_EQ(middle.GetMiscSheet().SubLevel, before);
  EXPECT_FALSE(bottom.GetMiscSheet().SubLevel.size());
  for (DGItem* item : {&top, &middle, &bottom}) EXPECT_FALSE(item->IsSelFlag(DGItem::kSelPassedOver));
  EXPECT_FALSE(Link(connector, middle, bottom, true));
}

TEST_F(OrgConnectionTest, AnAssistantReceivingASubShapeBecomesAMemberAndTheChartIsLaidOut) {
  DGItem& top = Shape(200, 100);
  DGItem& assistant = Shape(228, 136, ShapeKinds::kOrgChartAssistant);
  Join(top, assistant);
  DGItem& loose = Shape(500, 500);
  DGConnectLine& connector = Connector();
  ASSERT_TRUE(Link(connector, loose, assistant, true));
  EXPECT_EQ(ShapeKinds::Of(assistant), ShapeKinds::kOrgChartShape);
  EXPECT_EQ(GluedTo(connector, true), assistant.GetID());
  const DGConnect* end = page->GetConnectFrom(connector.GetID(), DGConnectTo::kPartEnd);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->ToPart, DGConnectTo::kPartInwardBase + loose.GetCPointAtDir(CPointDirections::kTop, false));
  EXPECT_LT(loose.GetDGParentPin().Y.ResultFloat(), 400) << "laid out below its new parent";
}

TEST_F(OrgConnectionTest, PairsAlternateSidesByTheirPlaceInTheSubList) {
  DGItem& parent = Shape(200, 100);
  parent.GetMiscSheet().Layout = 5;
  std::vector<DGItem*> subs;
  for (int i = 0; i < 3; ++i) {
    subs.push_back(&Shape(100.0f * i, 300));
    Join(parent, *subs.back());
  }
  const int expected[] = {CPointDirections::kLeft, CPointDirections::kRight, CPointDirections::kLeft};
  for (size_t i = 0; i < subs.size(); ++i) {
    DGConnectTo parentEnd;
    DGConnectTo subEnd;
    DGLayout::orgCalcConnection(subs[i], &parent, parentEnd, subEnd);
    EXPECT_EQ(subEnd.m_nPart, DGConnectTo::kPartInwardBase + subs[i]->GetCPointAtDir(expected[i], false)) << i;
    EXPECT_EQ(parentEnd.m_nPart,
              DGConnectTo::kPartInwardBase + parent.GetCPointAtDir(CPointDirections::kBottom, false));
    EXPECT_EQ(parentEnd.m_nShapeID, parent.GetID());
  }
}

TEST_F(OrgConnectionTest, SpacingStepsStopAtTheirLimits) {
  struct Case {
    int spacing;
    bool narrower;
    bool allowed;
  };
  for (const Case& c : {Case{16, true, true}, Case{8, true, true}, Case{4, true, false}, Case{32, false, true},
                        Case{36, false, false}}) {
    page->SetOrgDistances(c.spacing, c.spacing, 8);
    EXPECT_EQ(DGLayout::orgCanChangeDistance(page, c.narrower, 0), c.allowed) << c.spacing;
    EXPECT_EQ(DGLayout::orgCanChangeDistance(page, c.narrower, 1), c.allowed) << c.spacing;
  }
  EXPECT_FALSE(DGLayout::orgCanChangeDistance(nullptr, true, 0));
  page->SetOrgDistances(16, 16, 8);
  DGLayout::orgChangeDistance(page, true, 2);
  EXPECT_EQ(page->GetOrgVerDist(), 12);
  EXPECT_EQ(page->GetOrgHorDist(), 12);
  EXPECT_EQ(page->GetOrgHorAss(), 6);
  DGLayout::orgResetDistance(page);
  EXPECT_EQ(page->GetOrgHorDist(), 16);
}

TEST_F(OrgConnectionTest, TopShapesAreLooseMembersAndEveryAssistant) {
  DGItem& top = Shape(200, 100);
  DGItem& member = Shape(200, 150);
  DGItem& assistant = Shape(250, 150, ShapeKinds::kOrgChartAssistant);
  Join(top, member);
  Join(top, assistant);
  Box(0, 0);
  std::vector<DGItem*> tops;
  DGLayout::orgGetTopShapes(tops, page);
  EXPECT_EQ(tops, (std::vector<DGItem*>{&top, &assistant}));
}

// The parent is 40 x 20 at (200, 100): its centre X is 200, its bottom 110;
// new shapes are 40 x 20 with their pins at their centres.
TEST_F(OrgConnectionTest, ANewShapeIsProposedWhereTheParentsLayoutGoesOn) {
  struct Case {
    int code;
    int members;
    PointF position;
    int answer;  // -1 the end, -2 none, 0 the parent, n the n-th member
  };
  const Case cases[] = {
      {0, 0, {}, -2},
      {1, 0, {200, 136}, 0},
      // Right of the one member.
      {1, 1, {256, 136}, -1},
      // Rows of four: the third goes right of the second member.
      {2, 3, {0, 0}, -1},
      {4, 0, {200, 136}, 0},
      {6, 2, {168, 0}, 2},
  };
  for (const Case& c : cases) {
    DGItem& parent = Shape(200, 100);
    parent.GetMiscSheet().Layout = c.code;
    std::vector<DGItem*> members;
    for (int i = 0; i < c.members; ++i) {
      members.push_back(&Shape(200 + 56.0f * i, 136));
      Join(parent, *members.back());
    }
    DGItem& added = Shape(0, 0);
    PointF position;
    const int answer = DGLayout::orgBestAppendPos(&parent, &added, position);
    const int expected = c.answer > 0 ? Id(*members[c.answer - 1]) : c.answer == 0 ? Id(parent) : c.answer;
    EXPECT_EQ(answer, expected) << "code " << c.code;
    if (c.code == 2) {
      EXPECT_NEAR(position.X, members[1]->GetOutline().GetRight() + 16 + 20, 0.01f);
      EXPECT_NEAR(position.Y, 136, 0.01f);
    } else if (c.code == 6) {
      EXPECT_NEAR(position.X, 220 - 32 - 40 + 20, 0.01f);
      EXPECT_NEAR(position.Y, 136 + 10 + 16 + 10, 0.01f);
    } else if (c.answer != -2) {
      EXPECT_NEAR(position.X, c.position.X, 0.01f) << "code " << c.code;
      EXPECT_NEAR(position.Y, c.position.Y, 0.01f) << "code " << c.code;
    }
  }
}

TEST_F(OrgConnectionTest, ACodeTenBranchInAnUprightChartGetsNoProposal) {
  DGItem& top = Shape(200, 100);
  DGItem& parent = Shape(200, 136);
  Join(top, parent);
  parent.GetMiscSheet().Layout = 10;
  PointF position;
  EXPECT_EQ(DGLayout::orgBestAppendPos(&parent, &Shape(0, 0), position), -2);
}

// A row that reaches farther right of the parent than left grows on the
// left: the new shape goes first, before the members.
TEST_F(OrgConnectionTest, ALopsidedRowGrowsOnItsShortSide) {
  DGItem& parent = Shape(200, 100);
  parent.GetMiscSheet().Layout = 1;
  Join(parent, Shape(190, 136));
  Join(parent, Shape(300, 136));
  DGItem& added = Shape(0, 0);
  PointF position;
  EXPECT_EQ(DGLayout::orgBestAppendPos(&parent, &added, position), Id(parent));
  EXPECT_NEAR(position.X, 170 - 16 - 40 + 20, 0.01f);
}

// Newly connected members keep the order of the sub list.
TEST_F(OrgConnectionTest, NewMembersAreNotReordered) {
  DGItem& parent = Shape(200, 100);
  DGItem& member = Shape(200, 136);
  Join(parent, member);
  EXPECT_EQ(DGLayout::orgBestOrderForCntNew(&parent, &member), -1);
  EXPECT_EQ(DGLayout::orgBestOrderForCntNew(nullptr, nullptr), -1);
}

}  // namespace
