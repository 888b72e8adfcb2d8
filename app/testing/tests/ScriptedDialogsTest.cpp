// The shared dialog hook: rules by class, shown dialogs worked inside their
// loop, message boxes kept, and dialogs no rule names failing, cancelled or
// passed on.
#include "app/testing/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

using QuilloGuiTest::ScriptedDialogs;

// A dialog of its own class, so that rules for other classes pass it by.
class NamedDialog : public wxDialog {
 public:
  NamedDialog() : wxDialog(nullptr, wxID_ANY, "Named") {}
};

// The first rule is a function that fills the box and returns the result itself; the second is a
// bare id. Opened still counts 2, so replacing a rule does not reset the count.
TEST(ScriptedDialogsTest, ARuleWorksEachDialogOfItsClassAndALaterRuleReplacesIt) {
  ScriptedDialogs dialogs;
  dialogs.Answer<wxTextEntryDialog>([](wxTextEntryDialog& entry) {
    entry.SetValue("typed");
    return wxID_OK;
  });
  wxTextEntryDialog entry(nullptr, "Name?");
  EXPECT_EQ(entry.ShowModal(), wxID_OK);
  EXPECT_EQ(entry.GetValue(), "typed");
  dialogs.Answer<wxTextEntryDialog>(wxID_CANCEL);
  EXPECT_EQ(entry.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(dialogs.Opened<wxTextEntryDialog>(), 2);
  EXPECT_EQ(dialogs.Opened<NamedDialog>(), 0);
}

TEST(ScriptedDialogsTest, AShownDialogIsWorkedInsideItsLoopAndCancelledWhenLeftOpen) {
  ScriptedDialogs dialogs;
  bool shownWhileWorked = false;
  // This rule leaves the dialog open, so the wxID_CANCEL below comes from the hook.
  dialogs.WhileShown<NamedDialog>(
      [&](NamedDialog& dialog) { shownWhileWorked = dialog.IsShown() && dialog.IsModal(); });
  NamedDialog dialog;
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(shownWhileWorked);
  // Here the rule ends the loop itself, and its own code comes back instead of the cancel.
  dialogs.WhileShown<NamedDialog>([](NamedDialog& shown) { shown.EndModal(wxID_APPLY); });
  EXPECT_EQ(dialog.ShowModal(), wxID_APPLY);
}

TEST(ScriptedDialogsTest, MessageBoxesAreAnsweredWithTheButtonAndKeptInOrder) {
  ScriptedDialogs dialogs;
  dialogs.AnswerMessages(wxID_YES);
  EXPECT_EQ(wxMessageDialog(nullptr, "First", "One", wxYES_NO).ShowModal(), wxID_YES);
  // This box has no Yes button, as the default style is OK alone; the scripted answer is returned
  // whatever buttons the box offers.
  EXPECT_EQ(wxMessageDialog(nullptr, "Second", "Two").ShowModal(), wxID_YES);
  EXPECT_EQ(dialogs.messages, (std::vector<wxString>{"First", "Second"}));
  EXPECT_EQ(dialogs.titles, (std::vector<wxString>{"One", "Two"}));
}

TEST(ScriptedDialogsTest, ADialogNoRuleNamesFailsTheTestOrIsCancelledOrPassedOn) {
  NamedDialog dialog;
  {
    // A hook made without arguments fails the test for a dialog no rule names, and still cancels
    // it so that the test goes on. The block ends this hook before the next two are made.
    ScriptedDialogs dialogs;
    // Starts as a value the hook does not give, so the check shows that ShowModal returned.
    int answer = wxID_NONE;
    EXPECT_NONFATAL_FAILURE(answer = dialog.ShowModal(), "NamedDialog");
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_NONFATAL_FAILURE(wxMessageDialog(nullptr, "Unasked").ShowModal(), "unexpected dialog");
  }
  ScriptedDialogs older(ScriptedDialogs::Others::Cancel);
  older.Answer<NamedDialog>(wxID_APPLY);
  ScriptedDialogs newer(ScriptedDialogs::Others::PassOn);
  EXPECT_EQ(dialog.ShowModal(), wxID_APPLY) << "passed on to the older hook";
  // The older hook still has its rule for this class; the cancel shows that the newer hook is
  // asked first.
  newer.SetOthers(ScriptedDialogs::Others::Cancel);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

}  // namespace
