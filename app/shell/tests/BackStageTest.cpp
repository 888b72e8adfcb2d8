// The backstage view in the running program: a plain start shows it on its
// New page with the shipped templates; a template chosen with the mouse and
// Create give a document of that kind whose window shows what its saved
// page draws; the Home tab it covers at start is built after the first
// paint and shown whole when it goes; the pages not shown at start are built
// when first opened and then show their buttons over the page area; Import
// closes the view before the import command runs; the Print page's
// orientation and paper reach the document's print set-up; the Recent page
// lists the opened drawings, the pinned ones first, and opens one with a
// click; Exit ends the program, asking to save first.
#include <gtest/gtest.h>

#include <chrono>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/radiobut.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/tests/ShownPackage.h"
#include "app/panes/backstage/CBackStagePageImport.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStagePagePrint.h"
#include "app/panes/backstage/CBackStagePageRecent.h"
#include "app/panes/backstage/CBackStagePageShare.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/backstage/CDGChooseTypeListCtrl.h"
#include "app/panes/backstage/CDGListBox.h"
#include "app/panes/backstage/CDGSearchEdit.h"
#include "app/panes/backstage/CShareOptionsPages.h"
#include "app/panes/backstage/TemplateCatalogue.h"
#include "app/panes/library/CLibPane.h"
#include "app/shell/CDGDocManager.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/settings/Config.h"
#include "model/document/support/ProductStrings.h"
#include "model/document/support/TempFileManager.h"
#include "model/layout/mmManager.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace {

class BackStageTest : public EditorAppFixture {
 protected:
  // The chosen category is static and outlives a program run, so it is cleared for each test;
  // otherwise one test would start on the category the last one left.
  void SetUp() override { CBackStagePageNew::s_strCurrentGallery.clear(); }

  static CBackStageView& BackStage() { return *CMainFrame::Get()->GetBackStage(); }
  static CBackStagePageNew& NewPage() { return *BackStage().GetNewPage(); }

  // Hands the event straight to the window without moving the pointer, so it works even where the
  // window is covered. The point is in the window's own coordinates. Pending events are run before
  // returning, so callers can check the result at once.
  static void Click(wxWindow& window, wxPoint at, wxEventType type = wxEVT_LEFT_DOWN) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(true);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
    QuilloGuiTest::PumpEvents();
  }
  static void Press(wxButton& button) { QuilloGuiTest::PressButton(button); }
  // A click with the mouse in the middle of the window.
  static void ClickOn(wxWindow& window) {
    // Uses the real pointer, so the click reaches whatever window is on top at that place. That
    // makes it also a check that the window is visible and not covered.
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.MouseMove(window.GetScreenRect().GetPosition() + window.GetSize() / 2));
    // Lets the window see the pointer arrive before the button goes down.
    QuilloGuiTest::PumpEvents();
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents();
  }
  static std::vector<std::wstring> RecentPaths() {
    std::vector<std::wstring> paths;
    for (const RecentFileRow& row : BackStage().GetRecentPage()->GetRows()) paths.push_back(row.path);
    return paths;
  }
  static void Choose(wxChoice& choice, int entry) {
    // Setting the selection in code sends no event, so the event a user's choice would cause is
    // built and sent below.
    choice.SetSelection(entry);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetInt(entry);
    event.SetEventObject(&choice);
    choice.ProcessWindowEvent(event);
    QuilloGuiTest::PumpEvents();
  }
  // Clicks the category's row as the user does.
  static void ChooseCategory(const std::wstring& key) {
    CDGListBox& list = *NewPage().GetCategoryList();
    const int row = list.FindKey(key);
    ASSERT_GE(row, 0) << key;
    // Scrolled first, because the rectangle asked for next must lie in the visible part of the
    // list to be clicked.
    list.ScrollToRow(static_cast<size_t>(row));
    const wxRect rect = list.GetItemRect(static_cast<size_t>(row));
    Click(list, rect.GetPosition() + wxPoint(10, rect.height / 2));
  }
  // Clicks the gallery item of the template's name.
  static void ChooseTemplate(const std::wstring& name) {
    CDGChooseTypeListCtrl& gallery = *NewPage().GetGallery();
    for (int n = 0; n < gallery.GetItemCount(); ++n) {
      if (gallery.GetItem(n)->name != name) continue;
      const wxRect rect = gallery.GetItemRect(n);
      // Clicks the middle of the first item with that name and leaves, so the failure below is
      // reached only when no item matches.
      return Click(gallery, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    FAIL() << "no template " << name;
  }
};

TEST_F(BackStageTest, PlainStartShowsTheNewPageOverTheWholeWindow) {
  ASSERT_TRUE(StartPlain());
  CMainFrame& frame = *CMainFrame::Get();
  // The view need not be up when the start returns. The result of the wait is not used, as the
  // next check tells whether it came.
  QuilloGuiTest::PumpEventsUntil([&] { return frame.IsBackStageShown(); });
  ASSERT_TRUE(frame.IsBackStageShown());
  EXPECT_EQ(ActiveDocument(), nullptr) << "no empty drawing";
  EXPECT_EQ(BackStage().GetShownPage(), CBackStageView::Page::kNew);
  EXPECT_EQ(BackStage().GetSize(), frame.GetClientSize());
  EXPECT_EQ(CBackStagePageNew::s_strCurrentGallery, L"General") << "the catalogue's default category";
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load(GetGalleryXMLFilePath()));
  EXPECT_EQ(NewPage().GetCategoryList()->GetItemCount(), catalogue.categories.size() + 1) << "and Recent Templates";
  EXPECT_EQ(NewPage().GetTemplateCount(), 2) << "Basic Drawing and Basic Flowchart";
  // The view follows the frame's size.
  frame.SetSize(wxSize(1000, 700));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(BackStage().GetSize(), frame.GetClientSize());
}

