// The main frame's own commands, run by id as the ribbon, menus and keys
// run them: the looks colour the ribbon and are kept, the web pages go to
// the desktop's opener, the pane commands follow the panes that exist, the
// status bar's progress runs to its end, and the progress dialog of longer
// jobs opens, advances and closes.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/progdlg.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>

#include <string>
#include <utility>
#include <vector>

#include "app/frame/ApplicationLook.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/testing/StubOpener.h"

namespace {

// The helpers use what CMainFrame::Get() returns without a null check, so a test asserts Start()
// before it calls them.
class FrameCommandsTest : public EditorAppFixture {
 protected:
  // GetColourScheme fills three colours through pointers; the primary one is enough here to tell
  // one look from another.
  static wxColour RibbonPrimary() {
    wxColour primary, secondary, tertiary;
    CMainFrame::Get()->GetRibbonBar()->GetArtProvider()->GetColourScheme(&primary, &secondary, &tertiary);
    return primary;
  }

  // The state the command's update handler gives, as a menu would show it.
  static wxUpdateUIEvent State(int id) {
    // The frame's handler for this id runs inside ProcessWindowEvent, so the returned event
    // already holds its answer when a test reads GetEnabled or GetChecked.
    wxUpdateUIEvent state(id);
    state.SetEventObject(CMainFrame::Get());
    CMainFrame::Get()->ProcessWindowEvent(state);
    return state;
  }
};

TEST_F(FrameCommandsTest, EachLookColoursTheRibbonAndIsKept) {
  // The last two cases take their expected colour from each other's id: under look 30400 the
  // ribbon must have the primary colour of 30411, and the reverse. They pass only while the two
  // looks share that colour.
  const struct {
    int look;
    wxColour primary;
  } cases[] = {{30405, ApplicationLook::SchemeOf(30405, -1).primary},
               {30406, ApplicationLook::SchemeOf(30406, -1).primary},
               {30400, ApplicationLook::SchemeOf(30411, -1).primary},
               {30411, ApplicationLook::SchemeOf(30400, -1).primary}};
  ASSERT_TRUE(Start());
  // The looks are run one after another in the same frame, so each round also shows that the new
  // look replaces the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    RunCommand(c.look);
    EXPECT_EQ(RibbonPrimary(), c.primary);
    EXPECT_EQ(App().GetAppearance().ApplicationLook, c.look);
    EXPECT_TRUE(State(c.look).GetChecked());
    // A look other than the current one must be unchecked: for 30405 that is 30406, for the rest
    // it is 30405. In the second round this is the look that was current a moment ago.
    EXPECT_FALSE(State(c.look == 30405 ? 30406 : 30405).GetChecked());
  }
  // Without two looks that differ in colour, a ribbon stuck on one colour could pass the loop
  // above.
  EXPECT_NE(ApplicationLook::SchemeOf(30405, -1).primary, ApplicationLook::SchemeOf(30411, -1).primary);
}

TEST_F(FrameCommandsTest, TheCustomLookTakesTheChosenColourOrTheDefaultOne) {
  // A colour is a number with red in its lowest byte, so 0x0000FF gives wxColour(255, 0, 0).
  // Numbers outside 0 to 0xFFFFFF count as no colour: 0x1000000 is one too high and -7 is below
  // zero, so both are kept as -1 and the ribbon takes the scheme of the default colour.
  const struct {
    int chosen;
    int kept;
    wxColour primary;
  } cases[] = {{0x0000FF, 0x0000FF, wxColour(255, 0, 0)},
               {-1, -1, ApplicationLook::SchemeOf(30409, ApplicationLook::kDefaultColor).primary},
               {0x1000000, -1, ApplicationLook::SchemeOf(30409, ApplicationLook::kDefaultColor).primary},
               {-7, -1, ApplicationLook::SchemeOf(30409, ApplicationLook::kDefaultColor).primary}};
  ASSERT_TRUE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    // The handler is called directly because the chosen colour is its argument, which a command id
    // alone could not carry.
    CMainFrame::Get()->OnLookColor(c.chosen);
    EXPECT_EQ(RibbonPrimary(), c.primary);
    EXPECT_EQ(App().GetAppearance().LookColor, c.kept);
    // The look becomes the custom one even when the colour is refused.
    EXPECT_EQ(App().GetAppearance().ApplicationLook, CommandIds::kLookCustom);
  }
}

