// Damaged tables and workbooks read and imported as charts: each gives
// rows or is refused, and whatever rows come through import cleanly.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/import/TableSource.h"
#include "model/import/tests/WorkbookTestSupport.h"
#include "model/testing/DamagedBytes.h"
#include "model/testing/EditedPage.h"
#include "platform/testing/RepeatCount.h"
#include "platform/testing/TestFolder.h"

namespace {

// The first column names the person, the second is the key, the third the
// superior's key, every further one is kept as shape data.
std::vector<sOrgField> FuzzColumns(const TableRow& header) {
  std::vector<sOrgField> columns;
  for (size_t i = 0; i < header.size(); ++i) {
    sOrgField column(header[i]);
    column.m_nFlags = i == 1 ? sOrgField::kKey : i == 2 ? sOrgField::kSuperiorKey : sOrgField::kInShapeData;
    if (i == 0) {
      column.m_nFlags |= sOrgField::kShown;
      column.m_nTextID = 1;
    }
    columns.push_back(column);
  }
  return columns;
}

class TableSourceFuzzTest : public edited_page::EditedPage {
 protected:
  TableSourceFuzzTest() {
    m_template = &Box(0, 0, 120, 60);
    m_template->GetMiscSheet().SetShapeType(20);
    m_template->GetTextSheet().Clear();
  }

  // Reads the file; rows that come through are imported onto a fresh page,
  // one card each, however damaged their keys and superiors are.
  void ReadAndImport(const std::string& name, const std::string& bytes) {
    const std::optional<TableText> table = ReadTableSource(m_folder.Write(name, bytes));
    if (!table) return;
    document.SetActivePage(document.AppendPage(L"Fuzz"));
    document.ImportOrgChartCSV(table->rows, FuzzColumns(table->header), m_template, m_random() % 2 == 0);
    EXPECT_EQ(CardsOnImportedPages(), table->rows.size()) << name << " holding " << bytes.size() << " bytes";
    while (document.GetPagesCount() > 1) document.RemovePage(document.GetPagesCount() - 1);
  }

  // The shapes other than connectors on every page after the first.
  size_t CardsOnImportedPages() const {
    size_t cards = 0;
    for (int index = 1; index < document.GetPagesCount(); ++index)
      for (DGObject* child = document.GetPageByIndex(index)->GetActiveLayer()->GetFirstChild(); child;
           child = child->GetNext())
        if (!dynamic_cast<DGConnectLine*>(child)) ++cards;
    return cards;
  }

  TestFolder m_folder;
  std::mt19937 m_random{20261216};
  DGItem* m_template = nullptr;
};

constexpr const char* kFuzzTable =
    "Name,Key,Boss,Title\r\n\"Smith, John\",1,,CEO\r\nAnn \"\"Lee\"\",2,1,CFO\r\nBo,3,2,\"Clerk\"\r\n"
    "Cy,4,4,x\r\nDi,5,6,y\r\nEd,6,5,z\r\n";

TEST_F(TableSourceFuzzTest, DamagedTextTablesReadOrAreRefused) {
  const int rounds = RepeatCount("QUILLO_TABLE_FUZZ_ROUNDS", 200);
  for (int round = 0; round < rounds; ++round) {
    std::string bytes = Damaged(kFuzzTable, m_random);
    if (round % 5 == 0) bytes.insert(m_random() % (bytes.size() + 1), "\"");  // an odd quote
    if (round % 7 == 0) bytes = "\xEF\xBB\xBF" + bytes;
    if (round % 11 == 0) bytes = "\xFF\xFE" + bytes;  // a mark for text that is not UTF-16
    ReadAndImport("table.csv", bytes);
  }
}

TEST_F(TableSourceFuzzTest, HugeFieldsImport) {
  ReadAndImport("wide.csv", "Name,Key,Boss\r\n" + std::string(1 << 16, 'x') + ",1,\r\n");
  ReadAndImport("quoted.csv", "Name,Key,Boss\r\n\"" + std::string(1 << 16, ',') + "\r\n");
}

TEST_F(TableSourceFuzzTest, ManyColumnsImport) {
  std::string many = "Name,Key,Boss\r\n";
  for (int i = 0; i < 50; ++i) many += std::string(300, ',') + "\r\n";
  ReadAndImport("many.csv", many);
}

TEST_F(TableSourceFuzzTest, DeepChainImports) {
  std::string chain = "Name,Key,Boss\r\n";
  for (int i = 0; i < 300; ++i)
    chain +=
        "P" + std::to_string(i) + "," + std::to_string(i) + "," + std::to_string(i + 1) + "\r\n";  // one deep chain
  ReadAndImport("chain.csv", chain);
}

TEST_F(TableSourceFuzzTest, NoiseImports) {
  std::string noise(1 << 16, '\0');
  for (char& c : noise) c = static_cast<char>(m_random());
  ReadAndImport("noise.csv", noise);
}

WorkbookParts FuzzWorkbook() {
  WorkbookParts parts;
  parts.sharedStrings = "<si><t>Name</t></si><si><t>Smith, John</t></si>";
  parts.styles = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";
  parts.sheet =
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Key</t></is></c>"
      "<c r=\"C1\" t=\"inlineStr\"><is><t>Boss</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>1</v></c><c r=\"D2\" s=\"1\"><v>45000</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>7</v></c><c r=\"XFD3\"><v>2</v></c><c r=\"ZZZZZZZZZZ3\"><v>1</v></c>"
      "<c r=\"B3\" s=\"99\"><v>1e999</v></c><c t=\"b\"/></row>";
  return parts;
}

TEST_F(TableSourceFuzzTest, DamagedWorkbooksReadOrAreRefused) {
  const std::string workbook = BuildZip(WorkbookArchive(FuzzWorkbook()));
  ReadAndImport("whole.xlsx", workbook);
  const int rounds = RepeatCount("QUILLO_TABLE_FUZZ_ROUNDS", 200);
  for (int round = 0; round < rounds; ++round) ReadAndImport("damaged.xlsx", Damaged(workbook, m_random));
}

TEST_F(TableSourceFuzzTest, BrokenWorkbookPartsAreRefusedOrSkipped) {
  for (size_t part = 0; part < WorkbookArchive({}).entries.size(); ++part) {
    for (int damage = 0; damage < 4; ++damage) {
      RawArchive archive = WorkbookArchive(FuzzWorkbook());
      RawEntry& entry = archive.entries[part];
      if (damage == 0) entry.statedSize = int64_t{1} << 40;             // larger than the archive
      if (damage == 1) entry.statedCrc = 0;                             // a checksum that fails
      if (damage == 2) entry.content.resize(entry.content.size() / 2);  // XML cut short
      if (damage == 3) entry.content = std::string(entry.content.size(), '<');
      ReadAndImport("broken.xlsx", BuildZip(archive));
    }
  }
}

}  // namespace