// Whether the Home tab had its panels when a window of the main frame first
// painted (the splash over it is a window of its own).
class HomeTabAtFirstPaint : public wxEventFilter {
 public:
  // Registered for the whole program while this object lives. It must be made before the start to
  // see the first paint, and its destructor takes it out again, so no pointer to a dead object
  // stays behind.
  HomeTabAtFirstPaint() { wxEvtHandler::AddFilter(this); }
  ~HomeTabAtFirstPaint() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    CMainFrame* frame = CMainFrame::Get();
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Only the first paint counts, and only in a window whose top-level parent is the main frame.
    // The frame is null until it has been made, while events already pass through here.
    if (!painted && event.GetEventType() == wxEVT_PAINT && frame && window && wxGetTopLevelParent(window) == frame) {
      painted = true;
      built = HasPanels(HomeTab());
    }
    // Lets the event go on to its window as if there were no filter.
    return Event_Skip;
  }
  // The Home tab is the ribbon's page 1.
  static wxRibbonPage& HomeTab() { return *CMainFrame::Get()->GetRibbonBar()->GetPage(1); }
  static bool HasPanels(const wxRibbonPage& tab) { return !tab.GetChildren().empty(); }

  bool painted = false;
  bool built = false;
};

// The Home tab is the active one, every panel of it inside the ribbon as
// tall as its panels need.
void ExpectHomeTabShownWhole() {
  wxRibbonBar& ribbon = *CMainFrame::Get()->GetRibbonBar();
  wxRibbonPage& home = HomeTabAtFirstPaint::HomeTab();
  EXPECT_EQ(ribbon.GetPage(ribbon.GetActivePage()), &home);
  // A ribbon sized before its panels existed would be too low for them, so its height must equal
  // what it needs now.
  EXPECT_EQ(ribbon.GetSize().y, ribbon.GetBestSize().y);
  ASSERT_TRUE(HomeTabAtFirstPaint::HasPanels(home));
  const wxRect shown = ribbon.GetScreenRect();
  // Panels must be on screen and lie wholly inside the ribbon; one cut off at an edge fails the
  // second check.
  for (wxWindow* panel : home.GetChildren()) {
    EXPECT_TRUE(panel->IsShownOnScreen()) << panel->GetLabel();
    EXPECT_TRUE(shown.Contains(panel->GetScreenRect())) << panel->GetLabel();
  }
}

