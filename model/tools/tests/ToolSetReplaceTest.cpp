// Replacing items by a new item: one step that undoes and redoes the whole
// exchange, what the new item takes over, clones for several items, and
// the items and replacements that are refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Old items are placed on the page, a new one is built outside its tree, and ReplaceShape
// exchanges them. The results are read through IDs, which pass from the old item to the new one,
// and through snapshots and the undo depth. Replacement hands out an item with a reference for the
// caller, so a test that asks for one ends with a Release.
class ToolSetReplaceTest : public saved_state::SavedStateTest {
 protected:
  ToolSetReplaceTest() { view.tools.NotifyPageChanged(page); }

  // A new item of the page, not yet in its tree, as one read from a library,
  // with the caller's reference.
  DGRect& Replacement(float w = 100, float h = 50) {
    auto* item = static_cast<DGRect*>(page->CreateObject("Rectangle", false));
    // This reference keeps the item alive for the test whether or not the page takes it in, and
    // the Release at the end of the test matches it.
    item->AddRef();
    item->SetMaster();
    item->SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(w, h));
    return *item;
  }
  DGToolSet& Tools() { return view.tools; }
};

TEST_F(ToolSetReplaceTest, AReplacementIsUndoneAndRedoneWithTheOldItem) {
  DGRect& old = Box(100, 100, 200, 80);
  const unsigned long id = old.GetID();
  DGRect& follower = Box(400, 100);
  follower.GetDGWidth().SetFormula("Shape" + std::to_string(id) + ".Width");
  // The follower's width depends on the old item through its ID. Registering the formula and
  // sending out the old width sets up the link before the exchange, so that the end of the test
  // can show it still works.
  follower.BuildDependents();
  DGOpeAssist::UpdateSetValue(&old.GetDGWidth(), true);
  view.tool.SelectObject(&old);
  DGRect& replacement = Replacement();
  EXPECT_TRUE(RoundTrip("replace", [&] { EXPECT_TRUE(Tools().ReplaceShape(&old, &replacement)); }));
  Manager().Redo(1);
  ASSERT_EQ(Item(id), &replacement) << "the replacement itself takes the ID";
  EXPECT_FLOAT_EQ(replacement.GetWidth(), 200);
  // The replacement is 100 by 50 and takes over the width of 200, so its height becomes 200 * 50 /
  // 100 = 100, not the old 80.
  EXPECT_FLOAT_EQ(replacement.GetHeight(), 100) << "its own aspect ratio at the old width";
  EXPECT_FLOAT_EQ(replacement.GetGlobalPin().X, old.GetGlobalPin().X);
  EXPECT_EQ(view.GetActiveObj(), &replacement);
  replacement.GetDGWidth().SetFloatValue(150);
  DGOpeAssist::UpdateSetValue(&replacement.GetDGWidth(), true);
  EXPECT_FLOAT_EQ(follower.GetWidth(), 150) << "formulas naming the ID reach the new item";
  replacement.Release();
}

TEST_F(ToolSetReplaceTest, SeveralItemsAreReplacedByClones) {
  std::vector<DGItem*> olds = {&Box(100, 100), &Box(200, 100), &Box(300, 100)};
  // The old pointers are kept in page order. They are compared by index later, which also shows
  // that the new items stand in the same order as the ones they replace.
  const std::vector<DGItem*> before = Items();
  DGRect& replacement = Replacement();
  EXPECT_TRUE(RoundTrip("replace three", [&] { EXPECT_TRUE(Tools().ReplaceShape(olds, &replacement)); }));
  Manager().Redo(1);
  const std::vector<DGItem*> now = Items();
  ASSERT_EQ(now.size(), 3u);
  for (size_t i = 0; i < now.size(); ++i) {
    EXPECT_NE(now[i], before[i]);
    // A single old item is replaced by the given object itself, but one object can't stand in
    // three places, so here the given item serves as a pattern.
    EXPECT_NE(now[i], &replacement);
    EXPECT_EQ(now[i]->GetID(), before[i]->GetID());
  }
  EXPECT_EQ(replacement.GetParent(), nullptr) << "the replacement stays outside";
  replacement.Release();
}

