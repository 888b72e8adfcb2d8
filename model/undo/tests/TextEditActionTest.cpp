// Undo steps of text edited in place: typing and backspace runs, the
// caret they leave and the document marked modified, the text field they
// detach and give back, format changes of the edited text, and steps that
// cannot find their block.
#include <gtest/gtest.h>

#include <string>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FString.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

// A windowless view that owns a real tool set and offers it both as tool host and through
// GetToolSet, since the undo steps reach the current tool and the active text by way of the view.
class ViewWithTools : public HeadlessView {
 public:
  ViewWithTools() { SetToolHost(&tools); }
  DGToolSet* GetToolSet() override { return &tools; }
  DGToolSet tools;
};

class TextEditActionTest : public ::testing::Test {
 protected:
  // Runs once, before the first fixture of the suite lays out any text; if the fonts cannot be set
  // up, the failure is reported here.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  TextEditActionTest() {
    page = document.AppendPage(L"Page-1");
    view.host.client = {0, 0, 400, 300};
    view.AttachDocument(&document);
    view.tools.NotifyPageChanged(page);
    view.tools.SetCurrentTool(&tool);
    text = AddBlock({10, 10}, L"Hello");
  }
  ~TextEditActionTest() override {
    // The editor is shared by all text blocks, so a session left open would carry over into the
    // next test. It is ended here while document and view still exist, as members are destroyed
    // only after this body.
    if (DGText* edited = view.GetEditingText()) edited->EndEdit();
  }

  DGText* AddBlock(Gdiplus::PointF at, const std::wstring& content) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(at, {at.X + 100, at.Y + 40});
    DGText* block = box->GetTextSheet().GetAt(0);
    block->CreateTextFromPlainText(content);
    block->EvaluateFormula();
    return block;
  }
  // A session with the caret at the end of the block's text.
  void Edit(DGText* block) {
    tool.SelectText(block);
    block->StartEdit(false);
  }
  static TextRichEdit& Editor() { return DGText::RichEdit(); }
  // Keys as the view's window hands them to the editor.
  void Type(const std::wstring& keys) {
    for (const wchar_t key : keys) {
      // Backspace arrives as a key press and then as a character, other keys only as a character.
      // The change notice is sent by hand after each key, as no real window is there to send it.
      if (key == VK_BACK) Editor().OnKeyDown(VK_BACK);
      Editor().OnChar(key);
      view.OnChangeRichedit();
    }
  }
  long Caret() const {
    long start = 0, end = 0;
    Editor().GetSel(start, end);
    // Returns -1 while anything is selected, so every check of the caret position also checks that
    // the selection is empty.
    return start == end ? end : -1;
  }
  ActionManager& Steps() { return document.GetActionManager(); }

  // The document is declared before the view, and the view before the tool, so they are destroyed
  // in reverse and none outlives what it points to.
  ModifiedDocument document;
  ViewWithTools view;
  DGTool tool{&view.tools};
  DGPage* page = nullptr;
  DGText* text = nullptr;
};

TEST_F(TextEditActionTest, ARunOfTypingIsOneStepUndoneAndRedoneWithItsCaret) {
  Edit(text);
  Type(L"abc");
  // Three characters make one step, so a single undo goes from "Helloabc" back to "Hello", with
  // the caret at 5, and the redo returns it to 8.
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  document.SetModified(false);
  Steps().Undo(1);
  EXPECT_EQ(Editor().GetWindowText(), L"Hello");
  EXPECT_TRUE(text->IsEditing()) << "the editing goes on";
  EXPECT_EQ(Caret(), 5);
  EXPECT_TRUE(document.IsModified());
  document.SetModified(false);
  Steps().Redo(1);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(Editor().GetWindowText(), L"Helloabc");
  EXPECT_EQ(Caret(), 8) << "after the last typed character";
  text->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"Helloabc");
}

TEST_F(TextEditActionTest, BackspacesAfterTypingAreASecondStep) {
  const std::wstring backspace(1, static_cast<wchar_t>(VK_BACK));
  Edit(text);
  Type(L"abc" + backspace + backspace);
  EXPECT_EQ(Editor().GetWindowText(), L"Helloa");
  // The first backspace ends the typing run and the second joins it: one step holds "abc", the
  // other the removal of "c" and "b".
  ASSERT_EQ(Steps().GetUndoDepth(), 2);
  Steps().Undo(1);
  EXPECT_EQ(Editor().GetWindowText(), L"Helloabc") << "both characters come back";
  EXPECT_EQ(Caret(), 8) << "where it stood before the first backspace";
  Steps().Undo(1);
  EXPECT_EQ(Editor().GetWindowText(), L"Hello");
  Type(L"x");
  EXPECT_EQ(Steps().GetUndoDepth(), 1) << "a new step empties the redo list";
  EXPECT_FALSE(Steps().CanRedo());
}

