// The outline of a document's maps as the export commands write it: the
// comma-separated rows with texts that need quoting read back whole by the
// program's own table reader and by Python's csv module, the text lines,
// the spreadsheet cells and the word-processor paragraphs.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"
#include "model/layout/mmOutline.h"
#include "model/layout/mmOutlineOffice.h"
#include "model/layout/mmOutlineText.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/testing/PythonRows.h"
#include "model/text/DGText.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace mm_test;

class mmOutlineTest : public ::testing::Test {
 protected:
  DGPage& Page() {
    DGPage* page = document.AppendPage(L"Page-" + std::to_wstring(document.GetPagesCount() + 1));
    return *page;
  }
  // Every topic gets the same rectangle, so the order a test expects can't come from positions,
  // but has to come from the joins and the order of creation.
  DGItem& Topic(DGPage& page, int kind, const std::wstring& text) {
    auto* topic = new DGRect;
    page.GetActiveLayer()->AppendChild(topic, true);
    topic->SetRectSize({0, 0}, {80, 30});
    topic->GetMiscSheet().SetShapeType(kind);
    topic->GetTextSheet().GetAt(0)->CreateTextFromPlainText(text);
    return *topic;
  }
  // Picks the new topic's kind from its parent: kMain below a central topic, kSub below any other.
  // The parent must already stand on the same page, whose active layer makes the join.
  DGItem& Under(DGPage& page, DGItem& super, const std::wstring& text) {
    DGItem& sub = Topic(page, ShapeKinds(super) == kCentral ? kMain : kSub, text);
    JoinTopics(*page.GetActiveLayer(), super, sub);
    return sub;
  }
  static int ShapeKinds(const DGItem& item) { return item.GetMiscSheet().GetShapeType(); }

  // The central topic A with the topics B and C, and B1 below B.
  void FirstMap(DGPage& page, const std::wstring& b = L"B") {
    // The topics are made in the order A, B, C, B1, while the outlines expected below run A, B,
    // B1, C: they follow the joins.
    DGItem& a = Topic(page, kCentral, L"A");
    DGItem& topicB = Under(page, a, b);
    Under(page, a, L"C");
    Under(page, topicB, L"B1");
  }

  // The rows that the table reader finds in the written file.
  static std::vector<TableRow> ReadBack(const std::wstring& csv) {
    // Goes through the file's bytes, not the text, so the encoding is covered as well. The table
    // reader sets the first row apart as the header, which is put back in front here.
    const TableText table = ParseTableText(DecodeTableBytes(mmOutlineFileBytes(csv)));
    std::vector<TableRow> rows{table.header};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return rows;
  }

  DGDocument document;
};

TEST_F(mmOutlineTest, AMapIsWrittenAsRowsAsWideAsItsDeepestLevel) {
  DGPage& page = Page();
  FirstMap(page);
  // A and each topic right below it start a row. B1, one level deeper, lands beside B, and C gets
  // a comma for its empty second column.
  EXPECT_EQ(mmOutlineCsv(mmDocumentOutline(document, false)), L"A,\r\nB,B1\r\nC,");
  // A floating topic continues the row written before it.
  Topic(page, kMain, L"D");
  EXPECT_EQ(mmOutlineCsv(mmDocumentOutline(document, false)), L"A,\r\nB,B1\r\nC,D,");
}

TEST_F(mmOutlineTest, TextsWithSeparatorsQuotesAndLineBreaksReadBackWhole) {
  FirstMap(Page(), L"say \"hi\", then go");
  const std::vector<mmOutlinePage> outline = mmDocumentOutline(document, false);
  // The reader gives back the first row without its empty last cell, while the later row of C
  // keeps it.
  EXPECT_EQ(ReadBack(mmOutlineCsv(outline)),
            (std::vector<TableRow>{{L"A"}, {L"say \"hi\", then go", L"B1"}, {L"C", L""}}));
  // Each text has its level at the same place in the second list. Level 1 starts a row and level 2
  // fills its second column, so the tab text ends up beside the two lines. A quote inside a quoted
  // field is written twice, which makes three at either end of the last text.
  const std::vector<mmOutlinePage> written{{{L"Top", L"two\r\nlines", L"tab\there", L"\"quoted\""}, {0, 1, 2, 1}}};
  EXPECT_EQ(mmOutlineCsv(written), L"Top,\r\n\"two\r\nlines\",\"tab\there\"\r\n\"\"\"quoted\"\"\",");
  EXPECT_EQ(ReadBack(mmOutlineCsv(written)),
            (std::vector<TableRow>{{L"Top"}, {L"two\r\nlines", L"tab\there"}, {L"\"quoted\"", L""}}));
}

// Python's csv module reads the written file: the rows and columns as
// another reader sees them.
std::string RowsReadByPython(const std::string& fileBytes) {
  TestFolder folder;
  return python_rows::Read(python_rows::kCsvReader, folder.Write("outline.csv", fileBytes));
}

