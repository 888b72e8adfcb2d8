// The file dialogs as the file commands build them: Open lists every form
// the program opens, behind one filter for all of them; Save on a document
// that has no file of the program's own asks where to save and proposes
// the name with ".dgdx".
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/filedlg.h>

#include <filesystem>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"

namespace {

namespace fs = std::filesystem;

class FileDialogTest : public SharedStartFixture {
 protected:
  // Another program's XML drawing of one page, which the program imports.
  fs::path WriteDrawing(const std::string& name) {
    // The smallest drawing the tests need: one named page and no shapes. The name passed in should
    // end in ".vdx", as the tests do, to match the form of the text.
    return folder.Write(name,
                        "<VisioDocument><Pages><Page ID=\"0\" NameU=\"Imported\" Name=\"Imported\"/>"
                        "</Pages></VisioDocument>");
  }
};

TEST_F(FileDialogTest, OpenListsEveryFormItOpensBehindOneFilterForAllOfThem) {
  ASSERT_TRUE(Start());
  // No path is set, so the dialog is cancelled, but its filters have been recorded by then.
  RunCommand(CommandIds::kFileOpen);
  wxArrayString descriptions, patterns;
  // Seven is one filter for all forms, five for the single forms and one for all files. It is
  // asserted because the checks below index up to 6.
  ASSERT_EQ(wxParseCommonDialogsFilter(answers.wildcard, descriptions, patterns), 7) << answers.wildcard;
  EXPECT_EQ(answers.filterIndex, 0);
  const std::vector<wxString> forms = {"*.dgdx", "*.dgx", "*.dgxz", "*.vdx", "*.vsdx"};
  EXPECT_EQ(wxSplit(patterns[0], ';'), wxArrayString(forms.size(), forms.data())) << "all forms first";
  for (size_t i = 0; i < forms.size(); ++i) {
    // Shifted by one, as index 0 holds the joined filter.
    EXPECT_EQ(patterns[i + 1], forms[i]);
    EXPECT_NE(descriptions[i + 1].find(forms[i]), wxString::npos) << descriptions[i + 1];
  }
  EXPECT_EQ(patterns[6], "*") << "all files last";
  EXPECT_EQ(DocumentWindows(), 1u) << "the cancelled dialog opened nothing";
}

TEST_F(FileDialogTest, SaveOnAnImportedDrawingAsksWhereProposingTheNameWithDgdx) {
  // The dialog must come whether or not there are changes, because the imported file is not one
  // Save may write to.
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    ASSERT_TRUE(Start({WriteDrawing("drawing.vdx").wstring()}));
    ActiveDocument()->Modify(modified);
    // The list grows over the rounds, so it is emptied before each save.
    answers.proposedNames.clear();
    RunCommand(CommandIds::kFileSave);
    EXPECT_EQ(answers.proposedNames, std::vector<wxString>{"drawing.dgdx"});
    EXPECT_FALSE(fs::exists(folder.Path() / "drawing.dgdx")) << "the dialog was cancelled";
    Stop();
  }
}

TEST_F(FileDialogTest, ADrawingSavedWhereTheUserChoseIsTheDocumentsOwnFileFromThenOn) {
  ASSERT_TRUE(Start({WriteDrawing("drawing.vdx").wstring()}));
  CEditorDoc& document = *ActiveDocument();
  answers.filePath = (folder.Path() / "kept.dgdx").string();
  RunCommand(CommandIds::kFileSave);
  EXPECT_TRUE(fs::exists(folder.Path() / "kept.dgdx"));
  EXPECT_EQ(document.GetFilename(), answers.filePath);
  EXPECT_FALSE(document.IsModified());

  // The chosen path is still set and would answer a second dialog unnoticed, so the emptied list
  // is what shows that none came up.
  answers.proposedNames.clear();
  document.AppendPage(L"Added");
  // Marks the document as changed, so that the cleared flag afterwards proves the second save ran.
  document.Modify(true);
  RunCommand(CommandIds::kFileSave);
  EXPECT_TRUE(answers.proposedNames.empty()) << "saved in place";
  EXPECT_FALSE(document.IsModified());
}

TEST_F(FileDialogTest, SaveOnANewDocumentProposesItsNameWithDgdx) {
  ASSERT_TRUE(Start());
  // Read before the command, so the proposal is compared with the title the document had when Save
  // was chosen.
  const wxString title = ActiveDocument()->GetTitle();
  RunCommand(CommandIds::kFileSave);
  EXPECT_EQ(answers.proposedNames, std::vector<wxString>{title + ".dgdx"});
}

}  // namespace
