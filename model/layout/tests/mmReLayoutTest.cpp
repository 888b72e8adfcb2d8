// Laying out whole maps: which maps an item reaches, which topics move,
// the one undo step they make, and the page's theme change that lays its
// maps out again.
#include <gtest/gtest.h>

#include "model/layout/tests/MindMapPage.h"
#include "model/render/mmThemes.h"
#include "model/testing/EditedPage.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using namespace mm_test;
using Gdiplus::PointF;
using Gdiplus::RectF;

// A root that counts how often its outline is asked for: once per layout
// of its map, and once more per branch it heads.
class CountingRoot : public TestItem {
 public:
  RectF GetOutline() const override {
    ++asked;
    return TestItem::GetOutline();
  }
  mutable int asked = 0;
};

class mmReLayoutTest : public MindMapPage {
 protected:
  // A root laid out sideways to the right with three sub-topics.
  void BuildMap() {
    m_root = new CountingRoot;
    m_layer.AppendChild(m_root, true);
    m_root->InitData(RectF(60, 85, 80, 30), false, false);
    m_root->GetMiscSheet().SetShapeType(kCentral);
    m_root->GetMiscSheet().Layout = mmLytTreeRight;
    for (float y : {0.f, 200.f, 400.f}) {
      m_subs.push_back(&AddTopic(kSub, RectF(300, y, 60, 20)));
      Join(*m_root, *m_subs.back());
    }
  }

  PointF Pin(DGItem& item) { return item.GetDGParentPin().ResultPointF(); }
  void SetPin(DGItem& item, PointF pin) {
    item.GetDGParentPin().X.SetResultFloat(pin.X);
    item.GetDGParentPin().Y.SetResultFloat(pin.Y);
  }

  CountingRoot* m_root = nullptr;
  std::vector<TestItem*> m_subs;
};

TEST_F(mmReLayoutTest, TopicsMoveOntoTheirTargetsAsOneOperation) {
  BuildMap();
  const RectF area = mmManager::ReLayoutMindMap(m_subs[1], false);
  const std::vector<sLytShapeTarPos> targets = Engine::Targets(*m_root);
  for (const sLytShapeTarPos& target : targets) {
    EXPECT_FLOAT_EQ(Pin(*target.m_pShape).X, target.m_fX);
    EXPECT_FLOAT_EQ(Pin(*target.m_pShape).Y, target.m_fY);
    EXPECT_FALSE(target.m_pShape->IsSelFlag(0x2000000 | 0x40000000));
  }
  EXPECT_GT(area.Width, 0);
  EXPECT_GT(area.Height, 0);
  EXPECT_FALSE(mmManager::s_bUpdateAllDir);
  EXPECT_FALSE(mmManager::s_bForceUpCons);
  // The connectors follow their topics.
  EXPECT_EQ(GluedPart(*m_page.GetObjectByID(m_root->GetMiscSheet().SubLevel[0])->ObjToItem(), DGConnectTo::kPartEnd),
            PointOf(*m_subs[0], kLeft).m_nPart);
}

// A topic no more than one unit off its target stays where it is.
TEST_F(mmReLayoutTest, TopicsWithinOneUnitStay) {
  BuildMap();
  mmManager::ReLayoutMindMap(m_root, false);
  const PointF target = Pin(*m_subs[0]);
  const struct {
    PointF offset;
    bool moves;
  } cases[] = {{{1, 0}, false}, {{0, -1}, false}, {{1.5f, 0}, true}, {{0, 1.01f}, true}};
  for (const auto& c : cases) {
    const PointF off(target.X + c.offset.X, target.Y + c.offset.Y);
    SetPin(*m_subs[0], off);
    mmManager::ReLayoutMindMap(m_root, false);
    const PointF expected = c.moves ? target : off;
    EXPECT_FLOAT_EQ(Pin(*m_subs[0]).X, expected.X) << c.offset.X << ", " << c.offset.Y;
    EXPECT_FLOAT_EQ(Pin(*m_subs[0]).Y, expected.Y) << c.offset.X << ", " << c.offset.Y;
  }
}

TEST_F(mmReLayoutTest, AGuardedPinKeepsItsValue) {
  BuildMap();
  mmManager::ReLayoutMindMap(m_root, false);
  const PointF target = Pin(*m_subs[2]);
  SetPin(*m_subs[2], PointF(900, 900));
  m_subs[2]->GetDGParentPin().X.SetFormulaForce("GUARD(900)");
  mmManager::ReLayoutMindMap(m_root, false);
  EXPECT_FLOAT_EQ(Pin(*m_subs[2]).X, 900);
  EXPECT_FLOAT_EQ(Pin(*m_subs[2]).Y, target.Y);
}

