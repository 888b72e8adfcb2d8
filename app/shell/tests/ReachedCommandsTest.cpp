// The commands that the ribbon's buttons, launchers and the start page
// reach in the running program: Return on the start page creates the
// chosen drawing, and without one the ribbon offers only what works
// without a document; the picture tools open Format Shape on its picture
// page, the font launcher the text sheet on its Font page, the spelling
// switch names what it does, the table's size boxes show the selected
// cells, the Window launcher lists the drawings, the preview's set-up
// runs the print set-up and a tab's menu moves its drawing between tab
// groups.
#include <gtest/gtest.h>

#include <wx/aui/tabmdi.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <set>
#include <string>
#include <vector>

#include "app/format/CFormatShapeDlg.h"
#include "app/format/CTextSetup.h"
#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/pagesetup/CPrintSetup.h"
#include "app/view/print/SheetPreviewFrame.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGRect.h"
#include "model/table/DGTable.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

// Runs shell commands in the started program and checks what they leave in windows, dialogs and
// documents. The static helpers ask for a command's state by sending a wxUpdateUIEvent to the
// ribbon's button bar or to the active view, and prepare a box or a selection for the tests that
// need one. ViewState, AddBox and Select use ActiveView() unchecked, so a drawing must be open
// before they are called. Tests that meet a dialog register its answer in a ChosenDialogs object
// before running the command, because the result is checked right after it.
class ReachedCommandsTest : public SharedStartFixture {
 protected:
  // The state the ribbon's button of the command shows, asked as the
  // ribbon asks it.
  static wxUpdateUIEvent RibbonState(int id) {
    wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
    // function returns an event. The check for null below then hands back an untouched state.
    EXPECT_NE(bar, nullptr) << id;
    wxUpdateUIEvent state(id);
    if (!bar) return state;
    state.SetEventObject(bar);
    // The event is handled at once and, being a command event, climbs to the bar's parents when
    // the bar itself has no handler for it.
    bar->ProcessWindowEvent(state);
    return state;
  }
  static bool EnabledOnRibbon(int id) {
    const wxUpdateUIEvent state = RibbonState(id);
    // When no handler called Enable, wxWidgets leaves the control as it is, so a state nobody set
    // counts as enabled here.
    return !state.GetSetEnabled() || state.GetEnabled();
  }
  static wxUpdateUIEvent ViewState(int id) {
    wxUpdateUIEvent state(id);
    ActiveView()->ProcessWindowEvent(state);
    return state;
  }
  static DGItem& AddBox() {
    DGPage& page = *ActiveView()->GetActivePage();
    auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {220, 180});
    // The box is placed last, once it has its layer and its final size, so that it is not filed
    // under an earlier rectangle.
    page.GetActiveLayer()->PlaceShapeIntoBSP(box);
    return *box;
  }
  static SheetPreviewFrame* ShownPreview() {
    // A closed frame stays in wxTopLevelWindows until its delayed deletion runs. Passing over
    // frames being deleted keeps a dismissed preview from being taken for the one on screen.
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* preview = dynamic_cast<SheetPreviewFrame*>(window); preview && !preview->IsBeingDeleted())
        return preview;
    return nullptr;
  }
  static void Select(DGItem* item) {
    DGToolSet& tools = *ActiveView()->GetToolSet();
    // Selecting goes through the active tool, so the select tool is activated when there is none.
    // A null item is passed to clear the selection.
    if (!tools.GetActiveTool()) tools.SetActiveTool(eToolSelect);
    tools.GetActiveTool()->SelectObject(item);
  }
};

TEST_F(ReachedCommandsTest, ReturnOnTheStartPageCreatesTheChosenDrawing) {
  ASSERT_TRUE(StartPlain());
  ASSERT_TRUE(CMainFrame::Get()->IsBackStageShown());
  ASSERT_EQ(DocumentWindows(), 0u);
  wxUIActionSimulator simulator;
  // The simulated key goes to whichever window has the keyboard focus, so this also checks that
  // the start page takes Return without a click first.
  ASSERT_TRUE(simulator.Char(WXK_RETURN));
  // The key only reaches the program while events are pumped, hence the wait for the window
  // instead of an immediate check.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return DocumentWindows() == 1; }));
  EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown());
  EXPECT_NE(ActiveView(), nullptr);
}

