// Topics and branches changed in place, each edit one undo step that
// brings back exactly what the page saved: outline numbers, conversion to
// another topic kind, detaching, the layout code and connector style of a
// branch and the page's spacing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/layout/DGLayout.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

using namespace mm_test;
using Gdiplus::RectF;

class mmTopicEditTest : public saved_state::SavedStateTest {
 protected:
  mmTopicEditTest() { view.tools.NotifyDocChanged(&document); }

  // A topic with the cells the topic shapes carry: its level, its bullet
  // switch (off) and the bullet text that the shape's formula gives.
  DGItem& Topic(int kind, float x, float y, int layout = 0) {
    DGItem& topic = Box(x, y, 60, 20);
    topic.GetMiscSheet().SetShapeType(kind);
    topic.GetMiscSheet().Layout = layout;
    UserCellMadeIfMissing(topic, "mmTopic").SetResultInt(kind == kCentral ? 2 : kind == kMain ? 1 : 0);
    UserCellMadeIfMissing(topic, "mmBullet").SetResultBool(false);
    BindFormula(UserCellMadeIfMissing(topic, "mmBText"), "BULLETSTR()");
    return topic;
  }

  // A balanced map: the root, three main topics, two sub-topics below the
  // first main topic, laid out.
  void BuildMap() {
    DGItem& root = Topic(kCentral, 300, 300, mmLytBalanced);
    m_root = root.GetID();
    for (float y : {100.f, 300.f, 500.f}) {
      DGItem& main = Topic(kMain, 500, y);
      JoinTopics(*page->GetActiveLayer(), root, main);
      m_mains.push_back(main.GetID());
    }
    for (float y : {50.f, 150.f}) {
      DGItem& sub = Topic(kSub, 700, y);
      JoinTopics(*page->GetActiveLayer(), *Item(m_mains[0]), sub);
      m_subs.push_back(sub.GetID());
    }
    mmManager::ReLayoutMindMap(&root, false);
  }

  // The edit as the program's commands make it: one pending step.
  std::function<void()> Step(std::function<void()> edit) {
    return [this, edit] {
      DGOpeAssist::PreUndoAction(page, L"Mind map");
      edit();
      DGOpeAssist::AddUndoAction();
    };
  }
  // After a round trip the page stands before the edit; this brings the
  // edit back.
  void Redone() { Manager().Redo(1); }

  FVariant& Cell(unsigned long id, const char* name) { return Item(id)->GetUserSheet().GetByName(name, true)->Value; }
  std::string Bullet(unsigned long id) { return Cell(id, "mmBText").ResultStringU8(); }
  float CentreX(unsigned long id) {
    const RectF box = Item(id)->GetOutline();
    return box.X + box.Width / 2;
  }
  float CentreY(unsigned long id) {
    const RectF box = Item(id)->GetOutline();
    return box.Y + box.Height / 2;
  }
  // The connector that joins the item to its super-topic; null when none.
  DGItem* ConnectorAbove(unsigned long id) {
    DGItem* item = Item(id);
    DGItem* super = item ? item->GetSuperShape() : nullptr;
    return super ? item->GetConnectorBtwSuper(super) : nullptr;
  }

  unsigned long m_root = 0;
  std::vector<unsigned long> m_mains;
  std::vector<unsigned long> m_subs;
};

TEST_F(mmTopicEditTest, NumberingModesSwitchTheBranchesNumbers) {
  BuildMap();
  const struct {
    const char* name;
    int mode;
    std::vector<std::string> mains;
    std::vector<std::string> subs;
  } steps[] = {
      {"number every topic", -1, {"1.", "2.", "3."}, {"1.1.", "1.2."}},
      {"number the first level", 1, {"1.", "2.", "3."}, {"", ""}},
      {"number no topic", 0, {"", "", ""}, {"", ""}},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(RoundTrip(step.name, Step([&] { mmManager::mmUpdateBullet(Item(m_root), step.mode); })));
    Redone();
    for (size_t i = 0; i < m_mains.size(); ++i) {
      EXPECT_EQ(Bullet(m_mains[i]), step.mains[i]) << step.name;
      EXPECT_EQ(Cell(m_mains[i], "mmBullet").ResultBool(), !step.mains[i].empty()) << step.name;
    }
    for (size_t i = 0; i < m_subs.size(); ++i) EXPECT_EQ(Bullet(m_subs[i]), step.subs[i]) << step.name;
  }
  // Unknown modes and no topic change nothing.
  for (int mode : {2, -3, 1000}) {
    const RectF area = mmManager::mmUpdateBullet(Item(m_root), mode);
    EXPECT_EQ(area.Width, 0);
    EXPECT_EQ(area.Height, 0);
  }
  EXPECT_EQ(mmManager::mmUpdateBullet(nullptr, -1).Width, 0);
}

