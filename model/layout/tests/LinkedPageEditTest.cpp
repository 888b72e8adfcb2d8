// The copy on a linked page: a plain shape's copy is centred on the page
// (a page of several tiles counts its first tile), linked to nothing.
#include "model/layout/LinkedPageEdit.h"

#include <gtest/gtest.h>

#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class LinkedPageEditTest : public saved_state::SavedStateTest {
 protected:
  // A box of the linked page, as the paste leaves it.
  DGRect& PastedBox(DGPage& linked) {
    auto* box = static_cast<DGRect*>(linked.CreateObject("Rectangle", true));
    linked.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({10, 10}, {60, 40});
    return *box;
  }
};

TEST_F(LinkedPageEditTest, APlainCopyIsCentredOnTheFirstTileLinkedToNothing) {
  DGRect& original = Box(100, 100);
  DGPage& linked = *document.AppendPage(L"Page-2");
  const struct { int tilesAcross, tilesDown; } cases[] = {{1, 1}, {2, 1}, {1, 3}};
  for (const auto& c : cases) {
    linked.SetRightPageBreaks(linked.GetLeftPageBreaks() + c.tilesAcross);
    linked.SetBottomPageBreaks(linked.GetTopPageBreaks() + c.tilesDown);
    DGRect& pasted = PastedBox(linked);
    EXPECT_EQ(LinkedPageEdit::PlaceCopy(document, *page, original, linked, pasted), nullptr);
    const Gdiplus::PointF centre = LinkedPageEdit::Centre(linked);
    EXPECT_FLOAT_EQ(centre.X, linked.GetWidth() / static_cast<float>(c.tilesAcross) / 2) << c.tilesAcross;
    EXPECT_FLOAT_EQ(centre.Y, linked.GetHeight() / static_cast<float>(c.tilesDown) / 2) << c.tilesDown;
    EXPECT_FLOAT_EQ(pasted.GetGlobalPin().X, centre.X);
    EXPECT_FLOAT_EQ(pasted.GetGlobalPin().Y, centre.Y);
  }
  EXPECT_EQ(original.GetHyperLinkSheet().GetCount(), 0);
}

}  // namespace
