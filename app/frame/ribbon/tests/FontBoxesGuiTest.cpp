// The ribbon's font boxes: the size box sends what is typed or picked as
// twentieths of a point, the name box lists the installed faces and sends
// the face picked.
#include <gtest/gtest.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CDGRibbonFontComboBox.h"
#include "app/frame/ribbon/FontSizeText.h"
#include "app/frame/ribbon/RibbonFontSizeBox.h"

namespace {

// The fixture records each menu command that reaches the frame, and Enter stands in for a user who
// types a text and confirms it. The size box answers with a number in the command's int, the name
// box with the face in its string.
class FontBoxesGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event); });
  }
  // The event is processed before this returns, so callers can check commands at once without
  // pumping.
  static void Enter(wxOwnerDrawnComboBox& box, const wxString& text) {
    box.SetValue(text);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box.GetId());
    enter.SetEventObject(&box);
    box.GetEventHandler()->ProcessEvent(enter);
  }
  std::vector<wxCommandEvent> commands;
};

TEST_F(FontBoxesGuiTest, SizeBoxSendsTypedSizesInTwentieths) {
  auto* box = new RibbonFontSizeBox(frame);
  EXPECT_EQ(box->GetValue(), "10");
  // Sizes are multiplied by 20, as 10.5 * 20 = 210. Text that gives no size still sends one
  // command, carrying a marker value; 1e999 is one such text, being too large for a double.
  for (const auto& [text, twentieths] : {std::pair<const char*, int>{"10.5", 210},
                                         {" 12 ", 240},
                                         {"abc", kFontSizeNotANumber},
                                         {"", kFontSizeBlank},
                                         {"1e999", kFontSizeNotANumber}}) {
    // Without this the commands of earlier texts would add up and the count of one would fail.
    commands.clear();
    Enter(*box, text);
    ASSERT_EQ(commands.size(), 1u) << text;
    EXPECT_EQ(commands[0].GetId(), RibbonFontSizeBox::kCommandId);
    EXPECT_EQ(commands[0].GetInt(), twentieths) << text;
  }
}

TEST_F(FontBoxesGuiTest, NameBoxListsFacesAndSendsThePickedOne) {
  auto* box = new CDGRibbonFontComboBox(frame);
  EXPECT_EQ(box->GetValue(), "Arial");
  EXPECT_GT(box->GetCount(), 0u);
  Enter(*box, box->GetString(0));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].GetId(), CDGRibbonFontComboBox::kCommandId);
  EXPECT_EQ(commands[0].GetString(), box->GetString(0));
}

}  // namespace
