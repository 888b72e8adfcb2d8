// The text format sheet without its window: the Font page's rows and
// refusals, the Text Block page's typed texts read into the format's units
// and clamped, the texts shown at opening, and the working format applied
// to an item, a selection, a block and a bare format: one undo step that
// gives back the saved page, or none.
#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/format/TextSetupApply.h"
#include "app/format/TextSetupState.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/Theme.h"
#include "model/render/ThemeText.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Two labelled boxes on the base fixture's page, plus a selection that only some tests make. The
// base is built first, so the boxes can be made by the member initialisers, which run before the
// constructor's body.
class TextSetupTest : public saved_state::SavedStateTest {
 protected:
  // Step names become their bare ids, so a test can compare a step's text with a number and needs
  // no string table.
  TextSetupTest() {
    StepNames::SetSource([](unsigned id) { return std::to_wstring(id); });
  }
  // The name source outlives a single test and has to be put back. The selection is released here
  // because the base, which holds its page, is destroyed only after this body.
  ~TextSetupTest() override {
    StepNames::SetSource(nullptr);
    if (selection) selection->Release();
  }
  DGRect& Labelled(float x, const std::wstring& content) {
    DGRect& box = Box(x, 100, 120, 80);
    DGText* text = box.GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(content);
    text->EvaluateFormula();
    return box;
  }
  // Reads the format held by the item itself, not the sheet's working copy, so it shows what
  // applying, undoing and redoing did.
  static const TextFormat& FormatOf(DGItem& item) { return item.GetTextSheet().GetAt(0)->GetTextFormat(); }

  DGRect& first = Labelled(100, L"First");
  DGRect& second = Labelled(300, L"Second");
  DGMulSel* selection = nullptr;
};

TEST_F(TextSetupTest, TheFontPageShowsRowsAsTheListsHoldThem) {
  TextSetupState sheet(first, &view);
  const struct {
    int32_t height;
    // Entries don't follow numeric order: 4 is entry 0 and 3 is entry 17. Heights 1 and 1638,
    // though valid sizes, show entry 6, the same as 13.
    int entry;
  } sizes[] = {{13, 6}, {3, 17}, {4, 0}, {72, 19}, {1, 6}, {1638, 6}};
  for (const auto& size : sizes) {
    // Written straight into the working format, past SetSizeText, so the size is not marked as
    // changed; the exact mask checked further down depends on that.
    sheet.Working().m_font.lfHeight = size.height;
    EXPECT_EQ(sheet.SizeEntry(), size.entry) << size.height;
  }
  for (int row = 0; row < 4; ++row) {
    ASSERT_TRUE(sheet.SetStyleRow(row));
    EXPECT_EQ(sheet.StyleRow(), row);
    // Odd rows are bold. Row 3 is also italic, as the selection test shows.
    EXPECT_EQ(sheet.Working().m_font.lfWeight, row % 2 ? 700 : 400);
  }
  // Choosing a row marks weight and italic together, whichever of the two really differs.
  EXPECT_EQ(sheet.GetMask(), TextFormat::kChangeWeight | TextFormat::kChangeItalic);
  sheet.ToggleSubscript();
  EXPECT_EQ(sheet.Working().m_fontOffset, -1);
  // From -1 the superscript button goes to 0, not to 1; only from 0 does it give 1, as the bare
  // format test shows.
  sheet.ToggleSuperscript();
  EXPECT_EQ(sheet.Working().m_fontOffset, 0) << "either button turns the other offset off";
}

