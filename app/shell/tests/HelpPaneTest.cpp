// The context help pane of the program: it opens at the index, the drawing
// tools show their pages in it, back and forward walk what it showed, a
// topic without a page shows a page of ours that names it, and the help
// command, and the ribbon's "?", show and hide the pane at its index.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/html/htmlwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/uiaction.h>

#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CSmartHelpPane.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/Folders.h"

namespace {

// Relative on purpose: Shipped() joins it to the program folder, so the pages checked are the ones
// installed with the program.
const std::filesystem::path kTopics = std::filesystem::path("help") / "ContextHelp";

// The helpers go through CMainFrame::Get(), so a test calls Start() before using them.
class HelpPaneTest : public EditorAppFixture {
 protected:
  // Tests here leave a drawing tool active, the table of tools ending with the helix. The select
  // tool is put back before the base fixture is destroyed; a test that ends without an active view
  // has nothing to put back.
  ~HelpPaneTest() override {
    if (ActiveView()) ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  }

  // Dereferences without a check, so it needs a frame that has its help pane.
  static CSmartHelpPane& Pane() { return *CMainFrame::Get()->GetHelpPane(); }
  // Looked up each time: the pane joins the frame when first needed.
  static bool PaneShown() { return CMainFrame::Get()->IsPaneShown(PaneNames::kHelp); }
  // The full path of a page, to compare with GetShownPage(): "index.htm" gives
  // help/ContextHelp/index.htm under the program folder.
  static std::filesystem::path Shipped(const char* page) { return Platform::ProgramFolder() / kTopics / page; }
  // The text as laid out by the HTML window, not the file's source, so tags appear in it only if
  // they were shown as text.
  static std::wstring ShownText() { return Pane().GetBrowser()->ToText().ToStdWstring(); }

  // Clicks a button of the ribbon, as the user does.
  static void ClickRibbonButton(int id) {
    // A failed assertion returns from this helper only; the calling test goes on to its own
    // checks.
    wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
    ASSERT_NE(bar, nullptr) << id;
    wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, id, bar);
    // Handled before the call returns, so a test can check the pane at once without pumping
    // events.
    bar->ProcessWindowEvent(event);
  }
  // Hides the fixture's function of the same name, hence the qualified call. The result is false
  // when the tool can't run, as Back can't at the first page.
  static bool RunPaneTool(int id) { return EditorAppFixture::RunPaneTool(Pane(), id); }
  // Such a page comes from no file, so the shown path is empty and only the text can tell which
  // topic was asked for.
  static void ExpectMissingTopicShown(const std::wstring& topic) {
    EXPECT_TRUE(Pane().GetShownPage().empty());
    EXPECT_NE(ShownText().find(topic), std::wstring::npos) << "the page names the topic: " << ShownText();
  }
};

TEST_F(HelpPaneTest, OpensAtTheIndexWithNowhereToGoBackOrForward) {
  ASSERT_TRUE(Start());
  ASSERT_NE(CMainFrame::Get()->GetHelpPane(), nullptr);
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm"));
  // The index is the single entry of the history, so both directions are refused.
  EXPECT_FALSE(RunPaneTool(CommandIds::kHelpBack));
  EXPECT_FALSE(RunPaneTool(CommandIds::kHelpForward));
}

TEST_F(HelpPaneTest, ToolsShowTheirPagesAndBackAndForwardWalkThem) {
  ASSERT_TRUE(Start({WritePackage("help.dgdx", {L"Plan"}).wstring()}));
  ClickRibbonButton(CommandIds::kEllipseTool);
  EXPECT_EQ(Pane().GetShownPage(), Shipped("ovaltool.htm"));
  ClickRibbonButton(CommandIds::kSelectTool);
  // The click has to change the tool too, not just the help page.
  EXPECT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect);
  EXPECT_EQ(Pane().GetShownPage(), Shipped("select.htm"));
  EXPECT_NE(ShownText().find(L"The pointer tool"), std::wstring::npos) << ShownText();

  // The history is now index, ovaltool, select, with the last one shown: two steps back reach the
  // index and a third is refused, then two forward reach select again.
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpBack));
  EXPECT_EQ(Pane().GetShownPage(), Shipped("ovaltool.htm"));
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpBack));
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm"));
  EXPECT_FALSE(RunPaneTool(CommandIds::kHelpBack));
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpForward));
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpForward));
  EXPECT_EQ(Pane().GetShownPage(), Shipped("select.htm"));
  EXPECT_FALSE(RunPaneTool(CommandIds::kHelpForward));

  // A page shown after going back ends the pages that were ahead.
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpBack));
  // From ovaltool the index is added in place of select, giving index, ovaltool, index. The page
  // shown is the last again, so Forward is refused.
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpIndex));
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm"));
  EXPECT_FALSE(RunPaneTool(CommandIds::kHelpForward));
}

