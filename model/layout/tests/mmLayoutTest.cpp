// The mind-map layout engine: where each layout code puts the sub-topics,
// which codes and local pins they are given, how branches push their
// neighbours, and how the hierarchy connectors are glued.
#include <gtest/gtest.h>

#include "model/layout/mmBranchLayout.h"
#include "model/layout/tests/MindMapPage.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

class mmLayoutTest : public MindMapPage {
 protected:
  void TearDown() override { mmManager::s_bUpdateAllDir = false; }

  // A topic 80 by 30 with its pin at (100, 100) and its local pin in the
  // middle (40, 15).
  TestItem& AddParent(int kind, int layout) { return AddTopic(kind, RectF(60, 85, 80, 30), layout); }
  // Sub-topics 60 wide and of the heights, joined to the topic, left of
  // it or right of it.
  std::vector<TestItem*> AddSubs(TestItem& topic, std::vector<float> heights, float x = 300) {
    std::vector<TestItem*> subs;
    float y = 0;
    for (float height : heights) {
      subs.push_back(&AddTopic(kSub, RectF(x, y, 60, height)));
      Join(topic, *subs.back());
      y += 200;
    }
    return subs;
  }
};

// A non-root topic laid out sideways to the right: the column's left edge
// is 100 - 40 + 80 + 20 = 160, it is 20 + 10 + 30 + 10 + 20 = 90 high and
// centred on the pin; each sub-topic's local pin X becomes 0.
TEST_F(mmLayoutTest, TreeRightStacksAColumnCentredOnThePin) {
  TestItem& topic = AddParent(kMain, mmLytTreeRight);
  const std::vector<TestItem*> subs = AddSubs(topic, {20, 30, 20});
  const std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
  ASSERT_EQ(targets.size(), 4u);
  EXPECT_EQ(targets.front().m_pShape, &topic);
  EXPECT_TRUE(TargetIs(targets, *subs[0], PointF(160, 55 + 10)));
  EXPECT_TRUE(TargetIs(targets, *subs[1], PointF(160, 85 + 15)));
  EXPECT_TRUE(TargetIs(targets, *subs[2], PointF(160, 125 + 10)));
  for (TestItem* sub : subs) {
    EXPECT_EQ(sub->GetMiscSheet().Layout, mmLytTreeRight);
    EXPECT_EQ(sub->GetDGLocalPin().X.ResultFloat(), 0);
    EXPECT_TRUE(sub->GetDGLocalPin().X.IsNoFormula());
    // The pin stays: the box and its stored outline move right by 30.
    EXPECT_FLOAT_EQ(sub->GetOutline().X, 330);
  }
}

// Code 1 (and 0, read as 1): one row below, half the major spacing apart
// and twice the minor spacing down; the root doubles both gaps. The first
// sub-topic never starts left of the page's edge.
TEST_F(mmLayoutTest, TreeDownRowsFollowThePageSpacings) {
  const struct {
    int kind, layout, major, minor;
    float left;  // of the topic, 100 wide
    PointF first, second;
  } cases[] = {
      // Non-root: H 10, V 20; the row is 40 + 10 + 60 wide.
      {kMain, 1, 20, 10, 200, {195 + 20, 40 + 20 + 10}, {245 + 30, 70}},
      {kMain, 0, 20, 10, 200, {215, 70}, {275, 70}},
      // The root: H 20, V 40.
      {kCentral, 1, 20, 10, 200, {190 + 20, 40 + 40 + 10}, {250 + 30, 90}},
      // H is the major spacing halved toward zero: 7 / 2 = 3.
      {kMain, 1, 7, 4, 200, {250 - 51.5f + 20, 40 + 8 + 10}, {250 - 51.5f + 43 + 30, 58}},
      // Centred, the row would start at -5.
      {kMain, 1, 20, 10, 0, {0 + 20, 70}, {50 + 30, 70}},
  };
  for (const auto& c : cases) {
    m_page.SetmmMajor(c.major);
    m_page.SetmmMinor(c.minor);
    TestItem& topic = AddTopic(c.kind, RectF(c.left, 0, 100, 40), c.layout);
    TestItem& first = AddTopic(kSub, RectF(0, 300, 40, 20));
    TestItem& second = AddTopic(kSub, RectF(300, 300, 60, 20));
    Join(topic, first);
    Join(topic, second);
    const std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
    EXPECT_TRUE(TargetIs(targets, first, c.first)) << c.kind << "/" << c.layout << "/" << c.major << "/" << c.left;
    EXPECT_TRUE(TargetIs(targets, second, c.second)) << c.kind << "/" << c.layout << "/" << c.major << "/" << c.left;
  }
}