TEST_F(BackStageTest, TheHomeTabItCoversAtAPlainStartIsBuiltAfterTheFirstPaintAndShownWhenItGoes) {
  HomeTabAtFirstPaint atFirstPaint;
  ASSERT_TRUE(StartPlain());
  // Waits for both events, the paint and the building. Which came first is told by the flag
  // checked next, which was taken at the moment of the paint.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil(
      [&] { return atFirstPaint.painted && HomeTabAtFirstPaint::HasPanels(HomeTabAtFirstPaint::HomeTab()); }));
  EXPECT_FALSE(atFirstPaint.built);
  EXPECT_TRUE(CMainFrame::Get()->IsBackStageShown());

  wxWindow* back = BackStage().FindWindow(wxID_BACKWARD);
  ASSERT_NE(back, nullptr);
  // A click with the real pointer, so the back button must be reachable in the view that covers
  // the window.
  ClickOn(*back);
  ASSERT_FALSE(CMainFrame::Get()->IsBackStageShown());
  ExpectHomeTabShownWhole();
}

TEST_F(BackStageTest, AStartWithADrawingPaintsTheHomeTabBuiltAtOnce) {
  HomeTabAtFirstPaint atFirstPaint;
  // With a drawing to open, the backstage does not cover the tab, so its panels must exist by the
  // first paint.
  ASSERT_TRUE(StartPlain({WritePackage("start.dgdx", {L"Plan"}).wstring()}));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return atFirstPaint.painted; }));
  EXPECT_TRUE(atFirstPaint.built);
  EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown());
  ExpectHomeTabShownWhole();
}

TEST_F(BackStageTest, ThePagesNotShownAtStartAreBuiltWhenFirstClicked) {
  ASSERT_TRUE(StartPlain());
  QuilloGuiTest::PumpEventsUntil([] { return CMainFrame::Get()->IsBackStageShown(); });
  using Page = CBackStageView::Page;
  // Only the New page is in use at the start. Each of these must still be unbuilt, or the clicks
  // below would not test the first opening.
  for (const Page page : {Page::kPrint, Page::kImport, Page::kShare, Page::kRecent})
    EXPECT_FALSE(BackStage().IsPageBuilt(page)) << static_cast<int>(page);

  ClickOn(*BackStage().GetEntry(Page::kShare));
  ASSERT_EQ(BackStage().GetShownPage(), Page::kShare);
  CBackStagePageShare& share = *BackStage().GetSharePage();
  EXPECT_TRUE(share.IsShownOnScreen());
  // A page built late gets no size event from the start of the program, so its size is compared
  // with the area it has to fill.
  EXPECT_EQ(share.GetSize(), share.GetParent()->GetClientSize()) << "the page fills the page area";
  CShareOptionsPage& graphics = *share.GetPages()[share.GetShownPage()];
  wxButton* image = graphics.GetButton(CShareOptionsPageGraphics::kImageButton);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->IsShownOnScreen());
  // Opening one page builds that page alone.
  EXPECT_FALSE(BackStage().IsPageBuilt(Page::kPrint));

  ClickOn(*BackStage().GetEntry(Page::kPrint));
  ASSERT_EQ(BackStage().GetShownPage(), Page::kPrint);
  CBackStagePagePrint& print = *BackStage().GetPrintPage();
  // The page shown before must go away, or two pages would share the area.
  EXPECT_FALSE(share.IsShownOnScreen());
  EXPECT_EQ(print.GetSize(), print.GetParent()->GetClientSize());
  wxWindow* printButton = print.FindWindow(CBackStagePagePrint::kPrintButton);
  ASSERT_NE(printButton, nullptr);
  EXPECT_TRUE(printButton->IsShownOnScreen());

  // Back to the page built at the start, which must appear again and hide the last one.
  ClickOn(*BackStage().GetEntry(Page::kNew));
  EXPECT_EQ(BackStage().GetShownPage(), Page::kNew);
  EXPECT_TRUE(NewPage().IsShownOnScreen());
  EXPECT_FALSE(print.IsShownOnScreen());
}

