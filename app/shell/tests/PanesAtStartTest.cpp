// The docking panes hidden at start are not made by the start: right after
// it, each one's button on the View tab, clicked with the pointer, shows it
// with its content; F1 shows the help pane at its index; a command that
// needs the library pane makes and shows it; and the shape-data pane shown
// late shows the shape selected before. The theme lists, read at their
// first use, hold what their files hold, once.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/html/htmlwin.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/frame/CPropertyPane.h"
#include "app/frame/CSmartHelpPane.h"
#include "app/frame/CTreeCtrlEx.h"
#include "app/frame/PaneNames.h"
#include "app/frame/ThemeLists.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CLibraryTabStrip.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/TempFileManager.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/Folders.h"

namespace {

class PanesAtStartTest : public EditorAppFixture {
 protected:
  ~PanesAtStartTest() override {
    if (ActiveView()) ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  }

  static CMainFrame& Frame() { return *CMainFrame::Get(); }
  static bool IsShown(const char* name) { return Frame().IsPaneShown(name); }
  static void ExpectNoneMade(const std::vector<const char*>& names) {
    for (const char* name : names) EXPECT_FALSE(Frame().IsPaneMade(name)) << name;
  }
  // The frame as wide as the screen, so that every panel of a tab shows its
  // buttons unfolded.
  static void Widen() {
    Frame().Maximize();
    QuilloGuiTest::PumpEvents();
  }
  // Leaves the backstage view a plain start shows through its Back entry.
  static void ClickBack() {
    Widen();
    wxWindow* back = Frame().GetBackStage()->FindWindow(wxID_BACKWARD);
    ASSERT_NE(back, nullptr);
    ClickAtScreen(back->GetScreenRect().GetPosition() + back->GetSize() / 2);
    ASSERT_FALSE(Frame().IsBackStageShown());
  }
  // The pane's window and the part of it that holds its content show on
  // the screen, inside the frame.
  static void ExpectShownWith(const char* name, const wxWindow* content) {
    ASSERT_TRUE(IsShown(name)) << name;
    const wxWindow* pane = Frame().GetPaneManager().GetPane(name).window;
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([pane] { return pane->IsShownOnScreen(); })) << name;
    ASSERT_NE(content, nullptr) << name;
    EXPECT_TRUE(content->IsShownOnScreen()) << name;
    EXPECT_GT(content->GetSize().GetWidth(), 0) << name;
    EXPECT_GT(content->GetSize().GetHeight(), 0) << name;
    EXPECT_TRUE(Frame().GetScreenRect().Contains(pane->GetScreenRect())) << name;
  }

  std::unique_ptr<DGTool> tool;
};

TEST_F(PanesAtStartTest, APlainStartMakesNoHiddenPaneAndTheViewTabsButtonsShowThemWithTheirContent) {
  ASSERT_TRUE(StartPlain());
  ExpectNoneMade({std::begin(PaneNames::kMadeWhenNeeded), std::end(PaneNames::kMadeWhenNeeded)});
  ClickBack();

  ClickRibbonButton(CommandIds::kPropertyPane);
  CPropertyPane& data = *Frame().GetPropertyPane();
  ExpectShownWith(PaneNames::kProperties, data.GetGrid());
  EXPECT_EQ(data.GetCaption(), LoadResString(TextIds::Shell::kNoShapeShownYet));

  ClickRibbonButton(CommandIds::kManagePane);
  ExpectShownWith(PaneNames::kManage, Frame().GetManagePane()->GetTree());

  ClickRibbonButton(CommandIds::kLibraryPane);
  CLibPane& library = *Frame().GetLibPane();
  ExpectShownWith(PaneNames::kLibrary, &library.GetTabStrip());
  EXPECT_EQ(library.GetTabCount(), 0) << "no library opens by itself";

  ClickRibbonButton(CommandIds::kPropertyPane);
  EXPECT_FALSE(IsShown(PaneNames::kProperties)) << "the button hides the pane it showed";
  ExpectNoneMade({PaneNames::kHelp, PaneNames::kShapeSheet, PaneNames::kRestore});
}

