// Text changes of table cells that resize their table: new texts and
// formats fitted by the table, typing that grows the row, and the
// navigation point brought into the edited cell.
#include <string>

#include <gtest/gtest.h>

#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/edit/TextRichEdit.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using page_drawing_test::ShownPage;

namespace {

constexpr wchar_t kFourLines[] = L"{\\rtf1\\ansi one\\par two\\par three\\par four\\par}";

class TableCellEditTest : public ::testing::Test {
 protected:
  ShownPage shown{800, 600, 900, 700};
  // Made after the page it lies on.
  DGTable& table = table_test::AddGridTable(*shown.layer, {100, 100}, {40, 40});

  // The first row grew with its first cell's text, and the table with it.
  void ExpectFirstRowGrown() {
    const float row = table.GetCellAt(0)->GetRect().Height;
    EXPECT_GT(row, 60);
    EXPECT_FLOAT_EQ(table.GetCellAt(1)->GetRect().Height, row);
    EXPECT_FLOAT_EQ(table.GetCellAt(2)->GetRect().Y, row);
    EXPECT_FLOAT_EQ(table.GetHeight(), row + 40);
    EXPECT_TRUE(table_test::TilesTable(table));
  }
};

TEST_F(TableCellEditTest, ANewTextGrowsItsRowAndTheTable) {
  table.GetCellAt(0)->SetCellRtf2(kFourLines);
  EXPECT_EQ(table.GetCellAt(0)->GetCellRtf(), kFourLines);
  ExpectFirstRowGrown();
}

TEST_F(TableCellEditTest, PlainTextIsFittedAndACellWithoutTableKeepsNone) {
  table.GetCellAt(0)->SetPlainText(L"one\ntwo\nthree\nfour");
  ExpectFirstRowGrown();
  DGTableCell loose;
  loose.SetPlainText(L"text");
  EXPECT_TRUE(loose.GetCellRtf().empty());
}

TEST_F(TableCellEditTest, ALargerFontResizesTheTableUnlessAskedNotTo) {
  TextFormat format = table.GetCellAt(0)->GetCellTextFormat();
  format.m_font.lfHeight = 72;
  table.GetCellAt(0)->SetCellRtf(L"{\\rtf1\\ansi big\\par}");
  table.GetCellAt(0)->SetCellTextFormat(format, TextFormat::kChangeSize | DGTableCell::kKeepSize);
  EXPECT_FLOAT_EQ(table.GetHeight(), 80) << "the caller resizes later";
  table.GetCellAt(0)->SetCellTextFormat(format, TextFormat::kChangeSize);
  ExpectFirstRowGrown();
}

TEST_F(TableCellEditTest, TypingFurtherLinesGrowsTheRowBelowTheCell) {
  DGTableCell& cell = *table.GetCellAt(0);
  cell.StartCellEdit(true);
  ASSERT_TRUE(cell.IsEditing());
  table.GetEditor().SetRTF(kFourLines);
  cell.OnCellChangeRichEdit();
  ExpectFirstRowGrown();
}

struct NavCase {
  PointF before;
  PointF after;
};

TEST_F(TableCellEditTest, EditingBringsTheNavigationPointIntoTheCell) {
  // The second row's right cell spans (100, 40) to (200, 80).
  const NavCase cases[] = {
      {{0, 0}, {101, 41}},        // outside on both axes
      {{150, 60}, {150, 60}},     // well inside stays
      {{199.5f, 60}, {101, 60}},  // within a unit of the right edge
      {{150, 40.5f}, {150, 41}},  // within a unit of the top edge
  };
  for (const NavCase& c : cases) {
    table.SetNavPoint(c.before);
    table.GetCellAt(3)->StartCellEdit(false);
    EXPECT_FLOAT_EQ(table.GetNavPoint().X, c.after.X) << c.before.X;
    EXPECT_FLOAT_EQ(table.GetNavPoint().Y, c.after.Y) << c.before.Y;
  }
}

}  // namespace