// Topics without a number text keep their switch in the step, so the undo
// switches them back.
TEST_F(mmTopicEditTest, ASwitchedTopicWithoutANumberTextComesBackWithTheUndo) {
  BuildMap();
  for (const unsigned long id : {m_mains[0], m_subs[0]}) {
    DGVariantSheet& cells = Item(id)->GetUserSheet();
    cells.DeleteVariantByID(cells.GetByName("mmBText", true)->ID);
  }
  ASSERT_TRUE(RoundTrip("number every topic", Step([&] { mmManager::mmUpdateBullet(Item(m_root), -1); })));
  Redone();
  for (const unsigned long id : {m_mains[0], m_subs[0], m_mains[1]}) EXPECT_TRUE(Cell(id, "mmBullet").ResultBool());
}

// A refresh gives the numbers of topics whose places changed.
TEST_F(mmTopicEditTest, ARefreshRenumbersMovedTopics) {
  BuildMap();
  mmManager::mmUpdateBullet(Item(m_root), -1);
  std::vector<int>& subs = Item(m_root)->GetMiscSheet().SubLevel;
  std::rotate(subs.begin(), subs.begin() + 2, subs.end());  // the first main topic (and its connector) last
  EXPECT_GT(mmManager::mmUpdateBullet(Item(m_root), -2).Width, 0);
  EXPECT_EQ(Bullet(m_mains[0]), "3.");
  EXPECT_EQ(Bullet(m_subs[1]), "3.2.");
  EXPECT_EQ(Bullet(m_mains[1]), "1.");
}

TEST_F(mmTopicEditTest, AConvertedTopicTakesTheKindsCells) {
  BuildMap();
  ASSERT_TRUE(RoundTrip("make a sub-topic",
                        Step([&] { mmManager::ConvertTopic(&document, Item(m_mains[2]), kSub, nullptr, -1, false); })));
  Redone();
  EXPECT_EQ(ShapeKinds::Of(*Item(m_mains[2])), kSub);
  EXPECT_EQ(Cell(m_mains[2], "mmTopic").ResultInt(), 0);

  // A central topic carries no number.
  Cell(m_mains[1], "mmBullet").SetResultBool(true);
  ASSERT_TRUE(RoundTrip("make a central topic", Step([&] {
                          mmManager::ConvertTopic(&document, Item(m_mains[1]), kCentral, Item(m_root), -1, false);
                        })));
  Redone();
  EXPECT_EQ(ShapeKinds::Of(*Item(m_mains[1])), kCentral);
  EXPECT_EQ(Cell(m_mains[1], "mmTopic").ResultInt(), 2);
  EXPECT_FALSE(Cell(m_mains[1], "mmBullet").ResultBool());

  // The kind it has, or a topic without the level cell, changes nothing.
  const int depth = Manager().GetUndoDepth();
  Step([&] { mmManager::ConvertTopic(&document, Item(m_subs[0]), kSub, nullptr, -1, false); })();
  DGItem& plain = Box(0, 0);
  plain.GetMiscSheet().SetShapeType(kMain);
  mmManager::ConvertTopic(&document, &plain, kSub, nullptr, -1, false);
  EXPECT_EQ(ShapeKinds::Of(plain), kMain);
  EXPECT_EQ(Cell(m_subs[0], "mmTopic").ResultInt(), 0);
  EXPECT_LE(Manager().GetUndoDepth(), depth + 1);
}

