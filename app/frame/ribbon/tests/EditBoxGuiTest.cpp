// Edit boxes in ribbon panels reach their handlers as menu commands.
#include <gtest/gtest.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/RibbonEditBox.h"

namespace {

// The test hands an edit box a made-up Enter event and reads the resulting menu command, with the
// box's id and text, from what the frame recorded.
constexpr int kCellWidth = 4485;

class EditBoxGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event); });
  }
  std::vector<wxCommandEvent> commands;
};

TEST_F(EditBoxGuiTest, EditBoxSendsItsTextOnEnter) {
  auto* box = new RibbonEditBox(frame, kCellWidth, 60);
  // ChangeValue sends no text event, so the one command counted below stems from Enter.
  box->ChangeValue("25 mm");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, kCellWidth);
  enter.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(enter);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].GetId(), kCellWidth);
  EXPECT_EQ(commands[0].GetString(), "25 mm");
}

}  // namespace
