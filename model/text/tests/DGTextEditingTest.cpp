// Editing text blocks in the shared editor without a window: the session
// and the events it raises, typing, formats on the edited selection, and
// find and replace.
#include <string>

#include "base/StringConversions.h"
#include "model/formula/cells/FString.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/text/tests/TextOnPage.h"

namespace {

class DGTextEditingTest : public TextOnPage {
 protected:
  DGTextEditingTest() {
    text->CreateTextFromPlainText(L"Hello");
    text->EvaluateFormula();
  }
  // The editor is shared by all blocks, so a session left open would reach into the next test.
  // This also runs for tests that have already ended theirs.
  ~DGTextEditingTest() override { text->EndEdit(); }

  static TextRichEdit& Editor() { return DGText::RichEdit(); }
  // Keys as the view hands them to the editor, each followed by the
  // change notification.
  void Type(const std::wstring& keys) {
    // The notification follows each single key, not the whole string, so the block can adjust its
    // box after every character. A carriage return is sent as a key like the others.
    for (const wchar_t key : keys) {
      Editor().OnChar(key);
      text->OnChangeRichedit();
    }
  }
};

bool ContainsPart(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

TEST_F(DGTextEditingTest, ASessionEditsTheBlockInTheSharedEditor) {
  // With false the session keeps the text and puts the caret behind it, which is why the keys
  // typed below continue "Hello". With true, as in other tests here, the whole text is selected
  // and the first key replaces it.
  text->StartEdit(false);
  EXPECT_TRUE(text->IsEditing());
  EXPECT_FALSE(text->IsTextFlag(DGText::kFlagEditStart)) << "placed at once";
  EXPECT_TRUE(box->IsSelFlag(0x8));
  EXPECT_EQ(Editor().GetParentView(), &view);
  EXPECT_TRUE(Editor().IsWindowVisible());
  EXPECT_TRUE(Editor().HasFocus());
  CRect client;
  Editor().GetClientRect(&client);
  // GetEditRect answers in page coordinates while the editor's client rectangle is in view
  // coordinates, so the rectangle is converted in place before the widths are compared.
  CRect expected = text->GetEditRect();
  view.PageToClient(expected);
  EXPECT_EQ(client.Width(), expected.Width());
  // The view records each event as a pair. A session opens with (4, -1) and closes with 5 and the
  // block's ID. Only the first and the last entries are checked, so other events may lie between
  // them.
  EXPECT_EQ(view.events.front(), std::make_pair(4, -1));

  Type(L"!\r");
  Type(L"second line");
  const CRect grown = text->GetEditRect();
  EXPECT_GT(grown.Height(), expected.Height()) << "the box follows the typed lines";
  EXPECT_EQ(text->GetPlainText(), L"Hello") << "the block keeps its text until the end";
  text->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"Hello!\r\nsecond line");
  EXPECT_TRUE(ContainsPart(text->GetTextRTF(), L"second line"));
  EXPECT_FALSE(text->IsEditing());
  EXPECT_FALSE(box->IsSelFlag(0x8));
  EXPECT_FALSE(Editor().IsWindowVisible());
  EXPECT_EQ(view.events.back(), std::make_pair(5, text->GetTextID()));
  EXPECT_NE(text->GetMetaFile(), nullptr) << "the picture is rebuilt";
  std::vector<uint8_t> emf;
  EXPECT_TRUE(text->GetHENMETAFILE(emf));
  EXPECT_GT(emf.size(), 80u);
}

TEST_F(DGTextEditingTest, AKeyOnASelectedBlockStartsASessionWithEverythingSelected) {
  // No StartEdit is called: the key itself opens the session, with everything selected, and then
  // goes into the editor. Placing the window is put off, so the pending state and kFlagEditStart
  // remain until PlaceEditor runs.
  text->OnChar(L'x', 1, 0);
  EXPECT_TRUE(text->IsEditing());
  EXPECT_TRUE(DGText::IsEditorPlacementPending());
  EXPECT_TRUE(text->IsTextFlag(DGText::kFlagEditStart));
  EXPECT_EQ(Editor().GetWindowText(), L"x") << "the key replaced the selected text";
  EXPECT_FALSE(text->IsTextEmpty());
  text->PlaceEditor();
  EXPECT_FALSE(DGText::IsEditorPlacementPending());
  EXPECT_TRUE(Editor().IsWindowVisible());
  text->OnChar(L'y', 1, 0);
  EXPECT_EQ(Editor().GetWindowText(), L"x") << "an edited block takes keys through the editor only";
}

TEST_F(DGTextEditingTest, WhiteTextShowsGreyInTheEditorAndStaysWhite) {
  TextFormat white = text->GetTextFormat();
  white.m_color = DGColor(0xFF, 0xFF, 0xFF, 0xFF);
  // White is set before the session starts, so the block's RTF already lists 255, 255, 255 when
  // the editor takes it over.
  text->SetTextFormat(white, TextFormat::kChangeColor);
  ASSERT_TRUE(ContainsPart(text->GetTextRTF(), L"\\red255\\green255\\blue255;"));
  text->StartEdit(false);
  std::wstring shown;
  Editor().GetRTF(shown, true);
  // The editor holds the substitute 190, 191, 192. The same triple must be absent from the block
  // both during the session and after EndEdit, which has to turn it back into white.
  EXPECT_TRUE(ContainsPart(shown, L"\\red190\\green191\\blue192;")) << WCSToUTF8(shown);
  EXPECT_FALSE(ContainsPart(text->GetTextRTF(), L"\\red190")) << "the block keeps white while edited";
  Type(L"!");
  text->EndEdit();
  EXPECT_TRUE(ContainsPart(text->GetTextRTF(), L"\\red255\\green255\\blue255;"));
  EXPECT_FALSE(ContainsPart(text->GetTextRTF(), L"\\red190"));
}

TEST_F(DGTextEditingTest, AnEditLeavingOnlySpacesEmptiesTheBlock) {
  // Everything is selected, so the three spaces replace "Hello". During the session IsTextEmpty
  // judges the editor's content and counts them as text; ending the session then clears both the
  // plain text and the RTF.
  text->StartEdit(true);
  Type(L"   ");
  EXPECT_TRUE(text->IsTextEmpty() == false) << "spaces are text while typing";
  text->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"");
  EXPECT_EQ(text->GetTextRTF(), L"");
  EXPECT_TRUE(text->IsTextEmpty());
}

