// The selected shape's action rows as commands of the drawing view: each
// runs its row as one undo step, and shows its row's Checked and Disabled
// cells.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"

namespace {

class ShapeActionsTest : public ShownViewFixture {
 protected:
  // The page and its shape are made before Show, which displays the document as it stands and
  // creates the tool the tests select with. The box is 40 wide, the width an undo has to bring
  // back.
  ShapeActionsTest() {
    DGPage* page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {140, 130});
    Show("shape actions");
  }

  // Fills the cells of a new row directly, outside any command, so preparing a row is not what the
  // tests undo.
  DGAction& AddAction(const std::string& formula, bool checked, bool disabled) {
    DGAction* row = box->GetActionSheet().AutoAddAction();
    row->SetMaster(box);
    row->Action.SetFormulaForce(formula);
    row->Menu = "Run";
    row->Checked.SetResultBool(checked);
    row->Disabled.SetResultBool(disabled);
    return *row;
  }
  // Takes a row number, not a command id as the fixture's State does, which it hides. Row 2 asks
  // for the command kRunActionFirst + 2, and the returned event carries what the handler set.
  wxUpdateUIEvent State(int row) {
    wxUpdateUIEvent state(CommandIds::kRunActionFirst + row);
    state.SetEventObject(view);
    view->ProcessWindowEvent(state);
    return state;
  }

  DGRect* box = nullptr;
};

TEST_F(ShapeActionsTest, ARowRunsAsOneUndoStep) {
  AddAction("SETF(\"Width\",33)", false, false);
  tool->SelectObject(box);
  wxCommandEvent command(wxEVT_MENU, CommandIds::kRunActionFirst);
  command.SetEventObject(view);
  view->ProcessWindowEvent(command);
  // The row's formula sets the width from 40 to 33, and a single undo must bring back 40.
  EXPECT_FLOAT_EQ(box->GetWidth(), 33);
  document.GetActionManager().Undo(1);
  EXPECT_FLOAT_EQ(box->GetWidth(), 40);
}

TEST_F(ShapeActionsTest, EachRowsStateFollowsItsCellsAndNoRowOrSelectionIsDisabled) {
  AddAction("", true, false);
  AddAction("", false, true);
  tool->SelectObject(box);
  // Row 2 has no action behind it, as only two were added; its command must come out disabled and
  // unchecked.
  const struct {
    int row;
    bool enabled, checked;
  } cases[] = {{0, true, true}, {1, false, false}, {2, false, false}};
  for (const auto& c : cases) {
    const wxUpdateUIEvent state = State(c.row);
    EXPECT_EQ(state.GetEnabled(), c.enabled) << c.row;
    EXPECT_EQ(state.GetChecked(), c.checked) << c.row;
  }
  // Row 0 was enabled just before, so the lost selection alone accounts for the change.
  tool->SelectObject(nullptr);
  EXPECT_FALSE(State(0).GetEnabled());
}

}  // namespace
