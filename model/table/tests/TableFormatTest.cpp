// Formats of a table's cells: border words set by cell and by the table's
// outer and inner lines, alignment, statistics rows printed the same in
// every locale, find and replace, the grid for exporters, and format
// records for undo taken and put back.
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/render/DGText_Align.h"
#include "model/render/Theme.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::RectF;
using page_drawing_test::ShownPage;
using table_test::AddGridTable;

namespace {

constexpr unsigned kFrame = DGTableCell::kBorderFrame;
// Kept apart from the frame because clearing with kEveryCellFrame treats the diagonals differently
// with and without a selection.
constexpr unsigned kDiagonals = DGTableCell::kBorderDown | DGTableCell::kBorderUp;

class TableFormatTest : public ::testing::Test {
 protected:
  // Each call adds another table to the same layer, and earlier ones stay there. Empty lists give
  // a table to which a test adds its own cells.
  DGTable& Grid(const std::vector<float>& widths, const std::vector<float>& heights) {
    return AddGridTable(*shown.layer, widths, heights);
  }
  static std::vector<unsigned> Words(const DGTable& table) {
    std::vector<unsigned> words;
    for (const auto& cell : table.GetCellList()) words.push_back(cell->GetCellBorders());
    return words;
  }
  static void SetTexts(DGTable& table, const std::vector<std::wstring>& texts) {
    // Texts go to cells by position. Empty strings are skipped, and cells beyond the end of the
    // list keep what they have. The text is put into the RTF as it stands, so a brace or backslash
    // in it would be read as markup.
    for (size_t i = 0; i < texts.size(); ++i)
      if (!texts[i].empty()) table.GetCellAt(static_cast<int>(i))->SetCellRtf(L"{\\rtf1\\ansi " + texts[i] + L"\\par}");
  }
  static std::wstring Text(DGTable& table, int index) {
    // The closing \par of the RTF can come back as line ends, which are cut off so that tests
    // compare the words alone.
    std::wstring text = table.GetCellAt(index)->GetPlainText();
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
    return text;
  }

