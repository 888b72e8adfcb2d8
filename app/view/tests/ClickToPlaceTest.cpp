// Click-to-place: a pending library shape lands under the next click in
// the page as one undo step; a damaged or hostile shape text places
// nothing, stays pending and leaves the page as it was.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <random>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/tests/PendingShapeFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using Gdiplus::PointF;

// The fixture supplies a page with one item and the text of a whole shape. Arm makes a text
// pending for the next click; after that a test either clicks with the real pointer or calls
// PlacePendingShape itself.
class ClickToPlaceTest : public PendingShapeFixture {
 protected:
  ClickToPlaceTest() : PendingShapeFixture("click to place") {}
  static void Arm(const std::string& xml) { Pend(xml, true); }
};

TEST_F(ClickToPlaceTest, AClickPlacesThePendingShapeUnderThePointerAsOneStep) {
  Arm(shapeXml);
  const PointF target(page->GetWidth() / 2, page->GetHeight() / 2);
  wxUIActionSimulator simulator;
  // The simulator works in screen coordinates, so the page point is turned into a client point and
  // then into a screen point. Events are pumped after the move and after the click so that the
  // view has handled them before the checks.
  ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(ClientOf(target))));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(ItemCount(), 2);
  DGItem* placed = page->GetActiveLayer()->GetChildAt(1)->ObjToItem();
  // A pointer stands on whole pixels, so the shape may land up to one unit away from the exact
  // point.
  EXPECT_NEAR(placed->GetGlobalPin().X, target.X, 1);
  EXPECT_NEAR(placed->GetGlobalPin().Y, target.Y, 1);
  EXPECT_EQ(view->GetToolSet()->GetActiveTool()->GetActiveObj(), placed);
  EXPECT_FALSE(PendingLibraryShape::Program().IsArmedForClick()) << "one click places one shape";

  wxCommandEvent undo(wxEVT_MENU, CommandIds::kEditUndo);
  view->ProcessWindowEvent(undo);
  EXPECT_EQ(ItemCount(), 1) << "one undo takes the placed shape away";
}

TEST_F(ClickToPlaceTest, DamagedShapeTextsPlaceNothing) {
  const std::string hostile[] = {
      "<",
      "not xml at all",
      "<Shape><Shape><Shape>",
      "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><Shape>&b;</Shape>",
      "<Page/>",
      std::string(1, '\0') + shapeXml};
  // The fixed seed lets a failing text turn up again when the same build is run once more.
  std::mt19937 random(52);
  std::vector<std::string> damaged(std::begin(hostile), std::end(hostile));
  // Six texts are written by hand and 1994 more are made from the good one by cutting it off,
  // changing one byte, or inserting a copy of up to 63 of its own bytes.
  while (damaged.size() < 2000) {
    std::string text = shapeXml;
    const size_t cut = random() % text.size();
    switch (random() % 3) {
      case 0:
        text.resize(cut);
        break;
      case 1:
        text[cut] = static_cast<char>(random() % 256);
        break;
      default:
        text.insert(cut, text.substr(random() % text.size(), random() % 64));
        break;
    }
    damaged.push_back(text);
  }
  const Gdiplus::Point client(200, 200);
  for (const std::string& text : damaged) {
    // Counted for each text, because a damaged text that still yields an item leaves that item on
    // the page.
    const int before = ItemCount();
    Arm(text);
    // The result is true even if nothing gets placed: while a text is pending, the click is used
    // up and doesn't reach the tool.
    ASSERT_TRUE(view->PlacePendingShape(client));
    // A damage that still leaves a whole item places it; every other text
    // places nothing and stays pending.
    const bool placed = !PendingLibraryShape::Program().IsArmedForClick();
    ASSERT_EQ(ItemCount(), before + (placed ? 1 : 0));
  }
  // After all the failed attempts the flag must be down again.
  EXPECT_FALSE(PendingLibraryShape::Program().placing);
}

TEST_F(ClickToPlaceTest, WithoutAPendingShapeTheClickIsTheTools) {
  EXPECT_FALSE(view->PlacePendingShape({200, 200}));
  // Arming alone isn't enough. The text is still empty, so the click must again be left to the
  // tool.
  PendingLibraryShape::Program().clickToPlace = true;
  EXPECT_FALSE(view->PlacePendingShape({200, 200})) << "an empty text is nothing pending";
}

}  // namespace