TEST_F(FrameCommandsTest, AStoredLookColourOutOfRangeCountsAsNone) {
  // 0x7FFFFFFF is far above 0xFFFFFF, the highest colour. Both values are written and saved before
  // Start(), so that the program finds them when it comes up. The custom look is stored as well,
  // since the ribbon check at the end is about the colour that look falls back to.
  App().GetRegistry().WriteProfileInt(L"Settings", L"LookColor", 0x7FFFFFFF);
  App().GetRegistry().WriteProfileInt(L"Settings", L"ApplicationLook", CommandIds::kLookCustom);
  App().GetRegistry().Save(CRegistryFile::DefaultPath());
  ASSERT_TRUE(Start());
  EXPECT_EQ(App().GetAppearance().LookColor, ApplicationLook::kNoColor);
  EXPECT_EQ(RibbonPrimary(), ApplicationLook::SchemeOf(30409, ApplicationLook::kDefaultColor).primary);
}

TEST_F(FrameCommandsTest, AWebPageCommandHandsItsOneAddressToTheOpener) {
  ASSERT_TRUE(Start());
  // The opener stands in for the desktop's own while it is in scope, so it has to exist before the
  // first command runs.
  const StubOpener opener;
  RunCommand(CommandIds::kHelpHomePage);
  // Comparing with a list of one string also fails if the address arrives with further arguments.
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://quillo.example.org/"});
  RunCommand(CommandIds::kHomeDownloadPage);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://quillo.example.org/download"});
}

// The panes answer their commands at once, made or not yet.
TEST_F(FrameCommandsTest, ThePaneCommandsShowAndHideTheirPanes) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  for (const auto& [command, name] : {std::pair{CommandIds::kLibraryPane, PaneNames::kLibrary},
                                      std::pair{CommandIds::kManagePane, PaneNames::kManage},
                                      std::pair{CommandIds::kShapeSheetPane, PaneNames::kShapeSheet}}) {
    SCOPED_TRACE(name);
    // The pane has to start hidden, because the command is a toggle: the first run shows the pane
    // and the second hides it again.
    EXPECT_FALSE(frame.IsPaneShown(name));
    EXPECT_TRUE(State(command).GetEnabled());
    RunCommand(command);
    EXPECT_TRUE(frame.IsPaneShown(name));
    EXPECT_TRUE(State(command).GetChecked());
    RunCommand(command);
    EXPECT_FALSE(frame.IsPaneShown(name));
  }
}

TEST_F(FrameCommandsTest, TheRefreshedProgressRunsToItsEndAndGoes) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  RunCommand(CommandIds::kRefreshProgress);
  // A value of 0 is a bar at its start and a negative one means there is no bar. The wait below
  // relies on this to see the end.
  EXPECT_EQ(frame.GetStatusProgress(), 0);
  EXPECT_FALSE(State(CommandIds::kRefreshProgress).GetEnabled()) << "one bar at a time";
  // The bar advances while events are pumped, so the test keeps pumping until the value drops
  // below 0, for 15 seconds at most.
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return frame.GetStatusProgress() < 0; }, std::chrono::seconds(15)));
  EXPECT_TRUE(State(CommandIds::kRefreshProgress).GetEnabled());
  frame.SetStatusProgress(50);
  EXPECT_EQ(frame.GetStatusProgress(), -1) << "no bar, nothing moves";
}

TEST_F(FrameCommandsTest, AStatusBarWithoutRoomShowsNoProgress) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  // At a width of 400 the status bar has no room for the progress bar.
  frame.SetSize(400, 600);
  // The status bar lays its fields out when its own size event arrives,
  // which can come after the frame's.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil(
      [&] { return frame.GetSize().x == 400 && frame.GetStatusBar()->GetSize().x <= 400; }));
  // The sizes match by now, but a layout may still be queued. It has to be done before the command
  // looks for room.
  QuilloGuiTest::PumpEvents();
  RunCommand(CommandIds::kRefreshProgress);
  EXPECT_EQ(frame.GetStatusProgress(), -1);
  // Setting a value does not bring up a bar either, so the progress stays at -1.
  frame.SetStatusProgress(50);
  EXPECT_EQ(frame.GetStatusProgress(), -1);
}

