// The floor-plan tab's commands on a plan shown in a frame that holds the
// tab's two edits: the scale typed and entered, the wall thickness for the
// selected or all walls, the dimension precision and the floor-plan text
// display, with their undo steps and check marks.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "app/shell/CommandIds.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/undo/ActionManager.h"

using Gdiplus::PointF;

namespace {

using namespace CommandIds;

// Runs the floor-plan commands on two walls that meet at a corner and checks the page, the walls'
// WallT value, the texts in the edits and the undo depth. Lengths pass through the page's unit and
// scale: a typed length becomes drawing pixels, 4 for a millimetre, and is divided by the scale to
// give WallT. The tests write into an edit first and run the command after, since the command
// reads the edit. Each test starts from millimetres, scale 1 and walls of 10 pixels.
class FloorPlanCommandsTest : public ShownViewFixture {
 protected:
  FloorPlanCommandsTest() {
    page = document.AppendPage(L"Plan");
    page->SetPageUnit(DGUnit_MM, false);
    page->SetHpPrecision("0.00");
    page->SetHpScale(1);
    first = &Wall(PointF(100, 100), PointF(300, 100));
    second = &Wall(PointF(300, 100), PointF(300, 300));
    Show("floor plan");
    // The frame is the parent and deletes both edits, so the fixture must not. The commands work
    // on them through their ids.
    scaleEdit = new wxTextCtrl(frame, kDrawingScaleEdit);
    thicknessEdit = new wxTextCtrl(frame, kWallThicknessEdit);
  }

