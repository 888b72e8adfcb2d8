// The docking hit test of a dragged topic: for a pointer over a fixed map,
// the topic that would take the topic, the sibling after which it would
// enter and where the insertion marker goes, for every layout code; and
// damaged maps that must give clean answers.
#include <algorithm>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/layout/tests/MindMapPage.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

// The root's box; the page's spacings stay at 20 across and 10 along, which
// a central topic doubles: H = 40, V = 20, bands 11 and 60 (tree-down: H =
// 20, V = 40).
const RectF kRootBox(400, 300, 100, 40);
const RectF kMarkerSize(0, 0, 50, 20);

// Where the fixed map's three sub-topics A, B and C (listed in that order)
// stand around the root.
enum class Arrangement {
  kNone,         // the root alone
  kBalanced,     // A and B right (y 200, 400), C left (y 300)
  kRightColumn,  // A, B, C downward right of the root (y 200, 300, 400)
  kLeftColumn,   // the same left of the root
  kRow,          // A, B, C left to right below the root (x 250, 400, 550)
};

// Names for the map's topics in the table: 'R' the root, 'A' to 'C' its
// sub-topics, '-' nothing; a sibling may also be -1 (the end) or 0 (the
// front).
struct DockCase {
  int layout;
  Arrangement arrangement;
  PointF pointer;
  char dragged;  // the topic being dragged, as the view names it; '-' none
  char parent;
  int siblingEnd;  // -1 or 0 when sibling is '-'
  char sibling;
  PointF marker;
  int dockLayout;
  const char* what;
};

class mmDockHitTestTest : public MindMapPage {
 protected:
  ~mmDockHitTestTest() override { mmManager::s_nOpeID = 0; }

  void BuildMap(int layout, Arrangement arrangement) {
    m_root = &AddTopic(kCentral, kRootBox, layout);
    std::vector<RectF> boxes;
    switch (arrangement) {
      case Arrangement::kNone:
        break;
      case Arrangement::kBalanced:
        boxes = {RectF(600, 200, 80, 20), RectF(600, 400, 80, 20), RectF(200, 300, 80, 20)};
        break;
      case Arrangement::kRightColumn:
        boxes = {RectF(600, 200, 80, 20), RectF(600, 300, 80, 20), RectF(600, 400, 80, 20)};
        break;
      case Arrangement::kLeftColumn:
        boxes = {RectF(200, 200, 80, 20), RectF(200, 300, 80, 20), RectF(200, 400, 80, 20)};
        break;
      case Arrangement::kRow:
        boxes = {RectF(250, 450, 80, 20), RectF(400, 450, 80, 20), RectF(550, 450, 80, 20)};
        break;
    }
    for (const RectF& box : boxes) {
      m_subs.push_back(&AddTopic(kMain, box));
      Join(*m_root, *m_subs.back());
    }
  }

  void ClearLayer() {
    while (DGObject* child = m_layer.GetFirstChild()) m_layer.RemoveChild(child);
    m_subs.clear();
  }

  int IdOf(char name) const {
    if (name == 'R') return static_cast<int>(m_root->GetID());
    if (name >= 'A' && name <= 'C') return static_cast<int>(m_subs.at(static_cast<size_t>(name - 'A'))->GetID());
    return 0;
  }
  DGItem* ItemOf(char name) const {
    if (name == 'R') return m_root;
    if (name >= 'A' && name <= 'C') return m_subs.at(static_cast<size_t>(name - 'A'));
    return nullptr;
  }

  TestItem* m_root = nullptr;
  std::vector<TestItem*> m_subs;
};

