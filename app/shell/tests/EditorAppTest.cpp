// The program comes up with its main frame and an empty document, takes its
// settings from one run to the next, and leaves no temporary files behind.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/ribbon/bar.h>
#include <wx/slider.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/TemplateCategoryRules.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "platform/core/Folders.h"

namespace {

using EditorAppTest = EditorAppFixture;

// Start without files gives one blank document, so the counts of one tab and one page below are
// exact. The later checks read the state as start-up leaves it: nothing modified, no message box
// shown, no progress running.
TEST_F(EditorAppTest, StartsWithAnEmptyDocumentInAShownMainFrame) {
  ASSERT_TRUE(Start());
  CMainFrame* frame = CMainFrame::Get();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsShown());
  ASSERT_NE(frame->GetRibbonBar(), nullptr);
  EXPECT_TRUE(frame->GetRibbonBar()->IsShown());
  EXPECT_EQ(frame->GetClientWindow()->GetPageCount(), 1u);

  CEditorDoc* document = ActiveDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(frame->GetTitle(), "Quillo - " + document->GetUserReadableName());
  ASSERT_EQ(document->GetPagesCount(), 1);
  EXPECT_EQ(document->GetPageByIndex(0)->GetName(), L"Page-1");
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(answers.messages.empty());

  const CMainStatusBar& status = *frame->GetMainStatusBar();
  EXPECT_EQ(status.GetPaneText(CMainStatusBar::kPagePane), "Page 1/1");
  EXPECT_EQ(status.GetPaneText(CMainStatusBar::kMousePane), "") << "no position before the mouse is over the page";
  EXPECT_FALSE(status.IsProgressShown());
}

TEST_F(EditorAppTest, ANewDocumentTakesTheKindOfTheTemplateGroupPickedLast) {
  ASSERT_TRUE(Start());
  // The global is read while the document is created. It is cleared right after the call and
  // before the first assertion, because a failing ASSERT leaves the test at once and would hand
  // the category on to later tests in the same process.
  g_strTemplateCategory = L"Mind Map";
  auto* document = dynamic_cast<CEditorDoc*>(CMainFrame::Get()->GetDocumentManager()->CreateNewDocument());
  g_strTemplateCategory.clear();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetDocConfig().SolMask, 1);
  EXPECT_EQ(document->GetDocConfig().ConLineJumpCode, 5);
  EXPECT_FALSE(document->GetDocConfig().ShowGrid);
  EXPECT_FALSE(document->IsModified()) << "a new document has nothing to save";
  EXPECT_NE(document->GetBackupPath().find(L"backup_"), std::wstring::npos);
}

TEST_F(EditorAppTest, ModelAndToolkitShareOneModifiedFlag) {
  ASSERT_TRUE(Start());
  CEditorDoc& document = *ActiveDocument();
  // The flag is set through the model's base class and read through the toolkit's, then the other
  // way round. The qualified call wxDocument::IsModified bypasses virtual dispatch and so asks the
  // toolkit's own version, not an override in CEditorDoc.
  DGDocument& model = document;
  model.SetModified(true);
  EXPECT_TRUE(document.wxDocument::IsModified());
  document.Modify(false);
  EXPECT_FALSE(model.IsModified());
}

TEST_F(EditorAppTest, StatusProgressAppearsAtZeroAndGoes) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  CMainStatusBar& status = *frame.GetMainStatusBar();
  frame.ShowStatusProgress(true);
  EXPECT_TRUE(status.IsProgressShown());
  EXPECT_EQ(status.GetProgress(), 0);
  // Progress arrives by two roads, from the document and straight from the frame, and both end in
  // the same status bar. Values above the range are cut: 250 shows as 100.
  ActiveDocument()->UpdateProgress(40, L"");
  EXPECT_EQ(status.GetProgress(), 40);
  frame.SetStatusProgress(250);
  EXPECT_EQ(status.GetProgress(), 100);
  frame.ShowStatusProgress(false);
  EXPECT_FALSE(status.IsProgressShown());
}

TEST_F(EditorAppTest, ZoomSliderSendsItsPositionToTheActiveDocumentWindow) {
  ASSERT_TRUE(Start());
  CMainFrame& frame = *CMainFrame::Get();
  wxAuiMDIChildFrame* child = frame.GetActiveChild();
  ASSERT_NE(child, nullptr);
  // The start value lies outside the slider's range of 0 to 20, so an event that does not arrive
  // cannot pass for a position.
  int received = -1;
  child->Bind(
      wxEVT_MENU, [&](wxCommandEvent& event) { received = event.GetInt(); }, CommandIds::kZoomSlider);
  wxSlider& slider = frame.GetMainStatusBar()->GetZoomSlider();
  EXPECT_EQ(slider.GetMin(), 0);
  EXPECT_EQ(slider.GetMax(), 20);
  EXPECT_EQ(slider.GetValue(), 10);
  // SetValue moves the thumb without sending an event, so the event a user's drag would cause is
  // built here, with the position 14 in its integer and the slider as its source.
  slider.SetValue(14);
  wxCommandEvent moved(wxEVT_SLIDER, slider.GetId());
  moved.SetEventObject(&slider);
  moved.SetInt(14);
  slider.ProcessWindowEvent(moved);
  EXPECT_EQ(received, 14);
}