// A branch wider than its sub-topic pushes it on past the gap, and the row
// is then centred again by half of what the branches added.
TEST_F(mmLayoutTest, ABranchPushesItsTopicOnAndTheRowIsCentredAgain) {
  TestItem& topic = AddTopic(kMain, RectF(0, 0, 100, 40), mmLytTreeDown);
  TestItem& a = AddTopic(kSub, RectF(0, 300, 40, 20));
  TestItem& b = AddTopic(kSub, RectF(100, 300, 40, 20));
  TestItem& b1 = AddTopic(kSub, RectF(0, 500, 40, 20));
  TestItem& b2 = AddTopic(kSub, RectF(100, 500, 40, 20));
  Join(topic, a);
  Join(topic, b);
  Join(b, b1);
  Join(b, b2);
  const std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
  // Before centring: a at x 5, b pushed from 55 by 25 to 80, its row from
  // 55; the row then is 25 too wide and moves back by 12.5.
  EXPECT_TRUE(TargetIs(targets, a, PointF(25 - 12.5f, 70)));
  EXPECT_TRUE(TargetIs(targets, b, PointF(100 - 12.5f, 70)));
  EXPECT_TRUE(TargetIs(targets, b1, PointF(75 - 12.5f, 110)));
  EXPECT_TRUE(TargetIs(targets, b2, PointF(125 - 12.5f, 110)));
  // Each branch's records follow its topic's.
  ASSERT_EQ(targets.size(), 5u);
  EXPECT_EQ(targets[2].m_pShape, &b);
  EXPECT_EQ(targets[3].m_pShape, &b1);
}

// Codes 5 and 12 split their sub-topics by count while the sides are split
// anew, otherwise by where each one's centre lies.
TEST_F(mmLayoutTest, TwoSidedLayoutsSplitByCountOrByPosition) {
  const struct {
    int layout;
    bool anew;
    std::vector<float> xs;  // the sub-topics' boxes, 60 wide
    std::vector<bool> right;
  } cases[] = {
      {mmLytBalanced, true, {-500, -500, -500}, {true, true, false}},
      {mmLytBalanced, true, {-500, -500}, {true, true}},
      {mmLytBalanced, false, {-500, 300, 70}, {false, true, false}},  // centre 100 = pin X: left
      {mmLytHangBoth, true, {-500}, {true}},
      {mmLytHangBoth, true, {300, 300}, {true, false}},
      {mmLytHangBoth, false, {70}, {false}},
  };
  for (const auto& c : cases) {
    mmManager::s_bUpdateAllDir = c.anew;
    TestItem& topic = AddParent(kMain, c.layout);
    std::vector<TestItem*> subs;
    for (float x : c.xs) {
      subs.push_back(&AddTopic(kSub, RectF(x, 400, 60, 20)));
      Join(topic, *subs.back());
    }
    const std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
    for (size_t k = 0; k < subs.size(); ++k) {
      const auto found =
          std::find_if(targets.begin(), targets.end(), [&](const sLytShapeTarPos& t) { return t.m_pShape == subs[k]; });
      ASSERT_NE(found, targets.end());
      EXPECT_EQ(found->m_fX > 100, c.right[k]) << c.layout << " anew " << c.anew << " sub " << k;
      EXPECT_EQ(subs[k]->GetMiscSheet().Layout,
                c.right[k] ? (c.layout == mmLytBalanced ? 10 : 9) : (c.layout == mmLytBalanced ? 11 : 8));
    }
  }
}

// The balanced root's right side reads top to bottom, its left side bottom
// to top; the hanging columns start below the topic.
TEST_F(mmLayoutTest, SidesRunInOppositeDirectionsAndHangingColumnsStartBelow) {
  TestItem& root = AddParent(kCentral, mmLytBalanced);
  const std::vector<TestItem*> left = AddSubs(root, {20, 20}, -500);
  std::vector<sLytShapeTarPos> targets = Engine::Targets(root);
  // The root doubles the gaps (H 40, V 20): the column is 60 high, its right
  // edge at 60 - 40 = 20; the last sub-topic stands on top.
  EXPECT_TRUE(TargetIs(targets, *left[1], PointF(20, 70 + 10)));
  EXPECT_TRUE(TargetIs(targets, *left[0], PointF(20, 110 + 10)));

  TestItem& hanging = AddParent(kMain, mmLytHangLeft);
  const std::vector<TestItem*> column = AddSubs(hanging, {20, 30});
  targets = Engine::Targets(hanging);
  // Right edges at the centre less H (100 - 20), from 115 + 10 down.
  EXPECT_TRUE(TargetIs(targets, *column[0], PointF(80, 125 + 10)));
  EXPECT_TRUE(TargetIs(targets, *column[1], PointF(80, 155 + 15)));
  EXPECT_EQ(column[0]->GetDGLocalPin().X.GetFormulaU8(), "Width");
}

