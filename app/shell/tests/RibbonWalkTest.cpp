// The ribbon walked as a user trying everything would: every menu, gallery
// and palette of the permanent tabs opens with entries; and with the mouse
// alone, a fill gradient chosen from the fill button's palette and the
// colour-set dialog opened from the colour-set gallery.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/panel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/CCreateThemeClrDlg.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonOwnElements.h"
#include "app/frame/ribbon/RibbonTabBar.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/shell/tests/RibbonWalk.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/Paint.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

constexpr size_t kPermanentTabs = 6;
// The tabs with something that opens: all but Help.
constexpr size_t kTabsWithDropDowns = 5;
// The elements of the tables that the ribbon does not place, and why.
struct Unplaced {
  int command;
  const char* reason;
};
constexpr Unplaced kUnplaced[] = {
    {8919, "replacing the selection by a library shape has no command yet"},
};
bool IsUnplaced(int command) {
  return std::any_of(std::begin(kUnplaced), std::end(kUnplaced),
                     [command](const Unplaced& unplaced) { return unplaced.command == command; });
}

class RibbonWalkTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("walk.dgdx", {L"Plan"}).wstring()}));
    Frame().SetSize(1600, 1000);
    QuilloGuiTest::PumpEvents();
    DGPage& page = *ActiveView()->GetActivePage();
    box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {220, 180});
    ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(box);
    QuilloGuiTest::PumpEvents();
  }

  static CMainFrame& Frame() { return *CMainFrame::Get(); }
  static RibbonTabBar& Ribbon() { return static_cast<RibbonTabBar&>(*Frame().GetRibbonBar()); }

  void ClickAt(const wxPoint& screen) {
    ASSERT_TRUE(pointer.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
    ASSERT_TRUE(pointer.MouseClick());
    QuilloGuiTest::PumpEvents();
  }
  void ClickTab(size_t page) {
    const wxRect tab = Ribbon().GetTabRect(page);
    ASSERT_FALSE(tab.IsEmpty()) << page;
    ClickAt(Ribbon().ClientToScreen(tab.GetPosition() + wxPoint(tab.width / 2, tab.height / 2)));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return Ribbon().GetActivePage() == static_cast<int>(page); }));
  }
  // A ribbon element of a panel shrunk to one button shows once that
  // button is clicked.
  void ShowElement(wxWindow& element) {
    if (element.IsShownOnScreen()) return;
    auto* panel = dynamic_cast<wxRibbonPanel*>(element.GetParent());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsMinimised());
    ClickWindow(*panel);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&element] { return element.IsShownOnScreen(); }));
  }
  void ClickWindow(wxWindow& window) {
    ASSERT_TRUE(window.IsShownOnScreen());
    ClickAt(window.GetScreenRect().GetPosition() + wxPoint(window.GetSize().x / 2, window.GetSize().y / 2));
  }
  // The button of the open drop-down whose caption starts so.
  static wxButton* DropDownButton(wxWindow& popup, const wxString& caption) {
    for (wxWindow* child : popup.GetChildren())
      if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText().StartsWith(caption))
        return button;
    return nullptr;
  }

  DGRect* box = nullptr;
  wxUIActionSimulator pointer;
};

TEST_F(RibbonWalkTest, EveryMenuGalleryAndPaletteOfThePermanentTabsOpensWithEntries) {
  // A step to undo, so that the undo list has one.
  RunCommand(CommandIds::kEditDuplicate);
  std::vector<WalkedElement> walked;
  for (size_t page = 1; page <= kPermanentTabs; ++page) {
    const std::vector<WalkedElement> onPage = WalkRibbonPage(Frame(), *Ribbon().GetPage(page));
    if (page <= kTabsWithDropDowns) {
      EXPECT_FALSE(onPage.empty()) << "tab " << page;
    }
    walked.insert(walked.end(), onPage.begin(), onPage.end());
  }
  for (const WalkedElement& element : walked) {
    if (IsUnplaced(element.command)) continue;
    EXPECT_GT(element.entries, 0u) << element.kind << " of " << element.command << " opens nothing";
  }

  const auto wasWalked = [&walked](int command, const std::string& kind) {
    return std::any_of(walked.begin(), walked.end(), [&](const WalkedElement& element) {
      return element.command == command && element.kind == kind;
    });
  };
  // The menus of the language library, the launchers' among them.
  for (const int command : {30111, 8915,  4467, 30836, 33996, 32772, 57637, 30052, 30053, 30080, 30085,
                            30108, 30251, 459,  462,   469,   2320,  30263, 30268, 30322, 57600, 30421})
    EXPECT_TRUE(wasWalked(command, "menu")) << command;
  for (const int command : {30130, 30735, 32789, 32798, 32953}) EXPECT_TRUE(wasWalked(command, "palette")) << command;
  for (const int command : {414, 8476, 32851, 32852, 30842, 30125, 30070, 30060, 30041, 32950, 33085, 30850})
    EXPECT_TRUE(wasWalked(command, "gallery")) << command;
  // What the fill, line and shadow elements offer in their drop-downs.
  for (const int command : {30131, 30134, 30135, 30736, 30742, 30744, 30746})
    EXPECT_TRUE(wasWalked(command, "sub-gallery")) << command;
  EXPECT_TRUE(wasWalked(30126, "sub-palette"));
}

