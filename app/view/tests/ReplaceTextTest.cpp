// The replace command: the two lines of its dialog replace every
// occurrence of a text on the active page as one undo step; an empty text
// to find does nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/CInputTwoLineDlg.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

// Fills the two lines of the replace dialog and answers OK.
class ReplaceAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  ReplaceAnswers() {
    Answer<CInputTwoLineDlg>([this](CInputTwoLineDlg& lines) {
      lines.SetLines(find, replacement);
      return wxID_OK;
    });
  }
  std::wstring find;
  std::wstring replacement;
};

class ReplaceTextTest : public ShownViewFixture {
 protected:
  ReplaceTextTest() {
    DGPage* page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 150});
    box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"red box, red line");
    Show("replace text");
  }
  void Run() {
    wxCommandEvent command(wxEVT_MENU, CommandIds::kReplaceText);
    view->ProcessWindowEvent(command);
  }
  std::wstring Text() const { return box->GetTextSheet().GetAt(0)->GetPlainText(); }

  DGRect* box = nullptr;
  ReplaceAnswers answers;
};

TEST_F(ReplaceTextTest, EveryOccurrenceIsReplacedAsOneStep) {
  answers.find = L"red";
  answers.replacement = L"blue";
  Run();
  EXPECT_EQ(Text(), L"blue box, blue line");
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Text(), L"red box, red line");
}

TEST_F(ReplaceTextTest, AnEmptyTextToFindDoesNothing) {
  answers.replacement = L"blue";
  Run();
  EXPECT_EQ(Text(), L"red box, red line");
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

}  // namespace