  ShownPage shown{800, 600, 900, 700};
};

TEST_F(TableFormatTest, TheInnerVerticalMaskDrawsOnlyTheLinesBetweenColumns) {
  DGTable& table = Grid({50, 50}, {40, 40});
  // A mask of 0 with false empties the border words, so what the next call draws is seen by
  // itself. The second argument chooses between setting (false) and clearing (true).
  table.SetBorders(0, false);
  EXPECT_EQ(Words(table), (std::vector<unsigned>(4, 0u)));
  table.SetBorders(DGTable::kInnerVertical, false);
  using C = DGTableCell;
  // A line between two columns is stored in both cells that share it: as the right border of the
  // left cell and the left border of the right cell. The outer sides stay undrawn.
  EXPECT_EQ(Words(table), (std::vector<unsigned>{C::kBorderRight, C::kBorderLeft, C::kBorderRight, C::kBorderLeft}));
  EXPECT_EQ(table.GetBorders(), DGTable::kInnerVertical);
  table.SetBorders(DGTable::kEveryCellFrame, false);
  // With each cell framed, the outer and inner lines are reported too, so the low eight bits are
  // set except for the two diagonals.
  EXPECT_EQ(table.GetBorders(), (0xFFu & ~kDiagonals) | DGTable::kEveryCellFrame);
}

TEST_F(TableFormatTest, ClearingTheFrameTakesACellsDiagonalsButNotTheTables) {
  DGTable& table = Grid({50, 50}, {40});
  for (const auto& cell : table.GetCellList()) cell->SetCellBorders(kFrame | kDiagonals);
  // With no cell selected, clearing the frame goes to the whole table and the diagonals survive.
  table.SetBorders(DGTable::kEveryCellFrame, true);
  EXPECT_EQ(Words(table), (std::vector<unsigned>{kDiagonals, kDiagonals}));
  table.SetBorders(DGTable::kEveryCellFrame, false);
  // The same clearing with a cell selected takes that cell's diagonals as well: cell 0 ends at 0,
  // while cell 1 keeps its frame and diagonals.
  table.SelectIndexCells({0});
  EXPECT_EQ(table.GetBorders(), kFrame | kDiagonals | DGTable::kEveryCellFrame);
  table.SetBorders(DGTable::kEveryCellFrame, true);
  EXPECT_EQ(Words(table), (std::vector<unsigned>{0, kFrame | kDiagonals}));
  // Cell 0 is still selected and its word is 0, so the borders read back are exactly the one
  // diagonal just set.
  table.SetBorders(DGTableCell::kBorderUp, false);
  EXPECT_EQ(table.GetBorders(), DGTableCell::kBorderUp);
}

struct InsideCase {
  std::vector<float> widths;
  std::vector<float> heights;
  unsigned inner;
};

TEST_F(TableFormatTest, InsideBordersNameTheInnerLinesATableHas) {
  // Three columns in one row have lines only between columns, three rows in one column only
  // between rows, and a single cell has none.
  const InsideCase cases[] = {
      {{50, 50, 50}, {40}, DGTable::kInnerVertical},
      {{50}, {40, 40, 40}, DGTable::kInnerHorizontal},
      {{50, 50}, {40, 40}, DGTable::kInnerVertical | DGTable::kInnerHorizontal},
      {{50}, {40}, 0},
  };
  for (const InsideCase& c : cases) {
    DGTable& table = Grid(c.widths, c.heights);
    EXPECT_EQ(table.InsideBorders(), c.inner) << c.widths.size() << " x " << c.heights.size();
    // The question then covers the selection, and one cell has no line inside it whatever the
    // table's size.
    table.SelectIndexCells({0});
    EXPECT_EQ(table.InsideBorders(), 0u);
  }
}

TEST_F(TableFormatTest, AlignmentGoesToTheSelectionOrEveryCell) {
  DGTable& table = Grid({50, 50}, {40});
  table.SetTextAlignH(DGText_Align_Center);
  // Starts at a value that is no alignment, so the check below passes only if the call wrote its
  // answer.
  int align = -1;
  EXPECT_TRUE(table.GetTextAlignH(align));
  EXPECT_EQ(align, DGText_Align_Center);
  table.SelectIndexCells({1});
  table.SetTextAlignV(DGText_Align_Bottom);
  // Without a selection the question covers both cells. Only cell 1 was set to the bottom, so they
  // disagree and there is no common answer.
  table.SelectIndexCells({});
  EXPECT_FALSE(table.GetTextAlignV(align));
  EXPECT_TRUE(table.GetCellAt(1)->IsDirty());
  table.SetMargins(DGMargins(1, 2, 3, 4));
  EXPECT_EQ(table.GetCellAt(0)->GetMargins(), DGMargins(1, 2, 3, 4));
}

struct StatisticsCase {
  unsigned kind;
  const wchar_t* text;
};

TEST_F(TableFormatTest, AStatisticsRowReadsTheNumbersCellsBeginWithInAnyLocale) {
  // Printed with a point where the locale would write a comma.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // When the system lacks this locale, setlocale returns null and changes nothing, and the checks
  // run in the locale already set.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // The cells read 10, 2.5, "abc" and nothing. The average is 12.5 / 2 = 6.25 and the minimum 2.5,
  // so cells that begin with no number are left out instead of counting as zero.
  const StatisticsCase cases[] = {
      {DGTable::kStatisticsSum, L"(Sum)12.500"},
      {DGTable::kStatisticsAverage, L"(Avg)6.250"},
      {DGTable::kStatisticsMinimum, L"(Min)2.500"},
      {DGTable::kStatisticsMaximum, L"(Max)10.000"},
  };
  for (const StatisticsCase& c : cases) {
    DGTable& table = Grid({100}, {40, 40, 40, 40});
    SetTexts(table, {L"10", L"2.5 kg", L"abc"});
    // Removing a row that is not there reports false and leaves the four cells as they were.
    EXPECT_FALSE(table.Statistics(c.kind, true)) << "no such row to remove";
    ASSERT_EQ(table.GetCellList().size(), 4u);
    EXPECT_TRUE(table.Statistics(c.kind, false));
    ASSERT_EQ(table.GetCellList().size(), 5u);
    EXPECT_EQ(Text(table, 4), c.text);
    EXPECT_EQ(table.GetCellAt(4)->GetTraits(), c.kind);
    EXPECT_TRUE(table.IsTableTrait(c.kind));
    // The same kind twice does not stack a second row. The unchanged text shows that the old
    // result is not counted into the new one.
    EXPECT_TRUE(table.Statistics(c.kind, false)) << "again: the row is replaced";
    EXPECT_EQ(table.GetCellList().size(), 5u);
    EXPECT_EQ(Text(table, 4), c.text);
    EXPECT_TRUE(table.Statistics(c.kind, true));
    EXPECT_EQ(table.GetCellList().size(), 4u);
    EXPECT_FALSE(table.IsTableTrait(c.kind));
  }
  // The locale belongs to the whole process, so later tests would inherit it. The old name was
  // copied into a string because a later setlocale call may overwrite the buffer it returned.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(TableFormatTest, ReplacingGoesOnBehindEachReplacement) {
  DGTable& table = Grid({100, 100, 100}, {40});
  SetTexts(table, {L"abab", L"aa", L"none"});
  const std::wstring untouched = table.GetCellAt(2)->GetCellRtf();
  table.ReplaceTextStr(L"ab", L"");
  // The replacement contains the text searched for. Going on behind each replacement turns the two
  // letters of "aa" into "aaaa" and stops; searching the inserted text again would not end.
  table.ReplaceTextStr(L"a", L"aa");
  EXPECT_EQ(Text(table, 0), L"");
  EXPECT_EQ(Text(table, 1), L"aaaa");
  // The whole RTF is compared, not just the words, so a cell without a match must not even be
  // rewritten.
  EXPECT_EQ(table.GetCellAt(2)->GetCellRtf(), untouched);
}

TEST_F(TableFormatTest, TheGridListsLinesAndARowsCellsLeftToRight) {
  // The middle column's cell spans both rows and comes last in the list.
  DGTable& table = Grid({}, {});
  for (const RectF& box :
       {RectF(0, 0, 50, 40), RectF(100, 0, 50, 40), RectF(0, 40, 50, 40), RectF(100, 40, 50, 40), RectF(50, 0, 50, 80)})
    table.AddCell(std::make_unique<DGTableCell>(box));
  std::vector<float> xs;
  std::vector<float> ys;
  // The lists hold right and bottom edges, without the leading 0. The tall cell's edges coincide
  // with lines of its neighbours, so it adds none beyond the one at 100.
  table.GetColsAndRows(xs, ys);
  EXPECT_EQ(xs, (std::vector<float>{50, 100, 150}));
  EXPECT_EQ(ys, (std::vector<float>{40, 80}));
  std::vector<DGTableCell*> row;
  // The height 60 lies in the second row, from 40 to 80, and also inside the tall cell from 0 to
  // 80. By left edge the order is cells 2, 4 and 3, though 4 comes last in the list.
  table.GetRowCells(row, 60);
  EXPECT_EQ(row, (std::vector<DGTableCell*>{table.GetCellAt(2), table.GetCellAt(4), table.GetCellAt(3)}));
}

TEST_F(TableFormatTest, FillsGoToTheSelectedCellsAndComeBackFromTheirRecords) {
  DGTable& table = Grid({50, 50}, {40});
  table.SelectIndexCells({1});
  // The records are handed over as raw pointers that the caller owns, hence the deletes at the
  // end.
  std::vector<ShapeFormat*> before;
  table.GetModifySFormats(before, 200);
  Paint red;
  red.SetSolidColor(DGColor(Gdiplus::Color(0xFFFF0000)));
  table.SetFillFormat(red, 200);
  EXPECT_TRUE(table.GetCellAt(1)->GetCellFormat().m_fill == red);
  EXPECT_FALSE(table.GetCellAt(0)->GetCellFormat().m_fill == red);
  int index = 0;
  table.SetModifySFormats(before, 200, index);
  // The index is a cursor that moves past each record used, so it must end at the number taken.
  EXPECT_EQ(index, static_cast<int>(before.size()));
  EXPECT_FALSE(table.GetCellAt(1)->GetCellFormat().m_fill == red);
  for (ShapeFormat* format : before) delete format;
}

TEST_F(TableFormatTest, AnEditedCellsTextRecordIsTheEditorsAndComesBackIntoBoth) {
  DGTable& table = Grid({100, 100}, {40});
  DGTableCell& cell = *table.GetCellAt(0);
  table.StartEditCell(&cell);
  // The text is put into the editor while the edit is still open, so the record has to be read
  // from there to contain it.
  table.GetEditor().SetWindowText(L"typed");
  std::vector<TextFormat*> formats;
  std::vector<std::wstring> rtfs;
  table.GetModifyTFormats(formats, rtfs, 0);
  ASSERT_EQ(formats.size(), 1u) << "only the edited cell";
  EXPECT_NE(rtfs[0].find(L"typed"), std::wstring::npos);
  table.GetEditor().SetWindowText(L"changed");
  int index = 0;
  table.SetModifyTFormats(formats, rtfs, 0, index);
  // Compares the five letters put in and leaves out whatever the editor appends behind them.
  EXPECT_EQ(table.GetEditor().GetWindowText().substr(0, 5), L"typed");
  EXPECT_EQ(cell.GetCellRtf(), rtfs[0]);
  for (TextFormat* format : formats) delete format;
}

TEST_F(TableFormatTest, AThemeReachesEveryCellsTextUnlessTheTableIsLocked) {
  DGTable& table = Grid({100, 100}, {40});
  const Theme& theme = shown.document.GetTheme();
  for (const auto& cell : table.GetCellList()) cell->GetCellTextFormat().SetFaceName(L"Nothing Like It");
  // While the lock is set, both ways of applying a theme have to leave the made-up face name
  // alone.
  table.SetLockFlag(DGProtectionSheetU::kLockFromTheme);
  table.ApplyThemeText(theme.GetThemeText());
  table.ApplyTheme(theme);
  EXPECT_EQ(table.GetCellAt(1)->GetCellTextFormat().GetFaceName(), L"Nothing Like It");
  // The expected face comes from applying the theme to a copy of cell 0's format, so the test
  // holds for whatever font the theme names.
  TextFormat expected = table.GetCellAt(0)->GetCellTextFormat();
  theme.GetThemeText().ApplyTextFmt(expected, theme.GetThemeColor(), 0);
  table.SetLockFlag(0);
  table.ApplyThemeText(theme.GetThemeText());
  for (const auto& cell : table.GetCellList()) {
    // Needed beside the comparison below: if applying the theme did nothing, the expected format
    // would still carry the made-up name and both would match.
    EXPECT_NE(cell->GetCellTextFormat().GetFaceName(), L"Nothing Like It");
    EXPECT_EQ(cell->GetCellTextFormat().GetFaceName(), expected.GetFaceName());
  }
}

TEST_F(TableFormatTest, AQuickStyleGivesTheTableAndItsCellsFillAndLine) {
  DGTable& table = Grid({100, 100}, {40});
  ShapeFormat quick;
  quick.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF00AA00)));
  quick.m_line.m_weight = 3;
  table.SetFormat(quick, 6);
  EXPECT_TRUE(table.GetFormat().m_fill == quick.m_fill);
  for (const auto& cell : table.GetCellList()) {
    EXPECT_TRUE(cell->GetCellFormat().m_fill == quick.m_fill);
    EXPECT_FLOAT_EQ(cell->GetCellFormat().m_line.m_weight, 3);
  }
  // The addresses are compared: the table hands out the cell's own format, the first cell's
  // without a selection and otherwise the selected one's, so writing through it changes that cell.
  EXPECT_EQ(table.GetTextFormat(), &table.GetCellAt(0)->GetCellTextFormat());
  table.SelectIndexCells({1});
  EXPECT_EQ(table.GetTextFormat(), &table.GetCellAt(1)->GetCellTextFormat());
}

}  // namespace