TEST_F(ReachedCommandsTest, WithoutADrawingTheRibbonOffersOnlyWhatWorksWithoutOne) {
  ASSERT_TRUE(StartPlain());
  CMainFrame::Get()->ShowBackStage(false);
  ASSERT_EQ(ActiveView(), nullptr);
  for (const int id : {CommandIds::kRectangleTool, CommandIds::kInsertPicture, CommandIds::kPanTool})
    EXPECT_FALSE(EnabledOnRibbon(id)) << id << " needs a drawing";
  for (const int id : {CommandIds::kZoomPan, CommandIds::kContextHelpPane, CommandIds::kHelpHomePage})
    EXPECT_TRUE(EnabledOnRibbon(id)) << id << " is the frame's own";
  // Only the elements wait for a drawing: were the bar or a tab disabled,
  // nothing on it would work once a drawing opens.
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  // Pumping gives pending state updates the chance to disable the bar or a page before they are
  // looked at.
  QuilloGuiTest::PumpEvents();
  // IsThisEnabled tells the window's own flag and ignores its parents, so a disabled bar and a
  // disabled page are told apart.
  EXPECT_TRUE(ribbon.IsThisEnabled());
  for (size_t page = 0; page < ribbon.GetPageCount(); ++page)
    EXPECT_TRUE(ribbon.GetPage(page)->IsThisEnabled()) << page;

  // The three commands refused above are asked again with a drawing open, which shows that their
  // state follows the document and is not fixed at the start.
  RunCommand(CommandIds::kFileNew);
  ASSERT_NE(ActiveView(), nullptr);
  for (const int id : {CommandIds::kRectangleTool, CommandIds::kInsertPicture, CommandIds::kPanTool})
    EXPECT_TRUE(EnabledOnRibbon(id)) << id << " with a drawing";
}

TEST_F(ReachedCommandsTest, PictureToolsOpenFormatShapeOnItsPicturePage) {
  ASSERT_TRUE(Start());
  const std::filesystem::path picture = folder.Path() / "mark.png";
  wxImage image(24, 24);
  ASSERT_TRUE(image.SaveFile(picture.string(), wxBITMAP_TYPE_PNG));
  ActiveView()->InsertPictureFile(picture.wstring());
  // The inserted picture is the newest object of the active layer and so its last child.
  Select(ActiveView()->GetActivePage()->GetActiveLayer()->GetLastChild()->ObjToItem());
  for (const int id : {CommandIds::kPictureFormatButton, CommandIds::kPictureFormatDialog}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(ViewState(id).GetEnabled()) << "a picture is selected";
    // In the second round the sheet may still be open from the first. Turning it to the fill page
    // makes sure that the picture page seen below was chosen by this command.
    if (CFormatShapeDlg* open = CFormatShapeDlg::Find(ActiveView())) open->ShowPage(CFormatShapeDlg::kFillPage);
    RunCommand(id);
    CFormatShapeDlg* sheet = CFormatShapeDlg::Find(ActiveView());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetActivePage(), CFormatShapeDlg::kPicturePage);
  }
  Select(nullptr);
  EXPECT_FALSE(ViewState(CommandIds::kPictureFormatButton).GetEnabled()) << "nothing with a picture selected";
}

TEST_F(ReachedCommandsTest, TheFontLauncherOpensTheTextSheetOnItsFontPage) {
  ASSERT_TRUE(Start());
  // No book page has the index -1, so the value stays -1 exactly as long as no text sheet has been
  // answered.
  int shownPage = -1;
  ChosenDialogs chosen;
  chosen.Answer<wxDialog>([&shownPage](wxDialog& dialog) {
    auto* sheet = dynamic_cast<CTextSetup*>(&dialog);
    if (!sheet) return static_cast<int>(wxID_NONE);
    // The page is read while the sheet is open; cancelling afterwards leaves the box as it was.
    shownPage = sheet->GetBookCtrl()->GetSelection();
    return static_cast<int>(wxID_CANCEL);
  });
  RunCommand(CommandIds::kTextSetupLauncher);
  EXPECT_EQ(shownPage, -1) << "nothing to format without a selection";
  Select(&AddBox());
  RunCommand(CommandIds::kTextSetupLauncher);
  EXPECT_EQ(shownPage, CTextSetup::kFontPage);
}

