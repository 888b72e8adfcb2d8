// The find command's dialog: each OK shows the next shape whose text holds
// the string, on its page, and the dialog stays open; a string nothing
// holds is told, and the dialog stays open for another.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CFindText.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"

namespace {

// Searches two pages through the dialog the find command opens. The constructor puts "red" on both
// pages and a shape without it between them, so a search must skip a shape and change the page.
// The test hands a script to the dialog before running the command, and the script presses OK and
// notes the active page and object after each press. The checks follow once the command has
// returned.
class FindTextTest : public ShownViewFixture {
 protected:
  FindTextTest() {
    DGPage* first = document.AppendPage(L"First");
    DGPage* second = document.AppendPage(L"Second");
    apple = Box(first, L"red apple", 40);
    Box(first, L"green pear", 200);
    cherry = Box(second, L"red cherry", 300);
    Show("find text");
  }
  static DGRect* Box(DGPage* page, const std::wstring& text, float x) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 100, 150});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(text);
    return box;
  }

  DGRect* apple = nullptr;
  DGRect* cherry = nullptr;
};

TEST_F(FindTextTest, OkShowsEachMatchInTurnAndNoMatchIsTold) {
  std::vector<std::pair<DGPage*, DGItem*>> shown;
  bool stayedOpen = true;
  WizardScript<CFindText> script([&](CFindText& dialog) {
    auto* edit = wxDynamicCast(dialog.FindWindow(CFindText::kSearchEdit), wxTextCtrl);
    // Leaves only the script, not the test; the list of shown shapes then stays empty and the
    // comparison below fails.
    ASSERT_TRUE(edit);
    edit->SetValue("red");
    // Two shapes match, so the third press shows that the search starts over at the first one.
    for (int press = 0; press < 3; ++press) {
      ClickWizardButton(dialog, wxID_OK);
      shown.emplace_back(view->GetActivePage(), view->GetActiveObj());
      stayedOpen = stayedOpen && dialog.IsModal();
    }
    edit->SetValue("blue");
    ClickWizardButton(dialog, wxID_OK);
    stayedOpen = stayedOpen && dialog.IsModal();
  });
  Run(CommandIds::kFindText);
  // Without this the later checks would judge a script that never had a dialog.
  ASSERT_TRUE(script.ran);
  const std::vector<std::pair<DGPage*, DGItem*>> expected = {
      {apple->GetPage(), apple}, {cherry->GetPage(), cherry}, {apple->GetPage(), apple}};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(stayedOpen);
  // Counts the messages of all four presses, so the three for "red" gave none, not even when the
  // search started over.
  EXPECT_EQ(script.messages.size(), 1u) << "the string nothing holds";
}

}  // namespace
