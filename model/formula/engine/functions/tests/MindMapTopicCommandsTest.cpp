/*
 * Checks the SHAPECMD commands that lay out and colour a mind map topic: a group holding a text
 * block and small items such as icons. The layout commands compute sizes and positions from the
 * children's sizes and from user rows on the topic, so each test builds the children and rows
 * first and then asks. The mmTopic commands change state instead: they trade a colour or shadow
 * value between the drawing and a user row, so the order of calls and of shape type changes
 * matters.
 */
#include <string>

#include "model/formula/engine/functions/tests/FunctionTestPage.h"
#include "model/testing/GeometryPredicates.h"

namespace {

// Misc flag that puts a small item in the row above the text; without it the item stands beside
// the text.
constexpr unsigned kRowA = 0x800;

// A topic group with a text block; small items are added to it.
class MindMapTopicCommandsTest : public FunctionTest {
 protected:
  MindMapTopicCommandsTest() : topic(&page.AddSized(120, 40, nullptr, eObjGroup)) {}

  // Shape type 12 is what makes a child count as a small item; a child without it is left out of
  // the layout sums.
  TestItem& Small(float width, float height, bool rowA = false) {
    TestItem& small = page.AddSized(width, height, topic);
    small.GetMiscSheet().SetShapeType(12);
    if (rowA) small.GetMiscSheet().AddMiscFlag(kRowA);
    return small;
  }
  Gdiplus::PointF Point(const std::string& command, DGItem* item) {
    const Evaluation result = Run("SHAPECMD(\"" + command + "\")", item);
    EXPECT_EQ(result.code, 1) << command;
    EXPECT_EQ(result.value.kind, ExpVariant::Point) << command;
    return {static_cast<float>(result.value.x), static_cast<float>(result.value.y)};
  }