TEST_F(ReachedCommandsTest, TheSpellingSwitchNamesWhatAClickDoes) {
  ASSERT_TRUE(Start());
  // A reference into the global settings, so the checks below see what the command changes. The
  // old value is put back at the end for later tests; an ASSERT in between could return early and
  // skip that.
  bool& on = GetGlobalConfig().SpellCheck;
  const bool was = on;
  on = true;
  EXPECT_EQ(ViewState(CommandIds::kAutoSpellCheck).GetText(), wxString(LoadResString(2397)));
  RunCommand(CommandIds::kAutoSpellCheck);
  EXPECT_FALSE(on);
  EXPECT_EQ(ViewState(CommandIds::kAutoSpellCheck).GetText(), wxString(LoadResString(2396)));
  RunCommand(CommandIds::kAutoSpellCheck);
  EXPECT_TRUE(on);
  on = was;
}

TEST_F(ReachedCommandsTest, TheTableSizeBoxesShowTheSelectedCellsAndTakeATypedSize) {
  ASSERT_TRUE(Start());
  CMainFrame::Get()->BuildAllCategoryPanels();
  // The grid size is kept on the class, not on one view, and has to be set before the insert
  // command runs.
  CEditorView::SetTableGridSize(2, 3);
  RunCommand(CommandIds::kInsertTableGrid);
  DGObject* last = ActiveView()->GetActivePage()->GetActiveLayer()->GetLastChild();
  DGTable* table = last ? last->ObjToTable() : nullptr;
  ASSERT_NE(table, nullptr);
  // Clearing first makes the next call a real change of selection, even if inserting left the
  // table selected.
  Select(nullptr);
  Select(table);
  auto* width = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(CommandIds::kTableCellWidth, CMainFrame::Get()));
  auto* height = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(CommandIds::kTableCellHeight, CMainFrame::Get()));
  ASSERT_NE(width, nullptr);
  ASSERT_NE(height, nullptr);
  float columns = 0;
  float rows = 0;
  // The widths and heights must be uniform, since the expected texts and the check after undo each
  // rest on one value.
  ASSERT_TRUE(table->IsSameWidth(columns));
  ASSERT_TRUE(table->IsSameHeight(rows));
  const int unit = ActiveView()->GetActivePage()->GetPageUnit();
  const wxString shownWidth = wxString::Format("%.2f %s", PixelToUnit(columns, unit), GetUnitName(unit));
  EXPECT_EQ(width->GetValue(), shownWidth);
  EXPECT_EQ(height->GetValue(), wxString::Format("%.2f %s", PixelToUnit(rows, unit), GetUnitName(unit)));

  // A width typed into the box with the keys goes to every column of the
  // table (no cell is selected) as one step.
  wxWindow* tab = width;
  while (tab && !dynamic_cast<wxRibbonPage*>(tab)) tab = tab->GetParent();
  ASSERT_NE(tab, nullptr);
  CMainFrame::Get()->GetRibbonBar()->SetActivePage(static_cast<wxRibbonPage*>(tab));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(width->IsShownOnScreen());
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();
  wxUIActionSimulator keys;
  const wxRect box = width->GetScreenRect();
  // The simulator takes screen coordinates, so the middle of the box is worked out from its screen
  // rectangle.
  ASSERT_TRUE(keys.MouseMove(box.x + box.width / 2, box.y + box.height / 2));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(keys.MouseClick());
  // Focus arrives with the pumped events; keys sent earlier would go to another window.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([width] { return wxWindow::FindFocus() == width; }));
  // End followed by Shift+Home marks the whole text, so "30" replaces the old number together with
  // its unit. The bare number is then taken in the page's unit.
  ASSERT_TRUE(keys.Char(WXK_END));
  ASSERT_TRUE(keys.Char(WXK_HOME, wxMOD_SHIFT));
  ASSERT_TRUE(keys.Text("30"));
  ASSERT_TRUE(keys.Char(WXK_RETURN));
  QuilloGuiTest::PumpEvents();
  const float typed = GetPixelValue(30, unit);
  for (const auto& cell : table->GetCellList()) EXPECT_NEAR(cell->GetRect().Width, typed, 0.01f);
  EXPECT_EQ(width->GetValue(), wxString::Format("%.2f %s", 30.0f, GetUnitName(unit))) << "the box shows the new width";
  // One step for the whole table, however many columns changed, so the single undo below is enough
  // to restore them all.
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1);
  RunCommand(CommandIds::kEditUndo);
  // Undo puts back the table as it was, a copy in the place of this one.
  DGObject* undone = ActiveView()->GetActivePage()->GetActiveLayer()->GetLastChild();
  ASSERT_NE(undone->ObjToTable(), nullptr);
  for (const auto& cell : undone->ObjToTable()->GetCellList())
    EXPECT_NEAR(cell->GetRect().Width, columns, 0.01f) << "undone";
}