TEST_F(FrameCommandsTest, TheProgressDialogOpensAdvancesAndClosesWithAText) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  // One method opens, advances and closes the dialog, depending on the percentage, the text and
  // whether a dialog exists. Here 40 comes first and does nothing, 0 opens the dialog, 60 moves
  // it, 100 without a text leaves it open and 100 with a text closes it.
  frame.ShowProgressDialog(40, "ignored");
  EXPECT_EQ(frame.GetProgressDialog(), nullptr) << "a report before the dialog is ignored";
  frame.ShowProgressDialog(0, "");
  ASSERT_NE(frame.GetProgressDialog(), nullptr);
  EXPECT_TRUE(frame.IsEnabled()) << "the dialog is modeless";
  frame.ShowProgressDialog(60, "Reading the library");
  EXPECT_EQ(frame.GetProgressDialog()->GetValue(), 60);
  frame.ShowProgressDialog(100, "");
  EXPECT_NE(frame.GetProgressDialog(), nullptr) << "the end without a text keeps the dialog";
  frame.ShowProgressDialog(100, "Done");
  EXPECT_EQ(frame.GetProgressDialog(), nullptr);
}

TEST_F(FrameCommandsTest, ANewTabGroupTakesTheActiveDrawingBesideTheOthers) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(State(CommandIds::kNewVerticalTabGroup).GetEnabled()) << "one drawing has no others";
  RunCommand(CommandIds::kFileNew);
  for (const int id : {CommandIds::kNewVerticalTabGroup, CommandIds::kNewHorizontalTabGroup}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(State(id).GetEnabled());
    // The window is held by reference across the command, so the same drawing is measured before
    // and after. The second round starts from the two groups the first one left, and the drawing
    // must move again.
    wxWindow& active = *CMainFrame::Get()->GetActiveChild();
    const wxPoint before = active.GetScreenPosition();
    RunCommand(id);
    QuilloGuiTest::PumpEvents();
    // The count stays at two because the drawing is moved, not opened a second time.
    EXPECT_EQ(DocumentWindows(), 2u);
    EXPECT_NE(active.GetScreenPosition(), before) << "the drawing moved into a group of its own";
  }
}

TEST_F(FrameCommandsTest, TheLayerSwitchTakesThePagesBackgroundOrOwnLayerAsOneStep) {
  ASSERT_TRUE(Start());
  DGPage& page = *ActiveView()->GetActivePage();
  DGLayer* own = page.GetLayerByIndex(1);
  DGLayer* background = page.GetBkLayer();
  // If either layer were missing, or both were the same, the checks of the switch would prove
  // nothing.
  ASSERT_TRUE(own && background && own != background);
  ASSERT_EQ(page.GetActiveLayer(), own);
  EXPECT_TRUE(State(CommandIds::kNormalLayer).GetChecked());
  RunCommand(CommandIds::kBackgroundLayer);
  EXPECT_EQ(page.GetActiveLayer(), background);
  EXPECT_TRUE(State(CommandIds::kBackgroundLayer).GetChecked());
  EXPECT_FALSE(State(CommandIds::kNormalLayer).GetChecked());
  RunCommand(CommandIds::kNormalLayer);
  EXPECT_EQ(page.GetActiveLayer(), own);
  // One undo takes back the last switch alone, from the page's own layer to the background. The
  // layers are compared by ID, which holds even if undo puts another object in the layer's place.
  RunCommand(CommandIds::kEditUndo);
  EXPECT_EQ(page.GetActiveLayer()->GetID(), background->GetID());
}

TEST_F(FrameCommandsTest, NewWindowOpensAnotherDrawing) {
  ASSERT_TRUE(Start());
  // The count is taken first, so the test does not depend on how many drawings the start opens.
  const size_t before = DocumentWindows();
  RunCommand(CommandIds::kNewWindow);
  EXPECT_EQ(DocumentWindows(), before + 1);
}

}  // namespace
