// The layout records for the exporters: paragraphs of runs with their
// rectangles, the flat list of positioned runs, and the records' copies.
#include <gtest/gtest.h>

#include <string>

#include "model/text/DGText.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/richtext/CharFormat.h"

namespace {

class DGTextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // The rectangle starts at (10, 20) and is 200 high, so positions expected in the tests include
  // that offset. The default width of 300 leaves the short samples on one line; the tests that
  // need wrapping pass 80 or 60.
  static DGTextParaCollection Paras(const std::wstring& body, int width = 300) {
    DGTextParaCollection paras;
    DGText::BuildTextPara(Rtf(body), CRect(10, 20, 10 + width, 220), nullptr, paras, nullptr);
    return paras;
  }

  // Gives each sample Arial at fs20, which is 10 points, the size expected wherever a body sets
  // none. The space after fs20 ends that control word and is not part of the text.
  static std::wstring Rtf(const std::wstring& body) {
    return LR"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 )" + body + L"}";
  }
};

TEST_F(DGTextLayoutTest, AWrappedParagraphKeepsTheRunsOfAllItsLines) {
  // At a width of 80 the first paragraph needs more than one line, yet par is the only paragraph
  // break, so there are two paragraphs however many lines they take.
  const DGTextParaCollection paras = Paras(L"\\ql alpha beta gamma delta\\par omega", 80);
  ASSERT_EQ(paras.GetCount(), 2);
  const auto& runs = paras.GetAt(0).GetRuns();
  ASSERT_GE(runs.GetCount(), 2) << "the first paragraph wraps";
  EXPECT_TRUE(runs.GetAt(0).lineStart);
  EXPECT_TRUE(runs.GetAt(1).lineStart) << "the second line's first run";
  EXPECT_GT(runs.GetAt(1).rect.Y, runs.GetAt(0).rect.Y);
  EXPECT_EQ(runs.GetAt(0).rect.X, runs.GetAt(1).rect.X) << "both lines start at the same side";
  EXPECT_EQ(paras.GetAt(1).GetRuns().GetAt(0).text, L"omega");
  std::wstring joined;
  // Joining the runs must give back the paragraph exactly, including the spaces at which its lines
  // were broken: wrapping may neither drop nor repeat characters.
  for (const auto& run : runs) joined += run->text;
  EXPECT_EQ(joined, L"alpha beta gamma delta");
}

TEST_F(DGTextLayoutTest, AnEmptyParagraphGivesAnEmptyRun) {
  // Two breaks in a row leave nothing between them, so the middle of the three paragraphs is
  // empty. The last, "b", counts although no break follows it.
  const DGTextParaCollection paras = Paras(L"a\\par\\par b");
  ASSERT_EQ(paras.GetCount(), 3);
  ASSERT_EQ(paras.GetAt(1).GetRuns().GetCount(), 1);
  // The empty paragraph still holds one run, so its font can be read and code that takes the first
  // run finds one. The rectangle has no extent.
  const DGTextR& empty = paras.GetAt(1).GetRuns().GetAt(0);
  EXPECT_TRUE(empty.text.empty());
  EXPECT_EQ(empty.rect.Width, 0);
  EXPECT_EQ(empty.rect.Height, 0);
  EXPECT_EQ(empty.font.lfHeight, 10) << "the paragraph mark's format";
}

TEST_F(DGTextLayoutTest, RunsSplitWhereTheFormatChanges) {
  const DGTextParaCollection paras = Paras(L"a{\\b b}\\par");
  const auto& runs = paras.GetAt(0).GetRuns();
  ASSERT_EQ(runs.GetCount(), 2);
  const DGTextR& a = runs.GetAt(0);
  const DGTextR& b = runs.GetAt(1);
  EXPECT_EQ(a.text, L"a");
  EXPECT_EQ(b.text, L"b");
  EXPECT_EQ(a.font.lfWeight, 400);
  EXPECT_EQ(b.font.lfWeight, 700);
  EXPECT_EQ(std::wstring(b.font.lfFaceName), L"Arial");
  EXPECT_EQ(b.font.lfHeight, 10) << "points, not a logical height";
  // A run's width is the distance to the start of the next one. The last run has no successor and
  // is measured by its last character, so its width is only held between loose bounds.
  EXPECT_FLOAT_EQ(a.rect.Width, b.rect.X - a.rect.X) << "a reaches to where b starts";
  EXPECT_GT(b.rect.Width, 2) << "the last run gets its last character's width";
  EXPECT_LT(b.rect.Width, 12);
  EXPECT_GE(a.rect.X, 10) << "inside the rectangle";
  EXPECT_GE(a.rect.Y, 20);
}

