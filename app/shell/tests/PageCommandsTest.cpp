// The page commands run as the ribbon runs them, through the main frame:
// each changes the page list as one undo step, and the page tabs show the
// page list after every step, undo and redo.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "app/view/CRenamePageDlg.h"
#include "app/view/CResortPage.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// The rename dialog answers OK with the name, having noted the name it
// proposed.
std::function<int(wxDialog&)> RenameTo(const std::wstring& name, std::vector<std::wstring>& proposed) {
  // The name is captured by value because the handler runs later, when the command opens the
  // dialog. The list is captured by reference, so it must outlive the handler.
  return [name, &proposed](wxDialog& dialog) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CRenamePageDlg::kNameEdit));
    // A dialog without the name field is not answered OK and notes nothing, so the caller's check
    // of the proposed names fails.
    if (!edit) return static_cast<int>(wxID_NONE);
    // Read before SetValue overwrites it.
    proposed.push_back(edit->GetValue().ToStdWstring());
    edit->SetValue(name);
    return static_cast<int>(wxID_OK);
  };
}

// The reorder dialog's button pressed as the user presses it.
void Press(wxDialog& dialog, int id) {
  auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
  ASSERT_TRUE(button);
  // An event handed straight to a button is processed even when the button is disabled, so the
  // state a user would be stopped by is checked here.
  ASSERT_TRUE(button->IsEnabled()) << id;
  wxCommandEvent press(wxEVT_BUTTON, id);
  press.SetEventObject(button);
  // A command event travels up from the button to its parents, so a handler in the dialog receives
  // it as well.
  button->ProcessWindowEvent(press);
}

// The id must belong to a window of the dialog, since the result of the search is used without a
// null check.
bool IsEnabledIn(const wxDialog& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }

// Each test opens a package of named pages, runs commands and compares ShownPages with the
// expected names. That one call checks the tabs and the document against each other, so a test
// need not look at both.
class PageCommandsTest : public SharedStartFixture {
 protected:
  // Starts the program with a document of these pages, the page at active
  // shown.
  void Open(const std::vector<std::wstring>& pages, int active = 0) {
    ASSERT_TRUE(Start({WritePackage("pages.dgdx", pages).wstring()}));
    // The index counts from zero; 0 needs no call, as the tests take a newly opened package to
    // show its first page.
    if (active != 0) ActiveView()->GetEditorDoc()->SetActivePageIndex(active);
  }

  // Looked up afresh on each call, because Stop and a second Open within one test put another
  // document in its place. A reference kept across them would dangle.
  static DGDocument& Document() { return *ActiveView()->GetEditorDoc(); }
  static ActionManager& Steps() { return Document().GetActionManager(); }

  static std::vector<std::wstring> PageNames() {
    std::vector<std::wstring> names;
    for (const DGPage* page : Document().GetPages()) names.push_back(page->GetName());
    return names;
  }

  // The tabs show the pages' names in their order, the active page's tab
  // active; the names are returned.
  static std::vector<std::wstring> ShownPages() {
    const CPageTabCtrl& tabs = TabsOf(*ActiveView());
    std::vector<std::wstring> labels;
    for (int i = 0; i < tabs.GetTabsNum(); ++i) labels.push_back(tabs.GetTabLabel(i).ToStdWstring());
    // A mismatch is recorded without ending the test, and the labels are still returned for the
    // caller's own comparison.
    EXPECT_EQ(labels, PageNames()) << "the tabs are the pages";
    EXPECT_EQ(tabs.GetActiveTab(), Document().GetActivePageIndex()) << "the active page's tab is active";
    return labels;
  }

  static CPageTabCtrl& TabsOf(const CEditorView& view) {
    // The cast to a reference throws if the view's frame is of another type, so there is no null
    // result to check.
    return *dynamic_cast<const CChildFrame&>(*view.GetChildFrame()).GetDocumentContent()->GetTabCtrl();
  }

  static std::pair<float, float> PaperOf(const DGPage& page) {
    // Returned as a pair of plain numbers, which compares with == and stays as it was when the
    // page changes later.
    const Gdiplus::SizeF size = page.GetPagePaperSize();
    return {size.Width, size.Height};
  }

  // Whether the main frame would offer the command now.
  static bool IsEnabled(int id) {
    wxUpdateUIEvent update(id);
    update.SetEventObject(CMainFrame::Get());
    CMainFrame::Get()->ProcessWindowEvent(update);
    // If no handler called Enable on the event, GetSetEnabled is false and the command counts as
    // enabled, just as wxWidgets then leaves a control as it is.
    return !update.GetSetEnabled() || update.GetEnabled();
  }