TEST_F(DGTextEditingTest, TypingOverAFieldTextDetachesItUnlessGuarded) {
  const struct {
    const char* formula;
    bool kept;
  } cases[] = {{"\"field\"", false}, {"GUARD(\"field\")", true}};
  for (const auto& c : cases) {
    FString& field = text->GetDGTextField();
    // Both rounds use the same block, and the first leaves the field without a formula. It is
    // therefore set and evaluated again before each session. Typing then drops the plain "field"
    // formula and leaves the one wrapped in GUARD.
    field.SetFormulaForce(c.formula);
    field.Evaluate();
    text->StartEdit(true);
    Type(L"typed");
    text->EndEdit();
    EXPECT_EQ(field.IsNoFormula(), !c.kept) << c.formula;
    EXPECT_EQ(text->GetPlainText(), L"typed");
  }
}

TEST_F(DGTextEditingTest, FormatsOnPartOfTheEditedTextLeaveTheBlocksOwn) {
  text->StartEdit(false);
  // Selects only "He", so the bold goes to these two characters in the editor and the block's own
  // weight stays normal.
  Editor().SetSel(0, 2);
  TextFormat bold = text->GetTextFormat();
  bold.m_font.lfWeight = FW_BOLD;
  text->SetTextFormat(bold, TextFormat::kChangeWeight);
  EXPECT_EQ(text->GetTextFormat().m_font.lfWeight, FW_NORMAL) << "a part was bolded";
  TextFormat face = text->GetTextFormat();
  face.SetFaceName(L"Courier New");
  text->SetTextFormat(face, TextFormat::kChangeFaceName);
  EXPECT_EQ(text->GetTextFormat().GetFaceName(), L"Courier New") << "the face name goes to the block either way";

  // The selection now covers bold "He" and normal "llo". Passing false reports bold as soon as
  // part of it is bold, while passing true gives the normal weight. The same variable is reused,
  // so the second call has to overwrite the bold.
  Editor().SetSel(0, 5);
  TextFormat mixed;
  text->GetEditTextFormat(mixed, false);
  EXPECT_EQ(mixed.m_font.lfWeight, FW_BOLD) << "bold over part of the selection reads as bold";
  text->GetEditTextFormat(mixed, true);
  EXPECT_EQ(mixed.m_font.lfWeight, FW_NORMAL);

  // An empty selection at the end, behind the fifth character. Applying the format to the whole
  // text may move the selection meanwhile, so the caret's return to 5 is checked as well.
  Editor().SetSel(5, 5);
  text->SetTextFormat(bold, TextFormat::kChangeWeight);
  EXPECT_EQ(text->GetTextFormat().m_font.lfWeight, FW_BOLD) << "a caret formats the whole text";
  long start = 0, end = 0;
  Editor().GetSel(start, end);
  EXPECT_EQ(start, 5) << "and comes back at its place";
  text->EndEdit();
  EXPECT_TRUE(ContainsPart(text->GetTextRTF(), L"\\b"));
}

