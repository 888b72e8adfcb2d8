// The report as a text file and as clipboard text: the bytes of each, and
// an export that cannot be written keeping what was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/frame/report/ReportText.h"
#include "platform/core/Files.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct TextCase {
  const char* what;
  ReportTable table;
  // Compared byte for byte, so non-ASCII characters are written out as their UTF-8 bytes.
  std::string bytes;
};

// The last cell of a line has its tab too, so a reader splitting at tabs sees an empty field at
// the end. Carriage return and line feed each become one space, which is why "one" and "two" end
// up two spaces apart. The literal for Größe is split before its e, since e is a hex digit and
// would otherwise be read as part of the \x9F escape.
TEST(ReportTextTest, EveryCellIsFollowedByATabAndEveryLineByCrLf) {
  const std::vector<TextCase> cases = {
      {"headings alone", {{L"Name", L"ID", L"Text"}, {}}, "Name\tID\tText\t\r\n"},
      {"rows in order", {{L"Name", L"ID"}, {{L"A", L"1"}, {L"B", L"2"}}}, "Name\tID\t\r\nA\t1\t\r\nB\t2\t\r\n"},
      {"empty cells keep their tab",
       {{L"Name", L"ID", L"Text"}, {{L"", L"7", L""}}},
       "Name\tID\tText\t\r\n\t7\t\t\r\n"},
      {"Unicode as UTF-8 without byte-order mark",
       {{L"Név", L"名前"}, {{L"Größe", L"😀"}}},
       "N\xC3\xA9v\t\xE5\x90\x8D\xE5\x89\x8D\t\r\nGr\xC3\xB6\xC3\x9F"
       "e\t\xF0\x9F\x98\x80\t\r\n"},
      {"tabs and line breaks inside a cell become spaces",
       {{L"a\tb"}, {{L"one\r\ntwo"}, {L"x\ny"}}},
       "a b\t\r\none  two\t\r\nx y\t\r\n"},
      {"quotes and separators of other formats stay as they are",
       {{L"\"quoted\""}, {{L"a;b,c"}}},
       "\"quoted\"\t\r\na;b,c\t\r\n"},
      {"no document: an empty headings line", {{}, {}}, "\r\n"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ReportAsText(c.table), c.bytes) << c.what;
}

// Unlike the file, copied text has tabs only between cells, lines ending in a bare line feed, and
// no headings. The tab after the 2 in the block is there because the empty cell behind it is still
// copied.
TEST(ReportTextTest, ARangeIsCopiedAsTabSeparatedLines) {
  const ReportTable table{{L"Name", L"ID", L"Text"}, {{L"A", L"1", L"x"}, {L"B", L"2", L""}, {L"C", L"3", L"z\tw"}}};
  const struct {
    const char* what;
    // First row, first column, last row, last column, counted from 0 without the headings and with
    // both ends included. {2, 1, 9, 9} is thus cut down to row 2, columns 1 and 2.
    ReportRange range;
    std::string text;
  } cases[] = {
      {"one cell", {0, 0, 0, 0}, "A\n"},
      {"a block", {1, 1, 2, 2}, "2\t\n3\tz w\n"},
      {"a whole column", {0, 0, 2, 0}, "A\nB\nC\n"},
      {"parts outside the table are left out", {2, 1, 9, 9}, "3\tz w\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportRangeAsText(table, c.range), c.text) << c.what;
}

class ReportExportTest : public ::testing::Test {
 protected:
  // Gives bare file names, so the result can be compared without knowing where the test folder
  // lies.
  std::vector<fs::path> FilesIn(const fs::path& folder) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
  }

  TestFolder m_folder;
  const ReportTable m_table{{L"Name", L"ID"}, {{L"A", L"1"}}};
};

TEST_F(ReportExportTest, TheFileHoldsTheReportsText) {
  const fs::path file = m_folder.Path() / "report.txt";
  std::error_code error;
  ASSERT_TRUE(ExportReportAsText(m_table, file, error)) << error.message();
  EXPECT_EQ(Platform::ReadFileContent(file), ReportAsText(m_table));
}

// The export does not create the folder on its way; it reports the failure through both its result
// and the error code.
TEST_F(ReportExportTest, AFileInAMissingFolderFailsWithItsReason) {
  const fs::path file = m_folder.Path() / "missing" / "report.txt";
  std::error_code error;
  EXPECT_FALSE(ExportReportAsText(m_table, file, error));
  EXPECT_TRUE(error);
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(ReportExportTest, AFailedWriteKeepsTheOldFileAndLeavesNoPart) {
  const fs::path file = m_folder.Path() / "report.txt";
  const std::string old = "the report of yesterday";
  std::error_code error;
  ASSERT_TRUE(Platform::ReplaceFileContent(file, old, error));
  // Each of the 1000 rows takes 100 letters, a tab and a line end, 103 bytes, so the text comes to
  // about 103,000 bytes, far beyond the limit of 1024 set below.
  const ReportTable large{{L"Name"}, std::vector<std::vector<std::wstring>>(1000, {std::wstring(100, L'x')})};
  {
    // Lives only inside this block, so the limit is gone before the old content and the folder are
    // checked.
    const FileSizeLimit fullDisk(1024);
    EXPECT_FALSE(ExportReportAsText(large, file, error));
  }
  EXPECT_TRUE(error);
  EXPECT_EQ(Platform::ReadFileContent(file), old);
  EXPECT_EQ(FilesIn(m_folder.Path()), std::vector<fs::path>{"report.txt"}) << "no scratch file is left";
}

}  // namespace