  TestItem* topic;
};

TEST_F(MindMapTopicCommandsTest, SizesOfASubTopicWithInlineIcons) {
  AddTextBlock(*topic, 60, 20);
  AddUserNumber(*topic, "mmTopic", 1);
  Small(16, 12);
  Small(16, 12);
  page.AddSized(50, 50, topic);  // a child that is not a small item
  EXPECT_TRUE(PointNear(Point("ISS", topic), {118, 38}));
  // Two items of 16 make 32, and 8 more gives 40; the height is 12 plus 6. The 50 by 50 child adds
  // nothing to either.
  CheckNumbers({{"SHAPECMD(\"ISW\")", 1, 40}, {"SHAPECMD(\"ISH\")", 1, 18}, {"SHAPECMD(\"ISHx\")", 1, 18}}, topic);
  CheckNumbers({{"SHAPECMD(\"ISW\")", 1, 0}, {"SHAPECMD(\"ISH\")", 1, 0}}, shape);  // not a group
  EXPECT_TRUE(PointNear(Point("ISS", shape), {0, 0}));
}

TEST_F(MindMapTopicCommandsTest, SmallItemsLineUpBesideTheText) {
  AddTextBlock(*topic, 60, 20);
  Small(16, 12);
  TestItem& second = Small(16, 12);
  Small(16, 12);
  // Each item takes 16 plus a gap of 4, so the second one's middle lies at 20 + 8 = 28. ISP adds a
  // margin of 4 for 32, and the text begins behind all three at 4 + 60 = 64.
  CheckNumbers({{"SHAPECMD(\"ISX\")", 1, 28}}, &second);
  EXPECT_TRUE(PointNear(Point("ISP", &second), {32, 20}));
  EXPECT_TRUE(PointNear(Point("ITP", topic), {64, 20}));
  AddUserNumber(*topic, "Line", 1);  // a level-0 line topic sits on its lower edge
  // Only y changes: the text point moves to 39, one short of the height 40, and the item, 12 high,
  // has its middle 6 above that, at 33.
  EXPECT_TRUE(PointNear(Point("ISP", &second), {32, 33}));
  EXPECT_TRUE(PointNear(Point("ITP", topic), {64, 39}));
}

TEST_F(MindMapTopicCommandsTest, RowAAboveTheText) {
  topic->GetDGHeight().SetResultFloatForce(50);
  AddTextBlock(*topic, 60, 20);
  AddUserNumber(*topic, "mmPP", 1);
  TestItem& above = Small(20, 10, true);
  TestItem& beside = Small(16, 12);
  // Only the item beside the text shifts it: 4 + 16 + 4 = 24. The full width is 24 + 60 + 4 = 88,
  // and the item above is centred on it at 44.
  EXPECT_TRUE(PointNear(Point("ITP", topic), {24, 28}));
  EXPECT_TRUE(PointNear(Point("ISP", &above), {44, 9}));
  EXPECT_TRUE(PointNear(Point("ISP", &beside), {12, 28}));
  EXPECT_TRUE(PointNear(Point("ISS", topic), {88, 42}));
}

// ISX and ISP place an item on its parent, mmTopic1 reads the first child:
// without them the command fails instead of reaching for nothing.
TEST_F(MindMapTopicCommandsTest, CommandsWithoutParentOrChildFail) {
  TestItem loose(eObjShape);
  loose.SetMaster();
  CheckNumbers({{"SHAPECMD(\"ISX\")", 23, 0}, {"SHAPECMD(\"ISP\")", 23, 0}}, &loose);
  // A topic without children gives 19 for mmTopic1, while unknown endings give 7. ISQ, though no
  // layout command, succeeds with 0.
  CheckNumbers({{"SHAPECMD(\"mmTopic1\")", 19, 0},
                {"SHAPECMD(\"mmTopic9\")", 7, 0},
                {"SHAPECMD(\"IQ\")", 7, 0},
                {"SHAPECMD(\"ISQ\")", 1, 0}},
               topic);
}

TEST_F(MindMapTopicCommandsTest, MainTopicHidesTheFirstChildsShadow) {
  TestItem& child = Small(16, 12);
  child.GetEffectFormat().Color.SetAlpha(80);
  DGVariant& alpha = AddUserNumber(*topic, "mmAlpha", 0);
  topic->GetMiscSheet().SetShapeType(17);
  // The child's alpha of 80 is exchanged with the row's 0, so the row remembers what to restore
  // once the type is no longer 17.
  CheckNumbers({{"SHAPECMD(\"mmTopic1\")", 1, 0}}, topic);
  EXPECT_EQ(child.GetEffectFormat().Color.GetAlpha(), 0);
  EXPECT_EQ(alpha.Value.ResultInt(), 80);
  topic->GetMiscSheet().SetShapeType(0);
  CheckNumbers({{"SHAPECMD(\"mmTopic1\")", 1, 0}}, topic);
  EXPECT_EQ(child.GetEffectFormat().Color.GetAlpha(), 80);
  // Row 0 is mmAlpha, the topic's only user row. With no remembered value the shadow becomes fully
  // opaque.
  topic->GetUserSheet().DeleteVariant(0);
  CheckNumbers({{"SHAPECMD(\"mmTopic1\")", 1, 0}}, topic);
  EXPECT_EQ(child.GetEffectFormat().Color.GetAlpha(), 255);
}

TEST_F(MindMapTopicCommandsTest, MainTopicSwapsItsLineColour) {
  Paint& line = topic->GetLineFormat().m_paint;
  line.SetColorAt(0, DGColor(Gdiplus::Color(255, 1, 2, 3)));
  AddUserText(*topic, "mmLineClr", "#FF112233");
  topic->GetMiscSheet().SetShapeType(17);
  // Line and row trade colours: the line takes the row's #FF112233, and the row gets the old
  // colour as text, alpha first.
  CheckNumbers({{"SHAPECMD(\"mmTopic2\")", 1, 0}}, topic);
  EXPECT_EQ(line.GetColorAt(0).GetR(), 0x11);
  EXPECT_EQ(line.GetColorAt(0).GetB(), 0x33);
  EXPECT_EQ(topic->GetUserSheet().GetByName("mmLineClr", true)->Value.ResultStringU8(), "#FF010203");
  topic->GetUserSheet().GetByName("mmLineClr", true)->Value.SetResultStringForceU8("not a colour");
  // Text that is no colour does not fail the commands; the line ends with a green of 128.
  CheckNumbers({{"SHAPECMD(\"mmTopic2\")", 1, 0}, {"SHAPECMD(\"mmTopic3\")", 1, 0}}, topic);
  EXPECT_EQ(line.GetColorAt(0).GetG(), 128);
}

}  // namespace