TEST_F(DGTextEditingTest, ReplacingFindsEveryMatchWithCaseAndEnds) {
  // The replacement contains the search text. The search has to go on behind each inserted "aa";
  // starting again from the front would keep finding an "a" in its own output and not end.
  text->CreateTextFromPlainText(L"a a");
  text->ReplaceTextStr(L"a", L"aa");
  EXPECT_EQ(text->GetPlainText(), L"aa aa");
  EXPECT_TRUE(ContainsPart(text->GetTextRTF(), L"aa aa"));

  text->CreateTextFromPlainText(L"abc");
  // Finding ignores case while replacing respects it, so "ABC" is found in "abc" but not replaced
  // there. An empty search text replaces nothing either.
  EXPECT_TRUE(text->FindTextStr(L"ABC"));
  text->ReplaceTextStr(L"ABC", L"x");
  EXPECT_EQ(text->GetPlainText(), L"abc");
  text->ReplaceTextStr(L"", L"x");
  EXPECT_EQ(text->GetPlainText(), L"abc");
}

TEST_F(DGTextEditingTest, SymbolsAndClipboardCommandsWorkOnTheEditor) {
  text->StartEdit(false);
  text->AppendSymbolText(L"Symbol", 0x3A9);
  EXPECT_EQ(Editor().GetWindowText(), L"Hello\x3A9");
  // The symbol was appended behind the five letters of "Hello", so it is character 5. Selecting
  // just that one reads its font without the letters before it.
  Editor().SetSel(5, 6);
  EXPECT_EQ(Editor().GetFontName(), L"Symbol");
  text->SelectAll();
  text->Delete();
  EXPECT_TRUE(text->IsTextEmpty()) << "emptiness follows the editor while editing";
  // The deletion has reached only the editor; the block keeps its stored text until the session
  // ends.
  EXPECT_FALSE(text->GetPlainText().empty());
}

TEST_F(DGTextEditingTest, AnEmptyEditorInExtendModeMeasuresTwentyBySixteen) {
  text->SetTextMode(DGText::kModeExtend);
  text->StartEdit(true);
  // Without the change notification that Type sends, this empties the editor alone. The size asked
  // for next must fall back to the least size, not to zero.
  Editor().SetWindowText(L"");
  EXPECT_EQ(text->GetExtendModeTextSize().Width, 20);
  EXPECT_EQ(text->GetExtendModeTextSize().Height, 16);
  Type(L"wide words");
  const Gdiplus::Size size = text->GetExtendModeTextSize();
  EXPECT_GT(size.Width, 40);
  // Places the box anew from the current text, so that the rectangle read next reflects the typed
  // words.
  text->PlaceEditor();
  EXPECT_GE(text->GetEditRect().Width(), size.Width + 5) << "the margin is added";
}

TEST_F(DGTextEditingTest, VerticalAlignmentPlacesTheBoxInsideTheBlock) {
  // Taken before the alignment changes: alignment may only move the box, not resize it. The top
  // must then meet 10 and the bottom 50, the edges the box is aligned to.
  const int height = text->GetEditRect().Height();
  text->SetVAlignment(DGText_Align_Top);
  EXPECT_EQ(text->GetTextFormat().m_vAlign, DGText_Align_Top);
  EXPECT_EQ(text->GetEditRect().top, 10);
  EXPECT_EQ(text->GetEditRect().Height(), height);
  text->SetVAlignment(DGText_Align_Bottom);
  EXPECT_EQ(text->GetEditRect().bottom, 50);
}

}  // namespace