TEST_F(DGTextLayoutTest, SmallerRunsSitOnTheLinesBaseline) {
  const DGTextParaCollection paras = Paras(L"a{\\fs40 B}\\par");
  const auto& runs = paras.GetAt(0).GetRuns();
  ASSERT_EQ(runs.GetCount(), 2);
  const DGTextR& small = runs.GetAt(0);
  const DGTextR& large = runs.GetAt(1);
  // A twip is a twentieth of a point, 1440 to the inch. 200 * 96 / 1440 gives 13.3 and 400 * 96 /
  // 1440 gives 26.7, and both are cut to whole pixels: 13 and 26.
  EXPECT_EQ(small.pixelHeight, 13) << "200 twips at 96 dpi";
  EXPECT_EQ(large.pixelHeight, 26);
  // The top of the smaller run lies lower by the difference in height less one pixel, here 26 - 13
  // - 1 = 12, which brings both runs to a common baseline.
  EXPECT_FLOAT_EQ(small.rect.Y - large.rect.Y, large.pixelHeight - small.pixelHeight - 1);
}

TEST_F(DGTextLayoutTest, ATrailingSpaceAddsNoWidth) {
  // "aaa " ends the first line of the wrapped paragraph; "aaa" alone is a
  // line whose last character is measured.
  const DGTextParaCollection wrapped = Paras(L"aaa bbbbbbbbbbbb\\par", 60);
  const DGTextParaCollection alone = Paras(L"aaa\\par", 60);
  const DGTextR& withSpace = wrapped.GetAt(0).GetRuns().GetAt(0);
  ASSERT_EQ(withSpace.text, L"aaa ");
  // The two widths are reached in different ways, one with a space behind the word and one from
  // the last letter, so they may differ by up to a pixel and a half.
  EXPECT_NEAR(withSpace.rect.Width, alone.GetAt(0).GetRuns().GetAt(0).rect.Width, 1.5);
}

TEST_F(DGTextLayoutTest, RunsCarryTheirColoursScriptsAndEffects) {
  const DGTextParaCollection paras =
      Paras(LR"({\colortbl;\red255\green0\blue0;}{\cf1\i\ul\strike x}{\sub y}{\super z}\par)");
  // Each group closes before the next opens, so the colour and effects of x do not carry over to y
  // and z. The colour table starts with an empty entry 0, which makes cf1 the red one.
  const auto& runs = paras.GetAt(0).GetRuns();
  ASSERT_EQ(runs.GetCount(), 3);
  EXPECT_EQ(runs.GetAt(0).textColor, RGB(255, 0, 0));
  EXPECT_EQ(runs.GetAt(0).font.lfItalic, 1);
  EXPECT_EQ(runs.GetAt(0).font.lfUnderline, 1);
  EXPECT_EQ(runs.GetAt(0).font.lfStrikeOut, 1);
  EXPECT_EQ(runs.GetAt(0).backColor, DGTextR::kNoBackColor);
  EXPECT_EQ(runs.GetAt(1).fontOffset, -1);
  EXPECT_EQ(runs.GetAt(2).fontOffset, 1);
}

TEST_F(DGTextLayoutTest, ThePositionedRunsTellAlignmentLineSizeAndParagraphEnds) {
  DGTextItemCollection items;
  // The first line is right-aligned and mixes 10 and 20 points; the second is left-aligned with c
  // alone at 10 points. No break follows c, which is why its paragraph value stays 0 while that of
  // b is 1.
  DGText::BuildTextItem(Rtf(L"\\qr a{\\fs40 b}\\par\\ql c"), CRect(10, 20, 310, 220), nullptr, items);
  ASSERT_EQ(items.GetCount(), 3);
  const DGTextItem& a = items.GetAt(0);
  const DGTextItem& b = items.GetAt(1);
  const DGTextItem& c = items.GetAt(2);
  EXPECT_EQ(a.text, L"a");
  EXPECT_EQ(b.text, L"b");
  EXPECT_EQ(c.text, L"c");
  EXPECT_EQ(a.alignment, 2);
  EXPECT_EQ(c.alignment, 1);
  // The run a is itself only 10 points: the value describes the whole line, in which b is the
  // largest at 20.
  EXPECT_EQ(a.lineFontSize, 20) << "the line's largest size";
  EXPECT_EQ(b.lineFontSize, 20);
  EXPECT_EQ(c.lineFontSize, 10) << "a one-character line: its own size";
  // The rectangle runs from 10 to 310, so the bounds 200 and 30 tell the right side from the left
  // without depending on exact glyph widths.
  EXPECT_GT(a.x, 200) << "right-aligned";
  EXPECT_LT(c.x, 30) << "left-aligned";
  EXPECT_GT(b.x, a.x);
  EXPECT_EQ(a.paragraph, 0);
  EXPECT_EQ(b.paragraph, 1) << "the last run before the paragraph break";
  EXPECT_EQ(c.paragraph, 0);
  EXPECT_EQ(b.font.lfHeight, 20);
}

TEST_F(DGTextLayoutTest, OnlyAHighlightedRunHasAHighlight) {
  const DGTextParaCollection paras = Paras(LR"({\colortbl;\red255\green255\blue0;}plain {\highlight1 marked}\par)");
  const auto& runs = paras.GetAt(0).GetRuns();
  ASSERT_EQ(runs.GetCount(), 2);
  EXPECT_FALSE(runs.GetAt(0).HasHighlight()) << std::hex << runs.GetAt(0).backColor;
  EXPECT_TRUE(runs.GetAt(1).HasHighlight()) << std::hex << runs.GetAt(1).backColor;
}