TEST_F(BackStageTest, TheFileTabOpensItAndEscapeClosesIt) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  ASSERT_FALSE(frame.IsBackStageShown());
  wxRibbonBar& ribbon = *frame.GetRibbonBar();
  wxRibbonBarEvent choose(wxEVT_RIBBONBAR_PAGE_CHANGING, ribbon.GetId(), frame.GetFileTab());
  // The event that a click on the tab sends before the change; the frame answers it with a veto
  // and opens the backstage instead.
  choose.SetEventObject(&ribbon);
  ribbon.ProcessWindowEvent(choose);
  EXPECT_FALSE(choose.IsAllowed()) << "the File tab never becomes the active tab";
  EXPECT_TRUE(frame.IsBackStageShown());
  // Escape is sent as a character hook, which a window gets before the key reaches the focused
  // control.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  BackStage().ProcessWindowEvent(escape);
  EXPECT_FALSE(frame.IsBackStageShown());
}

TEST_F(BackStageTest, SearchListsMatchingTemplatesOnce) {
  ASSERT_TRUE(StartPlain());
  CBackStagePageNew& page = NewPage();
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> names;
  };
  const Case cases[] = {
      {L"CHART PAGE", {L"Organization Chart", L"Gantt Chart"}},  // the descriptions, in any case
      {L"mind map", {L"Mind Map"}},                              // a whole key
      {L"nothing like it", {}},
  };
  for (const Case& c : cases) {
    // Enter in the search box.
    CDGSearchEdit& box = *page.GetSearchEdit();
    // Filling the box alone is not the search under test; the Enter event sent next asks for it.
    box.SetValue(c.text);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box.GetId());
    enter.SetEventObject(&box);
    box.ProcessWindowEvent(enter);
    QuilloGuiTest::PumpEvents();
    // The names are compared as a whole list, so a template listed twice or in another order
    // fails.
    std::vector<std::wstring> names;
    for (int n = 0; n < page.GetTemplateCount(); ++n) names.push_back(page.GetGallery()->GetItem(n)->name);
    EXPECT_EQ(names, c.names) << c.text;
  }
  page.GetSearchEdit()->SetValue(L"   ");
  // Blank text returns 1, although the search before it found nothing.
  EXPECT_EQ(page.OnSearch(), 1) << "blank text searches nothing";
}

TEST_F(BackStageTest, RecentTemplatesCategoryListsTheTemplatesMadeNewestFirst) {
  ASSERT_TRUE(StartPlain());
  // The floor plan is made twice, with the Gantt chart between. The Gantt chart then leads the
  // list: the second floor plan neither adds an entry nor moves the first one up.
  for (const wchar_t* key : {L"Floor Plan", L"Gantt Chart", L"Floor Plan"}) {
    // Creating a document closes the backstage, so it is opened again for each one.
    CMainFrame::Get()->ShowBackStage(true);
    NewPage().NewFromTemplate(key);
  }
  CMainFrame::Get()->ShowBackStage(true);
  ChooseCategory(TemplateCatalogue::kRecentKey);
  ASSERT_EQ(NewPage().GetTemplateCount(), 2) << "a template made again is not listed again";
  EXPECT_EQ(NewPage().GetGallery()->GetItem(0)->name, L"Gantt Chart");
  EXPECT_EQ(NewPage().GetGallery()->GetItem(1)->name, L"Floor Plan");
  // Clicking the shown category again changes nothing; below the rows, nothing.
  NewPage().GetGallery()->SelectItem(1);
  ChooseCategory(TemplateCatalogue::kRecentKey);
  // A reload would have dropped the selection; that it is still there shows the second click did
  // nothing.
  EXPECT_EQ(NewPage().GetGallery()->GetSelectedItem(), 1);
  CDGListBox& list = *NewPage().GetCategoryList();
  // Two pixels above the bottom edge of the list, where there is no row.
  Click(list, wxPoint(10, list.GetClientSize().y - 2));
  EXPECT_EQ(CBackStagePageNew::s_strCurrentGallery, TemplateCatalogue::kRecentKey);
}