// A detached sub-topic becomes the main topic of a map of its own: the
// connector goes, its layout code is the balanced one.
TEST_F(mmTopicEditTest, ADetachedSubTopicHeadsAMapOfItsOwn) {
  BuildMap();
  const unsigned long connector = ConnectorAbove(m_subs[1])->GetID();
  Item(m_subs[1])->GetMiscSheet().Layout = 0;  // as the topic commands leave a new topic
  ASSERT_TRUE(RoundTrip("detach a sub-topic", Step([&] { mmManager::Disconnect(Item(m_subs[1])); })));
  Redone();
  DGItem& detached = *Item(m_subs[1]);
  EXPECT_EQ(Item(connector), nullptr);
  EXPECT_EQ(detached.GetMiscSheet().SuperLevel, 0);
  EXPECT_EQ(detached.GetMiscSheet().Layout, mmLytBalanced);
  EXPECT_EQ(ShapeKinds::Of(detached), kMain);
  EXPECT_EQ(Cell(m_subs[1], "mmTopic").ResultInt(), 1);
  const std::vector<int>& left = Item(m_mains[0])->GetMiscSheet().SubLevel;
  EXPECT_EQ(std::count(left.begin(), left.end(), static_cast<int>(m_subs[1])), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), static_cast<int>(m_subs[0])), 1);
}

// A topic detached with its super-topic stays below it; the super-topic
// leaves its own super-topic.
TEST_F(mmTopicEditTest, ATopicDetachedWithItsSuperTopicStaysBelowIt) {
  BuildMap();
  const unsigned long above = ConnectorAbove(m_mains[0])->GetID();
  const unsigned long below = ConnectorAbove(m_subs[0])->GetID();
  ASSERT_TRUE(RoundTrip("detach a branch", Step([&] {
                          DGMulSel selection(page, true);
                          selection.AddSubObjs({Item(m_mains[0]), Item(m_subs[0])});
                          mmManager::Disconnect(&selection);
                        })));
  Redone();
  EXPECT_EQ(Item(above), nullptr);
  EXPECT_NE(Item(below), nullptr);
  EXPECT_EQ(Item(m_mains[0])->GetMiscSheet().SuperLevel, 0);
  EXPECT_EQ(Item(m_subs[0])->GetMiscSheet().SuperLevel, static_cast<int>(m_mains[0]));
  EXPECT_EQ(ShapeKinds::Of(*Item(m_subs[0])), kSub);
  EXPECT_FALSE(Item(m_subs[0])->IsSelFlag(DGItem::kSelCollected));
  // A top topic, no item and an item off any page detach nothing.
  EXPECT_EQ(mmManager::Disconnect(Item(m_root)).Width, 0);
  EXPECT_EQ(mmManager::Disconnect(nullptr).Width, 0);
}

// A topic the view is drilled into shows the rest of its map again as it
// leaves it, inside the same step.
TEST_F(mmTopicEditTest, ADrilledTopicEndsItsDrillAsItIsDetached) {
  BuildMap();
  DGLayout::Drill(Item(m_subs[0]));
  ASSERT_EQ(Item(m_root)->GetMiscSheet().DrillerID, static_cast<int>(m_subs[0]));
  ASSERT_TRUE(RoundTrip("detach a drilled topic", Step([&] { mmManager::Disconnect(Item(m_subs[0])); })));
  Redone();
  EXPECT_FALSE(Item(m_subs[0])->IsDriller());
  for (const unsigned long id : {m_root, m_mains[0], m_mains[1], m_subs[1]})
    EXPECT_TRUE(Item(id)->GetMiscSheet().IsNosHidden()) << id;
  EXPECT_EQ(Item(m_subs[0])->GetMiscSheet().SuperLevel, 0);
}

// The central topic is the first of its kind on the active layer, whatever
// hangs below it.
TEST_F(mmTopicEditTest, TheCentralTopicIsTheFirstOfItsKindOnTheLayer) {
  EXPECT_EQ(mmManager::mmGetCenterTopic(nullptr), nullptr);
  EXPECT_EQ(mmManager::mmGetCenterTopic(page), nullptr);
  BuildMap();
  Topic(kCentral, 900, 300);
  EXPECT_EQ(mmManager::mmGetCenterTopic(page), Item(m_root));
  Item(m_root)->GetMiscSheet().SetShapeType(kMain);
  EXPECT_NE(mmManager::mmGetCenterTopic(page), Item(m_root));
  EXPECT_EQ(ShapeKinds::Of(*mmManager::mmGetCenterTopic(page)), kCentral);
}

