// The small input dialogs' own checks: the counts of the table dialog
// never leave 1 to 500 whatever is typed, and the topics dialog keeps only
// the lines that hold more than blanks.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/spinctrl.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/testing/EventPump.h"
#include "app/view/CAddMulTopicsDlg.h"
#include "app/view/CInsertTabDlg.h"

namespace {

class SmallInputDialogsTest : public ::testing::Test {
 protected:
  SmallInputDialogsTest() : frame(new wxFrame(nullptr, wxID_ANY, "small inputs")) { frame->Show(); }
  ~SmallInputDialogsTest() override {
    // Destroy only schedules the deletion of a frame; handling the events here lets it finish
    // before the next test opens its own.
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
  }
  wxFrame* frame;
};

TEST_F(SmallInputDialogsTest, TheCountsOpenAtTwoAndOneAndStayInRangeWhateverIsTyped) {
  CInsertTabDlg dialog(frame, L"Insert Table");
  EXPECT_EQ(dialog.GetTitle(), "Insert Table");
  EXPECT_EQ(dialog.GetFirstCount(), 2);
  EXPECT_EQ(dialog.GetSecondCount(), 1);
  auto* first = wxDynamicCast(dialog.FindWindow(CInsertTabDlg::kFirstCount), wxSpinCtrl);
  ASSERT_TRUE(first);
  // Covers empty text, words, values just outside the range (0 and 501), exponents, names of
  // special floats, a number too large for an int and trailing letters. No exact result is
  // demanded, only one within 1 to 500.
  for (const char* typed : {"", "abc", "-3", "0", "501", "1e9", "nan", "inf", "99999999999999999999", "7.5x"}) {
    first->SetValue(typed);
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(5));
    EXPECT_GE(dialog.GetFirstCount(), 1) << typed;
    EXPECT_LE(dialog.GetFirstCount(), 500) << typed;
  }
  // A valid number must come through unchanged, which a dialog that merely fell back to a fixed
  // count would fail.
  first->SetValue("17");
  EXPECT_EQ(dialog.GetFirstCount(), 17);
}

TEST_F(SmallInputDialogsTest, TopicsAreTheTrimmedLinesThatHoldText) {
  CAddMulTopicsDlg dialog(frame);
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> topics;
  };
  // The third text has three lines: the blank one is dropped and the last loses its outer spaces,
  // leaving First and Third. Spaces within a line stay, as in one two. One dialog serves all
  // cases, so SetText must replace the earlier text.
  const Case cases[] = {
      {L"", {}},
      {L"  \n\t\n", {}},
      {L"First\n   \n  Third  ", {L"First", L"Third"}},
      {L"\tone two\t", {L"one two"}},
  };
  for (const Case& c : cases) {
    dialog.SetText(c.text);
    EXPECT_EQ(dialog.GetTopicTexts(), c.topics) << testing::PrintToString(std::wstring(c.text));
  }
}

}  // namespace