TEST_F(BackStageTest, TemplateAndCreateGiveADocumentOfItsKindShownAsSaved) {
  ASSERT_TRUE(StartPlain());
  ChooseCategory(L"Mind Map");
  EXPECT_EQ(CBackStagePageNew::s_strCurrentGallery, L"Mind Map");
  ChooseTemplate(L"Mind Map");
  ASSERT_EQ(NewPage().GetGallery()->GetSelectedItem(), 0);
  // A double click on a template creates its document, without the Create button.
  Click(*NewPage().GetGallery(), NewPage().GetGallery()->GetItemRect(0).GetPosition() + wxPoint(60, 60),
        wxEVT_LEFT_DCLICK);

  CMainFrame& frame = *CMainFrame::Get();
  EXPECT_FALSE(frame.IsBackStageShown());
  CEditorDoc* document = ActiveDocument();
  ASSERT_NE(document, nullptr);
  DGPage* page = frame.GetActivePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSolution(), eMind);
  EXPECT_NE(mmManager::mmGetCenterTopic(page), nullptr) << "the central topic";
  // The category hides the grid in the new document's settings.
  EXPECT_FALSE(document->GetDocConfig().ShowGrid);
  EXPECT_GE(frame.GetLibPane()->GetTabCount(), 1) << "the template's library";

  CEditorView& view = *ActiveView();
  view.EndSettling();
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(300));
  std::wstring saved = (folder.Path() / "mind.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(*document, saved));
  // The window is compared with a picture drawn from the saved file without a window, so screen
  // and file must agree.
  EXPECT_TRUE(frame_test::SamePixels(QuilloGuiTest::CaptureWindow(view), *frame_test::DrawnHeadless(saved, view), 2));

  // The template heads the recent list, once however often it is made.
  TemplateCatalogue recent;
  // Read from the file, not from the page, so the list must already have been written.
  ASSERT_TRUE(recent.Load(TempFileManager::GetRecentTempPathName()));
  ASSERT_EQ(recent.categories.size(), 1u);
  ASSERT_EQ(recent.categories[0].templates.size(), 1u);
  EXPECT_EQ(recent.categories[0].templates[0].key, L"Mind Map");
}

TEST_F(BackStageTest, OtherKindsAndTheBlankDocument) {
  struct Case {
    const wchar_t* category;
    const wchar_t* name;  // empty: Create with nothing selected
    eSolution solution;
    bool grid;
    int lineJumps;     // the group's kind: charts draw no jumps
    int solutionBits;  // and files its solution in the settings
  };
  // Only the organization chart has 5 for the line jumps; the others keep 7. The floor plan files
  // bit 4 and the Gantt chart bit 8, while General names no kind and files 0. The category rules
  // leave the Gantt chart's grid alone, so its hidden grid does not come from them.
  const Case cases[] = {
      {L"Organizational Chart", L"Organization Chart", eOrg, false, 5, 2},
      {L"Floor Plans", L"Floor Plan", eFloorPlan, true, 7, 4},
      {L"Gantt Chart", L"Gantt Chart", eGantt, false, 7, 8},
      {L"General", L"", eNone, false, 7, 0},
  };
  ASSERT_TRUE(StartPlain());
  for (const Case& c : cases) {
    CMainFrame::Get()->ShowBackStage(true);
    ChooseCategory(c.category);
    // For the empty name no template is clicked, so Create has to make a blank document.
    if (*c.name) ChooseTemplate(c.name);
    auto* create = dynamic_cast<wxButton*>(NewPage().FindWindow(CBackStagePageNew::kCreate));
    ASSERT_NE(create, nullptr);
    Press(*create);
    EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown()) << c.category;
    DGPage* page = CMainFrame::Get()->GetActivePage();
    ASSERT_NE(page, nullptr) << c.category;
    EXPECT_EQ(page->GetSolution(), c.solution) << c.category;
    const DocConfig& settings = ActiveDocument()->GetDocConfig();
    // The grid is compared only where a template was chosen.
    if (*c.name) {
      EXPECT_EQ(settings.ShowGrid, c.grid) << c.category;
    }
    EXPECT_EQ(settings.ConLineJumpCode, c.lineJumps) << c.category;
    // Keeps the four low bits, which hold the kinds 1, 2, 4 and 8; any higher bits do not matter
    // here.
    EXPECT_EQ(settings.SolMask & 0xF, c.solutionBits) << c.category;
  }
  // One window for each case: nothing replaced a document made before it.
  EXPECT_EQ(DocumentWindows(), 4u);
}

