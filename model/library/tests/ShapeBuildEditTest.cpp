// The shape tools' edits as their commands run them: a text block, a bound
// text, connection points added or all deleted are each one undo step that
// undo, redo and undo again take back and forth to the saved page.
#include "model/library/ShapeBuildEdit.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/tools/tests/SelectionPage.h"

namespace {

class ShapeBuildEditTest : public selection_page::SelectionPage {
 protected:
  // Two boxes without connection points.
  ShapeBuildEditTest() : firstID(Box(100, 100, 80, 40).GetID()), secondID(Box(300, 100).GetID()) {
    for (DGItem* item : Items())
      while (item->GetCPointsSheet().GetCount() > 0) item->DeleteCPoint(0);
  }

  DGItem& First() { return *Item(firstID); }
  DGItem& Second() { return *Item(secondID); }
  static int Points(DGItem& item) { return item.GetCPointsSheet().GetCount(); }

  const unsigned long firstID;
  const unsigned long secondID;
};

TEST_F(ShapeBuildEditTest, EachEditIsOneStepBetweenTheSavedPages) {
  const struct {
    const char* name;
    std::function<void(DGItem&)> edit;
    std::function<int(DGItem&)> count;
  } cases[] = {
      {"text block", ShapeBuildEdit::AddTextBlock, [](DGItem& item) { return item.GetTextSheet().GetCount(); }},
      {"connection points", ShapeBuildEdit::AddConnectionPoints, Points},
      {"bound text", [](DGItem& item) { ShapeBuildEdit::BindTextToControl(item); },
       [](DGItem& item) { return item.GetTextSheet().GetCount() + item.GetControlSheet().GetCount(); }},
  };
  for (const auto& c : cases) {
    const int before = c.count(First());
    EXPECT_TRUE(RoundTrip(c.name, [&] { c.edit(First()); }));
    EXPECT_EQ(c.count(First()), before) << c.name << ": undone";
    Manager().Redo(1);
    EXPECT_GT(c.count(First()), before) << c.name << ": redone";
    Manager().Undo(1);
  }
}

TEST_F(ShapeBuildEditTest, ABoundTextRepaintsTheShapeWithItsHandle) {
  const Gdiplus::RectF before = First().GetOutline2(DGItem::kOutlinePainted);
  const Gdiplus::RectF dirty = ShapeBuildEdit::BindTextToControl(First());
  EXPECT_TRUE(dirty.Contains(before));
  EXPECT_TRUE(dirty.Contains(First().GetOutline2(DGItem::kOutlinePainted)));
}

// Every point of each member of a selection goes in one step.
TEST_F(ShapeBuildEditTest, DeletingThePointsOfASelectionIsOneStep) {
  for (DGItem* item : {&First(), &Second()}) item->AutoSpawnCPoints(false);
  ASSERT_GT(Points(First()), 0);
  Select({&First(), &Second()});
  EXPECT_TRUE(RoundTrip("delete points", [&] { ShapeBuildEdit::DeleteConnectionPoints(*selection); }));
  Deselect();
  Manager().Redo(1);
  EXPECT_EQ(Points(First()), 0);
  EXPECT_EQ(Points(Second()), 0);
}

}  // namespace
