// The ribbon's key tips in the running program, typed as the X server
// delivers keys to the focused drawing view: Alt shows the tabs' tips and
// the look button's, a tab's letters its elements', an element's letters
// run it, a shrunk panel's letters show its elements' tips over it
// expanded, and Esc goes back a level.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

class KeyTipsTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("keytips.dgdx", {L"Plan"}).wstring()}));
    CEditorView& view = *ActiveView();
    view.SetFocus();
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
  }
  static RibbonKeyTipMode& KeyTips() { return CMainFrame::Get()->GetKeyTips(); }
  static std::vector<wxString> Shown() { return KeyTips().GetShownTips(); }
  static wxString ActiveTab() {
    wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
    return ribbon.GetPage(ribbon.GetActivePage())->GetLabel();
  }
  static void Type(int key) {
    ASSERT_TRUE(wxUIActionSimulator().Char(key));
    QuilloGuiTest::PumpEvents();
  }
  static bool Contains(const std::vector<wxString>& tips, const wxString& tip) {
    return std::find(tips.begin(), tips.end(), tip) != tips.end();
  }
};

TEST_F(KeyTipsTest, AltThenATabsAndAnElementsLettersRunTheElement) {
  Type(WXK_ALT);
  ASSERT_TRUE(KeyTips().IsShown());
  EXPECT_EQ(Shown(), (std::vector<wxString>{"F", "H", "N", "P", "V", "L", "X", "T"}))
      << "the File tab, six tabs and the look button";

  Type('v');
  EXPECT_EQ(ActiveTab(), CMainFrame::Get()->GetRibbonBar()->GetPage(4)->GetLabel()) << "View is chosen";
  EXPECT_TRUE(Contains(Shown(), "GL")) << "its elements' tips show";
  EXPECT_TRUE(Contains(Shown(), "Q"));

  bool& grid = ActiveDocument()->GetDocConfig().ShowGrid;
  const bool gridShown = grid;
  Type('g');
  for (const wxString& tip : Shown()) EXPECT_TRUE(tip.StartsWith("G")) << tip;
  EXPECT_EQ(grid, gridShown) << "one letter of two runs nothing";
  Type('l');
  EXPECT_NE(grid, gridShown) << "the grid's check box ran";
  EXPECT_FALSE(KeyTips().IsShown());
}

TEST_F(KeyTipsTest, EscGoesBackALevelAndThenEnds) {
  Type(WXK_ALT);
  Type('h');
  ASSERT_TRUE(Contains(Shown(), "TR")) << "the Home tab's rectangle tool";
  Type('t');
  EXPECT_FALSE(Contains(Shown(), "SF"));
  Type(WXK_ESCAPE);
  EXPECT_TRUE(Contains(Shown(), "SF")) << "the letters typed are forgotten";
  Type(WXK_ESCAPE);
  EXPECT_TRUE(Contains(Shown(), "H")) << "back to the tabs";
  Type(WXK_ESCAPE);
  EXPECT_FALSE(KeyTips().IsShown());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(KeyTipsTest, TheLookButtonsLetterOpensTheMenuOfLooks) {
  OpenedMenus menus;
  menus.run = "Blue";
  Type(WXK_ALT);
  Type('t');
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], (std::vector<std::wstring>{L"Blue", L"Silver", L"Black", L"", L"Custom Color..."}));
  EXPECT_EQ(App().GetAppearance().ApplicationLook, CommandIds::kLookFirst + 5) << "the blue look";
  EXPECT_FALSE(KeyTips().IsShown());
}

TEST_F(KeyTipsTest, AShrunkPanelsLettersShowItsElementsTipsOverItExpanded) {
  CMainFrame& frame = *CMainFrame::Get();
  // A resize ends the tips: the window manager's answers come first, and
  // the frame takes the keys again.
  frame.SetSize(wxSize(420, 600));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&frame] { return frame.GetSize().x == 420; }));
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(500));
  frame.Raise();
  ActiveView()->SetFocus();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return wxWindow::FindFocus() == ActiveView(); }));
  wxRibbonBar& ribbon = *frame.GetRibbonBar();
  wxRibbonPanel* tools = nullptr;
  for (wxWindow* child : ribbon.GetPage(1)->GetChildren())
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child); panel && panel->GetLabel() == "Tools") tools = panel;
  ASSERT_NE(tools, nullptr);
  ASSERT_TRUE(tools->IsMinimised()) << "the frame is narrow enough to shrink the tools";

  Type(WXK_ALT);
  Type('h');
  ASSERT_TRUE(Contains(Shown(), "BT")) << "the shrunk panel's own tip";
  EXPECT_FALSE(Contains(Shown(), "TR")) << "its elements hide inside it";
  Type('b');
  Type('t');
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([tools] { return tools->GetExpandedPanel() != nullptr; }));
  EXPECT_TRUE(Contains(Shown(), "TR")) << "the rectangle tool, now in the expanded panel";
  EXPECT_TRUE(Contains(Shown(), "TM")) << "the panel's launcher";
  EXPECT_FALSE(Contains(Shown(), "ZF")) << "only the expanded panel's tips";

  Type(WXK_ESCAPE);
  EXPECT_TRUE(Contains(Shown(), "BT")) << "back to the tab's tips, the panel shrunk again";
  EXPECT_EQ(tools->GetExpandedPanel(), nullptr);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return wxWindow::FindFocus() == ActiveView(); }))
      << "the keys go where they went before";
  Type('b');
  Type('t');
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([tools] { return tools->GetExpandedPanel() != nullptr; }));
  Type('t');
  Type('r');
  EXPECT_FALSE(KeyTips().IsShown());
  EXPECT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolRect) << "the tool's tip ran it";
}

TEST_F(KeyTipsTest, TheSettingTurnsThemOff) {
  App().GetAppearance().ShowKeyTips = 0;
  Type(WXK_ALT);
  EXPECT_FALSE(KeyTips().IsShown());
  App().GetAppearance().ShowKeyTips = 1;
}

}  // namespace
