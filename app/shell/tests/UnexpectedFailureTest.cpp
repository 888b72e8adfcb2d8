// An exception that no command caught is reported with the active
// document's name and the reason, a copy of the document may be saved,
// and the program goes on instead of ending with the unsaved work.
#include <gtest/gtest.h>

#include <wx/event.h>

#include <filesystem>
#include <system_error>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "base/DGException.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;

// Throws an exception out of a command handler and checks what the user is told and what is left
// standing. The tests set the answers first, because the message and the file choice come up while
// RunFailingCommand runs, and read the recorded messages afterwards. A false from that helper
// means the exception was dealt with and not kept to be thrown again.
class UnexpectedFailureTest : public EditorAppFixture {
 protected:
  // Runs a command whose handler throws, as the toolkit runs every command
  // (SafelyProcessEvent), and tells whether the exception was left to end
  // the program.
  template <typename Exception>
  static bool RunFailingCommand(const Exception& exception) {
    wxEvtHandler handler;
    // Captured by value and thrown as its own type, so a library exception, a DGException and a
    // plain int take the same way.
    handler.Bind(wxEVT_MENU, [exception](wxCommandEvent&) { throw exception; });
    wxCommandEvent command(wxEVT_MENU);
    handler.SafelyProcessEvent(command);
    try {
      // Throws again what was stored while the event was processed and does nothing when nothing
      // was stored, so getting past this line means the failure was handled.
      App().RethrowStoredException();
    } catch (...) {
      return true;
    }
    return false;
  }

  static fs::filesystem_error ConversionFailure() {
    return fs::filesystem_error("Cannot convert character sequence",
                                std::make_error_code(std::errc::illegal_byte_sequence));
  }
};

TEST_F(UnexpectedFailureTest, TheUserHearsWhichDocumentAndWhyAndMayDeclineACopy) {
  const fs::path file = WritePackage("K\u00FCche.dgdx");
  ASSERT_TRUE(Start({Platform::WideFromPath(file)}));
  answers.messageAnswer = wxID_NO;
  EXPECT_FALSE(RunFailingCommand(ConversionFailure()));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"\"K\u00FCche.dgdx\""), std::wstring::npos) << answers.messages[0];
  // Only a part of the message is looked for, as what() of a filesystem_error may add the error
  // code's text to the string it was given.
  EXPECT_NE(answers.messages[0].find(L"Cannot convert character sequence"), std::wstring::npos) << answers.messages[0];
  EXPECT_TRUE(answers.proposedNames.empty()) << "no copy was asked for";
  ASSERT_NE(CMainFrame::Get(), nullptr);
  EXPECT_EQ(ActiveDocument()->GetPagesCount(), 2) << "the document stays open";
}

TEST_F(UnexpectedFailureTest, ACopyIsSavedWhereTheUserChoosesAndTheDocumentKeepsItsFile) {
  const fs::path file = WritePackage("K\u00FCche.dgdx");
  ASSERT_TRUE(Start({Platform::WideFromPath(file)}));
  const fs::path copy = folder.Path() / "saved" / "K\u00FCche (copy).dgdx";
  fs::create_directories(copy.parent_path());
  answers.messageAnswer = wxID_YES;
  answers.filePath = Platform::WideFromPath(copy);
  EXPECT_FALSE(RunFailingCommand(DGException("the formula could not be evaluated")));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"the formula could not be evaluated"), std::wstring::npos);
  ASSERT_EQ(answers.proposedNames.size(), 1u);
  EXPECT_EQ(answers.proposedNames[0], wxString(L"K\u00FCche (copy).dgdx"));
  // Read back from disk into a separate document, so the check rests on the written file and not
  // on the open one.
  DGDocument reread;
  unsigned flags = 0;
  ASSERT_EQ(reread.LoadPackage(Platform::WideFromPath(copy), flags), DocumentLoadResult::kLoaded);
  EXPECT_EQ(reread.GetPageByIndex(1)->GetName(), L"Details");
  CEditorDoc* document = ActiveDocument();
  // Saving a copy must not move the open document to the new path, or a later save would go to the
  // copy.
  EXPECT_EQ(document->GetFilename(), wxString(Platform::WideFromPath(file)));
  EXPECT_EQ(document->GetTitle(), wxString(L"K\u00FCche.dgdx"));
}

TEST_F(UnexpectedFailureTest, WithoutADocumentTheReasonAloneIsShown) {
  ASSERT_TRUE(StartPlain());
  answers.messageAnswer = wxID_OK;
  // An int has no what() to take a reason from, so the message must fall back on fixed words.
  EXPECT_FALSE(RunFailingCommand(42));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"an error of unknown kind"), std::wstring::npos) << answers.messages[0];
  EXPECT_NE(CMainFrame::Get(), nullptr);
}

}  // namespace
