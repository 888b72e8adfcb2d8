// The names the user sees follow the documents: the document tab and the
// main window's title show a document's new name after Save As, and the
// main window's title names the active document, or the program alone;
// both mark a document with unsaved changes.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include <string>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"

namespace {

class DocumentTitleTest : public SharedStartFixture {
 protected:
  static std::string WindowTitle() { return CMainFrame::Get()->GetTitle().ToStdString(); }
  static std::string TabLabel(size_t index) {
    return CMainFrame::Get()->GetClientWindow()->GetPageText(index).ToStdString();
  }
};

TEST_F(DocumentTitleTest, SaveAsShowsTheNewNameOnTheTabAndInTheWindowTitle) {
  ASSERT_TRUE(Start({WritePackage("before.dgdx").wstring()}));
  EXPECT_EQ(TabLabel(0), "before.dgdx");
  EXPECT_EQ(WindowTitle(), "Quillo - before.dgdx");
  answers.filePath = (folder.Path() / "after.dgdx").string();
  RunCommand(CommandIds::kFileSaveAs);
  ASSERT_EQ(ActiveDocument()->GetFilename(), answers.filePath);
  EXPECT_EQ(TabLabel(0), "after.dgdx");
  EXPECT_EQ(WindowTitle(), "Quillo - after.dgdx");
}

TEST_F(DocumentTitleTest, TheWindowTitleNamesTheActiveDocument) {
  ASSERT_TRUE(Start({WritePackage("first.dgdx").wstring(), WritePackage("second.dgdx").wstring()}));
  EXPECT_EQ(WindowTitle(), "Quillo - second.dgdx");
  CMainFrame::Get()->GetClientWindow()->SetSelection(0);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(WindowTitle(), "Quillo - first.dgdx");

  for (size_t open = 2; open > 0; --open) {
    RunCommand(CommandIds::kFileClose);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([open] { return DocumentWindows() == open - 1; }));
  }
  EXPECT_EQ(WindowTitle(), "Quillo");
}

TEST_F(DocumentTitleTest, UnsavedChangesMarkTheTabAndTheWindowTitleUntilSaved) {
  ASSERT_TRUE(Start({WritePackage("drawing.dgdx").wstring()}));
  RunCommand(CommandIds::kAddPage);
  ASSERT_TRUE(ActiveDocument()->IsModified());
  EXPECT_EQ(TabLabel(0), "drawing.dgdx*");
  EXPECT_EQ(WindowTitle(), "Quillo - drawing.dgdx*");

  RunCommand(CommandIds::kFileSave);
  ASSERT_FALSE(ActiveDocument()->IsModified());
  EXPECT_EQ(TabLabel(0), "drawing.dgdx");
  EXPECT_EQ(WindowTitle(), "Quillo - drawing.dgdx");
}

}  // namespace