// The line and curve tools share linetool.htm. Keep another tool between them: if they were
// neighbours, the curve's row would pass even if it showed nothing.
TEST_F(HelpPaneTest, EveryDrawingToolShowsItsShippedPage) {
  const struct {
    int tool;
    const char* page;
  } cases[] = {{CommandIds::kMultipleSelectTool, "multipleselect.htm"},
               {CommandIds::kStraightConnectorTool, "straightconnector.htm"},
               {CommandIds::kRightAngleConnectorTool, "rightangleconnector.htm"},
               {CommandIds::kCurvedConnectorTool, "curvedconnector.htm"},
               {CommandIds::kConnectionPointTool, "connectionpoints.htm"},
               {CommandIds::kRectangleTool, "recttool.htm"},
               {CommandIds::kTextTool, "addtext.htm"},
               {CommandIds::kTextBlockTool, "textblock.htm"},
               {CommandIds::kFreeformTool, "freeform.htm"},
               {CommandIds::kEllipseTool, "ovaltool.htm"},
               {CommandIds::kCropTool, "crop.htm"},
               {CommandIds::kLineTool, "linetool.htm"},
               {CommandIds::kPenTool, "pen.htm"},
               {CommandIds::kCurveTool, "linetool.htm"},
               {CommandIds::kPencilTool, "pencil.htm"},
               {CommandIds::kMoveVertexTool, "moveanchor.htm"},
               {CommandIds::kAddVertexTool, "addanchor.htm"},
               {CommandIds::kDeleteVertexTool, "deleteanchor.htm"},
               {CommandIds::kConvertVertexTool, "convertpath.htm"},
               {CommandIds::kFigureLineTool, "line.htm"},
               {CommandIds::kFigureArcTool, "arc.htm"},
               {CommandIds::kFigureRectTool, "rect.htm"},
               {CommandIds::kFigureRoundRectTool, "rounded.htm"},
               {CommandIds::kFigureEllipseTool, "ellipse.htm"},
               {CommandIds::kFigurePolygonTool, "polygon.htm"},
               {CommandIds::kFigureStarTool, "star.htm"},
               {CommandIds::kFigureHelixTool, "spiral.htm"}};
  ASSERT_TRUE(Start({WritePackage("tools.dgdx", {L"Plan"}).wstring()}));
  for (const auto& c : cases) {
    RunCommand(c.tool);
    EXPECT_EQ(Pane().GetShownPage(), Shipped(c.page)) << "tool " << c.tool;
  }
}

// The pages are HTML files named ".htm": they show as pages, their markup
// read, whatever the desktop takes such a file to be.
TEST_F(HelpPaneTest, F1ShowsTheHelpPagesAsPagesNotTheirSource) {
  ASSERT_TRUE(Start({WritePackage("keys.dgdx", {L"Plan"}).wstring()}));
  CEditorView& view = *ActiveView();
  view.SetFocus();
  // The simulated key goes to whichever window has the focus, so the focus must have arrived
  // before F1 is typed.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&view] { return wxWindow::FindFocus() == &view; }));
  ASSERT_TRUE(wxUIActionSimulator().Char(WXK_F1));
  // The key comes back through the event queue, so the pane opens some time after Char() returns.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil(PaneShown));
  for (const char* page : {"index.htm", "select.htm"}) {
    SCOPED_TRACE(page);
    CMainFrame::Get()->ShowHelpTopic(Shipped(page).filename().wstring());
    EXPECT_EQ(Pane().GetShownPage(), Shipped(page));
    EXPECT_EQ(ShownText().find(L'<'), std::wstring::npos) << "no markup shows: " << ShownText();
  }
  // The loop ended with select.htm, so the title and the link checked here are that page's.
  EXPECT_EQ(Pane().GetBrowser()->GetOpenedPageTitle(), "The pointer tool") << "the page's title is read";
  EXPECT_NE(ShownText().find(L"Help contents"), std::wstring::npos) << "its link shows as its words";
}

