// The one-click PowerPoint and Word exports in the running program: the
// commands enabled while the Excel package stays disabled, the file
// written with the question to open it, the proposed name, and a failure
// told with its reason and leaving no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CEditorView.h"

namespace {

namespace fs = std::filesystem;

class PowerPointCommandTest : public EditorAppFixture {
 protected:
  static bool Enabled(int id) {
    wxUpdateUIEvent state(id);
    ActiveView()->ProcessWindowEventLocally(state);
    return state.GetEnabled();
  }
};

TEST_F(PowerPointCommandTest, ThePresentationAndTheWordDocumentOfTheOfficePackagesCanBeExported) {
  ASSERT_TRUE(Start({WritePackage("plan.final.dgdx").wstring()}));
  EXPECT_TRUE(Enabled(CommandIds::kExportPowerPoint));
  EXPECT_TRUE(Enabled(CommandIds::kExportWord));
  for (const int id : {CommandIds::kOfficeExportFirst + 1, CommandIds::kOfficeExportLast})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(PowerPointCommandTest, TheWordCommandWritesTheDocumentAndOffersToOpenIt) {
  ASSERT_TRUE(Start({WritePackage("plan.final.dgdx").wstring()}));
  const fs::path target = folder.Path() / "report";
  answers.filePath = target.string();
  answers.messageAnswer = wxID_NO;
  RunCommand(CommandIds::kExportWord);
  ASSERT_EQ(answers.proposedNames.size(), 1u);
  EXPECT_EQ(answers.proposedNames[0], "plan.final.docx");
  EXPECT_NE(answers.wildcard.Find("*.docx"), wxNOT_FOUND);
  const fs::path written = folder.Path() / "report.docx";
  ASSERT_TRUE(fs::is_regular_file(written));
  EXPECT_GT(fs::file_size(written), 1000u);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"The Word document has been written"), std::wstring::npos)
      << answers.messages[0];
}

TEST_F(PowerPointCommandTest, TheCommandWritesThePresentationAndOffersToOpenIt) {
  ASSERT_TRUE(Start({WritePackage("plan.dgdx").wstring()}));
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
  fs::create_directories(target / "kept");
  answers.filePath = target.string();
  answers.messageAnswer = wxID_OK;
  RunCommand(CommandIds::kExportPowerPoint);
  ASSERT_EQ(answers.proposedNames.size(), 1u);
  EXPECT_EQ(answers.proposedNames[0], "plan.final.pptx");
  EXPECT_NE(answers.wildcard.Find("*.pptx"), wxNOT_FOUND);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"could not be written:\n"), std::wstring::npos) << answers.messages[0];
  EXPECT_GT(answers.messages[0].size(), answers.messages[0].find(L":\n") + 2) << "the reason follows";
  EXPECT_TRUE(fs::is_directory(target / "kept"));
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("plan.pptx.")) << entry.path() << " is left behind";
}

}  // namespace