TEST_F(TextSetupTest, SizesFacesAndRowsOutsideTheListsAreRefused) {
  TextSetupState sheet(first, &view);
  const int32_t height = sheet.Working().m_font.lfHeight;
  // The whole text must be a whole number from 1 to 1638. A leading space, a fraction or a number
  // too long for an integer is refused, not trimmed, rounded or clamped as the Text Block page's
  // texts are.
  for (const wchar_t* typed : {L"", L"big", L"0", L"1639", L"-5", L"12.5", L"99999999999999999999", L" 12"})
    EXPECT_FALSE(sheet.SetSizeText(typed)) << typed;
  EXPECT_EQ(sheet.Working().m_font.lfHeight, height);
  EXPECT_TRUE(sheet.SetSizeText(L"1638"));
  EXPECT_EQ(sheet.Working().m_font.lfHeight, 1638);

  const std::wstring face = sheet.Working().GetFaceName();
  for (const wchar_t* typed : {L"", L"No Such Face At All"}) EXPECT_FALSE(sheet.SetFace(typed)) << typed;
  EXPECT_EQ(sheet.Working().GetFaceName(), face);
  // Style rows run from 0 to 3, the alignment rows from 0 to 2. A refused row changes neither the
  // format nor the mask, which the check on the mask below relies on.
  EXPECT_FALSE(sheet.SetStyleRow(4));
  EXPECT_FALSE(sheet.SetStyleRow(-1));
  EXPECT_FALSE(sheet.SetHAlignRow(3));
  EXPECT_FALSE(sheet.SetVAlignRow(-1));
  EXPECT_EQ(sheet.GetMask(), TextFormat::kChangeSize) << "only the accepted size counts as changed";
  // Unknown faces are refused, so this test and the others that set this face need it to be
  // available on the machine.
  EXPECT_TRUE(sheet.SetFace(L"DejaVu Sans"));
  // This is the format's own mask of the values it sets, apart from the sheet's mask of what the
  // user changed.
  EXPECT_NE(sheet.Working().GetFormatMask() & TextFormat::kSetFaceName, 0u);
}

// A typed text, the handler that reads it, the field it stores and the
// text the page keeps.
struct TypedBlockValue {
  const wchar_t* typed;
  // Pointers to members let one loop drive every handler and check the field it writes.
  void (TextSetupState::*read)(const std::wstring&);
  int32_t TextFormat::Para::*field;
  int32_t stored;
  const wchar_t* kept;
};

// A line is 240 units for the spaces before and after but 20 for line spacing, and a millimetre is
// 50: 2.5 * 240 = 600, 1.5 * 20 = 30, 12.34 * 50 = 617. The text is rounded to 12.3 while the
// field keeps the finer value. Reading stops at an exponent, so 1e9 and 1e999 both count as 1. A
// text without a number gives 0, and so does a negative one here.
const TypedBlockValue kTypedValues[] = {
    {L"2.5", &TextSetupState::ReadSpaceBefore, &TextFormat::Para::dySpaceBefore, 600, L"2.500000 line"},
    {L"1 line", &TextSetupState::ReadSpaceAfter, &TextFormat::Para::dySpaceAfter, 240, L"1.000000 line"},
    {L"1.5", &TextSetupState::ReadLineSpacing, &TextFormat::Para::dyLineSpacing, 30, L"1.500000 line"},
    {L"many", &TextSetupState::ReadLineSpacing, &TextFormat::Para::dyLineSpacing, 0, L"0.000000 line"},
    {L"-2", &TextSetupState::ReadSpaceBefore, &TextFormat::Para::dySpaceBefore, 0, L"0.000000 line"},
    {L"1e9", &TextSetupState::ReadSpaceBefore, &TextFormat::Para::dySpaceBefore, 240, L"1.000000 line"},
    // Huge numbers stop at a hundred lines and a metre.
    {L"99999999999999999999999", &TextSetupState::ReadSpaceAfter, &TextFormat::Para::dySpaceAfter, 24000,
     L"100.000000 line"},
    {L"12.34 mm", &TextSetupState::ReadRightIndent, &TextFormat::Para::dxRightIndent, 617, L"12.3 mm"},
    {L"1e999", &TextSetupState::ReadRightIndent, &TextFormat::Para::dxRightIndent, 50, L"1.0 mm"},
    {L"", &TextSetupState::ReadRightIndent, &TextFormat::Para::dxRightIndent, 0, L"0.0 mm"},
};

TEST_F(TextSetupTest, TypedBlockTextsAreReadFromTheirLeadingNumberAndClamped) {
  for (const TypedBlockValue& value : kTypedValues) {
    SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::wstring(value.typed)));
    // A new sheet for each row, so that no value or text is left over from the row before.
    TextSetupState sheet(first, &view);
    (sheet.*value.read)(value.typed);
    EXPECT_EQ(sheet.Working().m_para.*value.field, value.stored);
    const TextSetupState::BlockTexts& texts = sheet.Texts();
    // A row doesn't say which text its handler keeps, so a match with one of the four is enough;
    // the field check above ties the value to its handler.
    const std::wstring kept[] = {texts.spaceBefore, texts.spaceAfter, texts.lineSpacing, texts.rightIndent};
    EXPECT_NE(std::find(std::begin(kept), std::end(kept), value.kept), std::end(kept))
        << "the page keeps no text " << testing::PrintToString(std::wstring(value.kept));
  }
}

