// The dialogs of the view's current shape, opened by their commands in a
// shown drawing view and worked through their controls: each change is
// one undo step that restores the page.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/shapedialogs/CEditAttachmentDlg.h"
#include "app/view/shapedialogs/ClickEventDlg.h"
#include "app/view/tests/DialogPress.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/DGAttachment.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

class ShapeDialogsGuiTest : public ShownViewFixture {
 protected:
  ShapeDialogsGuiTest() {
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({60, 60}, {200, 140});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"ab");
    Show("shape dialogs");
  }
  // Looks the shape up on the page at each call instead of using the pointer kept in box. Results
  // are read through it after a command, so they come from whatever object stands on the page by
  // then.
  DGItem& Box() const { return *page->GetActiveLayer()->GetChildAt(0)->ObjToItem(); }

  QuilloGuiTest::ScriptedDialogs script;
  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(ShapeDialogsGuiTest, TheClickEventDialogStoresTheChosenActionAsOneStep) {
  // Two rows are needed so that the choice at index 1 can be told from a default of the first.
  for (const wchar_t* menu : {L"First", L"Second"}) {
    DGAction* action = box->GetActionSheet().AutoAddAction();
    action->Menu.SetResultString(menu);
  }
  const int secondId = box->GetActionSheet().GetAt(1)->ID;
  Select({box});
  // Taken after the actions are added, as those are part of the state that the undo must return
  // to.
  const std::string saved = SavedXml(*page);
  // The answer has to be registered before Run, because the dialog opens inside the command. The
  // function works the controls, and the id it returns is the dialog's result.
  script.Answer<ClickEventDlg>([](ClickEventDlg& dialog) {
    EXPECT_FALSE(dialog.FindWindow(ClickEventDlg::kHyperlinkButton)->IsEnabled()) << "no hyperlinks";
    EXPECT_FALSE(dialog.FindWindow(ClickEventDlg::kActionList)->IsEnabled());
    dynamic_cast<wxRadioButton*>(dialog.FindWindow(ClickEventDlg::kActionButton))->SetValue(true);
    // Setting a radio button in code sends no event, so the press is sent separately; the dialog
    // enables its action list in response.
    Press(dialog, wxEVT_RADIOBUTTON, ClickEventDlg::kActionButton);
    auto* actions = dynamic_cast<wxChoice*>(dialog.FindWindow(ClickEventDlg::kActionList));
    EXPECT_TRUE(actions->IsEnabled());
    EXPECT_EQ(actions->GetString(1), "Second");
    actions->SetSelection(1);
    return wxID_OK;
  });
  Run(CommandIds::kClickEvent);
  // The click formula refers to the action by its ID, not by its index in the list, which is why
  // the ID was read beforehand.
  EXPECT_EQ(Box().GetEventSheet().EventClick.GetFormulaU8(), "DOACT(" + std::to_string(secondId) + ")");
  // The selection is let go before the undo, which may take the selected objects off the page.
  Deselect();
  document.GetActionManager().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
}

TEST_F(ShapeDialogsGuiTest, TheAttachmentDialogNamesTheTypedPathAndStoresItAsOneStep) {
  Select({box});
  const std::string saved = SavedXml(*page);
  script.Answer<CEditAttachmentDlg>([](CEditAttachmentDlg& dialog) {
    auto* path = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CEditAttachmentDlg::kPathEdit));
    // Setting the text sends a change event, so the name field is filled while the dialog is still
    // open, here with the last part of the path.
    path->SetValue("/home/u/docs/plan.pdf");
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CEditAttachmentDlg::kNameEdit))->GetValue(), "plan.pdf");
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CEditAttachmentDlg::kNameEdit))->SetValue("plan");
    return wxID_OK;
  });
  Run(CommandIds::kEditAttachment);
  ASSERT_NE(Box().GetAttachment(), nullptr);
  // The name was typed as plan, without an ending; the stored name has the ending of the path's
  // file added.
  EXPECT_EQ(Box().GetAttachment()->Name, L"plan.pdf");
  // The second opening is cancelled, and the undo below counts on that. Had it recorded a step,
  // Undo(1) would take back that one, and the attachment's own step would still be there for
  // CanUndo to report.
  script.Answer<CEditAttachmentDlg>(wxID_CANCEL);
  Run(CommandIds::kEditAttachment);
  Deselect();
  document.GetActionManager().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_FALSE(document.GetActionManager().CanUndo()) << "cancel records nothing";
}

// With nothing selected the update handler disables the attachment command, and running either
// command anyway must do nothing. Selecting one shape is enough to enable it.
TEST_F(ShapeDialogsGuiTest, TheShapeDialogsNeedOneCurrentShape) {
  EXPECT_FALSE(State(CommandIds::kEditAttachment).GetEnabled());
  Run(CommandIds::kClickEvent);
  // Neither opens a dialog: the script fails the test on any.
  Run(CommandIds::kEditAttachment);
  Select({box});
  EXPECT_TRUE(State(CommandIds::kEditAttachment).GetEnabled());
}

}  // namespace
