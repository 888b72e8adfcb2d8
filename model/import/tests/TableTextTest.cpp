// Table files split into header and rows, decoded from each encoding, and
// written back so that the reader gives the same fields.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/import/TableText.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"

namespace {

struct SplitCase {
  const wchar_t* line;
  TableRow fields;
};

class SplitTableLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTableLineTest, GivesTheFields) { EXPECT_EQ(SplitTableLine(GetParam().line), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTableLineTest,
    testing::Values(SplitCase{L"a,b\tc", {L"a", L"b", L"c"}},
                    SplitCase{L"\"Smith, John\",\"CEO\"", {L"Smith, John", L"CEO"}},
                    SplitCase{L"\"a\"\"b\",x", {L"a\"b", L"x"}},        // doubled quote read as one
                    SplitCase{L"\"say \"\"hi\"\"\"", {L"say \"hi\""}},  // quotes at the field's end
                    SplitCase{L"a\"b\",c", {L"a\"b\"", L"c"}},          // quotes inside an unquoted field stay
                    SplitCase{L"  x  , \"y\"", {L"x", L"\"y\""}},       // a blank before the quote keeps it
                    SplitCase{L"a,", {L"a", L""}}, SplitCase{L"", {L""}},
                    SplitCase{L"\"\",b", {L"", L"b"}}));  // an empty quoted field is empty

TEST(TableTextTest, SplitsHeaderAndRowsAtLineEnds) {
  const TableText table = ParseTableText(L"Name,Boss,\r\nA,\r\n\r\n\"B\r\nC\",A\r\n");
  EXPECT_EQ(table.header, (TableRow{L"Name", L"Boss"}));
  EXPECT_EQ(table.rows, (std::vector<TableRow>{{L"A", L""}, {L"B\r\nC", L"A"}}));
}

TEST(TableTextTest, ReadsLinefeedFilesByLine) {
  const TableText table = ParseTableText(L"Name\nA\nB\n");
  EXPECT_EQ(table.header, TableRow{L"Name"});
  EXPECT_EQ(table.rows, (std::vector<TableRow>{{L"A"}, {L"B"}}));
}

TEST(TableTextTest, HeaderAloneGivesNoRows) {
  const TableText table = ParseTableText(L"Name,Title\r\n");
  EXPECT_EQ(table.header.size(), 2u);
  EXPECT_TRUE(table.rows.empty());
}

struct DecodeCase {
  std::string bytes;
  std::wstring text;
};

class DecodeTableBytesTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTableBytesTest, DropsTheMark) { EXPECT_EQ(DecodeTableBytes(GetParam().bytes), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Encodings, DecodeTableBytesTest,
                         testing::Values(DecodeCase{"\xEF\xBB\xBFN\xC3\xA9", L"N\u00E9"},
                                         DecodeCase{std::string("\xFF\xFEN\0\xE9\0", 6), L"N\u00E9"},
                                         DecodeCase{std::string("\xFE\xFF\0N\0\xE9", 6), L"N\u00E9"},
                                         DecodeCase{"Name", L"Name"},
                                         // Valid UTF-8 without a mark; the code page otherwise.
                                         DecodeCase{"N\xC3\xA9", L"N\u00E9"}, DecodeCase{"N\xE9", L"N\u00E9"},
                                         DecodeCase{"N\xC3\xA9\xE9", L"N\u00C3\u00A9\u00E9"},
                                         DecodeCase{std::string("N\xC3\xA9\0\xFF", 5), L"N\u00E9"}));

TEST(TableTextTest, EncodedRowsReadBackWhole) {
  const std::vector<TableRow> rows = {
      {L"Name", L"Title"}, {L"Smith, John", L"say \"hi\""}, {L"two\r\nlines", L"tab\there"}, {L"", L"last"}, {L""},
      {L"after"}};
  for (const std::string& bytes : {EncodeTableText(rows), EncodeTableUtf8(rows, L','), EncodeTableUtf8(rows, L'\t')}) {
    const TableText table = ParseTableText(DecodeTableBytes(bytes));
    EXPECT_EQ(table.header, rows[0]);
    EXPECT_EQ(table.rows, std::vector<TableRow>(rows.begin() + 1, rows.end()));
  }
}

// A table whose second data row is one empty field ("") kept that row when
// read, then lost it through its own text form, as every workbook goes.
TEST(TableTextTest, ARowOfOneEmptyFieldSurvivesTheTextForm) {
  const std::optional<std::string> bytes =
      Platform::ReadFileContent(std::filesystem::path(QUILLO_TEST_DATA_DIR) / "table-row-of-one-empty-field.csv");
  ASSERT_TRUE(bytes);
  const TableText read = ParseTableText(DecodeTableBytes(*bytes));
  const std::vector<TableRow> expected = {{L"Ann"}, {L""}, {L"Bo"}};
  ASSERT_EQ(read.rows, expected);
  std::vector<TableRow> rows = {read.header};
  rows.insert(rows.end(), read.rows.begin(), read.rows.end());
  const TableText again = ParseTableText(DecodeTableBytes(EncodeTableText(rows)));
  EXPECT_EQ(again.header, (TableRow{L"Name"}));
  EXPECT_EQ(again.rows, expected);
}

}  // namespace