TEST_F(mmDockHitTestTest, PointersDockWhereTheLayoutPutsTheTopic) {
  using A = Arrangement;
  const DockCase cases[] = {
      // Balanced: the right column runs downward, the left one upward.
      {12, A::kBalanced, {620, 240}, '-', 'R', 0, 'A', {540, 300}, 12, "below A"},
      {12, A::kBalanced, {620, 210}, '-', 'R', 0, 'A', {540, 300}, 12, "on A's split line: after A"},
      {12, A::kBalanced, {620, 205}, '-', 'R', 0, '-', {540, 170}, 12, "above the first: one V beyond"},
      {12, A::kBalanced, {620, 425}, '-', 'R', 0, 'B', {540, 430}, 12, "below the last: one V beyond"},
      {12, A::kBalanced, {300, 305}, '-', 'R', 0, 'C', {310, 270}, 12, "above C on the left: after C"},
      {12, A::kBalanced, {300, 310}, '-', 'R', 0, 'C', {310, 270}, 12, "on C's split line: after C"},
      {12, A::kBalanced, {300, 330}, '-', 'R', 0, 'B', {310, 330}, 12, "below C on the left: before C"},
      {12, A::kBalanced, {620, 240}, 'A', 'R', 0, '-', {540, 300}, 12, "the dragged topic is no sibling"},
      {12, A::kBalanced, {700, 210}, '-', 'A', -1, '-', {700, 200}, 10, "over A: its own branch first"},
      {12, A::kBalanced, {700, 227}, '-', 'R', 0, 'A', {540, 300}, 12, "beyond A's reach: the root's band"},
      {12, A::kBalanced, {1000, 1000}, '-', '-', 0, '-', {0, 0}, 0, "far away"},
      {12, A::kNone, {440, 320}, '-', 'R', -1, '-', {310, 310}, 12, "left of the centre: marker H left"},
      {12, A::kNone, {460, 320}, '-', 'R', -1, '-', {540, 310}, 12, "right of the centre: marker H right"},
      // Tree to the right and to the left: one column running downward.
      {10, A::kRightColumn, {620, 265}, '-', 'R', 0, 'A', {540, 250}, 10, "above B: before B"},
      {10, A::kRightColumn, {620, 310}, '-', 'R', 0, 'B', {540, 350}, 10, "on B's split line: after B"},
      {10, A::kRightColumn, {620, 310}, 'B', 'R', 0, 'A', {540, 350}, 10, "B dragged: after A"},
      {10, A::kRightColumn, {620, 475}, '-', 'R', 0, 'C', {540, 430}, 10, "below the last"},
      {10, A::kRightColumn, {300, 300}, '-', '-', 0, '-', {0, 0}, 0, "left of the root's range"},
      {11, A::kLeftColumn, {300, 265}, '-', 'R', 0, 'A', {310, 250}, 11, "above B: before B"},
      {11, A::kLeftColumn, {100, 265}, '-', '-', 0, '-', {0, 0}, 0, "left of the column's range"},
      {11, A::kLeftColumn, {220, 205}, '-', 'A', -1, '-', {130, 200}, 11, "over A: A's leaf zone"},
      // Hanging: both columns run downward.
      {5, A::kBalanced, {300, 330}, '-', 'R', 0, 'C', {310, 330}, 5, "below C on the left: after C"},
      {5, A::kBalanced, {620, 240}, '-', 'R', 0, 'A', {540, 300}, 5, "below A on the right"},
      {5, A::kRightColumn, {380, 330}, '-', 'R', -1, '-', {310, 360}, 5, "empty left side: below the root"},
      {8, A::kLeftColumn, {300, 265}, '-', 'R', 0, 'A', {360, 250}, 8, "marker H left of the centre"},
      {9, A::kRightColumn, {620, 310}, '-', 'R', 0, 'B', {490, 350}, 9, "marker H right of the centre"},
      {9, A::kNone, {520, 330}, '-', 'R', -1, '-', {540, 310}, 9, "leaf root"},
      // Tree down: the row runs left to right, x and y change roles.
      {1, A::kRow, {330, 460}, '-', 'R', 0, 'A', {340, 380}, 1, "right of A"},
      {1, A::kRow, {260, 400}, '-', 'R', 0, '-', {180, 380}, 1, "left of the first: H beyond"},
      {1, A::kRow, {440, 400}, '-', 'R', 0, 'B', {490, 380}, 1, "on B's split line: after B"},
      {1, A::kRow, {620, 400}, '-', 'R', 0, 'C', {650, 380}, 1, "right of the last: H beyond"},
      {1, A::kRow, {260, 465}, '-', 'A', -1, '-', {265, 490}, 1, "inside A: A's leaf zone"},
      {1, A::kRow, {450, 200}, '-', '-', 0, '-', {0, 0}, 0, "above the root's range"},
  };
  for (const DockCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << ": " << c.what);
    ClearLayer();
    BuildMap(c.layout, c.arrangement);
    mmManager::s_nOpeID = IdOf(c.dragged);
    RectF marker = kMarkerSize;
    int sibling = 99;
    int layout = 0;
    DGItem* parent = mmManager::mmCalcSubShapes(&m_page, m_root, c.pointer, marker, sibling, layout, mmLytBalanced);
    EXPECT_EQ(parent, ItemOf(c.parent));
    if (!parent) continue;
    EXPECT_EQ(sibling, c.sibling == '-' ? c.siblingEnd : IdOf(c.sibling));
    EXPECT_FLOAT_EQ(marker.X, c.marker.X);
    EXPECT_FLOAT_EQ(marker.Y, c.marker.Y);
    EXPECT_FLOAT_EQ(marker.Width, kMarkerSize.Width);
    EXPECT_EQ(layout, c.dockLayout);
  }
}

TEST_F(mmDockHitTestTest, DraggedAndHiddenMapsAreNoCandidates) {
  BuildMap(mmLytBalanced, Arrangement::kNone);
  TestItem& hidden = AddTopic(kCentral, kRootBox);
  hidden.GetMiscSheet().TogglerID = 1;
  TestItem& other = AddTopic(kCentral, kRootBox, mmLytTreeRight);
  m_root->Mark(DGItem::kSelPassedOver);
  mmManager::s_nOpeID = 1234;
  RectF marker = kMarkerSize;
  int sibling = 0;
  int layout = 0;
  EXPECT_EQ(mmManager::mmCalcDisplayPos(&m_page, PointF(460, 320), marker, sibling, layout), &other);
  EXPECT_EQ(layout, mmLytTreeRight);
  EXPECT_EQ(mmManager::s_nOpeID, 0) << "no view drags anything";
  EXPECT_EQ(mmManager::mmCalcDisplayPos(nullptr, PointF(460, 320), marker, sibling, layout), nullptr);
}