TEST_F(BackStageTest, ImportClosesTheBackStageBeforeItsCommandRuns) {
  ASSERT_TRUE(StartPlain());
  CMainFrame& frame = *CMainFrame::Get();
  std::vector<bool> shownWhenRun;
  // The handler bound last is asked first, and as it does not skip the event, the real import does
  // not run. It notes whether the view was still up when the command came.
  frame.Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { shownWhenRun.push_back(frame.IsBackStageShown()); },
      CBackStagePageImport::kImportCommand);
  Press(*BackStage().GetEntry(CBackStageView::Page::kImport));
  EXPECT_EQ(BackStage().GetShownPage(), CBackStageView::Page::kImport);
  auto* import = dynamic_cast<wxButton*>(BackStage().GetImportPage()->FindWindow(CBackStagePageImport::kImportButton));
  ASSERT_NE(import, nullptr);
  Press(*import);
  // Exactly one entry, false: the command ran once, after the view had closed.
  EXPECT_EQ(shownWhenRun, std::vector<bool>{false});
  EXPECT_FALSE(frame.IsBackStageShown());
}

TEST_F(BackStageTest, PrintPageOrientationAndPaperReachTheDocument) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  // A reference to the document's own set-up, so every later check reads what the page wrote
  // there.
  PrintInfo& info = ActiveDocument()->GetPrintInfo();
  info.m_portrait = true;
  frame.ShowBackStage(true);
  Press(*BackStage().GetEntry(CBackStageView::Page::kPrint));
  CBackStagePagePrint& print = *BackStage().GetPrintPage();
  EXPECT_EQ(print.GetOrientationChoice()->GetSelection(), 0) << "the document's orientation read";

  // Entry 0 is portrait and entry 1 landscape.
  Choose(*print.GetOrientationChoice(), 1);
  EXPECT_FALSE(info.m_portrait);
  EXPECT_EQ(print.GetPrintData().GetOrientation(), wxLANDSCAPE);
  Choose(*print.GetPaperChoice(), 0);
  // The document stores an index into the table of papers, so the names are compared to show that
  // it points at the chosen one.
  EXPECT_EQ(PreDefinedPaper[info.m_paperIndex].m_wsName, print.GetPaperChoice()->GetString(0).ToStdWstring());

  // Closed and opened again, the page shows what the document holds.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  BackStage().ProcessWindowEvent(escape);
  EXPECT_FALSE(frame.IsBackStageShown());
  EXPECT_FALSE(info.m_portrait);
  frame.ShowBackStage(true);
  Press(*BackStage().GetEntry(CBackStageView::Page::kPrint));
  // The same page object as before is asked, since closing the view does not destroy its pages.
  EXPECT_EQ(print.GetOrientationChoice()->GetSelection(), 1);
}

TEST_F(BackStageTest, CommandEntriesCloseTheViewAndRunTheirCommand) {
  ASSERT_TRUE(StartPlain());
  CMainFrame& frame = *CMainFrame::Get();
  std::vector<bool> shownWhenRun;
  frame.Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { shownWhenRun.push_back(frame.IsBackStageShown()); }, CommandIds::kOptions);
  // This entry stands for a command and not a page, so pressing it must close the view first.
  Press(*BackStage().GetEntry(CommandIds::kOptions));
  EXPECT_EQ(shownWhenRun, std::vector<bool>{false});
}

}  // namespace

// Examples collected in the gallery and saved go into the program's
// examples catalogue, which the test puts back as it was.
class BackStageExamplesTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    // The whole file is kept in memory for TearDown. It has to exist, because the result is used
    // without a check.
    m_catalogue = *Platform::ReadFileContent(catalogueFile);
  }
  void TearDown() override {
    std::error_code error;
    // Written back even when the test failed half way, so the shared catalogue does not carry its
    // examples into later tests.
    EXPECT_TRUE(Platform::ReplaceFileContent(catalogueFile, m_catalogue, error));
    // The picture file may not have been made, so an error here is not checked.
    std::filesystem::remove(Platform::ProgramFolder() / "samples/thum/General-Basic Drawing.dgi", error);
  }
  // A drawing with a stored preview, outside the program folder.
  std::filesystem::path WriteExample(const std::string& name) const {
    // In the test's own folder, so the gallery has to keep its path whole.
    const std::filesystem::path path = folder.Path() / name;
    DGDocument document;
    document.AppendPage(L"Page-1");
    std::wstring file = path.wstring();
    EXPECT_TRUE(DocumentFiles::Save(document, file));
    return path;
  }

  // Set when the fixture is built, before SetUp reads the file.
  const std::filesystem::path catalogueFile = GetExamplesXMLFilePath();

 private:
  std::string m_catalogue;
};