TEST_F(TextSetupTest, IndentsAreStoredAsOffsetAndStartAndShownBack) {
  TextSetupState sheet(first, &view);
  sheet.ReadIndents(L"10", L"-3");
  // The offset is the first line's indent with its sign turned, 3 * 50 = 150, and the start is
  // where the first line begins, (10 - 3) * 50 = 350.
  EXPECT_EQ(sheet.Working().m_para.dxOffset, 150);
  EXPECT_EQ(sheet.Working().m_para.dxStartIndent, 350);
  sheet.ReadSpaceBefore(L"2.5");
  // Rebuilds the texts from the stored units: the left indent is (350 + 150) / 50 = 10, the first
  // line's is -150 / 50 = -3, and 600 / 240 loses its half.
  sheet.LoadBlockTexts();
  EXPECT_EQ(sheet.Texts().leftIndent, L"10.0 mm");
  EXPECT_EQ(sheet.Texts().firstIndent, L"-3.0 mm");
  EXPECT_EQ(sheet.Texts().spaceBefore, L"2 line") << "the next opening shows whole lines";
  sheet.ReadIndents(L"99999999999999999999", L"-99999999999999999999");
  // Both texts stop at a metre, 1000 * 50 = 50000, and the start becomes 1000 - 1000 = 0.
  EXPECT_EQ(sheet.Working().m_para.dxOffset, 50000);
  EXPECT_EQ(sheet.Working().m_para.dxStartIndent, 0);
  // The first line's text is the offset with its sign turned, which for an offset of 0 could print
  // as -0.0.
  sheet.ReadIndents(L"0", L"0");
  sheet.LoadBlockTexts();
  EXPECT_EQ(sheet.Texts().firstIndent, L"0.0 mm") << "no negative zero";
}

TEST_F(TextSetupTest, TheListsRowsFollowTheFormat) {
  TextSetupState sheet(first, &view);
  const struct {
    int32_t spacing;
    int row;
  } spacings[] = {{20, 0}, {30, 1}, {40, 2}, {23, 3}, {0, 3}};
  for (const auto& spacing : spacings) {
    sheet.Working().m_para.dyLineSpacing = spacing.spacing;
    EXPECT_EQ(sheet.LineSpacingRow(), spacing.row) << spacing.spacing;
  }
  sheet.SetLineSpacingRow(1);
  EXPECT_EQ(sheet.Working().m_para.dyLineSpacing, 30);
  // Choosing a row also replaces the text, in the list's short form and not the six decimals a
  // typed text gets.
  EXPECT_EQ(sheet.Texts().lineSpacing, L"1.5 line");
  for (int row = 0; row < 3; ++row) {
    ASSERT_TRUE(sheet.SetVAlignRow(row));
    // The vertical alignments are stored as 3 to 5, so a row and its stored value differ by 3.
    EXPECT_EQ(sheet.Working().m_vAlign, 3 + row);
    EXPECT_EQ(sheet.VAlignRow(), row);
  }
  // A value that no row stands for leaves the list without a selection.
  sheet.Working().m_hAlign = 7;
  EXPECT_EQ(sheet.HAlignRow(), -1);
}

// The face from the Font page and the alignment from the Text Block page
// reach the item in one step.
TEST_F(TextSetupTest, ApplyToAnItemIsOneStepThatUndoesToTheSavedPage) {
  TextSetupState sheet(first, &view);
  ASSERT_TRUE(sheet.SetFace(L"DejaVu Sans"));
  ASSERT_TRUE(sheet.SetHAlignRow(2));
  sheet.ReadSpaceBefore(L"2.5");
  // The assertion sits in a lambda returning nothing; when it fails it leaves only the lambda, not
  // the test.
  EXPECT_TRUE(RoundTrip("face and alignment", [&] { ASSERT_TRUE(TextSetupApply::ApplyTextSetup(sheet)); }));
  // Once applied, the changes are no longer pending in the sheet.
  EXPECT_EQ(sheet.GetMask(), 0u);
  // RoundTrip ends with the step undone, so it has to be redone before the new format can be seen
  // on the item.
  Manager().Redo(1);
  // The step's name is its id, 126, through the source the fixture sets.
  EXPECT_EQ(Manager().GetLastUndoAction()->GetText(), L"126");
  EXPECT_EQ(FormatOf(first).GetFaceName(), L"DejaVu Sans");
  EXPECT_EQ(FormatOf(first).m_hAlign, 2);
  EXPECT_EQ(FormatOf(first).m_para.dySpaceBefore, 600);
  EXPECT_NE(FormatOf(second).m_hAlign, 2);
}

