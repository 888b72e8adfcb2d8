// The application in the running program: the modules' versions recorded
// at every start, a new document with the panes of an open document, the
// open dialog, the other program's drawings opened and a folder of them
// converted, and the About box.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/dirdlg.h>
#include <wx/hyperlink.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Folders.h"

namespace {

namespace fs = std::filesystem;

class ApplicationCommandsTest : public EditorAppFixture {
 protected:
  // Puts a file of the test data into the test's folder. The name may hold a subfolder, which is
  // made first; a target that already exists makes the copy throw.
  fs::path Copy(const char* fixture, const std::string& name) {
    const fs::path target = folder.Path() / name;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(QUILLO_TEST_DATA_DIR) / fixture, target);
    return target;
  }
  static bool LibraryPaneShown() { return CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary); }
  static void HideLibraryPane() {
    // Hiding only marks the pane; the manager applies it to the window on Update.
    CMainFrame::Get()->GetPaneManager().GetPane(PaneNames::kLibrary).Hide();
    CMainFrame::Get()->GetPaneManager().Update();
  }
};

TEST_F(ApplicationCommandsTest, NewOpensAnEmptyDocumentWithTheLibraryPane) {
  ASSERT_TRUE(Start());
  // Hidden first, so that the pane seen at the end was brought back by the command and not left
  // over from the start.
  HideLibraryPane();
  const size_t before = DocumentWindows();
  RunCommand(CommandIds::kFileNew);
  // Counted against the number before, because the started program may already have a document
  // window.
  EXPECT_EQ(DocumentWindows(), before + 1);
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_FALSE(ActiveDocument()->GetDocumentSaved()) << "a document without a file";
  EXPECT_EQ(ActiveDocument()->GetPagesCount(), 1);
  EXPECT_TRUE(LibraryPaneShown());
  EXPECT_TRUE(answers.messages.empty()) << "no template choice, no question";
}

TEST_F(ApplicationCommandsTest, OpenTakesTheChosenFile) {
  ASSERT_TRUE(Start());
  const fs::path package = WritePackage("chosen.dgdx");
  answers.filePath = package.string();
  RunCommand(CommandIds::kFileOpen);
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetFilename(), package.string());

  // Cancelled, nothing opens.
  const size_t before = DocumentWindows();
  // An empty path stands for a cancelled dialog.
  answers.filePath.clear();
  RunCommand(CommandIds::kFileOpen);
  EXPECT_EQ(DocumentWindows(), before);
}

TEST_F(ApplicationCommandsTest, AnXmlDrawingOpensThroughTheImport) {
  ASSERT_TRUE(Start());
  const size_t before = DocumentWindows();
  answers.filePath = Copy("xvdtosvg-basic_tests.vdx", "basic.vdx").string();
  RunCommand(CommandIds::kOpenVisioDrawing);
  // The dialog must offer the drawing types of the language text, not those of the normal open
  // command.
  EXPECT_EQ(answers.wildcard, wxString(LoadResString(8267)));
  EXPECT_EQ(DocumentWindows(), before + 1);
  ASSERT_NE(ActiveDocument(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetPagesCount(), 1);
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ApplicationCommandsTest, ABinaryDrawingSaysItsProgramIsMissing) {
  ASSERT_TRUE(Start());
  const size_t before = DocumentWindows();
  // The upper-case extension checks that the kind of drawing is recognised in any case. The
  // content does not matter, since the file is never read as a drawing.
  answers.filePath = folder.Write("plan.VSD", "binary drawing").string();
  answers.messageAnswer = wxID_OK;
  RunCommand(CommandIds::kOpenVisioDrawing);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(4457));
  EXPECT_EQ(DocumentWindows(), before);
  // A failed conversion must leave no XML file beside the drawing.
  EXPECT_FALSE(fs::exists(folder.Path() / "plan.vdx"));
}

// The folder dialog's answer cannot be given to the desktop's folder
// chooser from a test, so the command is seen to ask and to do nothing when
// cancelled, and the conversion it then runs is run on a folder.
TEST_F(ApplicationCommandsTest, AFolderOfDrawingsBecomesPackagesBesideThem) {
  ASSERT_TRUE(Start());
  const fs::path drawings = folder.Path() / "drawings";
  Copy("line1d.vdx", "drawings/line.vdx");
  Copy("align.vdx", "drawings/align.vdx");
  ChosenDialogs chosen;
  wxString title;
  chosen.Answer<wxDialog>([&title](wxDialog& dialog) {
    auto* folders = dynamic_cast<wxDirDialog*>(&dialog);
    // Any other dialog gets wxID_NONE, so only the folder chooser is answered and has its title
    // recorded.
    if (!folders) return static_cast<int>(wxID_NONE);
    title = folders->GetMessage();
    return static_cast<int>(wxID_CANCEL);
  });
  RunCommand(CommandIds::kConvertVisioFolder);
  EXPECT_EQ(title, wxString(LoadResString(30194)));
  EXPECT_FALSE(fs::exists(drawings / "line.dgdx")) << "cancelled";

  const size_t before = DocumentWindows();
  // Called with the folder directly, past the chooser that was cancelled above.
  App().ConvertVisioFolderWithProgress(drawings);
  EXPECT_TRUE(fs::exists(drawings / "line.dgdx"));
  EXPECT_TRUE(fs::exists(drawings / "align.dgdx"));
  EXPECT_EQ(CMainFrame::Get()->GetProgressDialog(), nullptr) << "closed at the end";
  EXPECT_EQ(DocumentWindows(), before) << "nothing is opened";

  // The converted package opens as the drawing's document.
  ASSERT_NE(App().OpenDocumentFile((drawings / "align.dgdx").wstring()), nullptr);
  EXPECT_EQ(ActiveDocument()->GetPagesCount(), 1);
}

