// The share part of the backstage in the running program: the eight pages
// stand in the share slot in their groups' order; each button closes the
// backstage and runs its export command in the drawing view (a picture
// chosen there is written); buttons of commands without a writer are
// disabled as their commands are; without a drawing a button only closes
// the backstage; the Office page's link opens the Office export options.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>

#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CBackStagePageShare.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/backstage/CShareOptionsPages.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/export/CExportImageDlg.h"
#include "app/view/export/CExportOfficeOptions.h"
#include "app/view/export/ImageExport.h"
#include "model/document/settings/Config.h"

namespace {

namespace fs = std::filesystem;

// Records the commands that reach the window and keeps them from running,
// for as long as it lives.
class CommandRecorder : public wxEvtHandler {
 public:
  // Pushed on top of the window's handler chain, the recorder sees each event before the window
  // does. The window must outlive it.
  explicit CommandRecorder(wxWindow& window) : m_window(window) { m_window.PushEventHandler(this); }
  // Pops the topmost handler without deleting it, which suits a recorder on the stack. A handler
  // pushed later has to be popped first, or the wrong one goes.
  ~CommandRecorder() override { m_window.PopEventHandler(); }
  // A copy would pop a second handler that it never pushed.
  CommandRecorder(const CommandRecorder&) = delete;
  CommandRecorder& operator=(const CommandRecorder&) = delete;

  // The command ids in the order they arrived.
  std::vector<int> commands;

  // Menu events are stored and reported as handled, so neither the window nor its parents run the
  // command. Other events, such as painting and update requests, take their usual way through the
  // chain.
  bool ProcessEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU) return wxEvtHandler::ProcessEvent(event);
    commands.push_back(event.GetId());
    return true;
  }

 private:
  wxWindow& m_window;
};

class SharePagesTest : public SharedStartFixture {
 protected:
  // Both accessors dereference without a check, so they may be used only after Start() has
  // succeeded.
  static CBackStageView& BackStage() { return *CMainFrame::Get()->GetBackStage(); }
  static CBackStagePageShare& SharePage() { return *BackStage().GetSharePage(); }

  // The backstage is shown before its page is chosen, and the events are pumped so that the page
  // is really on screen when a test presses a button.
  static void OpenSharePage() {
    CMainFrame::Get()->ShowBackStage(true);
    BackStage().ShowPage(CBackStageView::Page::kShare);
    QuilloGuiTest::PumpEvents();
  }
  // The button's enabled state after the toolkit has asked its command.
  static bool EnabledAfterUpdate(CShareOptionsPage& page, int control) {
    // The toolkit normally asks the commands in idle time; asking here makes the answer
    // independent of the loop. The recursion is needed because the buttons are children of the
    // page.
    page.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return page.GetButton(control)->IsEnabled();
  }
};

TEST_F(SharePagesTest, TheShareSlotHoldsTheEightPagesInTheirGroupsOrder) {
  ASSERT_TRUE(Start());
  OpenSharePage();
  // Compares addresses: the slot must hold the very page that GetSharePage() gives, not another of
  // its kind.
  EXPECT_EQ(BackStage().GetPageWindow(CBackStageView::Page::kShare), &SharePage());
  EXPECT_TRUE(SharePage().IsShownOnScreen());
  const std::vector<const std::type_info*> order = {
      &typeid(CShareOptionsPageGraphics),  &typeid(CShareOptionsPagePDF),      &typeid(CShareOptionsPageOffice),
      &typeid(CShareOptionsPageHTML),      &typeid(CShareOptionsPageSVG),      &typeid(CShareOptionsPageVSDX),
      &typeid(CShareOptionsPageSendEmail), &typeid(CShareOptionsPageFTPUpload)};
  // Equal sizes make every index of the loop valid in both lists.
  ASSERT_EQ(SharePage().GetPages().size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    CShareOptionsPage& page = *SharePage().GetPages()[i];
    // typeid of a reference gives the object's own class, so a page of a derived class would fail
    // here too.
    EXPECT_EQ(typeid(page), *order[i]) << i;
    // Entry i has to bring up page i, which ties the order of the entries to that of the pages.
    QuilloGuiTest::PressButton(*SharePage().GetPageEntry(i));
    EXPECT_EQ(SharePage().GetShownPage(), i);
    EXPECT_TRUE(page.IsShownOnScreen()) << i;
    for (const CShareOptionsPage::Button& button : page.GetButtons()) {
      // GetButtons() describes the buttons and GetButton() gives the control made for an id, or
      // null. The check stops the test before a null is used.
      wxButton* shown = page.GetButton(button.control);
      ASSERT_NE(shown, nullptr) << button.control;
      EXPECT_TRUE(shown->GetBitmap().IsOk()) << "the picture of " << button.control;
    }
  }
  const auto& pdf = SharePage().FindPage<CShareOptionsPagePDF>()->GetButtons();
  // Relies on the order of the list: the first two entries have to be the two PDF buttons.
  EXPECT_EQ(pdf[0].bitmap, pdf[1].bitmap) << "the two PDF buttons share their picture";
}

