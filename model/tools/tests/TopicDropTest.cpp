// A mind-map topic dropped by the pointer tool on a numbered page: on
// another topic it goes under it and every topic of the maps shows its
// new number; on the empty page it leaves its branch and floats where it
// was dropped. Each drop is one step that undo and redo take back and
// forth whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/core/ShapeKinds.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/tests/SelectToolTestSupport.h"

namespace {

using select_tool::PointF;

constexpr int kAllNumbers = -1;

class TopicDropTest : public select_tool::SelectToolTest {
 protected:
  // A topic with the cells the topic shapes carry: its level, its number
  // switch and the number text the shape's formula gives.
  DGItem& Topic(int kind, float x, float y) {
    DGItem& topic = Shape(x, y, 60, 30);
    topic.GetMiscSheet().SetShapeType(kind);
    UserCellMadeIfMissing(topic, "mmTopic")
        .SetResultInt(kind == mm_test::kCentral ? 2
                      : kind == mm_test::kMain  ? 1
                                                : 0);
    UserCellMadeIfMissing(topic, "mmBullet").SetResultBool(false);
    BindFormula(UserCellMadeIfMissing(topic, "mmBText"), "BULLETSTR()");
    return topic;
  }

  // A map laid out to the right of its central topic: main topics A, B
  // and C, and one sub-topic under A; the page numbers every topic.
  void BuildNumberedMap() {
    DGLayer& layer = *page->GetActiveLayer();
    DGItem& central = Topic(mm_test::kCentral, 200, 300);
    central.GetMiscSheet().Layout = mmLytTreeRight;
    m_central = central.GetID();
    for (float y : {150.f, 300.f, 450.f}) {
      DGItem& main = Topic(mm_test::kMain, 400, y);
      mm_test::JoinTopics(layer, central, main);
      m_mains.push_back(main.GetID());
    }
    DGItem& sub = Topic(mm_test::kSub, 600, 150);
    mm_test::JoinTopics(layer, *Item(m_mains[0]), sub);
    m_sub = sub.GetID();
    mmManager::mmUpdateBullet(&central, kAllNumbers);
    page->SetNumbLevel(kAllNumbers);
    mmManager::ReLayoutMindMap(&central, false);
    for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) layer.PlaceShapeIntoBSP(item);
  }

  std::string Number(unsigned long id) {
    return Item(id)->GetUserSheet().GetByName("mmBText", true)->Value.ResultStringU8();
  }
  static PointF CentreOf(const DGItem& item) {
    const Gdiplus::RectF r = item.GetOutline();
    return {r.X + r.Width / 2, r.Y + r.Height / 2};
  }
  bool ListsUnder(unsigned long parent, unsigned long child) {
    const std::vector<int>& subs = Item(parent)->GetMiscSheet().SubLevel;
    return std::find(subs.begin(), subs.end(), static_cast<int>(child)) != subs.end();
  }
  // The connector that joins the topic to a super-topic; null when none.
  DGItem* ConnectorAbove(unsigned long id) {
    DGItem& topic = *Item(id);
    DGItem* super = DGItem::LookUpShape(*page, topic.GetMiscSheet().SuperLevel);
    return super ? topic.GetConnectorBtwSuper(super) : nullptr;
  }

  unsigned long m_central = 0;
  std::vector<unsigned long> m_mains;
  unsigned long m_sub = 0;
};

TEST_F(TopicDropTest, TheMapsAreNumberedAfreshAfterATopicIsDroppedOnAnother) {
  BuildNumberedMap();
  ASSERT_EQ(Number(m_mains[1]), "2.");
  ASSERT_EQ(Number(m_mains[2]), "3.");
  ASSERT_EQ(Number(m_sub), "1.1.");
  // B dropped beside A's sub-topic, in A's zone.
  const Gdiplus::RectF a = Item(m_mains[0])->GetOutline();
  const PointF beside(a.GetRight() + 30, a.Y + a.Height / 2);
  ASSERT_TRUE(RoundTrip("topic drop", [&] { Drag(CentreOf(*Item(m_mains[1])), beside); }));
  Manager().Redo(1);
  ASSERT_TRUE(ListsUnder(m_mains[0], m_mains[1])) << "B went under A";
  EXPECT_EQ(ShapeKinds::Of(*Item(m_mains[1])), mm_test::kSub);
  EXPECT_EQ(Number(m_mains[2]), "2.") << "C follows A";
  EXPECT_EQ(Number(m_sub), "1.1.");
  EXPECT_EQ(Number(m_mains[1]), "1.2.") << "B after A's first sub-topic";
}

// Dropped on the empty page, a main topic and a sub-topic alike leave
// their branch without a connector, float as main topics where they
// were dropped, and the map they left is numbered and laid out again.
struct FloatCase {
  const char* name;
  bool sub;
};

class TopicFloatTest : public TopicDropTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(TopicFloatTest, ATopicDroppedOnTheEmptyPageFloatsWhereItWasDropped) {
  BuildNumberedMap();
  const unsigned long dropped = GetParam().sub ? m_sub : m_mains[1];
  const unsigned long formerSuper = static_cast<unsigned long>(Item(dropped)->GetMiscSheet().SuperLevel);
  // Far below the map, where no topic would take it.
  const PointF from = CentreOf(*Item(dropped));
  const PointF to(from.X + 40, Item(m_mains[2])->GetOutline().GetBottom() + 250);
  ASSERT_TRUE(RoundTrip(GetParam().name, [&] { Drag(from, to); }));
  Manager().Redo(1);
  DGItem& floating = *Item(dropped);
  EXPECT_EQ(floating.GetMiscSheet().SuperLevel, 0);
  EXPECT_FALSE(ListsUnder(formerSuper, dropped));
  EXPECT_EQ(ConnectorAbove(dropped), nullptr);
  EXPECT_EQ(ShapeKinds::Of(floating), mm_test::kMain);
  EXPECT_NEAR(CentreOf(floating).X, to.X, 1);
  EXPECT_NEAR(CentreOf(floating).Y, to.Y, 1);
  if (!GetParam().sub) {
    EXPECT_EQ(Number(m_mains[2]), "2.") << "C takes B's number";
  }
}

INSTANTIATE_TEST_SUITE_P(Topics, TopicFloatTest,
                         ::testing::Values(FloatCase{"main topic B", false}, FloatCase{"A's sub-topic", true}),
                         [](const ::testing::TestParamInfo<FloatCase>& param) {
                           return std::string(param.param.sub ? "SubTopic" : "MainTopic");
                         });

}  // namespace