TEST_F(ApplicationCommandsTest, TheAboutBoxShowsTheProductAndItsAddresses) {
  ASSERT_TRUE(Start());
  // Both commands must open the same box, so all checks run once for each.
  for (const int command : {CommandIds::kAppAbout, CommandIds::kHelpAbout}) {
    SCOPED_TRACE(command);
    ChosenDialogs chosen;
    bool shown = false;
    chosen.Answer<wxDialog>([&](wxDialog& dialog) {
      auto* about = dynamic_cast<CAboutDlg*>(&dialog);
      if (!about) return static_cast<int>(wxID_NONE);
      shown = true;
      EXPECT_EQ(about->GetTitle(), wxString(LoadResString(2208) + L" " + GetProductFullName()));
      auto* web = dynamic_cast<wxHyperlinkCtrl*>(about->FindWindow(CAboutDlg::kWebLink));
      auto* mail = dynamic_cast<wxHyperlinkCtrl*>(about->FindWindow(CAboutDlg::kMailLink));
      // EXPECT and the null checks below stand in for ASSERT, which returns without a value and so
      // does not compile in a lambda that returns an int.
      EXPECT_NE(web, nullptr);
      EXPECT_NE(mail, nullptr);
      if (web) {
        EXPECT_EQ(web->GetURL(), wxString(LoadResString(8074)));
      }
      if (mail) {
        EXPECT_EQ(mail->GetURL(), "mailto:" + wxString(LoadResString(8076)));
        EXPECT_EQ(mail->GetLabel(), wxString(LoadResString(8076)));
        EXPECT_EQ(mail->GetToolTipText(), wxString(LoadResString(8078)));
      }
      return static_cast<int>(wxID_OK);
    });
    RunCommand(command);
    // The checks above sit in the answer to the dialog; without this one, a box that never opened
    // would pass the test unnoticed.
    EXPECT_TRUE(shown);
  }
}

TEST_F(ApplicationCommandsTest, TheAboutBoxMovesWithThePressedPointer) {
  ASSERT_TRUE(Start());
  CAboutDlg about(CMainFrame::Get());
  about.Show();
  QuilloGuiTest::PumpEvents();
  EXPECT_FALSE(about.PaintsHighDpiPicture()) << "at 96 DPI the picture control shows";
  const wxPoint before = about.GetPosition();
  // Hands the box a mouse event with the button held for the press and the move, and up for the
  // release, as a real drag would report it.
  const auto mouse = [&about](wxEventType type, wxPoint point) {
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetLeftDown(type != wxEVT_LEFT_UP);
    event.SetEventObject(&about);
    about.ProcessWindowEvent(event);
  };
  mouse(wxEVT_LEFT_DOWN, wxPoint(3, 3));
  mouse(wxEVT_MOTION, wxPoint(43, 23));
  mouse(wxEVT_LEFT_UP, wxPoint(43, 23));
  QuilloGuiTest::PumpEvents();
  // The pointer went from (3, 3) to (43, 23), so the box must have moved by (40, 20).
  EXPECT_EQ(about.GetPosition(), before + wxPoint(40, 20));
  // A capture kept after the release would send all later mouse input to the box.
  EXPECT_FALSE(about.HasCapture());
  about.Hide();
}

TEST_F(ApplicationCommandsTest, EveryStartRecordsTheModulesVersions) {
  // The record sits beside the program, which the other test processes start at the same time, so their
  // writes may interleave with ours: each module's line is checked here, the order on a private record below.
  const fs::path record = Platform::WritableProgramFile("VersionInfo.txt");
  // The error is ignored because there may be no record yet.
  std::error_code ignored;
  fs::remove(record, ignored);
  ASSERT_TRUE(Start());
  const std::string text = TestFolder::Read(record);
  // Entries that end in "=" leave the version open here. The line break put before each name makes
  // sure that it begins a line and is not the tail of a longer name.
  for (const char* module : {"quillo.exe=7.9.0.0", "Shapewell.dll=7.9.0.0", "VurIzu.dll=0.0.0.0",
                             "Crossform.dll=", "Folioprint.dll=", "Glimpser.dll=0.0.0.0", "Updater.exe=0.0.0.0"})
    EXPECT_NE(text.find(std::string("\r\n") + module), std::string::npos) << module << " in\n" << text;
}

TEST_F(ApplicationCommandsTest, AFreshVersionRecordListsTheModulesInOrder) {
  ASSERT_TRUE(Start());
  const TestFolder program;
  // Set after the start, so the program still runs from its real folder and only the record below
  // goes to the private one, where no other process writes.
  Platform::SetProgramFolder(program.Path());
  CEditorApp::WriteVersionRecord();
  // The real folder is put back before the check, so a failure cannot leave later tests with the
  // private one.
  Platform::SetProgramFolder({});
  // Compared whole, which fixes the section heading, the order of the modules and the line ends.
  EXPECT_EQ(TestFolder::Read(program.Path() / "VersionInfo.txt"),
            "[VersionInfo]\r\nquillo.exe=7.9.0.0\r\nShapewell.dll=7.9.0.0\r\nVurIzu.dll=0.0.0.0\r\n"
            "Crossform.dll=7.9.0.0\r\nFolioprint.dll=7.9.0.0\r\nGlimpser.dll=0.0.0.0\r\nUpdater.exe=0.0.0.0\r\n");
}

}  // namespace
