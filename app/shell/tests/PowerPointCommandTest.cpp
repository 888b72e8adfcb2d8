// The one-click PowerPoint, Word and Excel exports in the running program:
// the commands enabled, the file written with the question to open it, the
// proposed name, and a failure told with its reason and leaving no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CEditorView.h"

namespace {

namespace fs = std::filesystem;

// The tests steer the commands through the fixture's answers: filePath and messageAnswer are set
// before a command runs, and proposedNames, wildcard and messages tell afterwards what the user
// was shown.
class PowerPointCommandTest : public SharedStartFixture {
 protected:
  // Asks for a command's state with an update event, as wxWidgets does for menus and buttons. The
  // event is handled locally by the view and does not travel on to its parent windows, so the
  // answer is the view's own.
  static bool Enabled(int id) {
    wxUpdateUIEvent state(id);
    ActiveView()->ProcessWindowEventLocally(state);
    return state.GetEnabled();
  }
};

TEST_F(PowerPointCommandTest, ThePresentationTheWordDocumentAndTheWorkbookCanBeExported) {
  ASSERT_TRUE(Start({WritePackage("plan.final.dgdx").wstring()}));
  for (const int id : {CommandIds::kExportPowerPoint, CommandIds::kExportWord, CommandIds::kExportExcel})
    EXPECT_TRUE(Enabled(id)) << id;
  // The counter-check: it would fail if the view simply reported every command as enabled.
  EXPECT_FALSE(Enabled(CommandIds::kOfficeExportLast));
}

TEST_F(PowerPointCommandTest, TheWordAndExcelCommandsWriteTheirPackagesAndOfferToOpenThem) {
  ASSERT_TRUE(Start({WritePackage("plan.final.dgdx").wstring()}));
  // target is the name given to the file dialog, without an extension; the file is then expected
  // at target plus extension. proposed is the name the dialog must offer.
  struct Case {
    int command;
    const char* target;
    const char* proposed;
    const char* extension;
    const wchar_t* told;
  };
  // The document is plan.final.dgdx, and the names offered show that only the last extension is
  // replaced: plan.final.docx, not plan.docx.
  for (const Case& c :
       {Case{CommandIds::kExportWord, "report", "plan.final.docx", ".docx", L"The Word document has been written"},
        Case{CommandIds::kExportExcel, "sheets", "plan.final.xlsx", ".xlsx", L"The Excel workbook has been written"}}) {
    // The answers collect over several commands. Without clearing them, the second round would
    // find two proposed names and two messages where it expects one.
    answers.proposedNames.clear();
    answers.messages.clear();
    answers.filePath = (folder.Path() / c.target).string();
    // No to the question whether to open the file, so the test does not start another program.
    answers.messageAnswer = wxID_NO;
    RunCommand(c.command);
    ASSERT_EQ(answers.proposedNames.size(), 1u) << c.proposed;
    EXPECT_EQ(answers.proposedNames[0], c.proposed);
    EXPECT_NE(answers.wildcard.Find(wxString("*") + c.extension), wxNOT_FOUND) << c.extension;
    const fs::path written = folder.Path() / (std::string(c.target) + c.extension);
    ASSERT_TRUE(fs::is_regular_file(written)) << written;
    // A lower bound that only rules out an empty or barely started file; the content is not
    // checked here.
    EXPECT_GT(fs::file_size(written), 1000u);
    ASSERT_EQ(answers.messages.size(), 1u) << c.proposed;
    EXPECT_NE(answers.messages[0].find(c.told), std::wstring::npos) << answers.messages[0];
  }
}

TEST_F(PowerPointCommandTest, TheCommandWritesThePresentationAndOffersToOpenIt) {
  ASSERT_TRUE(Start({WritePackage("plan.dgdx").wstring()}));
  // This name already has its extension, and the file must appear under exactly this name, without
  // a second extension added.
  const fs::path target = folder.Path() / "deck.pptx";
  answers.filePath = target.string();
  answers.messageAnswer = wxID_NO;
  RunCommand(CommandIds::kExportPowerPoint);
  ASSERT_TRUE(fs::is_regular_file(target));
  EXPECT_GT(fs::file_size(target), 1000u);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"Do you want to open it"), std::wstring::npos) << answers.messages[0];
}

TEST_F(PowerPointCommandTest, APresentationThatCannotBeWrittenIsToldWithItsReasonAndLeavesNoFile) {
  ASSERT_TRUE(Start({WritePackage("plan.final.dgdx").wstring()}));
  // A folder where the file should go: nothing can replace it.
  const fs::path target = folder.Path() / "plan.pptx";
  // The inner folder keeps the target from being empty: an empty folder could simply be removed to
  // make room for the file. It also serves at the end to show that nothing was deleted.
  fs::create_directories(target / "kept");
  answers.filePath = target.string();
  answers.messageAnswer = wxID_OK;
  RunCommand(CommandIds::kExportPowerPoint);
  ASSERT_EQ(answers.proposedNames.size(), 1u);
  EXPECT_EQ(answers.proposedNames[0], "plan.final.pptx");
  EXPECT_NE(answers.wildcard.Find("*.pptx"), wxNOT_FOUND);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"could not be written:\n"), std::wstring::npos) << answers.messages[0];
  // The text ":\n" is two characters long, so a message longer than its position plus 2 has at
  // least one character of reason after it.
  EXPECT_GT(answers.messages[0].size(), answers.messages[0].find(L":\n") + 2) << "the reason follows";
  EXPECT_TRUE(fs::is_directory(target / "kept"));
  // Looks for working files named after the target with something appended. The dot at the end of
  // the prefix keeps the folder plan.pptx itself from matching.
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("plan.pptx.")) << entry.path() << " is left behind";
}

}  // namespace