// A forced pin drops even a guarded formula; a pin within half a unit of
// its place keeps its cell.
TEST_F(mmLayoutTest, LocalPinsAreForcedOnlyWhenOffByMoreThanHalfAUnit) {
  TestItem& topic = AddParent(kMain, mmLytTreeRight);
  TestItem& guarded = AddTopic(kSub, RectF(300, 0, 60, 20), mmLytTreeDown);
  TestItem& near = AddTopic(kSub, RectF(300, 200, 60, 20), mmLytTreeRight);
  Join(topic, guarded);
  Join(topic, near);
  guarded.GetDGLocalPin().X.SetFormulaForce("GUARD(30)");
  near.GetDGLocalPin().X.SetFormulaForce("0.4");
  near.GetDGLocalPin().X.SetFloatValue(0.4f);
  Engine::Targets(topic);
  EXPECT_EQ(guarded.GetMiscSheet().Layout, mmLytTreeRight);
  EXPECT_EQ(guarded.GetDGLocalPin().X.ResultFloat(), 0);
  EXPECT_TRUE(guarded.GetDGLocalPin().X.IsNoFormula());
  EXPECT_EQ(near.GetDGLocalPin().X.GetFormulaU8(), "0.4");
  EXPECT_FLOAT_EQ(near.GetDGLocalPin().X.ResultFloat(), 0.4f);
}

// Connectors take the layout's style and are glued to the points the
// layout wants: under code 1 from the topic's bottom to the sub-topic's
// top. One already glued there is restyled and left.
TEST_F(mmLayoutTest, ConnectorsAreRestyledAndGluedToTheWantedPoints) {
  TestItem& topic = AddTopic(kMain, RectF(0, 0, 100, 40), mmLytTreeDown);
  TestItem& moved = AddTopic(kSub, RectF(0, 300, 40, 20));
  TestItem& kept = AddTopic(kSub, RectF(100, 300, 40, 20));
  DGFlexibleLine& wrong = Join(topic, moved, kCentre, kBottom);
  DGFlexibleLine& right = Join(topic, kept, kBottom, kTop);
  std::vector<DGItem*> connectors;
  Engine::Targets(topic, &connectors);
  EXPECT_EQ(GluedPart(wrong, DGConnectTo::kPartEnd), PointOf(moved, kTop).m_nPart);
  EXPECT_EQ(GluedPart(wrong, DGConnectTo::kPartBegin), PointOf(topic, kBottom).m_nPart);
  EXPECT_EQ(GluedPart(right, DGConnectTo::kPartEnd), PointOf(kept, kTop).m_nPart);
  // Only the connector whose begin was glued anew is refreshed after the
  // move.
  EXPECT_EQ(connectors, std::vector<DGItem*>{&wrong});
  for (DGFlexibleLine* line : {&wrong, &right}) {
    EXPECT_EQ(line->GetFlexo(), eFlexoZ);  // style 0 under code 1
    EXPECT_TRUE(line->IsVertical());
  }
}

// Collapsed, hidden and flagged topics keep their places with everything
// below them; unknown codes leave their branches alone.
TEST_F(mmLayoutTest, HiddenBranchesAndUnknownCodesAreLeftWhereTheyAre) {
  TestItem& topic = AddParent(kMain, mmLytTreeRight);
  const std::vector<TestItem*> subs = AddSubs(topic, {20, 20, 20, 20});
  subs[0]->GetMiscSheet().TogglerID = static_cast<int>(topic.GetID());
  subs[1]->GetMiscSheet().HideShape.SetResultBool(true);
  subs[2]->Mark(0x10);
  TestItem& below = AddTopic(kSub, RectF(600, 0, 60, 20));
  Join(*subs[0], below);
  std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[1].m_pShape, subs[3]);
  EXPECT_TRUE(TargetIs(targets, *subs[3], PointF(160, 100)));

  for (int code : {2, 3, 4, 6, 7, 13, -1}) {
    topic.GetMiscSheet().Layout = code;
    EXPECT_EQ(Engine::Targets(topic).size(), 1u) << code;
  }
}

// Sub lists come from files: cycles, IDs of nothing and of the topic
// itself, and chains deeper than any real map are laid out without harm.
TEST_F(mmLayoutTest, HostileSubListsAreLaidOutOnce) {
  TestItem& topic = AddParent(kMain, mmLytTreeRight);
  TestItem& sub = AddTopic(kSub, RectF(300, 0, 60, 20), mmLytTreeRight);
  Join(topic, sub);
  Join(sub, topic);  // a cycle
  std::vector<int>& list = topic.GetMiscSheet().SubLevel;
  list.insert(list.begin(), {999999, -5, 0, static_cast<int>(topic.GetID()), static_cast<int>(sub.GetID())});
  std::vector<sLytShapeTarPos> targets = Engine::Targets(topic);
  EXPECT_EQ(targets.size(), 2u);

  // A chain far deeper than the engine descends.
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 60, 20), mmLytTreeRight);
  DGItem* last = &root;
  for (int k = 0; k < mmBranchLayout::kMaxDepth + 100; ++k) {
    TestItem& next = AddTopic(kSub, RectF(0, 0, 60, 20), mmLytTreeRight);
    Join(*last, next);
    last = &next;
  }
  targets = Engine::Targets(root);
  EXPECT_EQ(targets.size(), static_cast<size_t>(mmBranchLayout::kMaxDepth) + 1);
}

}  // namespace
