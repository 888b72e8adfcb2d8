/*
 * Checks lookups that walk an item tree, by kind, by text, by place among siblings and through
 * charts, together with style and lock changes applied to a whole subtree. One fixture builds a
 * small tree in its constructor, and its tests extend that tree or change kinds before they
 * search. The searches compare the ObjectType stored on the misc sheet, not the type passed to the
 * item's constructor. The last tests need no tree and check how paints, shadows, formats and notes
 * store and copy their values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/StringConversions.h"
#include "model/document/DGComment.h"
#include "model/render/EffectFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/testing/TestItem.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"

namespace {

// A page-like root holding a group of two rectangles and a loose item.
class ItemSearchesTest : public ::testing::Test {
 protected:
  // The root is a member of the fixture, not a heap object, so it takes a reference that is never
  // released. The items get the IDs 1 to 4 in the order they are added.
  ItemSearchesTest() {
    root.AddRef();
    group = Add(&root, 0);
    first = Add(group, 5);
    second = Add(group, 5);
    loose = Add(&root, 0);
  }
  // The first child is asked for anew on each round, because removing it changes the list.
  ~ItemSearchesTest() override {
    while (DGObject* child = root.GetFirstChild()) root.RemoveChild(child);
  }

  // The parent takes over the new item. The running ID keeps items distinct, which the text search
  // needs in order to name its hits.
  TestItem* Add(DGObject* parent, int kind) {
    auto* item = new TestItem();
    parent->AppendChild(item, false);
    item->SetIDNoBind(++m_lastID);
    item->SetMaster();
    item->GetMiscSheet().ObjectType = kind;
    return item;
  }
  // A text block holding the plain text, put in the way an undo step
  // restores it.
  static void AddText(DGItem& item, const std::wstring& plain) {
    DGText* text = item.GetTextSheet().AppendText(std::make_unique<DGText>(&item));
    UndoItemData data;
    text->GetUndoVals(&data);
    // This relies on the block writing its plain text as the last string of the undo record. The
    // three counters start at zero because the record holds this one block.
    data.strings.back() = WCSToUTF8(plain);
    int ints = 0, numbers = 0, strings = 0;
    text->SetUndoVals(&data, ints, numbers, strings);
  }
  static std::vector<DGItem*> Find(DGItem& from, int type, int mode) {
    std::vector<DGItem*> out;
    from.GetShapeByType(out, type, mode);
    return out;
  }
  unsigned long m_lastID = 0;
  TestItem root{eObjLayer};
  TestItem* group;
  TestItem* first;
  TestItem* second;
  TestItem* loose;
};

// Mode 2 looks at direct children, so it finds nothing from the root but both members from the
// group. Once the group matches as well, mode 1 reports it and goes no deeper, while mode 0 passes
// over it and reports the members.
TEST_F(ItemSearchesTest, ShapesByTypeFollowTheMode) {
  using Items = std::vector<DGItem*>;
  EXPECT_EQ(Find(root, 5, 0), (Items{first, second}));
  EXPECT_EQ(Find(root, 5, 1), (Items{first, second}));
  EXPECT_EQ(Find(root, 5, 2), Items{});
  EXPECT_EQ(Find(*group, 5, 2), (Items{first, second}));
  group->GetMiscSheet().ObjectType = 5;
  EXPECT_EQ(Find(root, 5, 1), Items{group});
  EXPECT_EQ(Find(root, 5, 0), (Items{first, second}));
  EXPECT_EQ(Find(root, 5, 3), Items{});
}

// Members come before their group, one hit per item.
TEST_F(ItemSearchesTest, FindTextHitsEachItemOnce) {
  AddText(*group, L"Wall A");
  // Two matching blocks in one item must still give a single hit, and letter case is ignored.
  AddText(*group, L"wall B");
  AddText(*second, L"Outer WALL");
  AddText(*loose, L"door");
  std::vector<sTextFinder> hits;
  std::wstring wanted = L"wall";
  root.FindTextStr(wanted, hits);
  ASSERT_EQ(hits.size(), 2u);
  ASSERT_NE(second->GetID(), group->GetID());
  EXPECT_EQ(hits[0].m_nItemID, static_cast<int>(second->GetID()));
  EXPECT_EQ(hits[1].m_nItemID, static_cast<int>(group->GetID()));
  std::wstring nothing;
  hits.clear();
  root.FindTextStr(nothing, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(ItemSearchesTest, IndexInParentAndChildrenByKind) {
  EXPECT_EQ(second->GetIndexInParent(), 1);
  TestItem orphan;
  EXPECT_EQ(orphan.GetIndexInParent(), 0);
  // Chart parts count only the siblings of their kind before them.
  Add(group, 51);
  Add(group, 52);
  Add(group, 52);
  // Five siblings stand before this item, but just two of them are of kind 52, so its index is 2.
  TestItem* seriesC = Add(group, 52);
  EXPECT_EQ(seriesC->GetIndexInParent(), 2);
  std::vector<DGItem*> kind;
  group->GetChildrenByType(kind, 5);
  EXPECT_EQ(kind, (std::vector<DGItem*>{first, second}));
}

TEST_F(ItemSearchesTest, ChartSeriesLookups) {
  TestItem* chart = Add(&root, 56);
  Add(chart, 52);
  TestItem* series1 = Add(chart, 52);
  TestItem* points = Add(chart, 53);
  Add(points, 0);
  TestItem* point1 = Add(points, 0);
  std::vector<DGItem*> shapes;
  // Index 1 picks the second child of kind 52 and also the second child inside the kind 53 holder.
  // Results are appended, so the later call with index 7 leaves these two in place.
  chart->chartGetSeriesShape(shapes, 1);
  EXPECT_EQ(shapes, (std::vector<DGItem*>{series1, point1}));
  chart->chartGetSeriesShape(shapes, 7);  // beyond every holder: nothing more
  EXPECT_EQ(shapes.size(), 2u);
  EXPECT_EQ(point1->chartGetParentChart(), chart);
  // The search for the chart starts at the item itself, so a chart is its own answer.
  EXPECT_EQ(chart->chartGetParentChart(), chart);
  EXPECT_EQ(first->chartGetParentChart(), nullptr);
}

TEST_F(ItemSearchesTest, QuickStylesAndLockFlagsOverTheSubtree) {
  const struct {
    int before;
    int after;
  } cases[] = {{0x516, 0x532}, {0x10000016, 0x32}, {29, 29}, {-0x7FFFFFEA, -0x7FFFFFEA}};
  // A low byte of 0x16 becomes 0x32. The bits 0x500 survive, 0x10000000 is dropped, and a negative
  // word is left alone even though its low byte is 0x16 too.
  for (const auto& c : cases) {
    second->GetFormat().SetQuickMaskForce(c.before);
    group->ConvertShapeQuickFmtIndex();
    EXPECT_EQ(second->GetFormat().GetQuickMask(), c.after) << c.before;
  }
  first->GetProtectionSheet().SetLockFlag(0x1001);
  group->GetProtectionSheet().SetLockFlag(0x1000);
  group->ClearLockSelFlag();
  EXPECT_EQ(first->GetLockFlag(), 0x1u);
  EXPECT_EQ(group->GetLockFlag(), 0u);
}

TEST_F(ItemSearchesTest, SubItemsAndDriller) {
  EXPECT_FALSE(first->IsDriller());
  first->GetMiscSheet().AddMiscFlag(0x110);
  EXPECT_TRUE(first->IsDriller());
  EXPECT_TRUE(first->IsToggler());
  EXPECT_EQ(group->GetImagesCount(), 0);
}

TEST(PaintStopsTest, OffsetsOutsideTheStopsReadMinusOne) {
  Paint paint;
  // Indices 0 to 7 are valid; a write to 8 is dropped rather than stored.
  paint.SetOffsetAt(8, 0.5f);
  paint.SetOffsetAt(7, 0.25f);
  EXPECT_EQ(paint.GetOffsetAt(8), -1);
  EXPECT_EQ(paint.GetOffsetAt(-1), -1);
  EXPECT_EQ(paint.GetOffsetAt(7), 0.25f);
}

TEST(FormatMembersTest, ShadowColourKeepsItsAlphaAndParametersTruncate) {
  Shadow shadow;
  shadow.SetColor(DGColor(Gdiplus::Color(0x33102030)));
  shadow.SetColor2(DGColor(Gdiplus::Color(0xFFAABBCC), 20, 3));
  // The second setter brings colour, tint and index but keeps the first alpha, so 0x33 joins
  // AABBCC.
  EXPECT_EQ(shadow.GetColor().GetColor().GetValue(), 0x33AABBCCu);
  EXPECT_EQ(shadow.GetColor().ColorIndex(), 3);
  EXPECT_EQ(shadow.GetColor().GetTint(), 20);
  ShapeFormat format;
  format.SetQuickMaskForce(0x1F);
  format.RemoveQuickMask(0x3);
  EXPECT_EQ(format.GetQuickMask(), 0x1C);
  EXPECT_EQ(Paint().GetRadialIdx(), 0);
}

TEST(NoteRecordsTest, CopiesLeaveTheCompanionBehind) {
  DGComment note;
  note.SetText(L"remember");
  note.SetSize(40, 20);
  note.SetCompanion(std::make_unique<DGCommentCompanion>());
  DGComment copy(note);
  EXPECT_EQ(copy.GetCompanion(), nullptr);
  DGComment assigned;
  assigned.SetCompanion(std::make_unique<DGCommentCompanion>());
  // Assignment also drops the companion the target had before, while the source keeps its own.
  assigned = note;
  EXPECT_EQ(assigned.GetCompanion(), nullptr);
  EXPECT_EQ(assigned.GetText(), L"remember");
  EXPECT_EQ(assigned.GetWidth(), 40);
  EXPECT_NE(note.GetCompanion(), nullptr);
}

}  // namespace