TEST_F(BackStageExamplesTest, CollectedExamplesAreSavedWholeAndShownAgain) {
  ASSERT_TRUE(StartPlain());
  ChooseTemplate(L"Basic Drawing");
  CBackStagePageNew& page = NewPage();
  CDGChooseTypeListCtrl& gallery = *page.GetGallery();
  ASSERT_EQ(page.GetShownTemplate(), L"Basic Drawing");
  const std::filesystem::path first = WriteExample("first.dgdx");
  const std::filesystem::path second = WriteExample("second.dgdx");
  // A file that does not exist is refused and adds no item, so the count below is 2.
  EXPECT_FALSE(gallery.AddExampleFromFile((folder.Path() / "missing.dgdx").wstring(), {}, -1));
  ASSERT_TRUE(gallery.AddExampleFromFile(first.wstring(), {}, 0)) << "an index among the templates appends";
  ASSERT_TRUE(gallery.AddExampleFromFile(second.wstring(), {}, -1));
  ASSERT_EQ(page.GetExampleCount(), 2);
  // Examples follow the templates in the gallery, so the first one has the number of templates as
  // its index.
  const int firstExample = page.GetTemplateCount();
  EXPECT_EQ(gallery.GetItem(firstExample)->name, L"first");
  EXPECT_EQ(gallery.GetItem(firstExample)->path, first.wstring()) << "a path outside the program folder stays whole";
  // Swapped before saving, so that the order read back differs from the order in which they were
  // added.
  ASSERT_TRUE(gallery.SwapItems(firstExample, firstExample + 1));
  EXPECT_EQ(gallery.GetItem(firstExample)->name, L"second");
  ASSERT_TRUE(gallery.SaveExamples());

  // Shown again from the files: the saved order, whole paths, pictures.
  ChooseCategory(L"Mind Map");
  ChooseCategory(L"General");
  ChooseTemplate(L"Basic Drawing");
  ASSERT_EQ(page.GetExampleCount(), 2);
  EXPECT_EQ(gallery.GetItem(firstExample)->name, L"second");
  EXPECT_EQ(gallery.GetItem(firstExample + 1)->path, first.wstring());
  EXPECT_NE(gallery.GetItem(firstExample + 1)->picture, nullptr);

  // Removes "second", so the index now belongs to "first", whose document is created below.
  ASSERT_TRUE(gallery.RemoveExample(firstExample));
  EXPECT_EQ(page.GetExampleCount(), 1);
  EXPECT_FALSE(gallery.RemoveExample(0)) << "a template stays";

  // Creating from an example opens its document.
  gallery.SelectItem(firstExample);
  page.OnCreateDocument();
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFilename().ToStdWstring(), first.wstring());
}