  using Names = std::vector<std::wstring>;
  ChosenDialogs dialogs;
};

TEST_F(PageCommandsTest, AddingPutsANewPageAfterTheActiveOneAndUndoTakesItAway) {
  Open({L"A", L"B", L"C"}, 1);
  RunCommand(CommandIds::kAddPage);
  // The new name comes from the page count, not the position: with three pages the fourth is
  // Page-4, although it stands third.
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"Page-4", L"C"}));
  EXPECT_EQ(Document().GetActivePageIndex(), 2);
  // Going back a single step must restore the whole list, which shows that the command made one
  // step and not several.
  Steps().Undo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"C"}));
  Steps().Redo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"Page-4", L"C"}));
  EXPECT_EQ(Document().GetActivePageIndex(), 2);
}

TEST_F(PageCommandsTest, ANewPageTakesTheActivePagesSetUpOnlyBesideOtherPages) {
  Open({L"A", L"B"}, 1);
  ASSERT_TRUE(Document().GetActivePage()->SetCustomPageSize(333, 222));
  // Noted before the command runs, because the active page is the new one afterwards.
  const std::pair<float, float> custom = PaperOf(*Document().GetActivePage());
  RunCommand(CommandIds::kAddPage);
  EXPECT_EQ(PaperOf(*Document().GetActivePage()), custom) << "the set-up of the page it follows";
  Stop();

  Open({L"Single"});
  // Built directly and not added to the document's pages, this page only supplies the default
  // paper size to compare with.
  const DGPage blank(&Document());
  ASSERT_TRUE(Document().GetActivePage()->SetCustomPageSize(333, 222));
  // Without this difference the last check would pass whichever set-up the new page took.
  ASSERT_NE(PaperOf(*Document().GetActivePage()), PaperOf(blank));
  RunCommand(CommandIds::kAddPage);
  EXPECT_EQ(ShownPages(), (Names{L"Single", L"Page-2"}));
  EXPECT_EQ(PaperOf(*Document().GetActivePage()), PaperOf(blank)) << "a new document's set-up";
}

// The copy of the page's contents is the clipboard's; what the view gives
// the page before it is seen without one: the copy's set-up.
TEST_F(PageCommandsTest, DuplicatingAddsACopyOfTheActivePageAfterIt) {
  for (const int command : {CommandIds::kDuplicatePage, CommandIds::kDuplicatePageBackground}) {
    Open({L"Single"});
    DGToolSet& tools = *ActiveView()->GetToolSet();
    DGTool tool(&tools);
    // The tool lives on the stack for one pass of the loop, while the view's tool set keeps a
    // pointer to it.
    tools.SetCurrentTool(&tool);
    ASSERT_TRUE(Document().GetActivePage()->SetCustomPageSize(333, 222));
    const std::pair<float, float> custom = PaperOf(*Document().GetActivePage());
    RunCommand(command);
    EXPECT_EQ(ShownPages(), (Names{L"Single", L"Page-2"})) << command;
    EXPECT_EQ(Document().GetActivePageIndex(), 1);
    EXPECT_EQ(PaperOf(*Document().GetActivePage()), custom) << "the set-up of the page copied";
    Steps().Undo(1);
    EXPECT_EQ(ShownPages(), (Names{L"Single"}));
    // Must come before the tool goes out of scope, and before Stop while the tool set is still in
    // use.
    tools.SetCurrentTool(nullptr);
    Stop();
  }
}

TEST_F(PageCommandsTest, RemovingTakesTheActivePageAwayAndUndoPutsItBack) {
  Open({L"A", L"B", L"C"}, 1);
  RunCommand(CommandIds::kRemovePage);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"C"}));
  // The index stays 1 but now means C, which moved down from 2 when B went.
  EXPECT_EQ(Document().GetActivePageIndex(), 1) << "the page that took its place";
  Steps().Undo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"C"}));
  EXPECT_EQ(Document().GetActivePageIndex(), 1);
  Steps().Redo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"C"}));
}

TEST_F(PageCommandsTest, TheLastPageCannotBeRemoved) {
  Open({L"A", L"B"});
  EXPECT_TRUE(IsEnabled(CommandIds::kRemovePage));
  RunCommand(CommandIds::kRemovePage);
  EXPECT_EQ(ShownPages(), (Names{L"B"}));
  EXPECT_FALSE(IsEnabled(CommandIds::kRemovePage)) << "with one page";
  // Sent although the command is disabled, to show that running it anyway leaves the list alone.
  // The undo depth of 1 is from the first removal.
  RunCommand(CommandIds::kRemovePage);
  EXPECT_EQ(ShownPages(), (Names{L"B"}));
  EXPECT_EQ(Steps().GetUndoDepth(), 1) << "no step for the refused removal";
}