// The root's layout code sends every main topic its way.
TEST_F(mmTopicEditTest, TheRootsLayoutCodeSetsTheDirection) {
  BuildMap();
  const struct {
    const char* name;
    int layout;
    bool (*placed)(float mainX, float mainY, float rootX, float rootY);
  } cases[] = {
      {"to the left", mmLytTreeLeft, [](float x, float, float rx, float) { return x < rx; }},
      {"downwards", mmLytTreeDown, [](float, float y, float, float ry) { return y > ry; }},
      {"to the right", mmLytTreeRight, [](float x, float, float rx, float) { return x > rx; }},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(RoundTrip(c.name, Step([&] { Item(m_root)->SetLayoutMode(c.layout, 15); })));
    Redone();
    EXPECT_EQ(Item(m_root)->GetMiscSheet().Layout, c.layout);
    for (unsigned long main : m_mains)
      EXPECT_TRUE(c.placed(CentreX(main), CentreY(main), CentreX(m_root), CentreY(m_root))) << c.name;
  }
  // The code it has is no step at all.
  const int depth = Manager().GetUndoDepth();
  DGOpeAssist::PreUndoAction(page, L"Mind map");
  EXPECT_EQ(Item(m_root)->SetLayoutMode(mmLytTreeRight, 15).Width, 0);
  EXPECT_TRUE(DGOpeAssist::s_pUndoAction->GetChangeRecords().empty());
  DGOpeAssist::ClearUndoAction();
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
}

// A selection's layout code reaches its topics that may take it, and
// their maps are laid out.
TEST_F(mmTopicEditTest, ASelectionSetsTheCodeOfTopicsThatMayTakeIt) {
  BuildMap();
  Item(m_root)->GetMiscSheet().Layout = mmLytTreeDown;
  mmManager::ReLayoutMindMap(Item(m_root), false);
  ASSERT_TRUE(RoundTrip("hang the branch", Step([&] {
                          DGMulSel selection(page, true);
                          selection.AddSubObjs({Item(m_mains[0]), Item(m_subs[0])});
                          selection.SetLayoutMode(mmLytHangRight, 15);
                        })));
  Redone();
  EXPECT_EQ(Item(m_mains[0])->GetMiscSheet().Layout, mmLytHangRight);
  EXPECT_EQ(Item(m_subs[0])->GetMiscSheet().Layout, mmLytHangRight);  // allowed below the new code
  for (unsigned long sub : m_subs) {
    EXPECT_GT(CentreX(sub), CentreX(m_mains[0]));
    EXPECT_GT(CentreY(sub), CentreY(m_mains[0]));
  }
  DGMulSel selection(page, true);
  selection.AddSubObjs({Item(m_mains[1])});
  EXPECT_EQ(selection.SetLayoutMode(mmLytHangRight, 7).Width, 0);
  EXPECT_EQ(selection.SetLayoutMode(mmLytTreeLeft, 15).Width, 0);  // refused below a downward root
  EXPECT_NE(Item(m_mains[1])->GetMiscSheet().Layout, mmLytTreeLeft);
}

// The connectors below a topic follow its connector style as the layout
// reads it.
TEST_F(mmTopicEditTest, ConnectorsFollowTheBranchsStyle) {
  BuildMap();
  const struct {
    eFlexoStyle style;
    eFlexoStyle connectors;  // below a balanced root
  } cases[] = {{eFlexoCurve, eFlexoCurve},
               {eFlexoElbow, eFlexoZ},
               {eFlexoRoundElbow, eFlexoRoundZ},
               {eFlexoStraight, eFlexoStraight}};
  for (const auto& c : cases) {
    ASSERT_TRUE(RoundTrip("restyle the connectors", Step([&] {
                            DGMulSel selection(page, true);
                            selection.AddSubObjs({Item(m_root), Item(m_subs[0])});
                            selection.SetFlexoStyle(c.style);
                          })));
    Redone();
    EXPECT_EQ(Item(m_root)->GetMiscSheet().FlexoStyle, c.style);
    for (unsigned long main : m_mains)
      EXPECT_EQ(ConnectorAbove(main)->ObjToFlexibleLine()->GetFlexo(), c.connectors) << c.style;
  }
  EXPECT_EQ(Item(m_root)->SetFlexoStyle(eFlexoStraight).Width, 0);  // the style it has
}