namespace {

TEST_F(BackStageTest, UnitButtonsChooseWhatNewDocumentsRead) {
  ASSERT_TRUE(StartPlain());
  struct Case {
    int button;
    unsigned metricUnits, pageUnit, paper;
  };
  // "Other" keeps the units and papers chosen before it.
  const Case cases[] = {{CBackStagePageNew::kUnitUS, 2, 10008, 0},
                        {CBackStagePageNew::kUnitOther, 3, 10008, 0},
                        {CBackStagePageNew::kUnitMetric, 1, 10001, 13}};
  for (const Case& c : cases) {
    auto* radio = dynamic_cast<wxRadioButton*>(NewPage().FindWindow(c.button));
    ASSERT_NE(radio, nullptr);
    // Setting the button in code sends no event, so it is sent by hand below.
    radio->SetValue(true);
    wxCommandEvent choose(wxEVT_RADIOBUTTON, c.button);
    choose.SetEventObject(radio);
    radio->ProcessWindowEvent(choose);
    const Config& config = GetGlobalConfig();
    EXPECT_EQ(config.MetricUnits, c.metricUnits) << c.button;
    EXPECT_EQ(config.PageUnit, c.pageUnit) << c.button;
    EXPECT_EQ(config.PaperSizeIndex, c.paper) << c.button;
    EXPECT_EQ(config.PrintPaperSizeIndex, c.paper) << c.button;
  }
}

TEST_F(BackStageTest, TheRecentPageListsOpenedDrawingsAndOpensOneWithAClick) {
  const std::wstring first = WritePackage("first.dgdx").wstring();
  const std::wstring second = WritePackage("second.dgdx").wstring();
  const std::wstring gone = WritePackage("gone.dgdx").wstring();
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  // The drawing that will be deleted is opened first, so it ends up last in the list, in row 2.
  for (const std::wstring& path : {gone, first, second}) {
    answers.filePath = path;
    RunCommand(CommandIds::kFileOpen);
  }
  // The three opened here and the one the program started with.
  ASSERT_EQ(DocumentWindows(), 4u) << "File > Open opened each";
  // All are closed first, so that the later click has to open a drawing and not just bring its
  // window to the front.
  wxDocManager::GetDocumentManager()->CloseDocuments(true);
  // Deleted after it got into the list; the row must stay there but be disabled.
  std::filesystem::remove(gone);

  frame.ShowBackStage(true);
  ClickOn(*BackStage().GetEntry(CBackStageView::Page::kRecent));
  ASSERT_EQ(BackStage().GetShownPage(), CBackStageView::Page::kRecent);
  EXPECT_EQ(RecentPaths(), (std::vector<std::wstring>{second, first, gone})) << "most recent first";
  CBackStagePageRecent& page = *BackStage().GetRecentPage();
  EXPECT_FALSE(page.GetRowButton(2)->IsEnabled()) << "a drawing no longer on disk cannot be opened";

  // Row 1 is "first". Pinning moves it to row 0 and pushes "second" down to row 1, the row clicked
  // next.
  ClickOn(*page.GetPinButton(1));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(RecentPaths(), (std::vector<std::wstring>{first, second, gone})) << "a pinned drawing comes first";
  EXPECT_TRUE(page.GetRows()[0].pinned);

  ClickOn(*page.GetRowButton(1));
  EXPECT_FALSE(frame.IsBackStageShown());
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFilename().ToStdWstring(), second);

  // The lists outlive the program.
  Stop();
  ASSERT_TRUE(StartPlain());
  const CDGDocManager& manager = *App().GetDocManager();
  // Pins change only the order on the page. The stored list still goes by the last opening, so
  // "second" leads, and the pinned drawings are kept in a list of their own.
  EXPECT_EQ(manager.GetRecentFiles(), (std::vector<std::wstring>{second, first, gone}));
  EXPECT_EQ(manager.GetPinnedFiles(), std::vector<std::wstring>{first});
}

TEST_F(BackStageTest, ExitAsksToSaveAModifiedDrawingAndEndsTheProgram) {
  ASSERT_TRUE(Start());
  // Changed, so that leaving the program has something to ask about.
  ActiveDocument()->Modify(true);
  CMainFrame::Get()->ShowBackStage(true);
  // Cancel must stop the exit with the drawing still open and still changed.
  answers.messageAnswer = wxID_CANCEL;
  ClickOn(*BackStage().GetEntry(CommandIds::kAppExit));
  ASSERT_EQ(answers.messages.size(), 1u);
  ASSERT_NE(CMainFrame::Get(), nullptr) << "a cancel keeps the program";
  EXPECT_TRUE(ActiveDocument()->IsModified());

  // This time the changes are given up, so the exit must go through.
  answers.messageAnswer = wxID_NO;
  CMainFrame::Get()->ShowBackStage(true);
  ClickOn(*BackStage().GetEntry(CommandIds::kAppExit));
  // The windows are destroyed while events run, so the test waits until none is left.
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(2)));
  // One question for each of the two attempts.
  EXPECT_EQ(answers.messages.size(), 2u);
}

}  // namespace