TEST_F(PageCommandsTest, RenamingTakesTheDialogsNameAndUndoBringsBackTheOldOne) {
  Open({L"A", L"B", L"C"}, 1);
  Names proposed;
  // Set up before the command, since the dialog opens and closes while RunCommand is still
  // running.
  dialogs.Answer<wxDialog>(RenameTo(L"Renamed", proposed));
  RunCommand(CommandIds::kRenamePage);
  EXPECT_EQ(proposed, (Names{L"B"})) << "the dialog starts with the tab's text";
  EXPECT_EQ(ShownPages(), (Names{L"A", L"Renamed", L"C"}));
  EXPECT_TRUE(ActiveDocument()->IsModified());
  Steps().Undo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"C"}));
  Steps().Redo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"Renamed", L"C"}));
}

TEST_F(PageCommandsTest, ACancelledRenameChangesNothing) {
  Open({L"A", L"B"});
  // No answer was set up for the dialog, so it ends without OK.
  RunCommand(CommandIds::kRenamePage);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B"}));
  EXPECT_FALSE(Steps().CanUndo());
}

TEST_F(PageCommandsTest, DoubleClickingATabRenamesTheActivePage) {
  Open({L"A", L"B"}, 1);
  Names proposed;
  dialogs.Answer<wxDialog>(RenameTo(L"Twice", proposed));
  CPageTabCtrl& tabs = TabsOf(*ActiveView());
  wxMouseEvent click(wxEVT_LEFT_DCLICK);
  // Three pixels inside the corner of the second tab, in the tab control's own coordinates.
  click.SetPosition(tabs.GetTabRect(1).GetPosition() + wxPoint(3, 3));
  click.SetEventObject(&tabs);
  tabs.ProcessWindowEvent(click);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"Twice"}));
  // The tab's rectangle is asked for again because the new label may have changed its width. The
  // point lies 40 pixels to the right of the last tab but still level with it.
  click.SetPosition(tabs.GetTabRect(1).GetBottomRight() + wxPoint(40, -3));
  tabs.ProcessWindowEvent(click);
  EXPECT_EQ(proposed.size(), 1u) << "beside the tabs nothing is renamed";
}

TEST_F(PageCommandsTest, ReorderingMovesTheSelectedPageAndUndoBringsBackTheOrder) {
  Open({L"A", L"B", L"C"}, 2);
  std::vector<bool> upEnabled;
  // The dialog starts with the active page selected, here C on the third line. The first press
  // takes it to the second line, where Up is still enabled; the second takes it to the top, where
  // Up must be disabled.
  dialogs.Answer<wxDialog>([&upEnabled](wxDialog& dialog) {
    Press(dialog, CResortPage::kMoveUp);
    upEnabled.push_back(IsEnabledIn(dialog, CResortPage::kMoveUp));
    Press(dialog, CResortPage::kMoveUp);
    upEnabled.push_back(IsEnabledIn(dialog, CResortPage::kMoveUp));
    EXPECT_TRUE(IsEnabledIn(dialog, CResortPage::kMoveDown));
    return static_cast<int>(wxID_OK);
  });
  RunCommand(CommandIds::kReorderPages);
  EXPECT_EQ(upEnabled, (std::vector<bool>{true, false})) << "nothing moves above the first line";
  EXPECT_EQ(ShownPages(), (Names{L"C", L"A", L"B"}));
  // The active index follows the page and not the position: C goes from 2 to 0, and undo takes it
  // back to 2.
  EXPECT_EQ(Document().GetActivePageIndex(), 0) << "the moved page stays active";
  Steps().Undo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"C"}));
  EXPECT_EQ(Document().GetActivePageIndex(), 2);
  Steps().Redo(1);
  EXPECT_EQ(ShownPages(), (Names{L"C", L"A", L"B"}));
}

