// The ribbon's key tips in the running program, typed as the X server
// delivers keys to the focused drawing view: Alt shows the tabs' tips and
// the look button's, a tab's letters its elements', an element's letters
// run it, a shrunk panel's letters show its elements' tips over it
// expanded, Esc goes back a level, and inside an open menu or drop-down a
// letter runs the entry whose tip it is.
#include <gtest/gtest.h>

#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/tests/RibbonGuiSupport.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/render/DGWatermark.h"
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

// The shape styles have no tip of their own: shrunk, they keep their
// elements' tips, and one of them expands the panel and opens its element
// there.
TEST_F(KeyTipsTest, AShrunkPanelWithoutATipOfItsOwnIsReachedByItsElementsTips) {
  auto* line = dynamic_cast<CRibbonColorButton*>(
      FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), CommandIds::kLineColorButton));
  ASSERT_NE(line, nullptr);
  auto* styles = dynamic_cast<wxRibbonPanel*>(line->GetParent());
  ASSERT_NE(styles, nullptr);
  ASSERT_TRUE(styles->IsMinimised()) << "the frame's width shrinks the shape styles first";

  Type(WXK_ALT);
  Type('h');
  ASSERT_TRUE(Contains(Shown(), "LC")) << "the line colour's tip over the shrunk panel";
  Type('l');
  Type('c');
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([line] { return line->GetPalette() != nullptr; }))
      << "the palette opened from the expanded panel";
  EXPECT_FALSE(KeyTips().IsShown());
}

TEST_F(KeyTipsTest, TheSettingTurnsThemOff) {
  App().GetAppearance().ShowKeyTips = 0;
  Type(WXK_ALT);
  EXPECT_FALSE(KeyTips().IsShown());
  App().GetAppearance().ShowKeyTips = 1;
}

// Types a key into the first menu that opens, as the user would once it
// shows, and notes its entries' texts with their mnemonics.
class KeyInMenu : public wxEventFilter {
 public:
  explicit KeyInMenu(int key) : m_key(key) { wxEvtHandler::AddFilter(this); }
  ~KeyInMenu() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU_OPEN || !labels.empty()) return Event_Skip;
    for (const wxMenuItem* item : static_cast<wxMenuEvent&>(event).GetMenu()->GetMenuItems())
      labels.push_back(item->GetItemLabel());
    wxUIActionSimulator().Char(m_key);
    return Event_Skip;
  }
  std::vector<wxString> labels;

 private:
  int m_key;
};

// Inside a native menu an entry's key tip is its mnemonic: typing the
// letter in the open menu runs the entry.
TEST_F(KeyTipsTest, ALetterTypedInAnOpenMenuRunsTheEntryItsTipMarks) {
  ActiveDocument()->Modify(true);
  KeyInMenu typed('s');
  CMainFrame::Get()->ShowApplicationMenu();
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(Contains(typed.labels, "&Open"));
  EXPECT_TRUE(Contains(typed.labels, "&Save"));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return !ActiveDocument()->IsModified(); })) << "saved by its tip";
}

// The watermark gallery's buttons under its entries answer their tips
// while its drop-down is open.
TEST_F(KeyTipsTest, TheWatermarkDropDownsButtonRunsByItsTip) {
  Type(WXK_ALT);
  Type('p');
  auto* gallery = dynamic_cast<CRibbonListButton*>(
      FindRibbonElement(*CMainFrame::Get()->GetRibbonBar(), CommandIds::kWatermarkGallery));
  ASSERT_NE(gallery, nullptr);
  ribbon_test::SendGalleryEvent(*gallery, wxEVT_RIBBONGALLERY_CLICKED, 0);
  const DGWatermark& watermark = ActiveDocument()->GetWatermark();
  ASSERT_NE(watermark.GetType(), DGWatermark::kTypeNone);
  Type('w');
  ASSERT_NE(gallery->GetDropDown(), nullptr) << "the gallery's tip opens its drop-down";
  Type('r');
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&watermark] { return watermark.GetType() == DGWatermark::kTypeNone; }))
      << "its removal's tip";
  EXPECT_EQ(gallery->GetDropDown(), nullptr);
}

}  // namespace
