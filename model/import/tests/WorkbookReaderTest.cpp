// The first sheet of XML workbooks read into rows, and the kind of a table
// file told by its extension.
#include <gtest/gtest.h>

#include "model/import/TableSource.h"
#include "model/import/WorkbookReader.h"
#include "model/import/tests/WorkbookTestSupport.h"
#include "platform/testing/TestFolder.h"

namespace {

// Builds small workbooks in memory, writes them to a temporary folder and compares the rows the
// reader returns with literal tables. Parts go through WorkbookArchive and BuildZip to a file on
// disk, so the archive, the XML and the cell conversion are exercised together. Later tests go one
// level up: the source kind is chosen by extension, and a workbook, its converted text and an
// equivalent CSV must give the same table.
std::optional<std::vector<TableRow>> ReadBuiltWorkbook(const TestFolder& folder, const WorkbookParts& parts) {
  return ReadWorkbookRows(folder.Write("book.xlsx", BuildZip(WorkbookArchive(parts))).wstring());
}

TEST(WorkbookReaderTest, ReadsStringsNumbersAndDatesOfTheFirstSheet) {
  TestFolder folder;
  WorkbookParts parts;
  // Shared strings are addressed by position: cell A2 holds 1, the second item, whose two runs
  // join to "Smith, John". The phonetic text in rPh must not be added.
  parts.sharedStrings = "<si><t>Name</t></si><si><r><t>Smith, </t></r><r><t>John</t></r><rPh><t>x</t></rPh></si>";
  // A cell's s attribute is a position in cellXfs, not a format id: s="1" leads to 164, a custom
  // date, and s="2" to built-in 22, a date with time. Format 165 has its d inside quotes, so it is
  // literal text and must not turn the number into a date.
  parts.styles =
      "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/><numFmt numFmtId=\"165\" "
      "formatCode=\"0.00&quot;d&quot;\"/></numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/>"
      "<xf numFmtId=\"22\"/><xf numFmtId=\"165\"/></cellXfs>";
  // B1 is absent and must come back as an empty field to keep "Since" in the third column. Row 4
  // has no cells and adds no row.
  parts.sheet =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>Since</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>0.1</v></c><c r=\"C2\" s=\"1\"><v>45292</v></c>"
      "<c r=\"D2\" s=\"2\"><v>45292.75</v></c><c r=\"E2\" s=\"3\"><v>3</v></c><c r=\"F2\" t=\"b\"><v>1</v></c></row>"
      "<row r=\"4\"/>";
  const auto rows = ReadBuiltWorkbook(folder, parts);
  ASSERT_TRUE(rows);
  // Dates come out year first whatever their format code says: 45292 is 2024-01-01, and the
  // fraction .75 adds 18 hours. Rows keep their own lengths, three and six fields here.
  EXPECT_EQ(*rows,
            (std::vector<TableRow>{{L"Name", L"", L"Since"},
                                   {L"Smith, John", L"0.1", L"2024-01-01", L"2024-01-01 18:00:00", L"3", L"TRUE"}}));
}

TEST(WorkbookReaderTest, CountsDatesOfOlderWorkbooksFrom1904) {
  TestFolder folder;
  WorkbookParts parts;
  parts.workbookProperties = "<workbookPr date1904=\"1\"/>";
  parts.styles = "<cellXfs><xf numFmtId=\"14\"/></cellXfs>";
  // Neither the row nor the cells carry a reference, so the cells fill columns in order. Day 0 is
  // 1904-01-01 under this date system.
  parts.sheet = "<row><c s=\"0\"><v>0</v></c><c s=\"0\"><v>1</v></c></row>";
  const auto rows = ReadBuiltWorkbook(folder, parts);
  ASSERT_TRUE(rows);
  EXPECT_EQ(*rows, (std::vector<TableRow>{{L"1904-01-01", L"1904-01-02"}}));
}

TEST(WorkbookReaderTest, RefusesWhatIsNoWorkbook) {
  TestFolder folder;
  EXPECT_FALSE(ReadWorkbookRows(folder.Write("plain.xlsx", "Name,Boss\r\n").wstring()));
  RawArchive archive = WorkbookArchive({});
  // Index 1 relies on the order in which WorkbookArchive adds its entries.
  archive.entries.erase(archive.entries.begin() + 1);  // no workbook part
  EXPECT_FALSE(ReadWorkbookRows(folder.Write("bare.xlsx", BuildZip(archive)).wstring()));
}

struct KindCase {
  const char* path;
  TableSourceKind kind;
};

class TableSourceKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(TableSourceKindTest, ComesFromTheExtension) { EXPECT_EQ(GetTableSourceKind(GetParam().path), GetParam().kind); }

// Letter case is ignored and only the last extension counts, so "people.csv.bak" is not text.
INSTANTIATE_TEST_SUITE_P(Paths, TableSourceKindTest,
                         testing::Values(KindCase{"/data/people.CSV", TableSourceKind::Text},
                                         KindCase{"/data/people.txt", TableSourceKind::Text},
                                         KindCase{"/data/people.xlsx", TableSourceKind::Workbook},
                                         KindCase{"/data/people.XLSM", TableSourceKind::Workbook},
                                         KindCase{"/data/reports.xl/people.csv",
                                                  TableSourceKind::Text},  // a folder named like a workbook
                                         KindCase{"/data/people.xls", TableSourceKind::Unreadable},
                                         KindCase{"/data/people.xlsb", TableSourceKind::Unreadable},
                                         KindCase{"/data/people.csv.bak", TableSourceKind::Unreadable}));

// The comma and the quotes inside fields are there to show that the text form escapes them and
// reads back unchanged.
TEST(WorkbookReaderTest, ConvertsToTheTextOfTheSameTable) {
  TestFolder folder;
  WorkbookParts parts;
  parts.sheet =
      "<row><c t=\"inlineStr\"><is><t>Name</t></is></c><c t=\"inlineStr\"><is><t>Note</t></is></c>"
      "<c t=\"inlineStr\"><is><t>Key</t></is></c></row>"
      "<row><c t=\"inlineStr\"><is><t>Smith, John</t></is></c><c t=\"inlineStr\"><is><t>says \"hi\"</t></is></c>"
      "<c><v>1</v></c></row>";
  const auto workbook = folder.Write("book.xlsx", BuildZip(WorkbookArchive(parts)));
  const auto text = folder.Path() / "book.txt";
  ASSERT_TRUE(ConvertWorkbookToText(workbook, text));
  const auto fromText = ReadTableSource(text);
  const auto fromWorkbook = ReadTableSource(workbook);
  ASSERT_TRUE(fromText && fromWorkbook);
  EXPECT_EQ(fromText->header, (TableRow{L"Name", L"Note", L"Key"}));
  EXPECT_EQ(fromText->rows, (std::vector<TableRow>{{L"Smith, John", L"says \"hi\"", L"1"}}));
  EXPECT_EQ(fromWorkbook->rows, fromText->rows);
  // The table a spreadsheet would save as comma-separated text reads the same.
  const auto fromCsv =
      ReadTableSource(folder.Write("book.csv", "Name,Note,Key\r\n\"Smith, John\",\"says \"\"hi\"\"\",1\r\n"));
  ASSERT_TRUE(fromCsv);
  EXPECT_EQ(fromCsv->header, fromWorkbook->header);
  EXPECT_EQ(fromCsv->rows, fromWorkbook->rows);
  // A failed conversion must not leave an output file behind.
  EXPECT_FALSE(ConvertWorkbookToText(folder.Path() / "missing.xlsx", folder.Path() / "none.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.txt"));
}

TEST(WorkbookReaderTest, BinaryWorkbooksAreUnreadable) {
  TestFolder folder;
  EXPECT_FALSE(ReadTableSource(folder.Write("old.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")));
  // A text extension is not enough: a file of a single byte is refused too.
  EXPECT_FALSE(ReadTableSource(folder.Write("short.csv", "N")));
}

}  // namespace