TEST(DGTextLayoutRecordTest, BlackWhiteAndTheMarkersOfNoColourAreNoHighlight) {
  // The markers are matched exactly, not as anything close to white: the last case has the same
  // three bytes as RGB(0xFF, 0xFE, 0xFD) in another order and does count as a highlight.
  const struct {
    COLORREF back;
    bool highlighted;
  } cases[] = {
      {DGTextR::kNoBackColor, false}, {RGB(0xFF, 0xFE, 0xFD), false}, {RGB(255, 255, 255), false},
      {RGB(0, 0, 0), false},          {RGB(255, 255, 0), true},       {RGB(0xFD, 0xFF, 0xFE), true},
  };
  for (const auto& c : cases) {
    DGTextR run;
    run.backColor = c.back;
    EXPECT_EQ(run.HasHighlight(), c.highlighted) << std::hex << c.back;
  }
}

TEST(DGTextLayoutRecordTest, DefaultsAndCharacterFormatComparison) {
  const DGTextR run;
  // A COLORREF keeps red in its lowest byte, so 0xFDFFFF is red 0xFF, green 0xFF and blue 0xFD:
  // almost white, but different from true white.
  EXPECT_EQ(run.backColor, 0xFDFFFFu);
  EXPECT_EQ(run.reserved, 0);
  EXPECT_NE(run.font.lfFaceName[0], 0) << "the interface font";
  const DGTextItem item;
  EXPECT_EQ(item.alignment, 1);
  EXPECT_EQ(item.lineSpacing, 20);

  CHARFORMAT2W base;
  // The mask does not decide which fields are compared: a changed yOffset makes the formats differ
  // although CFM_OFFSET is not set here. The mask itself is compared too, while a changed back
  // colour alone is ignored.
  base.dwMask = CFM_BOLD | CFM_SIZE | CFM_FACE | CFM_COLOR;
  base.yHeight = 200;
  std::wcsncpy(base.szFaceName, L"Arial", LF_FACESIZE - 1);
  struct Case {
    void (*change)(CHARFORMAT2W&);
    bool same;
  } cases[] = {
      {[](CHARFORMAT2W&) {}, true},
      {[](CHARFORMAT2W& f) { f.crBackColor = RGB(1, 2, 3); }, true},
      {[](CHARFORMAT2W& f) { f.dwEffects = CFE_BOLD; }, false},
      {[](CHARFORMAT2W& f) { f.yHeight = 220; }, false},
      {[](CHARFORMAT2W& f) { f.yOffset = 40; }, false},
      {[](CHARFORMAT2W& f) { f.crTextColor = RGB(255, 0, 0); }, false},
      {[](CHARFORMAT2W& f) { f.bCharSet = 2; }, false},
      {[](CHARFORMAT2W& f) { f.dwMask |= CFM_ITALIC; }, false},
      {[](CHARFORMAT2W& f) { f.szFaceName[0] = L'B'; }, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Each case changes a fresh copy, so the differences do not add up from one case to the next.
    CHARFORMAT2W other = base;
    cases[i].change(other);
    EXPECT_EQ(DGText::IsSameCharFormat(base, other), cases[i].same) << i;
  }

  // The same format now serves as the source of a run: CFE_BOLD becomes weight 700, and the height
  // of 200 twips becomes 200 / 20 = 10 points.
  base.crTextColor = RGB(0, 0, 255);
  base.dwEffects = CFE_BOLD;
  const auto made = DGText::AddTextItem(L"hi", base, Gdiplus::PointF(4, 5));
  EXPECT_EQ(made->text, L"hi");
  EXPECT_EQ(made->x, 4);
  EXPECT_EQ(made->y, 5);
  EXPECT_EQ(made->font.lfWeight, 700);
  EXPECT_EQ(made->font.lfHeight, 10);
  EXPECT_EQ(made->textColor, RGB(0, 0, 255));
}

TEST(DGTextLayoutRecordTest, CopiesAreDeepAndListsHoldNoEmptyEntries) {
  DGTextParaCollection paras;
  // The collection takes ownership and hands back a plain pointer to the stored paragraph, which
  // stays usable for changing it in place. A null paragraph is refused with a null result, and the
  // count of 1 below shows that no empty entry was added.
  DGTextPara& para = *paras.AddTextPara(std::make_unique<DGTextPara>(PARAFORMAT2()));
  para.GetRuns().Add(std::make_unique<DGTextR>());
  para.GetRuns().GetAt(0).text = L"first";
  EXPECT_EQ(paras.AddTextPara(nullptr), nullptr);
  // Copied before the text is changed, so the copy must still read "first". Independence is then
  // tried the other way round: clearing the copy's paragraph leaves the original with its run.
  DGTextParaCollection copy = paras;
  para.GetRuns().GetAt(0).text = L"changed";
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetAt(0).GetRuns().GetAt(0).text, L"first");
  copy.GetAt(0).Clear();
  EXPECT_TRUE(copy.GetAt(0).GetRuns().IsEmpty());
  EXPECT_EQ(para.GetRuns().GetCount(), 1);
}

}  // namespace