// Drilled into a topic, the view shows its branch alone: the topic is a
// candidate of its own, laid out as a balanced map.
TEST_F(mmDockHitTestTest, ATopicDrilledIntoIsACandidate) {
  BuildMap(mmLytBalanced, Arrangement::kBalanced);
  TestItem& drilled = *m_subs[0];
  TestItem& first = AddTopic(kSub, RectF(750, 150, 60, 20));
  TestItem& second = AddTopic(kSub, RectF(750, 250, 60, 20));
  Join(drilled, first);
  Join(drilled, second);
  drilled.GetMiscSheet().AddMiscFlag(0x100);
  m_root->GetMiscSheet().DrillerID = static_cast<int>(drilled.GetID());
  RectF marker = kMarkerSize;
  int sibling = 0;
  int layout = 0;
  EXPECT_EQ(mmManager::mmCalcDisplayPos(&m_page, PointF(720, 215), marker, sibling, layout), &drilled);
  EXPECT_EQ(sibling, static_cast<int>(first.GetID())) << "above the second: after the first";
  EXPECT_FLOAT_EQ(marker.X, 700);
  EXPECT_FLOAT_EQ(marker.Y, 200);
  EXPECT_EQ(layout, mmLytBalanced);
}

// Every pointer over a damaged map gives either nothing or a topic of the
// map with a sibling from its sub list.
TEST_F(mmDockHitTestTest, DamagedMapsGiveCleanAnswers) {
  struct Damage {
    const char* what;
    void (*apply)(TestItem& root, std::vector<TestItem*>& subs);
  };
  const Damage damages[] = {
      {"missing IDs", [](TestItem& root, std::vector<TestItem*>&) { root.GetMiscSheet().SubLevel.push_back(99999); }},
      {"a cycle through the root",
       [](TestItem& root, std::vector<TestItem*>& subs) {
         subs[0]->GetMiscSheet().SubLevel.push_back(static_cast<int>(root.GetID()));
         subs[0]->GetMiscSheet().SubLevel.push_back(static_cast<int>(subs[0]->GetID()));
       }},
      {"a cycle between siblings",
       [](TestItem&, std::vector<TestItem*>& subs) {
         subs[0]->GetMiscSheet().SubLevel.push_back(static_cast<int>(subs[1]->GetID()));
         subs[1]->GetMiscSheet().SubLevel.push_back(static_cast<int>(subs[0]->GetID()));
       }},
      {"absurd layout codes",
       [](TestItem& root, std::vector<TestItem*>& subs) {
         root.GetMiscSheet().Layout = -7;
         subs[1]->GetMiscSheet().Layout = 1 << 30;
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    ClearLayer();
    BuildMap(mmLytBalanced, Arrangement::kBalanced);
    damage.apply(*m_root, m_subs);
    for (float x = 0; x <= 900; x += 15)
      for (float y = 0; y <= 600; y += 15) {
        RectF marker = kMarkerSize;
        int sibling = -5;
        int layout = 0;
        DGItem* parent = mmManager::mmCalcDisplayPos(&m_page, PointF(x, y), marker, sibling, layout);
        if (!parent) continue;
        ASSERT_TRUE(parent == m_root || std::count(m_subs.begin(), m_subs.end(), parent) == 1);
        const std::vector<int>& listed = parent->GetMiscSheet().SubLevel;
        ASSERT_TRUE(sibling == -1 || sibling == 0 || std::count(listed.begin(), listed.end(), sibling) == 1)
            << "sibling " << sibling << " at " << x << ", " << y;
      }
  }
}

TEST_F(mmDockHitTestTest, AChainDeeperThanAnyMapEndsTheWalk) {
  BuildMap(mmLytTreeRight, Arrangement::kNone);
  // Each topic overlaps the next, so the pointer descends at every level.
  TestItem* super = m_root;
  for (int level = 0; level < 700; ++level) {
    TestItem& sub = AddTopic(kSub, RectF(410 + static_cast<float>(level) * 0.01f, 300, 100, 40), mmLytTreeRight);
    Join(*super, sub);
    super = &sub;
  }
  RectF marker = kMarkerSize;
  int sibling = 0;
  int layout = 0;
  const DGItem* parent = mmManager::mmCalcDisplayPos(&m_page, PointF(520, 320), marker, sibling, layout);
  EXPECT_TRUE(parent == nullptr || ShapeKinds::IsMindMapTopic(*parent));
}

}  // namespace
