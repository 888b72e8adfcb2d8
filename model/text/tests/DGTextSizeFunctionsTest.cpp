// The formula functions TEXTWIDTH and TEXTHEIGHT measured on text blocks:
// what the content needs, a text field shown first, and a box whose height
// follows its text while it is typed.
#include "model/formula/cells/FString.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/text/tests/TextOnPage.h"

namespace {

// Measures a text block with _FTxtWidth and _FTxtHeight, directly and through the TEXTWIDTH and
// TEXTHEIGHT formulas in a box's Height cell. HeightBy sets the formula, links the cell to what it
// names and evaluates it, in that order; the typing test relies on those links to see the box
// grow. The destructor ends any edit session, because the editor is reached through a static call
// and an open session would outlast its test.
class DGTextSizeFunctionsTest : public TextOnPage {
 protected:
  ~DGTextSizeFunctionsTest() override { text->EndEdit(); }

  // The box's Height cell follows the formula.
  float HeightBy(const std::string& formula) {
    FFloat& height = box->GetDGHeight();
    height.SetFormula(formula);
    height.BuildDependents();
    height.Evaluate();
    return height.ResultFloat();
  }
};

TEST_F(DGTextSizeFunctionsTest, TheContentDecidesWidthAndHeight) {
  text->CreateTextFromPlainText(L"ab");
  const float narrow = text->_FTxtWidth(-1);
  const float oneLine = text->_FTxtHeight(-1);
  EXPECT_GT(narrow, 5);
  EXPECT_GT(oneLine, 5);
  text->CreateTextFromPlainText(L"abcdefgh abcdefgh");
  EXPECT_GT(text->_FTxtWidth(-1), 3 * narrow);
  // The argument is the width to wrap at: 400 holds all 17 characters on one line, while -1 uses
  // the block's own width and wraps them.
  EXPECT_FLOAT_EQ(text->_FTxtHeight(400), oneLine) << "one line at a given wide width";
  EXPECT_GT(text->_FTxtHeight(-1), oneLine) << "wraps at the block's own width";
  text->CreateTextFromPlainText(L"ab\r\ncd");
  EXPECT_GT(text->_FTxtHeight(-1), 1.5f * oneLine);
}

TEST_F(DGTextSizeFunctionsTest, ABlockWithoutContentNeedsOneLineOnlyWhenItFollowsIt) {
  text->SetTextRTF(L"");
  EXPECT_EQ(text->_FTxtHeight(-1), 0);
  EXPECT_EQ(text->_FTxtWidth(-1), 0);
  text->SetTextMode(DGText::kModeExtend);
  // In extend mode an empty block still reports a height of 16, so a box that follows its text
  // does not collapse to nothing.
  EXPECT_EQ(text->_FTxtHeight(-1), 16);
}

TEST_F(DGTextSizeFunctionsTest, AFieldTextIsShownBeforeItIsMeasured) {
  text->CreateTextFromPlainText(L"ab");
  const float before = text->_FTxtWidth(-1);
  FString& field = text->GetDGTextField();
  field.SetFormulaForce("\"a much longer field text\"");
  field.Evaluate();
  // Measuring itself brings the field's result into the block; no other call does so between
  // Evaluate and here.
  EXPECT_GT(text->_FTxtWidth(-1), 2 * before);
  EXPECT_EQ(text->GetPlainText(), L"a much longer field text");
}

TEST_F(DGTextSizeFunctionsTest, ABoxHeightFollowsItsTextWhileItIsTyped) {
  text->CreateTextFromPlainText(L"one");
  const float oneLine = HeightBy("TEXTHEIGHT(Text.T1)");
  EXPECT_FLOAT_EQ(oneLine, text->_FTxtHeight(-1));
  EXPECT_EQ(HeightBy("TEXTHEIGHT(Text.T1,Text.T1.Width)"), oneLine);
  EXPECT_GT(HeightBy("TEXTWIDTH(Text.T1)"), 5);
  // The line above left TEXTWIDTH in the Height cell, so the height formula is put back before
  // typing starts.
  HeightBy("TEXTHEIGHT(Text.T1)");

  text->StartEdit(false);
  TextRichEdit& editor = DGText::RichEdit();
  // Each \r acts as the Enter key. The characters land after the existing "one", which gives three
  // lines.
  for (const wchar_t key : std::wstring(L"\rtwo\rthree")) {
    editor.OnChar(key);
    // The change notice is passed on by hand after each key. The height is then read without an
    // Evaluate call, so the notice alone must have updated it.
    text->OnChangeRichedit();
  }
  EXPECT_GT(box->GetDGHeight().ResultFloat(), 2.5f * oneLine) << "three lines while typing";
  text->EndEdit();
  EXPECT_EQ(text->GetPlainText(), L"one\r\ntwo\r\nthree");
  box->GetDGHeight().Evaluate();
  EXPECT_GT(box->GetDGHeight().ResultFloat(), 2.5f * oneLine) << "and after the session";
}

}  // namespace