TEST_F(HelpPaneTest, ATopicWithoutAPageShowsOurPageNamingIt) {
  // Besides a plain missing name: markup characters, which unescaped would be read as a tag and
  // vanish from the text; a path climbing out of the topics folder; an absolute path, which
  // replaces the folder when joined with std::filesystem; and a name that is a folder.
  const wchar_t* topics[] = {L"nosuchpage.htm", L"a<b>&c.htm", L"../Config/lang.ini", L"/etc/passwd", L".."};
  ASSERT_TRUE(Start());
  for (const wchar_t* topic : topics) {
    SCOPED_TRACE(std::filesystem::path(topic));
    CMainFrame::Get()->ShowHelpTopic(topic);
    ExpectMissingTopicShown(topic);
  }
}

// A request is compared with the last topic asked for, not with the page shown, so going back
// isn't undone by the same topic coming again.
TEST_F(HelpPaneTest, TheTopicAskedForLastIsNotShownAgain) {
  ASSERT_TRUE(Start());
  CMainFrame::Get()->ShowHelpTopic(L"select.htm");
  ASSERT_EQ(Pane().GetShownPage(), Shipped("select.htm"));
  ASSERT_TRUE(RunPaneTool(CommandIds::kHelpBack));
  CMainFrame::Get()->ShowHelpTopic(L"select.htm");
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm")) << "where the user went is left alone";
  // Forward still finds select.htm. Had the repeated request added a page, that page would be the
  // last and Forward would be refused.
  EXPECT_TRUE(RunPaneTool(CommandIds::kHelpForward)) << "and no page was added";
}

TEST_F(HelpPaneTest, ALinkOfAPageOpensThePageBesideIt) {
  ASSERT_TRUE(Start());
  // A link to a page in the topics folder opens it; one leading out of the folder or to the web
  // leaves the index showing.
  const struct {
    const char* link;
    const char* shown;
  } cases[] = {{"select.htm", "select.htm"},
               {"index.htm", "index.htm"},
               {"../../Config/lang.ini", "index.htm"},
               {"https://example.org/", "index.htm"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // Each case starts from the index; otherwise the page opened by the first link would still
    // show when a later link is refused.
    Pane().ShowIndex();
    wxHtmlLinkEvent clicked(Pane().GetBrowser()->GetId(), wxHtmlLinkInfo(c.link));
    clicked.SetEventObject(Pane().GetBrowser());
    Pane().GetBrowser()->ProcessWindowEvent(clicked);
    EXPECT_EQ(Pane().GetShownPage(), Shipped(c.shown));
  }
}

TEST_F(HelpPaneTest, TheHelpCommandShowsThePaneAtItsIndexAndHidesIt) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(PaneShown());
  // Moves the hidden pane off its index without opening it, so the command below has to both show
  // the pane and return it to the index.
  CMainFrame::Get()->ShowHelpTopic(L"select.htm");
  RunCommand(CommandIds::kContextHelpPane);
  EXPECT_TRUE(PaneShown());
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm"));
  RunCommand(CommandIds::kContextHelpPane);
  EXPECT_FALSE(PaneShown());

  // The ribbon's "?" does the same.
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  wxRibbonBarEvent help(wxEVT_RIBBONBAR_HELP_CLICK, ribbon.GetId());
  help.SetEventObject(&ribbon);
  ribbon.ProcessWindowEvent(help);
  EXPECT_TRUE(PaneShown());
  EXPECT_EQ(Pane().GetShownPage(), Shipped("index.htm"));
}

}  // namespace