// However many of a map's topics are selected, the map is laid out once.
TEST_F(mmReLayoutTest, ASelectionLaysEachMapOutOnce) {
  BuildMap();
  mmManager::ReLayoutMindMap(m_root, false);
  m_root->asked = 0;
  mmManager::ReLayoutMindMap(m_root, false);
  const int once = m_root->asked;

  DGMulSel selection(&m_page, true);
  selection.AddSubObjs({m_subs[0], m_root, m_subs[2]});
  m_root->asked = 0;
  mmManager::ReLayoutMindMap(&selection, false);
  EXPECT_EQ(m_root->asked, once);
  EXPECT_FALSE(m_root->IsSelFlag(0x40000000));
}

// However many of a map's topics a format change reaches, the map is laid
// out once.
TEST_F(mmReLayoutTest, AFormatChangeLaysEachMapOutOnce) {
  BuildMap();
  mmManager::ReLayoutMindMap(m_root, false);
  m_root->asked = 0;
  mmManager::ReLayoutMindMap(m_root, false);
  const int once = m_root->asked;
  m_root->asked = 0;
  mmManager::mmFormatReLayout({m_subs[0], m_root, m_subs[1], m_subs[2], m_subs[0]});
  EXPECT_EQ(m_root->asked, once);
  EXPECT_FALSE(m_root->IsSelFlag(0x40000000));
}

// A page lays out every map of its active layer; an item without a page,
// and none, lay out nothing.
TEST_F(mmReLayoutTest, APageLaysOutEachOfItsMaps) {
  BuildMap();
  TestItem& other = AddTopic(kCentral, RectF(1000, 0, 80, 30), mmLytTreeDown);
  TestItem& below = AddTopic(kSub, RectF(0, 0, 40, 20));
  Join(other, below);
  EXPECT_GT(mmManager::ReLayoutMindMap(&m_page, false).Width, 0);
  // The second map: below the root, 2 x 10 x 2 = 40 under its bottom.
  EXPECT_FLOAT_EQ(Pin(below).X, 1040);
  EXPECT_FLOAT_EQ(Pin(below).Y, 30 + 40 + 10);
  EXPECT_FLOAT_EQ(Pin(*m_subs[0]).X, 60 + 80 + 40);

  TestItem loose;
  for (DGItem* item : {static_cast<DGItem*>(nullptr), static_cast<DGItem*>(&loose)}) {
    const RectF area = mmManager::ReLayoutMindMap(item, true);
    EXPECT_EQ(area.Width, 0);
    EXPECT_EQ(area.Height, 0);
  }
}

// A map whose sub lists loop back on themselves is laid out from any of
// its topics without hanging.
TEST_F(mmReLayoutTest, ACycleOfSuperShapesEndsTheWalkUp) {
  BuildMap();
  Join(*m_subs[0], *m_root);  // the root now names a super-shape below it
  mmManager::ReLayoutMindMap(m_subs[1], false);
  mmManager::ReLayoutMindMap(&m_page, false);
  SUCCEED();
}

// After a document theme change the maps of every layer are laid out
// again, recording nothing, and recording is back on afterwards.
TEST_F(mmReLayoutTest, AThemeChangeLaysOutTheMapsOfEveryLayer) {
  BuildMap();
  auto* other = new DGLayer;
  m_page.AppendChild(other, true);
  auto* root = new TestItem;
  auto* sub = new TestItem;
  other->AppendChild(root, true);
  other->AppendChild(sub, true);
  root->InitData(RectF(1000, 0, 80, 30), false, false);
  root->GetMiscSheet().SetShapeType(kCentral);
  root->GetMiscSheet().SubLevel = {static_cast<int>(sub->GetID())};
  sub->InitData(RectF(0, 0, 40, 20), false, false);
  sub->GetMiscSheet().SetShapeType(kSub);
  sub->GetMiscSheet().SuperLevel = static_cast<int>(root->GetID());

  mmManager::mmThemeReLayout(&m_page);
  EXPECT_FLOAT_EQ(Pin(*sub).X, 1040);
  EXPECT_FLOAT_EQ(Pin(*sub).Y, 30 + 40 + 10);
  EXPECT_FLOAT_EQ(Pin(*m_subs[0]).X, 60 + 80 + 40);
  EXPECT_FALSE(DGOpeAssist::s_bIgnUndo);
  mmManager::mmThemeReLayout(nullptr);
}