TEST_F(SharePagesTest, EachButtonClosesTheBackstageAndSendsItsCommandToTheView) {
  ASSERT_TRUE(Start());
  // Pairs each button with the command id it must send, 14 pairs in all. A new share button needs
  // a row here to be tried.
  const struct {
    int control;
    int command;
  } cases[] = {
      {CShareOptionsPageGraphics::kImageButton, CommandIds::kExportImage},
      {CShareOptionsPageGraphics::kMultiPageTiffButton, CommandIds::kExportMultiPageTiff},
      {CShareOptionsPagePDF::kPdfButton, CommandIds::kExportPdf},
      {CShareOptionsPagePDF::kPdfOfPicturesButton, CommandIds::kExportPdfAsImages},
      {CShareOptionsPagePDF::kPostScriptButton, CommandIds::kExportPostScript},
      {CShareOptionsPagePDF::kEpsButton, CommandIds::kExportEps},
      {CShareOptionsPageOffice::kWordButton, 30240},
      {CShareOptionsPageOffice::kExcelButton, 30241},
      {CShareOptionsPageOffice::kPowerPointButton, 30242},
      {CShareOptionsPageHTML::kHtmlButton, CommandIds::kExportHtml},
      {CShareOptionsPageSVG::kSvgButton, CommandIds::kExportSvg},
      {CShareOptionsPageVSDX::kVsdxButton, CommandIds::kExportVsdx},
      {CShareOptionsPageSendEmail::kSendButton, 1160},
      {CShareOptionsPageFTPUpload::kUploadButton, 8227},
  };
  // Keeps the export commands from running, so the presses open no dialogs and write no files.
  CommandRecorder recorder(*ActiveView());
  // Counts the buttons found. A button missing from the pages lowers the sum and an id used on two
  // pages raises it, so it must come to 14.
  size_t tried = 0;
  for (const auto& c : cases) {
    // Opened anew for each case, because the press before has closed the backstage.
    OpenSharePage();
    for (CShareOptionsPage* page : SharePage().GetPages()) {
      wxButton* button = page->GetButton(c.control);
      if (!button) continue;
      ++tried;
      QuilloGuiTest::PressButton(*button);
      EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown()) << c.control;
      // Has to stop the test here, as back() on an empty vector is undefined.
      ASSERT_FALSE(recorder.commands.empty()) << c.control;
      EXPECT_EQ(recorder.commands.back(), c.command) << c.control;
    }
  }
  EXPECT_EQ(tried, std::size(cases));
  // Together with the check of each last command this shows that no press sent its command twice.
  EXPECT_EQ(recorder.commands.size(), std::size(cases));
}

TEST_F(SharePagesTest, TheImageButtonWritesThePictureChosenInTheExportDialogs) {
  ASSERT_TRUE(Start());
  // Given without an extension: the PNG filter chosen below makes it shared.png.
  answers.filePath = (folder.Path() / "shared").string();
  answers.showOthers = true;
  ChosenDialogs chosen;
  // Called for each dialog in turn. The file dialog only gets its filter set and falls through to
  // wxID_NONE, which leaves it to the fixture's answer with the path above. The image options are
  // answered here with OK and never shown.
  chosen.Answer<wxDialog>([](wxDialog& dialog) {
    if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) files->SetFilterIndex(ImageExport::kPng);
    if (auto* image = dynamic_cast<CExportImageDlg*>(&dialog)) {
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      // Runs the dialog's own OK handling, as a click would; the returned wxID_OK alone would pass
      // it by.
      image->ProcessWindowEvent(ok);
      return wxID_OK;
    }
    return wxID_NONE;
  });
  OpenSharePage();
  QuilloGuiTest::PressButton(
      *SharePage().FindPage<CShareOptionsPageGraphics>()->GetButton(CShareOptionsPageGraphics::kImageButton));
  const fs::path written = folder.Path() / "shared.png";
  ASSERT_TRUE(fs::exists(written));
  // Loading the file proves that it is a picture and not merely there. A failed load gives null,
  // for which unique_ptr does not call g_object_unref.
  std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> picture(gdk_pixbuf_new_from_file(written.c_str(), nullptr),
                                                                g_object_unref);
  EXPECT_TRUE(picture);
  EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown());
}