TEST_F(ReachedCommandsTest, TheWindowLauncherListsTheDrawingsAndActivatesTheChosenOne) {
  ASSERT_TRUE(Start({WritePackage("first.dgdx").wstring(), WritePackage("second.dgdx").wstring()}));
  ASSERT_EQ(DocumentWindows(), 2u);
  // The view active after opening both files, kept to show that the choice in the list switches
  // away from it.
  CEditorView* second = ActiveView();
  ChosenDialogs chosen;
  chosen.Answer<wxDialog>([](wxDialog& dialog) {
    auto* list = dynamic_cast<wxSingleChoiceDialog*>(&dialog);
    if (!list) return static_cast<int>(wxID_NONE);
    list->SetSelection(0);
    return static_cast<int>(wxID_OK);
  });
  RunCommand(CommandIds::kWindowsDialog);
  QuilloGuiTest::PumpEvents();
  EXPECT_NE(ActiveView(), second) << "the first drawing is active again";
}

TEST_F(ReachedCommandsTest, ThePreviewsSetUpButtonRunsThePrintSetUpAndShowsThePreviewAgain) {
  ASSERT_TRUE(Start());
  int opened = 0;
  ChosenDialogs chosen;
  chosen.Answer<wxDialog>([&opened](wxDialog& dialog) {
    if (!dynamic_cast<CPrintSetup*>(&dialog)) return static_cast<int>(wxID_NONE);
    ++opened;
    return static_cast<int>(wxID_CANCEL);
  });
  RunCommand(CommandIds::kFilePrintPreview);
  SheetPreviewFrame* preview = ShownPreview();
  ASSERT_NE(preview, nullptr);
  wxButton* setup = nullptr;
  // The button is looked for exactly two levels down, among the children of the frame's direct
  // children, and known by its label.
  for (wxWindow* window : preview->GetChildren())
    for (wxWindow* control : window->GetChildren())
      if (auto* button = dynamic_cast<wxButton*>(control); button && button->GetLabel() == LoadResString(67741))
        setup = button;
  ASSERT_NE(setup, nullptr) << "the preview offers the print set-up";
  wxCommandEvent click(wxEVT_BUTTON, setup->GetId());
  click.SetEventObject(setup);
  setup->ProcessWindowEvent(click);
  // The set-up may open only after the click's handler has returned, so the test waits for the
  // dialog to be counted.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&opened] { return opened == 1; }));
  QuilloGuiTest::PumpEvents();
  SheetPreviewFrame* again = ShownPreview();
  ASSERT_NE(again, nullptr) << "the preview shows again with the set-up";
  EXPECT_NE(again, preview);
  // Close only schedules the frame's deletion; the pumping after it lets that happen before the
  // test ends.
  again->Close(true);
  QuilloGuiTest::PumpEvents();
}