  DGItem& Wall(PointF begin, PointF end) {
    DGItem& wall = floor_plan::AddWall(*page, begin, end);
    floor_plan::ShapeData(wall, "WallT").SetResultDouble(10);
    return wall;
  }
  static double WallT(DGItem& wall) { return floor_plan::ShapeData(wall, "WallT").ResultDouble(); }
  // The text typed into the edit and Enter pressed, as the ribbon's edit
  // sends it.
  void Enter(wxTextCtrl* edit, const wxString& typed) {
    // ChangeValue sends no event, so the command runs once, from the next line, and not while the
    // text is being set.
    edit->ChangeValue(typed);
    Run(edit->GetId());
  }
  ActionManager& Actions() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  DGItem* first = nullptr;
  DGItem* second = nullptr;
  wxTextCtrl* scaleEdit = nullptr;
  wxTextCtrl* thicknessEdit = nullptr;
};

TEST_F(FloorPlanCommandsTest, LettersInTheScaleEditGiveTheSmallestScale) {
  Enter(scaleEdit, "scale");
  // Text that is no number is not refused: the scale falls to its lower limit and the edit shows
  // that value.
  EXPECT_EQ(scaleEdit->GetValue(), "1e-05");
  EXPECT_FLOAT_EQ(page->GetHpScale(), 0.00001f);
}

TEST_F(FloorPlanCommandsTest, AScaleEnteredRescalesTheThicknessShownAndIsOneStep) {
  thicknessEdit->ChangeValue("200 mm");
  Enter(scaleEdit, "2");
  EXPECT_EQ(scaleEdit->GetValue(), "2");
  // The thickness follows the scale, 200 mm * 2 / 1 = 400 mm, so it still stands for the same
  // drawn width.
  EXPECT_EQ(thicknessEdit->GetValue(), "400 mm");
  EXPECT_FLOAT_EQ(page->GetHpScale(), 2);
  EXPECT_DOUBLE_EQ(WallT(*first), 10) << "no wall changes";
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_FLOAT_EQ(page->GetHpScale(), 1);
  Actions().Redo(1);
  EXPECT_FLOAT_EQ(page->GetHpScale(), 2);
  scaleEdit->ChangeValue("4");
  // The button's command reads the same edit, though its own id is not the edit's.
  Run(kDrawingScale);
  EXPECT_FLOAT_EQ(page->GetHpScale(), 4) << "the apply button";
  EXPECT_EQ(scaleEdit->GetValue(), "4");
}

TEST_F(FloorPlanCommandsTest, TheThicknessGoesToTheSelectedWallsOrElseToAll) {
  page->SetHpScale(2);
  Run(kWallThicknessSelected);
  EXPECT_EQ(Actions().GetUndoDepth(), 0) << "the button without a selection does nothing";
  // With nothing selected the edit's command goes to every wall, unlike the button above. The
  // number has no unit and is taken as millimetres.
  Enter(thicknessEdit, "200");
  EXPECT_EQ(thicknessEdit->GetValue(), "200 mm");
  EXPECT_DOUBLE_EQ(WallT(*first), 400) << "800 drawing pixels at 1:2";
  EXPECT_DOUBLE_EQ(WallT(*second), 400);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
  Select({first});
  thicknessEdit->ChangeValue("100");
  Run(kWallThicknessSelected);
  // 100 mm * 4 / 2 = 200 pixels for the selected wall; the other keeps 400 from the step before.
  EXPECT_DOUBLE_EQ(WallT(*first), 200);
  EXPECT_DOUBLE_EQ(WallT(*second), 400);
  thicknessEdit->ChangeValue("50");
  // The first wall is still selected, yet the second changes too: 50 mm * 4 / 2 = 100.
  Run(kWallThicknessAll);
  EXPECT_DOUBLE_EQ(WallT(*second), 100);
  // One step each for the entered, the selected and the all command; the press without a selection
  // filed none.
  EXPECT_EQ(Actions().GetUndoDepth(), 3);
}

TEST_F(FloorPlanCommandsTest, AFootPageReadsAndShowsFeetAndInches) {
  page->SetPageUnit(DGUnit_FT, false);
  Enter(thicknessEdit, "1 ft 6 in");
  EXPECT_EQ(thicknessEdit->GetValue(), "1 ft 6 in");
  EXPECT_DOUBLE_EQ(WallT(*first), 18 * 96) << "18 inches of 96 drawing pixels";
}

TEST_F(FloorPlanCommandsTest, PrecisionsAndTextDisplayAreChecked) {
  Run(kDimensionPrecisionMenu + 1);
  EXPECT_EQ(page->GetHpPrecision(), "00");
  // The menu's entries have consecutive ids, and the check mark belongs to the one whose format
  // the page now holds.
  EXPECT_TRUE(State(kDimensionPrecisionMenu + 1).GetChecked());
  EXPECT_FALSE(State(kDimensionPrecisionMenu + 2).GetChecked());
  Run(kShowFloorPlanTextsAlways);
  EXPECT_EQ(page->GetHpDispMode(), 1);
  EXPECT_TRUE(State(kShowFloorPlanTextsAlways).GetChecked());
  // The two displays exclude each other, so choosing one clears the other's mark.
  EXPECT_FALSE(State(kShowFloorPlanTextsSelected).GetChecked());
  Run(kShowFloorPlanTextsSelected);
  EXPECT_EQ(page->GetHpDispMode(), 0);
  EXPECT_TRUE(State(kShowFloorPlanTextsSelected).GetChecked());
}

TEST_F(FloorPlanCommandsTest, TheThicknessEditShowsTheSelectedWall) {
  document.GetDocConfig().SolMask |= 4;
  page->SetHpScale(2);
  // No command is run: selecting the wall fills the edit. The conversion is the typing reversed,
  // multiplying by the scale where typing divides.
  Select({first});
  EXPECT_EQ(thicknessEdit->GetValue(), "5 mm") << "10 drawing pixels are 2.5 mm, at 1:2";
}

TEST_F(FloorPlanCommandsTest, WithoutTheEditsTheirCommandsDoNothing) {
  // Destroying a child window deletes it at once, so both pointers are invalid from here on and
  // must not be used again.
  scaleEdit->Destroy();
  thicknessEdit->Destroy();
  // Covers the commands of the edits and of the buttons beside them, which must cope with finding
  // no edit.
  for (const int command : {kDrawingScaleEdit, kDrawingScale, kWallThicknessEdit, kWallThicknessAll}) Run(command);
  EXPECT_FLOAT_EQ(page->GetHpScale(), 1);
  EXPECT_DOUBLE_EQ(WallT(*first), 10);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

}  // namespace