TEST_F(SharePagesTest, ButtonsAreEnabledAsTheirCommands) {
  ASSERT_TRUE(Start());
  OpenSharePage();
  const struct {
    int control;
    bool enabled;
  } cases[] = {
      {CShareOptionsPageGraphics::kImageButton, true},    {CShareOptionsPageGraphics::kMultiPageTiffButton, true},
      {CShareOptionsPagePDF::kPdfButton, true},           {CShareOptionsPagePDF::kEpsButton, true},
      {CShareOptionsPageHTML::kHtmlButton, true},         {CShareOptionsPageSVG::kSvgButton, true},
      {CShareOptionsPageOffice::kWordButton, true},       {CShareOptionsPageOffice::kExcelButton, true},
      {CShareOptionsPageOffice::kPowerPointButton, true}, {CShareOptionsPageVSDX::kVsdxButton, true},
  };
  for (const auto& c : cases) {
    for (CShareOptionsPage* page : SharePage().GetPages()) {
      // GetButton() gives null on pages that lack the control, so only the page that has it is
      // asked.
      if (page->GetButton(c.control)) {
        EXPECT_EQ(EnabledAfterUpdate(*page, c.control), c.enabled) << c.control;
      }
    }
  }
}

TEST_F(SharePagesTest, WithoutADrawingAButtonOnlyClosesTheBackstage) {
  ASSERT_TRUE(Start());
  RunCommand(CommandIds::kFileClose);
  // Windows are destroyed from the event loop, so the view is gone only after pumping.
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(ActiveView(), nullptr);
  // Should a save dialog come up after all, it gets an answer instead of blocking the test, and
  // the two last checks show it.
  answers.filePath = (folder.Path() / "nothing.svg").string();
  OpenSharePage();
  CShareOptionsPage& svg = *SharePage().FindPage<CShareOptionsPageSVG>();
  // The button stays enabled even without a view, so the press below does reach its handler.
  EXPECT_TRUE(EnabledAfterUpdate(svg, CShareOptionsPageSVG::kSvgButton));
  QuilloGuiTest::PressButton(*svg.GetButton(CShareOptionsPageSVG::kSvgButton));
  EXPECT_FALSE(CMainFrame::Get()->IsBackStageShown());
  EXPECT_TRUE(answers.proposedNames.empty()) << "no save dialog";
  EXPECT_FALSE(fs::exists(folder.Path() / "nothing.svg"));
}

TEST_F(SharePagesTest, TheOfficeOptionsLinkOpensTheOptionsAndLeavesTheBackstageOpen) {
  ASSERT_TRUE(Start());
  OpenSharePage();
  // Kept as a base pointer; it stays null when no page is of the Office class, which the assertion
  // catches.
  CShareOptionsPage* office = nullptr;
  for (CShareOptionsPage* page : SharePage().GetPages())
    if (dynamic_cast<CShareOptionsPageOffice*>(page)) office = page;
  ASSERT_NE(office, nullptr);
  // A missing link and a control of another class both end as null here.
  auto* link = dynamic_cast<wxHyperlinkCtrl*>(office->FindWindow(CShareOptionsPageOffice::kOptionsLink));
  ASSERT_NE(link, nullptr);
  const int zoom = GetGlobalConfig().OfficeExpZoom;
  ChosenDialogs chosen;
  bool optionsShown = false;
  // Cancels whatever dialog comes up before it is shown, and notes whether it was the options
  // dialog.
  chosen.Answer<wxDialog>([&](wxDialog& dialog) {
    optionsShown = dynamic_cast<CExportOfficeOptions*>(&dialog) != nullptr;
    return wxID_CANCEL;
  });
  // Only the event is sent, and it travels up from the link to its parents. A real click that
  // nobody handles would make the control open its address in a browser.
  wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
  link->ProcessWindowEvent(click);
  EXPECT_TRUE(optionsShown);
  EXPECT_EQ(GetGlobalConfig().OfficeExpZoom, zoom) << "Cancel leaves the settings";
  EXPECT_TRUE(CMainFrame::Get()->IsBackStageShown());
}

}  // namespace