class ThemedDocument : public ModifiedDocument {
 public:
  ThemedDocument() { theme.LayoutSchemes() = {3}; }
  mmTheme* GetMMTheme(int id) override { return id == kThemeID ? &theme : nullptr; }
  static constexpr int kThemeID = 4;
  mmThemes library;
  mmTheme& theme = *library.AddMMTheme();
};

TEST(mmThemeReLayout, ANewThemeLaysOutThePagesMaps) {
  ThemedDocument document;
  DGPage& page = *new DGPage(&document);
  page.AddRef();
  page.SetMaster();
  auto* layer = new DGLayer;
  page.AppendChild(layer, true);
  page.SetActiveLayer(layer);
  auto* root = new TestItem;
  auto* sub = new TestItem;
  auto* connector = new DGFlexibleLine;
  for (DGItem* item : {static_cast<DGItem*>(root), static_cast<DGItem*>(sub), static_cast<DGItem*>(connector)})
    layer->AppendChild(item, true);
  root->InitData(RectF(0, 0, 100, 40), false, false);
  root->GetMiscSheet().SetShapeType(kCentral);
  root->GetMiscSheet().Layout = mmLytTreeRight;
  sub->InitData(RectF(500, 500, 60, 20), false, false);
  sub->GetMiscSheet().SetShapeType(kSub);
  sub->GetMiscSheet().SuperLevel = static_cast<int>(root->GetID());
  root->GetMiscSheet().SubLevel = {static_cast<int>(connector->GetID()), static_cast<int>(sub->GetID())};
  connector->InitFlexoData(PointF(50, 20), PointF(530, 510), eFlexoStraight, false);

  page.SetMMTheme(ThemedDocument::kThemeID);
  // Right of the root by twice the major spacing, centred on its pin.
  EXPECT_FLOAT_EQ(sub->GetDGParentPin().X.ResultFloat(), 100 + 40);
  EXPECT_FLOAT_EQ(sub->GetDGParentPin().Y.ResultFloat(), 20);
  // The theme's connector style 3, as the sideways layout draws it.
  EXPECT_EQ(connector->GetFlexo(), eFlexoSCurve);
  page.Release();
}

// The command that lays a map out brackets it: the moves, the layout codes
// and the local pins the engine changed come back as one step.
class mmReLayoutUndoTest : public edited_page::EditedPage {};

TEST_F(mmReLayoutUndoTest, ALayoutIsOneUndoStep) {
  DGRect& root = Box(60, 85, 80, 30);
  DGRect& sub = Box(300, 0, 60, 20);
  root.GetMiscSheet().SetShapeType(kCentral);
  root.GetMiscSheet().Layout = mmLytTreeRight;
  root.GetMiscSheet().SubLevel = {static_cast<int>(sub.GetID())};
  sub.GetMiscSheet().SetShapeType(kSub);
  sub.GetMiscSheet().Layout = mmLytTreeDown;
  sub.GetMiscSheet().SuperLevel = static_cast<int>(root.GetID());
  const PointF before = sub.GetDGParentPin().ResultPointF();
  const std::string pinFormula = sub.GetDGLocalPin().X.GetFormulaU8();

  DGOpeAssist::PreUndoAction(page, L"Layout");
  EXPECT_GT(mmManager::ReLayoutMindMap(&root, false).Width, 0);
  DGOpeAssist::AddUndoAction();
  EXPECT_FLOAT_EQ(sub.GetDGParentPin().X.ResultFloat(), 140 + 40);
  EXPECT_EQ(sub.GetMiscSheet().Layout, mmLytTreeRight);

  Manager().Undo(1);
  DGItem& restored = *Item(sub.GetID());
  EXPECT_FLOAT_EQ(restored.GetDGParentPin().X.ResultFloat(), before.X);
  EXPECT_FLOAT_EQ(restored.GetDGParentPin().Y.ResultFloat(), before.Y);
  EXPECT_EQ(restored.GetMiscSheet().Layout, mmLytTreeDown);
  EXPECT_EQ(restored.GetDGLocalPin().X.GetFormulaU8(), pinFormula);
  EXPECT_FALSE(Manager().CanUndo());
}

}  // namespace
