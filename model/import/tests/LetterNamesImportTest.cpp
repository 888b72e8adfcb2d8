// Tables (text and workbook) and XML drawings import from files and folders
// named in every language, under either locale, as the import wizards and
// the open command hand their paths over: as wide strings.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/document/DGDocument.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/TableSource.h"
#include "platform/core/Paths.h"
#include "platform/testing/LetterNames.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path ImportFixture(const char* name) { return fs::path(QUILLO_TEST_DATA_DIR) / name; }

// The file copied into a folder of the name, under the name.
fs::path CopiedAs(const TestFolder& folder, const LetterName& name, const fs::path& source) {
  const fs::path target = folder.Path() / name.Path() / (std::string(name.utf8) + source.extension().string());
  fs::create_directories(target.parent_path());
  fs::copy_file(source, target);
  return target;
}

// The workbook "Übersicht.xlsx" ended the process when the wizards handed
// its path over; the same table named "plain.xlsx" read.
TEST(LetterNamesImportTest, TheWorkbookNamedBeyondAsciiReadsAsTheWizardsHandItOver) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    const std::wstring asHeld = Platform::WideFromPath(ImportFixture("\u00DCbersicht.xlsx"));
    const std::optional<TableText> table = ReadTableSource(Platform::PathFromWide(asHeld));
    ASSERT_TRUE(table) << locale;
    EXPECT_EQ(table->header, (TableRow{L"Name", L"Title", L"Reports To", L"Department"}));
    EXPECT_EQ(table->rows.size(), 4u);
  }
}

TEST(LetterNamesImportTest, TablesAndDrawingsNamedInEveryLanguageImport) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      SCOPED_TRACE(std::string(name.language) + " under " + locale);
      const TestFolder folder;
      const fs::path workbook = CopiedAs(folder, name, ImportFixture("\u00DCbersicht.xlsx"));
      const std::optional<TableText> fromWorkbook = ReadTableSource(workbook);
      ASSERT_TRUE(fromWorkbook);
      const fs::path text = workbook.parent_path() / (std::string(name.utf8) + ".txt");
      ASSERT_TRUE(ConvertWorkbookToText(workbook, text));
      const fs::path csv = CopiedAs(folder, name, ImportFixture("table-row-of-one-empty-field.csv"));
      const std::optional<TableText> fromText = ReadTableSource(text);
      const std::optional<TableText> fromCsv = ReadTableSource(csv);
      ASSERT_TRUE(fromText && fromCsv);
      EXPECT_EQ(fromText->rows, fromWorkbook->rows);
      EXPECT_EQ(fromCsv->rows.size(), 3u);

      DGDocument document;
      DrawingXmlImport reader;
      EXPECT_TRUE(
          reader.BuildFromFile(Platform::WideFromPath(CopiedAs(folder, name, ImportFixture("align.vdx"))), &document));
      EXPECT_EQ(document.GetPagesCount(), 1);
    }
  }
}

}  // namespace
