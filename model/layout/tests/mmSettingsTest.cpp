// The settings around the mind-map layout: the codes a topic may take
// below its super-topic, the page's spacings at their bounds and with
// damaged values, and the codes and styles a branch refuses.
#include <climits>
#include <utility>

#include <gtest/gtest.h>

#include "model/document/settings/Config.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using namespace mm_test;
using Gdiplus::RectF;

bool IsEmptyRect(const RectF& rect) { return rect.X == 0 && rect.Y == 0 && rect.Width == 0 && rect.Height == 0; }

class mmSettingsTest : public MindMapPage {
 protected:
  // A root at x 100 to 200 with a sub-topic whose centre lies at the
  // given x.
  TestItem& SubTopicAt(int superLayout, float centreX) {
    TestItem& root = AddTopic(kCentral, RectF(100, 100, 100, 40), superLayout);
    TestItem& sub = AddTopic(kSub, RectF(centreX - 30, 300, 60, 20));
    Join(root, sub);
    return sub;
  }
};

TEST_F(mmSettingsTest, ATopicTakesTheCodesItsSuperTopicLeavesOnItsSide) {
  constexpr float kLeft = 50, kUnder = 150, kRight = 400;
  const struct {
    int superLayout;
    float centreX;
    int layout;
    bool allowed;
  } cases[] = {
      {1, kLeft, 5, true},     {1, kRight, 9, true},     {1, kUnder, 10, false}, {5, kLeft, 8, true},
      {5, kLeft, 11, true},    {5, kLeft, 9, false},     {5, kRight, 10, true},  {5, kRight, 8, false},
      {8, kRight, 11, true},   {8, kLeft, 9, false},     {9, kLeft, 10, true},   {9, kRight, 1, false},
      {10, kLeft, 10, true},   {10, kRight, 11, false},  {11, kRight, 11, true}, {11, kLeft, 10, false},
      {12, kLeft, 11, true},   {12, kLeft, 10, false},   {12, kRight, 10, true}, {12, kRight, 11, false},
      {12, kUnder, 10, true},  {12, kUnder, 11, false},  {0, kRight, 10, false}, {999, kLeft, 11, false},
      {-3, kRight, 10, false}, {12, kRight, 999, false},
  };
  for (const auto& c : cases) {
    TestItem& sub = SubTopicAt(c.superLayout, c.centreX);
    EXPECT_EQ(mmManager::mmCanChangeLayout(&sub, c.layout), c.allowed)
        << "below " << c.superLayout << " at " << c.centreX << ": " << c.layout;
  }
}

// A top topic takes any code but its own; nothing takes a null topic.
TEST_F(mmSettingsTest, ATopTopicTakesAnyCodeButItsOwn) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytBalanced);
  EXPECT_TRUE(mmManager::mmCanChangeLayout(&root, 1));
  EXPECT_TRUE(mmManager::mmCanChangeLayout(&root, 77));
  EXPECT_FALSE(mmManager::mmCanChangeLayout(&root, mmLytBalanced));
  EXPECT_FALSE(mmManager::mmCanChangeLayout(nullptr, 1));
}

// Each spacing steps by its own step, never below 0, and stops at the
// first value beyond its bound; damaged values change nothing.
TEST_F(mmSettingsTest, SpacingsStepWithinTheirBounds) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  Join(root, AddTopic(kSub, RectF(500, 500, 40, 20)));
  Join(root, AddTopic(kSub, RectF(500, 600, 40, 20)));
  const struct {
    bool major;
    bool narrower;
    int value;
    int expected;  // the value after the step; unchanged when refused
    bool canStep;
  } cases[] = {
      {true, false, 20, 28, true},
      {true, true, 20, 12, true},
      {true, false, 48, 56, true},
      {true, false, 56, 56, true},
      {true, true, 8, 0, true},
      {true, true, 7, 7, false},
      {false, true, 4, 0, true},
      {false, true, 0, 0, false},
      {false, true, 3, 3, false},
      {false, false, 24, 28, true},
      {false, false, 28, 28, true},
      {true, true, -100, -100, false},
      {true, false, INT_MAX, INT_MAX, true},
      {false, true, INT_MIN, INT_MIN, false},
  };
  for (const auto& c : cases) {
    if (c.major)
      m_page.SetmmMajor(c.value);
    else
      m_page.SetmmMinor(c.value);
    EXPECT_EQ(mmManager::mmCanChangeDistance(&m_page, c.narrower, c.major), c.canStep) << c.value;
    const RectF area = mmManager::mmChangeDistance(&m_page, c.narrower, c.major);
    EXPECT_EQ(c.major ? m_page.GetmmMajor() : m_page.GetmmMinor(), c.expected) << c.value;
    EXPECT_EQ(IsEmptyRect(area), c.expected == c.value) << c.value;
  }
  EXPECT_TRUE(IsEmptyRect(mmManager::mmChangeDistance(nullptr, false, true)));
  EXPECT_FALSE(mmManager::mmCanChangeDistance(nullptr, false, true));
}