TEST_F(EditorAppTest, ASecondStartFindsTheSettingsOfTheFirst) {
  ASSERT_TRUE(Start());
  GetGlobalConfig().UndoLevel = 17;
  App().GetAppearance().ShowDevTab = 1;
  App().GetAppearance().ApplicationLook = 30412;
  // Stop has to come before the file check and the second Start, as the settings reach
  // registry.xml by way of the shutdown.
  Stop();
  EXPECT_TRUE(std::filesystem::exists(Platform::ConfigFolder() / "registry.xml"));

  // Both objects live on in the process after Stop. Setting them back to their defaults means that
  // 17, 1 and 30412 can come only from the stored file. ShowFloaty, which the test does not touch,
  // must survive the round trip as well.
  GetGlobalConfig() = Config();
  App().GetAppearance() = CEditorApp::Appearance();
  ASSERT_TRUE(Start());
  EXPECT_EQ(GetGlobalConfig().UndoLevel, 17);
  EXPECT_EQ(App().GetAppearance().ShowDevTab, 1);
  EXPECT_EQ(App().GetAppearance().ApplicationLook, 30412);
  EXPECT_EQ(App().GetAppearance().ShowFloaty, 1);
}

TEST_F(EditorAppTest, AStoredLookOfZeroReadsAsTheDefaultLook) {
  // The zero is saved to the default path before Start, so it is already on disk when start-up
  // reads the settings.
  App().GetRegistry().WriteProfileInt(L"Settings", L"ApplicationLook", 0);
  ASSERT_TRUE(App().GetRegistry().Save(CRegistryFile::DefaultPath()));
  ASSERT_TRUE(Start());
  EXPECT_EQ(App().GetAppearance().ApplicationLook, CEditorApp::kDefaultLook);
}

TEST_F(EditorAppTest, StartAndShutdownLeaveNoTemporaryFiles) {
  ASSERT_TRUE(Start());
  Stop();
  EXPECT_TRUE(TemporaryFiles().empty());
}

// Each test runs against a program folder of its own inside the test folder, so a language setting
// can be changed or broken without touching the shipped files.
class EditorAppLanguageTest : public EditorAppFixture {
 protected:
  // A program folder holding the shipped languages and the given "lang.ini"
  // (none for an empty text).
  void UseProgramFolder(const std::string& languageIni) {
    const auto program = folder.Path() / "program";
    // The copy is made on the first call alone. After that call ProgramFolder names this very
    // folder, and copying again would copy it onto itself; later calls just exchange lang.ini.
    if (!std::filesystem::exists(program)) {
      std::filesystem::create_directories(program / "Config");
      std::filesystem::copy(Platform::ProgramFolder() / "lang", program / "lang",
                            std::filesystem::copy_options::recursive);
    }
    // Removing the old file first is what makes an empty text mean "no lang.ini"; removing a file
    // that is not there is no error.
    std::filesystem::remove(program / "Config" / "lang.ini");
    if (!languageIni.empty()) folder.Write("program/Config/lang.ini", languageIni);
    Platform::SetProgramFolder(program);
  }
  ~EditorAppLanguageTest() override {
    // This runs before the base destructor, so the program shuts down while the folder it started
    // from is still set.
    Stop();
    Platform::SetProgramFolder({});
  }
};

TEST_F(EditorAppLanguageTest, WithoutALanguageSettingEnglishIsLoaded) {
  // The three texts stand for no file, a file without the key, and a key without a value. Stop
  // ends each round so that the next Start reads the new file.
  for (const std::string ini : {"", "[GENERAL]\r\nother=1\r\n", "[GENERAL]\r\nlang=\r\n"}) {
    SCOPED_TRACE(ini);
    UseProgramFolder(ini);
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadResString(TextIds::Shell::kPageName), L"Page");
    Stop();
  }
}

TEST_F(EditorAppLanguageTest, AMissingLanguageStopsStartUpWithTheMessageNamingThePath) {
  UseProgramFolder("[GENERAL]\r\nlang=xx\r\n");
  // With lang=xx the program looks for lang/xx/strings.xml, which the copy does not hold. Start-up
  // must then end before a frame is made, a string is loaded or the configuration folder is
  // created.
  EXPECT_FALSE(App().InitInstance({}));
  const auto path = folder.Path() / "program" / "lang" / "xx" / "strings.xml";
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], L"Failed to load the localized resources: Fault path: " + path.wstring());
  EXPECT_EQ(CMainFrame::Get(), nullptr);
  EXPECT_EQ(LoadResString(TextIds::Shell::kPageName), L"");
  EXPECT_FALSE(std::filesystem::exists(Platform::ConfigFolder()));
}

}  // namespace