TEST_F(PageCommandsTest, ReorderingCanRenameThePagesAfterTheirNewPositions) {
  Open({L"A", L"B", L"C"});
  dialogs.Answer<wxDialog>([](wxDialog& dialog) {
    // Moves A below B, giving B, A, C. Renaming by position then makes B Page-1, A Page-2 and C
    // Page-3, so undo has to restore both names and order.
    Press(dialog, CResortPage::kMoveDown);
    // SetValue sends no checkbox event, so the choice has to take effect through the state of the
    // box.
    dynamic_cast<wxCheckBox&>(*dialog.FindWindow(CResortPage::kRenameByPosition)).SetValue(true);
    return static_cast<int>(wxID_OK);
  });
  RunCommand(CommandIds::kReorderPages);
  EXPECT_EQ(ShownPages(), (Names{L"Page-1", L"Page-2", L"Page-3"}));
  EXPECT_EQ(Steps().GetUndoDepth(), 1) << "the renaming is part of the reorder";
  Steps().Undo(1);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B", L"C"})) << "the old names come back in the old order";
  Steps().Redo(1);
  EXPECT_EQ(ShownPages(), (Names{L"Page-1", L"Page-2", L"Page-3"}));
  EXPECT_EQ(Document().GetPageByIndex(0)->GetName(), L"Page-1");
}

TEST_F(PageCommandsTest, ACancelledReorderChangesNothingAndOnePageHasNoOrder) {
  Open({L"A", L"B"}, 1);
  EXPECT_TRUE(IsEnabled(CommandIds::kReorderPages));
  RunCommand(CommandIds::kReorderPages);
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B"}));
  EXPECT_FALSE(Steps().CanUndo());
  // Leaves a single page, with which there is nothing to reorder.
  RunCommand(CommandIds::kRemovePage);
  EXPECT_FALSE(IsEnabled(CommandIds::kReorderPages));
}

TEST_F(PageCommandsTest, TheTabsOfferThePageCommandsInTheirMenu) {
  Open({L"A"});
  CPageTabCtrl& tabs = TabsOf(*ActiveView());
  OpenedMenus menus;
  menus.run = "New Page";
  // The same request goes to the tabs and then to their scroll bar. Only the first may open a
  // menu; a second one would add another list to the recorded items.
  for (wxWindow* window : {static_cast<wxWindow*>(&tabs), static_cast<wxWindow*>(tabs.GetScrollBar())}) {
    // A context menu event carries screen coordinates, hence the conversion from the window's own.
    wxContextMenuEvent click(wxEVT_CONTEXT_MENU, window->GetId(), window->ClientToScreen(wxPoint(3, 3)));
    click.SetEventObject(window);
    window->ProcessWindowEvent(click);
    // Lets the chosen item's command run before the next window is tried.
    QuilloGuiTest::PumpEvents();
  }
  const Names offered = {L"New Page",       L"Duplicate Page",         L"Duplicate Page Background",
                         L"Rename Page...", L"Delete Page (disabled)", L"Reorder Pages... (disabled)"};
  // The list was recorded as the menu opened, before New Page ran, so deleting and reordering
  // still appear disabled.
  EXPECT_EQ(menus.items, std::vector<Names>{offered}) << "one menu, over the tabs, with one page";
  EXPECT_EQ(ShownPages(), (Names{L"A", L"Page-2"})) << "its item ran the command";
}

TEST_F(PageCommandsTest, TheRibbonsPageButtonAddsAPageAndItsMenuOffersTheOthers) {
  Open({L"A", L"B"});
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  ASSERT_TRUE(ribbon.SetActivePage(2));
  wxRibbonPage& insert = *ribbon.GetPage(2);
  EXPECT_EQ(insert.GetLabel(), "Insert") << "after the File tab and Home";
  wxRibbonButtonBar* bar = BarWithButton(insert, CommandIds::kAddPage);
  ASSERT_TRUE(bar);
  // The event goes straight to the bar, as if the main part of the button had been clicked, so no
  // pointer position is needed.
  wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, CommandIds::kAddPage, bar);
  click.SetEventObject(bar);
  bar->ProcessWindowEvent(click);
  // With two pages the new one is Page-3, placed after the active A. It becomes the active page,
  // which is why Delete Page below removes it and not A.
  EXPECT_EQ(ShownPages(), (Names{L"A", L"Page-3", L"B"}));

  OpenedMenus menus;
  menus.run = "Delete Page";
  // The same button id with the drop-down event type stands for a click on the button's arrow,
  // which opens the menu instead of adding a page.
  wxRibbonButtonBarEvent menu(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, CommandIds::kAddPage, bar);
  menu.SetEventObject(bar);
  bar->ProcessWindowEvent(menu);
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0].size(), 6u) << "the page commands, all enabled";
  EXPECT_EQ(ShownPages(), (Names{L"A", L"B"})) << "the new page was removed from the menu";
}

}  // namespace
