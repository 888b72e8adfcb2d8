// The note editor on a shown view: typed text shows in its editor, the
// bold toggle follows and changes the selection, and OK stores the note as
// one undo step that undo takes back.
#include <gtest/gtest.h>

#include <wx/tglbtn.h>

#include "app/testing/WindowCapture.h"
#include "app/view/shapedialogs/CEditNodeDlg.h"
#include "app/view/shapedialogs/RichEditWindow.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/DGComment.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/undo/ActionManager.h"

namespace {

// Opens the note dialog on a rectangle of a shown document, feeds characters to its editor and
// reads the results back from the shape, the undo list and a second dialog. The fixture places the
// rectangle before the view is shown, so the tests start with a shape that has bounds and no note.
// Text goes in through Type as character events, and StoreAndClose is what carries it from the
// editor into the shape's comment. After an undo the shape is looked up again by its ID.
class NoteDialogTest : public ShownViewFixture {
 protected:
  NoteDialogTest() {
    DGPage* page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 180});
    Show("note dialog");
  }

  // Sends one character event per letter straight to the editor, so the test needs no keyboard
  // focus. Control characters take the same path: the value 1 arrives as Ctrl+A.
  static void Type(RichEditWindow& editor, const std::wstring& text) {
    for (const wchar_t ch : text) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_uniChar = ch;
      key.m_keyCode = ch;
      editor.ProcessWindowEvent(key);
    }
  }
  // Dark pixels: the text, the caret and the window's edge.
  static int Ink(const wxImage& image) {
    // A pixel counts when all three channels are below 100: (90, 90, 90) counts, while a pure blue
    // of (0, 0, 200) does not.
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) ++dark;
    return dark;
  }

  DGRect* box = nullptr;
};

TEST_F(NoteDialogTest, TypedBoldTextIsStoredAsOneStep) {
  CEditNodeDlg dialog(view, box);
  dialog.Show();
  QuilloGuiTest::PumpEvents();
  RichEditWindow& editor = dialog.GetEditor();
  // The caret and the edge are dark in an empty editor too, so this count is the baseline that the
  // typed text must exceed.
  const int emptyInk = Ink(QuilloGuiTest::CaptureWindow(editor));
  Type(editor, L"Call back");
  Type(editor, std::wstring(1, wchar_t{1}));  // Ctrl+A selects all
  auto* bold = dynamic_cast<wxToggleButton*>(dialog.FindWindow(CEditNodeDlg::kBold));
  ASSERT_NE(bold, nullptr);
  EXPECT_FALSE(bold->GetValue());
  // Sending the event by hand does not flip the button itself, so a pressed button afterwards
  // shows that the dialog set it from the selection.
  wxCommandEvent press(wxEVT_TOGGLEBUTTON, CEditNodeDlg::kBold);
  press.SetEventObject(bold);
  bold->ProcessWindowEvent(press);
  EXPECT_TRUE(bold->GetValue()) << "the toggle follows the selection";
  EXPECT_EQ(editor.Editor().IsBold(), 1);
  editor.Refresh();
  QuilloGuiTest::PumpEvents();
  EXPECT_GT(Ink(QuilloGuiTest::CaptureWindow(editor)), emptyInk + 20) << "the text is drawn";

  dialog.StoreAndClose();
  ASSERT_NE(box->GetComment(), nullptr);
  EXPECT_NE(box->GetComment()->GetText().find(L"Call back"), std::wstring::npos);
  // The comment holds rich text: `\b` is its control word for bold, stored along with the plain
  // words.
  EXPECT_NE(box->GetComment()->GetText().find(L"\\b"), std::wstring::npos);
  ActionManager& steps = document.GetActionManager();
  ASSERT_TRUE(steps.CanUndo());
  // Taken before the undo, since the pointer to the box may not be the shape that stands on the
  // page afterwards.
  const ShapeID id = box->GetID();
  steps.Undo(1);
  // Undo puts back the shape as it was before the step.
  const DGObject* restored = view->GetActivePage()->GetObjectByID(id);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->ObjToItem()->GetComment(), nullptr);
  EXPECT_FALSE(steps.CanUndo());
}

// The inner block destroys the first dialog, so the second one can have the text from the shape
// alone. "Remember" has eight letters, which puts a caret at the end on position 8.
TEST_F(NoteDialogTest, TheEditorOpensOnTheStoredNote) {
  {
    CEditNodeDlg dialog(view, box);
    Type(dialog.GetEditor(), L"Remember");
    dialog.StoreAndClose();
  }
  CEditNodeDlg again(view, box);
  EXPECT_EQ(again.GetEditor().Editor().GetWindowText(), L"Remember");
  long start = 0, end = 0;
  again.GetEditor().Editor().GetSel(start, end);
  EXPECT_EQ(start, 8) << "the caret at the end";
}

}  // namespace