TEST_F(mmTopicEditTest, ASpacingStepIsOneUndoStep) {
  BuildMap();
  const float gap = CentreX(m_mains[0]) - CentreX(m_root);
  ASSERT_TRUE(RoundTrip("widen the map", Step([&] { mmManager::mmChangeDistance(page, false, true); })));
  Redone();
  EXPECT_EQ(page->GetmmMajor(), 28);
  EXPECT_GT(CentreX(m_mains[0]) - CentreX(m_root), gap);
}

// A format change's re-layout moves the topics without adding to the
// pending step: the step of the format change repeats it.
TEST_F(mmTopicEditTest, AFormatReLayoutAddsNothingToThePendingStep) {
  BuildMap();
  Item(m_root)->GetMiscSheet().Layout = mmLytTreeLeft;
  DGOpeAssist::PreUndoAction(page, L"Format");
  EXPECT_GT(mmManager::mmFormatReLayout(Item(m_subs[0])).Width, 0);
  EXPECT_TRUE(DGOpeAssist::s_pUndoAction->GetChangeRecords().empty());
  EXPECT_TRUE(DGOpeAssist::s_pUndoAction->GetStructureRecords().empty());
  EXPECT_FALSE(DGOpeAssist::s_bIgnUndo);
  DGOpeAssist::ClearUndoAction();
  for (unsigned long main : m_mains) EXPECT_LT(CentreX(main), CentreX(m_root));
}

// Hierarchies of a damaged file: super IDs naming the topic itself, a
// missing shape or a topic below it, sub lists looping back, absurd layout
// codes and styles. Every operation ends with the topics where the page
// holds them.
TEST_F(mmTopicEditTest, DamagedHierarchiesGiveCleanResults) {
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"a super ID naming itself",
       [this] { Item(m_subs[0])->GetMiscSheet().SuperLevel = static_cast<int>(m_subs[0]); }},
      {"a missing super-shape", [this] { Item(m_subs[0])->GetMiscSheet().SuperLevel = 99999; }},
      {"a cycle of super-shapes",
       [this] {
         Item(m_root)->GetMiscSheet().SuperLevel = static_cast<int>(m_subs[0]);
         Item(m_subs[0])->GetMiscSheet().SubLevel.push_back(static_cast<int>(m_root));
       }},
      {"a sub list naming itself and missing IDs",
       [this] {
         std::vector<int>& subs = Item(m_mains[0])->GetMiscSheet().SubLevel;
         subs.insert(subs.begin(), {static_cast<int>(m_mains[0]), -4, 88888});
       }},
      {"absurd layout codes and styles",
       [this] {
         Item(m_root)->GetMiscSheet().Layout = 9999;
         Item(m_mains[0])->GetMiscSheet().Layout = -12;
         Item(m_mains[0])->GetMiscSheet().FlexoStyle = 77;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_mains.clear();
    m_subs.clear();
    BuildMap();
    c.damage();
    Step([&] {
      mmManager::mmUpdateBullet(Item(m_root), -1);
      mmManager::mmUpdateBullet(Item(m_mains[0]), 1);
      Item(m_mains[0])->SetLayoutMode(mmLytHangRight, 15);
      Item(m_root)->SetFlexoStyle(eFlexoCurve);
      mmManager::mmChangeDistance(page, false, false);
      mmManager::Disconnect(Item(m_subs[0]));
      mmManager::Disconnect(Item(m_mains[0]));
      mmManager::mmFormatReLayout(Item(m_subs[1]));
    })();
    Manager().Undo(1);
    Manager().Redo(1);
    for (DGItem* item : Items()) EXPECT_FALSE(item->IsSelFlag(DGItem::kSelCollected));
  }
}

}  // namespace
