// A mind-map topic dropped by the pointer tool on another topic of a
// numbered page goes under it and every topic of the maps shows its new
// number, as one step that undo and redo take back and forth whole.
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

}  // namespace