TEST_F(ToolSetReplaceTest, TheNewItemTakesTheOldShapeDataAndKeepsAGuardedHeight) {
  DGRect& old = Box(100, 100, 200, 80);
  auto row = std::make_unique<DGProperty>();
  row->Name = "Cost";
  row->Value = 12.0;
  old.GetPropertySheet().AppendProperty(std::move(row));
  DGRect& replacement = Replacement();
  // Both items have a row of the same name, and the new one's is left without a value. The 12
  // found at the end can therefore only come from the old item.
  auto same = std::make_unique<DGProperty>();
  same->Name = "Cost";
  replacement.GetPropertySheet().AppendProperty(std::move(same));
  // Without the guard the height would follow the width to 200 * 50 / 100 = 100, as in the first
  // test. The guarded formula holds it at 50.
  replacement.GetDGHeight().SetFormula("GUARD(50)");
  ASSERT_TRUE(Tools().ReplaceShape(&old, &replacement));
  EXPECT_FLOAT_EQ(replacement.GetHeight(), 50);
  EXPECT_DOUBLE_EQ(replacement.GetPropertySheet().GetByName("Cost", true)->Value.ResultDouble(), 12);
  replacement.Release();
}

TEST_F(ToolSetReplaceTest, AConnectorGluedOnTheRightStaysGluedOnTheRight) {
  DGRect& old = Box(100, 100, 200, 80);
  auto right = std::make_unique<DGCPoint>();
  // The point is given in the box's own coordinates. The box starts at (100, 100), so (200, 40)
  // lies at (300, 140) on the page, the middle of its right side, where the line's end is put
  // below.
  right->Position.SetResultPointF({200, 40});
  const int oldPoint = old.GetCPointsSheet().AppendCPoint(std::move(right))->ID;
  auto* line = static_cast<DGItem*>(page->CreateObject("Line", true));
  page->GetActiveLayer()->AppendChild(line, true);
  line->SetMaster();
  line->GetDGBeginPt().SetResultPointF({500, 140});
  line->GetDGEndPt().SetResultPointF({300, 140});
  // The connection runs from the line's end to the box. A connection point is stored as a part
  // number, the base plus the point's ID, and the base is taken off again below to find the point.
  page->AddConnect(
      {line->GetID(), old.GetID(), "", "", DGConnectTo::kPartEnd, DGConnectTo::kPartInwardBase + oldPoint});
  DGRect& replacement = Replacement();
  EXPECT_TRUE(RoundTrip("replace glued", [&] { EXPECT_TRUE(Tools().ReplaceShape(&old, &replacement)); }));
  Manager().Redo(1);
  std::vector<DGConnect*> glued;
  page->GetConnectTo(replacement.GetID(), 99, glued);
  // This must be an assertion that leaves the test, since front() on an empty vector is undefined.
  ASSERT_EQ(glued.size(), 1u);
  const int point = glued.front()->ToPart - DGConnectTo::kPartInwardBase;
  const Gdiplus::PointF at = replacement.GetCPointPos(point);
  // The new box is 200 by 100 where the old was 200 by 80. Spanning y = 90 to 190 instead of 100
  // to 180 keeps the middle at 140, so the line's end need not move.
  EXPECT_NEAR(at.X, 300, 0.01) << "on the right side";
  EXPECT_NEAR(at.Y, 140, 0.01);
  replacement.Release();
}

TEST_F(ToolSetReplaceTest, RefusedReplacementsChangeNothing) {
  DGRect& old = Box(100, 100);
  DGRect& topic = Box(300, 100);
  topic.GetMiscSheet().SetShapeType(16);
  auto* line = static_cast<DGItem*>(page->CreateObject("Line", false));
  DGRect& background = Replacement();
  background.GetMiscSheet().SetShapeType(10);
  DGRect& plain = Replacement();
  // Taken after the items are made, so that a difference could only come from the refused calls.
  const std::string before = Snapshot();
  EXPECT_FALSE(Tools().ReplaceShape(&old, line)) << "a line";
  EXPECT_FALSE(Tools().ReplaceShape(&old, &background)) << "a background";
  EXPECT_FALSE(Tools().ReplaceShape(&topic, &plain)) << "a topic by another kind";
  EXPECT_FALSE(Tools().ReplaceShape(nullptr, &plain));
  EXPECT_FALSE(Tools().ReplaceShape(&old, nullptr));
  EXPECT_EQ(Snapshot(), before);
  // A refusal files no step, not even an empty one.
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  // The casts give the list a single element type, without which the loop would not compile.
  for (DGItem* loose : {line, static_cast<DGItem*>(&background), static_cast<DGItem*>(&plain)}) loose->Release();
}

}  // namespace