TEST_F(ReachedCommandsTest, ATabsMenuMovesTheDrawingBetweenTabGroups) {
  ASSERT_TRUE(
      Start({WritePackage("a.dgdx").wstring(), WritePackage("b.dgdx").wstring(), WritePackage("c.dgdx").wstring()}));
  wxAuiMDIClientWindow& tabs = *CMainFrame::Get()->GetClientWindow();
  ASSERT_EQ(tabs.GetPageCount(), 3u);
  const auto groupOf = [&tabs](size_t page) {
    wxAuiTabCtrl* group = nullptr;
    int index = 0;
    tabs.FindTab(tabs.GetPage(page), &group, &index);
    return group;
  };
  // Counts the distinct tab controls that hold at least one page, so an emptied group does not
  // count.
  const auto groups = [&] {
    std::set<wxAuiTabCtrl*> found;
    for (size_t i = 0; i < tabs.GetPageCount(); ++i) found.insert(groupOf(i));
    return found.size();
  };
  const auto enabled = [](int id) {
    wxUpdateUIEvent state(id);
    CMainFrame::Get()->ProcessWindowEvent(state);
    return state.GetEnabled();
  };
  EXPECT_FALSE(enabled(CommandIds::kPreviousTabGroup)) << "one group: nowhere to go";
  EXPECT_FALSE(enabled(CommandIds::kNextTabGroup));

  tabs.SetSelection(1);
  wxWindow* moved = tabs.GetPage(1);
  // The tab's own menu, opened by a right click on it.
  const auto chooseFromTabMenu = [&tabs](const char* entry) {
    // The entry to run is set before the click, because the menu opens and is answered while the
    // events are handled.
    OpenedMenus menus;
    menus.run = entry;
    wxAuiNotebookEvent click(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, tabs.GetId());
    click.SetSelection(tabs.GetSelection());
    click.SetEventObject(&tabs);
    tabs.ProcessWindowEvent(click);
    QuilloGuiTest::PumpEvents();
    return menus.items;
  };
  const auto offered = chooseFromTabMenu("New Vertical Tab Group");
  ASSERT_EQ(offered.size(), 1u);
  // The empty text stands for the separator. With a single group both move entries are listed but
  // disabled.
  EXPECT_EQ(offered[0], (std::vector<std::wstring>{L"New Vertical Tab Group", L"New Horizontal Tab Group", L"",
                                                   L"Move to Previous Tab Group (disabled)",
                                                   L"Move to Next Tab Group (disabled)"}));
  ASSERT_EQ(groups(), 2u);
  EXPECT_TRUE(enabled(CommandIds::kPreviousTabGroup));
  EXPECT_FALSE(enabled(CommandIds::kNextTabGroup)) << "the new group is the last";

  chooseFromTabMenu("Move to Previous Tab Group");
  EXPECT_EQ(groups(), 1u) << "the drawing went back and its group with it";
  EXPECT_EQ(tabs.GetPageCount(), 3u);
  // Compared by window and not by index, as moving between groups may reorder the pages.
  EXPECT_EQ(tabs.GetPage(static_cast<size_t>(tabs.GetSelection())), moved) << "the moved drawing stays active";

  RunCommand(CommandIds::kNewHorizontalTabGroup);
  ASSERT_EQ(groups(), 2u);
  // Picks a drawing other than the moved one: index 1 if the moved one is at 0, otherwise index 0.
  const size_t first = tabs.GetPageIndex(moved) == 0 ? 1 : 0;
  tabs.SetSelection(first);
  ASSERT_NE(groupOf(first), groupOf(static_cast<size_t>(tabs.GetPageIndex(moved))));
  wxWindow* other = tabs.GetPage(first);
  RunCommand(CommandIds::kNextTabGroup);
  // Both indexes are looked up again from the windows, since the ones from before the move may no
  // longer fit.
  EXPECT_EQ(groupOf(static_cast<size_t>(tabs.GetPageIndex(other))),
            groupOf(static_cast<size_t>(tabs.GetPageIndex(moved))))
      << "the drawing joined the next group";
}

}  // namespace