// A topic's line break is written as a space, one line per topic; a line
// break that reaches the outline is kept inside its quoted field.
TEST_F(mmOutlineTest, PythonsCsvReaderFindsTheRowsAndColumnsWritten) {
  DGPage& page = Page();
  DGItem& top = Topic(page, kCentral, L"Caf\u00e9 \u65e5\u672c");
  Under(page, Under(page, top, L"say \"hi\", then go"), L"two\nlines");
  Under(page, top, L"\u00fcber");
  const struct {
    const char* name;
    std::vector<mmOutlinePage> outline;
    // The first row keeps its empty last cell here, unlike the rows from ReadBack.
    std::vector<TableRow> rows;
  } cases[] = {
      {"a map",
       mmDocumentOutline(document, false),
       {{L"Caf\u00e9 \u65e5\u672c", L""}, {L"say \"hi\", then go", L"two lines"}, {L"\u00fcber", L""}}},
      {"an outline with a line break",
       {{{L"\u00c5", L"two\r\nlines", L"\"", L","}, {0, 1, 2, 1}}},
       {{L"\u00c5", L""}, {L"two\r\nlines", L"\""}, {L",", L""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RowsReadByPython(mmOutlineFileBytes(mmOutlineCsv(c.outline))), python_rows::Separated(c.rows));
  }
}

TEST_F(mmOutlineTest, PagesAreSeparatedAndPagesWithoutMapsLeftOut) {
  FirstMap(Page());
  Page();
  DGPage& third = Page();
  Under(third, Topic(third, kCentral, L"X"), L"Y");
  const std::vector<mmOutlinePage> outline = mmDocumentOutline(document, false);
  ASSERT_EQ(outline.size(), 2U);
  // The empty second page adds nothing. The rows of the two maps follow each other directly,
  // whereas the text lines put an empty line between them. Y has no comma after it because nothing
  // on its own page lies deeper.
  EXPECT_EQ(mmOutlineCsv(outline), L"A,\r\nB,B1\r\nC,\r\nX,\r\nY");
  EXPECT_EQ(mmOutlineLines(outline), L"A\r\nB\r\nB1\r\nC\r\n\r\nX\r\nY\r\n");
  EXPECT_EQ(mmOutlineFileBytes(L"\u00e9\r\n"), "\xEF\xBB\xBF\xC3\xA9\r\n");
}

TEST_F(mmOutlineTest, SpreadsheetCellsContinueTheRowOfTheParent) {
  FirstMap(Page());
  DGPage& second = Page();
  Under(second, Topic(second, kCentral, L"X"), L"Y");
  const std::vector<mmOutlineCell> cells = mmOutlineSheetCells(mmDocumentOutline(document, false));
  // Rows and columns count from 1, and the column is the level plus one. A first child goes on in
  // its parent's row, so A, B and B1 share row 1; the sibling C opens row 2. An empty cell in row
  // 3 parts the pages.
  const std::vector<std::tuple<int, int, std::wstring>> expected = {
      {1, 1, L"A"}, {1, 2, L"B"}, {1, 3, L"B1"}, {2, 2, L"C"}, {3, 1, L""}, {4, 1, L"X"}, {4, 2, L"Y"},
  };
  std::vector<std::tuple<int, int, std::wstring>> written;
  for (const mmOutlineCell& cell : cells) written.emplace_back(cell.row, cell.column, cell.text);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(mmOutlineSheetRows(mmDocumentOutline(document, false)),
            (std::vector<TableRow>{{L"A", L"B", L"B1"}, {L"", L"C"}, {L""}, {L"X", L"Y"}}));
  // A text that comes before the first level-0 topic is left out.
  EXPECT_EQ(mmOutlineSheetRows({{{L"before the top", L"top"}, {1, 0}}}), std::vector<TableRow>{{L"top"}});
}

TEST_F(mmOutlineTest, ParagraphsTakeTheHeadingOfTheirLevel) {
  const std::vector<mmOutlinePage> outline{
      {{L"Top", L"One", L"Nine", L"Eight"}, {0, 1, 9, 8}},
      {{L"Next"}, {0}},
  };
  // Levels 1 and 8 give -(level + 1), so -2 and -9, while level 9 falls back to the style of level
  // 0. The flag is set for Next alone, the first text of the second page.
  const std::vector<std::tuple<int, bool, std::wstring>> expected = {
      {-63, false, L"Top"}, {-2, false, L"One"}, {-63, false, L"Nine"}, {-9, false, L"Eight"}, {-63, true, L"Next"},
  };
  std::vector<std::tuple<int, bool, std::wstring>> written;
  for (const mmOutlineParagraph& paragraph : mmOutlineParagraphs(outline))
    written.emplace_back(paragraph.style, paragraph.newPage, paragraph.text);
  EXPECT_EQ(written, expected);
}

}  // namespace