// The palette opens as the fill button's key tip opens it: at this width
// the button's panel is shrunk, and its popup does not yet take a click.
// The rest is the mouse's.
TEST_F(RibbonWalkTest, AFillGradientChosenWithTheMouseFromTheFillButtonsPalette) {
  ClickTab(1);
  CRibbonColorButton* fill = nullptr;
  ForEachRibbonElement<CRibbonColorButton>(*Ribbon().GetPage(1), CommandIds::kFillColorButton,
                                           [&fill](CRibbonColorButton& button) { fill = &button; });
  ASSERT_NE(fill, nullptr);
  ActivateRibbonOwnElement(*fill);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([fill] { return fill->GetPalette() != nullptr; }));
  wxButton* gradients = DropDownButton(*fill->GetPalette()->GetParent(), "Gradient");
  ASSERT_NE(gradients, nullptr);
  ClickWindow(*gradients);

  CRibbonListButton* gallery = nullptr;
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] {
    ForEachRibbonElement<CRibbonListButton>(Frame(), CommandIds::kFillGradientGallery,
                                            [&gallery](CRibbonListButton& shown) {
                                              if (shown.GetDropDown()) gallery = &shown;
                                            });
    return gallery != nullptr;
  })) << "the gradients open where the palette was";
  EXPECT_FALSE(fill->GetPalette()) << "the palette gave way";
  const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();
  GalleryDropDown& dropDown = *gallery->GetDropDown();
  const wxRect item = dropDown.ItemRect(3);
  ASSERT_FALSE(item.IsEmpty());
  ClickAt(dropDown.ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return box->GetFormat().m_fill.IsGradient(); }));
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps + 1) << "one step";
}

TEST_F(RibbonWalkTest, TheColourSetDialogOpensWithTheMouseFromTheColourSetGallery) {
  ChosenDialogs dialogs;
  int colourSetDialogs = 0;
  dialogs.Answer<wxDialog>([&colourSetDialogs](wxDialog& dialog) {
    if (!dynamic_cast<CCreateThemeClrDlg*>(&dialog)) return static_cast<int>(wxID_NONE);
    ++colourSetDialogs;
    return static_cast<int>(wxID_CANCEL);
  });
  constexpr size_t kPageLayoutTab = 3;
  ClickTab(kPageLayoutTab);
  CRibbonListButton* colourSets = nullptr;
  ForEachRibbonElement<CRibbonListButton>(*Ribbon().GetPage(kPageLayoutTab), CommandIds::kThemeColorGallery,
                                          [&colourSets](CRibbonListButton& gallery) { colourSets = &gallery; });
  ASSERT_NE(colourSets, nullptr);
  ShowElement(*colourSets);
  // The gallery's own button that opens its drop-down stands at its
  // lower right corner.
  const wxRect shown = colourSets->GetScreenRect();
  ClickAt(shown.GetBottomRight() - wxPoint(6, 5));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([colourSets] { return colourSets->GetDropDown() != nullptr; }));
  wxButton* create = DropDownButton(*colourSets->GetDropDown()->GetParent(), "Create New Theme Colors");
  ASSERT_NE(create, nullptr);
  ClickWindow(*create);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&colourSetDialogs] { return colourSetDialogs == 1; }));
}

}  // namespace