TEST_F(PanesAtStartTest, F1RightAfterAStartWithADrawingShowsTheHelpAtItsIndex) {
  ASSERT_TRUE(StartPlain({WritePackage("help.dgdx", {L"Plan"}).wstring()}));
  ExpectNoneMade({PaneNames::kHelp, PaneNames::kProperties, PaneNames::kManage, PaneNames::kShapeSheet});
  CEditorView& view = *ActiveView();
  view.SetFocus();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
  ASSERT_TRUE(wxUIActionSimulator().Char(WXK_F1));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return IsShown(PaneNames::kHelp); }));
  CSmartHelpPane& help = *Frame().GetHelpPane();
  ExpectShownWith(PaneNames::kHelp, help.GetBrowser());
  EXPECT_EQ(help.GetShownPage(), Platform::ProgramFolder() / "help" / "ContextHelp" / "index.htm");
  EXPECT_FALSE(help.GetBrowser()->ToText().empty());
}

TEST_F(PanesAtStartTest, TheLibraryTabsNewLibraryButtonMakesAndShowsTheLibraryPane) {
  ASSERT_TRUE(StartPlain());
  ClickBack();
  ASSERT_FALSE(Frame().IsPaneMade(PaneNames::kLibrary));
  ClickRibbonButton(CommandIds::kRibbonNewLibrary);
  ASSERT_TRUE(Frame().IsPaneMade(PaneNames::kLibrary));
  ExpectShownWith(PaneNames::kLibrary, &Frame().GetLibPane()->GetTabStrip());
  EXPECT_EQ(Frame().GetLibPane()->GetTabCount(), 1);
}

// Hidden, the shape-data pane follows the selection; made only when first
// shown, it shows what was selected before.
TEST_F(PanesAtStartTest, TheShapeDataPaneShownLateShowsTheShapeSelectedBefore) {
  ASSERT_TRUE(StartPlain({WritePackage("data.dgdx", {L"Plan"}).wstring()}));
  Widen();
  CEditorView& view = *ActiveView();
  auto* box = new DGRect;
  view.GetActivePage()->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({100, 100}, {160, 140});
  DGToolSet& tools = *view.GetToolSet();
  tool = std::make_unique<DGTool>(&tools);
  tools.SetActiveTool(tool.get());
  tool->SelectObject(box);
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(view.GetActiveObj(), box);
  ASSERT_FALSE(Frame().IsPaneMade(PaneNames::kProperties));

  ClickRibbonButton(CommandIds::kPropertyPane);
  CPropertyPane& data = *Frame().GetPropertyPane();
  ExpectShownWith(PaneNames::kProperties, data.GetGrid());
  EXPECT_EQ(data.GetShownItem(), box);
  EXPECT_NE(data.GetCaption().Find(std::to_string(box->GetID())), wxNOT_FOUND) << data.GetCaption();
}

TEST_F(PanesAtStartTest, TheThemeListsReadAtTheirFirstUseHoldWhatTheirFilesHoldOnce) {
  ASSERT_TRUE(StartPlain());
  ThemeLists files(TempFileManager::GetUserConfigDirName(), TempFileManager::GetLocConfigDirName());
  files.LoadAll();
  ASSERT_GT(files.GetThemes().GetCount(), 0);
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    ThemeLists& frames = Frame().GetThemeLists();
    EXPECT_EQ(frames.GetThemes().GetCount(), files.GetThemes().GetCount());
    EXPECT_EQ(frames.GetColorSets().GetCount(), files.GetColorSets().GetCount());
    EXPECT_EQ(frames.GetFontSets().GetCount(), files.GetFontSets().GetCount());
    EXPECT_EQ(frames.GetEffectSets().GetCount(), files.GetEffectSets().GetCount());
    EXPECT_EQ(frames.GetMindMapThemes().Count(), files.GetMindMapThemes().Count());
  }
}

}  // namespace