TEST_F(TextEditActionTest, TypingOverAFieldDetachesItAndUndoGivesItBack) {
  FString& field = text->GetDGTextField();
  FFloat& reader = text->GetParent()->GetDGHeight();
  field.SetFormulaForce("\"field\"");
  field.Evaluate();
  reader.SetFormula("TEXTWIDTH(Text.T1)");
  // The height cell has to be registered as a reader of the text before anything changes; its
  // value now is the width that the undo must bring back through that link.
  reader.BuildDependents();
  reader.Evaluate();
  const float fieldWidth = reader.ResultFloat();
  Edit(text);
  Type(L"s and more");
  EXPECT_TRUE(field.IsNoFormula()) << "the user now edits the text by hand";
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  Steps().Undo(1);
  ASSERT_EQ(Steps().GetRedoDepth(), 1) << "undone";
  EXPECT_EQ(field.GetFormulaU8(), "\"field\"");
  EXPECT_EQ(field.ResultStringU8(), "field");
  EXPECT_FLOAT_EQ(reader.ResultFloat(), fieldWidth) << "the cells reading the field follow it";
  Steps().Redo(1);
  EXPECT_TRUE(field.IsNoFormula());

  // A guarded field is never touched.
  text->EndEdit();
  // GUARD protects a formula from being overwritten, so typing must not detach this field, and the
  // undo must not write to it either.
  field.SetFormulaForce("GUARD(\"kept\")");
  field.Evaluate();
  Edit(text);
  Type(L"!");
  Steps().Undo(1);
  EXPECT_EQ(field.GetFormulaU8(), "GUARD(\"kept\")");
}

// Only one block is edited at a time, so undoing a step of the first block has to end the second
// one's session before it opens its own.
TEST_F(TextEditActionTest, UndoMovesTheEditingToTheStepsBlock) {
  DGText* other = AddBlock({10, 100}, L"Other");
  Edit(text);
  Type(L"1");
  text->EndEdit();
  Edit(other);
  Steps().Undo(1);
  ASSERT_EQ(Steps().GetRedoDepth(), 1) << "undone";
  EXPECT_FALSE(other->IsEditing());
  EXPECT_TRUE(text->IsEditing());
  EXPECT_EQ(view.GetActiveText(), text);
  EXPECT_EQ(Editor().GetWindowText(), L"Hello");
}

TEST_F(TextEditActionTest, AFormatStepGivesBackTheBlocksFormat) {
  Edit(text);
  const TextFormat before = text->GetTextFormat();
  // The step is filed before the weight changes, so it holds the old format; the redo then has to
  // return to 700, which was set only after the step was made.
  view.AddEditFormatAction(text->GetParent(), L"Bold");
  Editor().SetSel(0, -1);
  TextFormat bold = before;
  bold.m_font.lfWeight = 700;
  text->SetTextFormat(bold, TextFormat::kChangeWeight);
  ASSERT_EQ(text->GetTextFormat().m_font.lfWeight, 700);
  Steps().Undo(1);
  EXPECT_EQ(text->GetTextFormat().m_font.lfWeight, before.m_font.lfWeight);
  EXPECT_NE(Editor().IsBold(), 1);
  Steps().Redo(1);
  EXPECT_EQ(text->GetTextFormat().m_font.lfWeight, 700);
}

TEST_F(TextEditActionTest, EveryUndoAndRedoMarksTheDocumentChanged) {
  Edit(text);
  Type(L"abc");
  view.AddEditFormatAction(text->GetParent(), L"Bold");
  ASSERT_EQ(Steps().GetUndoDepth(), 2);
  for (int round = 0; round < 2; ++round) {
    // Two steps are undone and then both redone, twice over. The flag is cleared before each pass,
    // so each step has to set it in either direction; a step that failed would be dropped and the
    // final depth would fall below 2.
    for (const bool undo : {true, true, false, false}) {
      document.SetModified(false);
      if (undo)
        Steps().Undo(1);
      else
        Steps().Redo(1);
      EXPECT_TRUE(document.IsModified()) << (undo ? "undo" : "redo") << " in round " << round;
    }
  }
  EXPECT_EQ(Steps().GetUndoDepth(), 2) << "no pass failed";
}

// Typing into the empty block of a new shape and undoing it, then redoing
// it, leaves the page as it saves exactly as before and after.
TEST_F(TextEditActionTest, UndoOfTypingGivesAnEmptyBlockItsSizeBack) {
  auto* box = new DGRect;
  page->GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 100}, {300, 140});
  DGText* empty = box->GetTextSheet().GetAt(0);
  const std::string before = page->ToString();
  Edit(empty);
  Type(L"Some words");
  empty->EndEdit();
  const std::string after = page->ToString();
  ASSERT_NE(after, before);
  Steps().Undo(1);
  // The undo opens an editing session on the block again, so it is closed before the page is
  // compared; the same holds after the redo.
  empty->EndEdit();
  EXPECT_EQ(page->ToString(), before);
  Steps().Redo(1);
  empty->EndEdit();
  EXPECT_EQ(page->ToString(), after);
}

TEST_F(TextEditActionTest, AStepWithoutToolOrBlockChangesNothing) {
  Edit(text);
  Type(L"abc");
  // Without a current tool the step cannot reopen its block. The typed text must stay as it is,
  // and the step must not turn up on the redo list.
  view.tools.SetCurrentTool(nullptr);
  Steps().Undo(1);
  EXPECT_EQ(Editor().GetWindowText(), L"Helloabc");
  EXPECT_FALSE(Steps().CanRedo()) << "a failing step is dropped";
  view.tools.SetCurrentTool(&tool);
  // Made while nothing is edited, a step records nothing.
  text->EndEdit();
  view.AddEditingAction(text->GetParent(), L"", 1, L"");
  // UnExecute is called directly, because an undo through the manager would drop the failing step
  // and hide its result.
  EXPECT_FALSE(Steps().GetLastUndoAction()->UnExecute());
}

}  // namespace