TEST_F(TextSetupTest, ApplyToASelectionFormatsEveryMember) {
  // Kept in the fixture's member, so it is released even when an assertion ends the test early.
  selection = new DGMulSel(page, false);
  selection->AddSubObj(&first);
  selection->AddSubObj(&second);
  TextSetupState sheet(*selection, &view);
  ASSERT_TRUE(sheet.SetStyleRow(3));
  EXPECT_TRUE(RoundTrip("bold italic", [&] { ASSERT_TRUE(TextSetupApply::ApplyTextSetup(sheet)); }));
  Manager().Redo(1);
  for (DGRect* box : {&first, &second}) {
    EXPECT_EQ(FormatOf(*box).m_font.lfWeight, 700);
    EXPECT_EQ(FormatOf(*box).m_font.lfItalic, 1);
  }
}

TEST_F(TextSetupTest, ApplyToABlockChangesThatBlockAlone) {
  // Made from the text block itself instead of the item that holds it.
  TextSetupState sheet(*first.GetTextSheet().GetAt(0), &view);
  ASSERT_TRUE(sheet.SetSizeText(L"28"));
  EXPECT_TRUE(RoundTrip("size", [&] { ASSERT_TRUE(TextSetupApply::ApplyTextSetup(sheet)); }));
  Manager().Redo(1);
  EXPECT_EQ(FormatOf(first).m_font.lfHeight, 28);
}

TEST_F(TextSetupTest, NothingChangedOrNoViewFilesNoStep) {
  const std::string saved = Snapshot();
  TextSetupState unchanged(first, &view);
  // Nothing to change counts as success, whereas the missing view below is a failure that keeps
  // the mask.
  EXPECT_TRUE(TextSetupApply::ApplyTextSetup(unchanged));
  TextSetupState viewless(first, nullptr);
  ASSERT_TRUE(viewless.SetStyleRow(1));
  EXPECT_FALSE(TextSetupApply::ApplyTextSetup(viewless));
  EXPECT_NE(viewless.GetMask(), 0u) << "the change waits for a view";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(Snapshot(), saved);
}

TEST_F(TextSetupTest, ABareFormatTakesTheWorkingFormatWithoutAStep) {
  TextFormat format;
  // The sheet works for the caller's format directly: there is no item, view or document, and so
  // no undo.
  TextSetupState sheet(format);
  ASSERT_TRUE(sheet.SetSizeText(L"18"));
  sheet.ToggleSuperscript();
  EXPECT_TRUE(TextSetupApply::ApplyTextSetup(sheet));
  EXPECT_EQ(format.m_font.lfHeight, 18);
  EXPECT_EQ(format.m_fontOffset, 1);
  // Unlike an item's sheet, this one keeps its mask after applying.
  EXPECT_NE(sheet.GetMask(), 0u) << "its caller reads the mask";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(TextSetupTest, AFontSetTakesTheWholeFormatAndIsNamedAfterItsFace) {
  // A copy, so applying changes this font set and not the document's theme.
  ThemeText fontSet = document.GetTheme().GetThemeText();
  std::wstring definedName;
  // The callback receives the finished set while it is applied. It writes to definedName by
  // reference, so that string is declared before the sheet and outlives it.
  TextSetupState sheet(fontSet, document.GetTheme().GetThemeColor(),
                       [&definedName](const ThemeText& defined) { definedName = defined.GetName(); });
  ASSERT_TRUE(sheet.SetFace(L"DejaVu Sans"));
  ASSERT_TRUE(sheet.SetStyleRow(1));
  EXPECT_TRUE(TextSetupApply::ApplyTextSetup(sheet));
  EXPECT_EQ(definedName, L"DejaVu Sans");
  EXPECT_EQ(fontSet.GetBaseTextFormat().GetFaceName(), L"DejaVu Sans");
  EXPECT_EQ(fontSet.GetBaseTextFormat().m_font.lfWeight, 700);
  EXPECT_EQ(Manager().GetUndoDepth(), 0) << "the document is not changed";
}

}  // namespace