// The wider major spacing puts the sub-topic further right of its root.
TEST_F(mmSettingsTest, TheMajorSpacingIsTheGapAcross) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  TestItem& sub = AddTopic(kSub, RectF(500, 500, 40, 20));
  Join(root, sub);
  mmManager::ReLayoutMindMap(&root, false);
  const float before = sub.GetOutline().X;
  mmManager::mmChangeDistance(&m_page, false, true);
  EXPECT_GT(sub.GetOutline().X, before);
}

// Spacings from a damaged file or settings lay the map out as the nearer
// end of what the layout takes, and the page keeps the values it holds.
TEST_F(mmSettingsTest, SpacingsOutOfRangeLayOutAsTheNearerEnd) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  TestItem& sub = AddTopic(kSub, RectF(500, 500, 40, 20));
  TestItem& next = AddTopic(kSub, RectF(500, 600, 40, 20));
  Join(root, sub);
  Join(root, next);
  const auto placesWith = [&](int spacing) {
    m_page.SetmmMajor(spacing);
    m_page.SetmmMinor(spacing);
    mmManager::ReLayoutMindMap(&root, false);
    return std::pair{sub.GetOutline(), next.GetOutline()};
  };
  const auto widest = placesWith(mmManager::kMaxSpacing);
  const auto closest = placesWith(0);
  EXPECT_EQ(placesWith(INT_MAX), widest);
  EXPECT_EQ(m_page.GetmmMajor(), INT_MAX);
  EXPECT_EQ(placesWith(INT_MIN), closest);
  EXPECT_EQ(placesWith(-8), closest);
  EXPECT_NE(widest, closest);
}

TEST_F(mmSettingsTest, AResetGivesTheSettingsSpacings) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  Join(root, AddTopic(kSub, RectF(500, 500, 40, 20)));
  const Config& config = GetGlobalConfig();
  m_page.SetmmMajor(config.mmMajor);
  m_page.SetmmMinor(config.mmMinor);
  EXPECT_TRUE(IsEmptyRect(mmManager::mmResetDistance(&m_page)));
  m_page.SetmmMajor(-40);
  m_page.SetmmMinor(INT_MAX);
  EXPECT_FALSE(IsEmptyRect(mmManager::mmResetDistance(&m_page)));
  EXPECT_EQ(m_page.GetmmMajor(), config.mmMajor);
  EXPECT_EQ(m_page.GetmmMinor(), config.mmMinor);
  EXPECT_TRUE(IsEmptyRect(mmManager::mmResetDistance(nullptr)));
}

// A format re-layout reaches the map of any of its topics, a selection's
// maps and nothing else; it never leaves the suppression of undo on.
TEST_F(mmSettingsTest, AFormatReLayoutLaysOutTheTopicsMaps) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  TestItem& sub = AddTopic(kSub, RectF(500, 500, 40, 20));
  Join(root, sub);
  TestItem& plain = AddTopic(3, RectF(900, 900, 10, 10));
  EXPECT_FALSE(IsEmptyRect(mmManager::mmFormatReLayout(&sub)));
  EXPECT_FALSE(DGOpeAssist::s_bIgnUndo);
  EXPECT_LT(sub.GetOutline().X, 500);
  EXPECT_TRUE(IsEmptyRect(mmManager::mmFormatReLayout(&plain)));
  EXPECT_TRUE(IsEmptyRect(mmManager::mmFormatReLayout(static_cast<DGItem*>(nullptr))));
  EXPECT_TRUE(IsEmptyRect(mmManager::mmFormatReLayout(std::vector<DGItem*>{})));
}

// Codes a topic may not take, unknown diagram kinds and items of other
// kinds change nothing.
TEST_F(mmSettingsTest, RefusedCodesAndStylesChangeNothing) {
  TestItem& root = AddTopic(kCentral, RectF(0, 0, 80, 30), mmLytTreeRight);
  TestItem& sub = AddTopic(kSub, RectF(200, 0, 40, 20), mmLytTreeRight);
  Join(root, sub);
  TestItem& plain = AddTopic(20, RectF(900, 900, 10, 10));
  const struct {
    DGItem* item;
    int layout;
    int diagram;
  } cases[] = {{&sub, mmLytTreeRight, 15},
               {&sub, mmLytTreeLeft, 15},
               {&sub, 999, 15},
               {&sub, -5, 15},
               {&root, 1, 3},
               {&plain, 1, 15}};
  for (const auto& c : cases) {
    const int before = c.item->GetMiscSheet().Layout;
    EXPECT_TRUE(IsEmptyRect(c.item->SetLayoutMode(c.layout, c.diagram))) << c.layout << " in " << c.diagram;
    EXPECT_EQ(c.item->GetMiscSheet().Layout, before);
  }
  EXPECT_TRUE(IsEmptyRect(plain.SetFlexoStyle(eFlexoCurve)));
  EXPECT_EQ(plain.GetMiscSheet().FlexoStyle, 0);
}

}  // namespace
