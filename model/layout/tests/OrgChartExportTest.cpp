// Org charts exported as tables: the rows of a branch with their links,
// the header of the document's fields, and values holding separators and
// quotes read back whole from the written file.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGRect.h"
#include "model/import/TableText.h"
#include "model/layout/OrgChartExport.h"
#include "model/testing/PythonRows.h"
#include "platform/testing/TestFolder.h"

namespace {

// Builds small org charts by hand and checks the tables exported from them, first as rows in
// memory and then as encoded bytes read back by a parser. Person makes a chart shape with its data
// rows, and Join records a link as IDs in the sheets of both shapes, so the two shapes must exist
// before they are joined. The tests then hand a branch to GetOrgChartData or the document to
// OrgChartTable. Shapes made by Person go on the first page of the shared document, and fields are
// added to that document just where a test needs them.
class OrgChartExportTest : public ::testing::Test {
 protected:
  OrgChartExportTest() : m_page(m_document.AppendPage(L"Chart")) {}

  // A chart shape with the shape data Name and Title.
  DGItem& Person(const std::wstring& name, const std::wstring& title, int kind = ShapeKinds::kOrgChartShape) {
    auto* shape = static_cast<DGRect*>(m_page->CreateObject("Rectangle", true));
    m_page->GetActiveLayer()->AppendChild(shape, true);
    shape->GetMiscSheet().SetShapeType(kind);
    AddData(*shape, L"Name", name);
    AddData(*shape, L"Title", title);
    return *shape;
  }
  // The sheet takes ownership of the row, so a raw pointer is kept from before the move; the
  // unique_ptr is empty afterwards.
  static void AddData(DGItem& shape, const std::wstring& label, const std::wstring& value) {
    auto row = std::make_unique<DGProperty>();
    row->Label = label;
    row->Value.SetResultString(value);
    DGProperty* added = row.get();
    shape.GetPropertySheet().AppendProperty(std::move(row));
    // The master is set once the row stands in the shape's sheet.
    added->SetMaster(&shape);
  }
  // Puts sub under parent behind a connector.
  void Join(DGItem& parent, DGItem& sub) {
    DGItem* connector = m_page->CreateObject("ConnectLine", true)->ObjToItem();
    m_page->GetActiveLayer()->AppendChild(connector, true);
    // SubLevel holds pairs, a connector's ID and then the ID of the shape it leads to. The
    // connector gets no glue and no SuperLevel here, because the export tests need just the list
    // and the member's SuperLevel.
    parent.GetMiscSheet().SubLevel.push_back(static_cast<int>(connector->GetID()));
    parent.GetMiscSheet().SubLevel.push_back(static_cast<int>(sub.GetID()));
    sub.GetMiscSheet().SuperLevel = static_cast<int>(parent.GetID());
  }
  void AddField(const std::wstring& name) { m_document.GetOrgFieldDisplay().Append(std::make_unique<sOrgField>(name)); }

  // Declared before m_page because members are built in the order of declaration, and m_page is
  // initialised by appending a page to this document.
  DGDocument m_document;
  DGPage* m_page;
};

TEST_F(OrgChartExportTest, ABranchGivesOneRowPerShapeLinkedToItsParentsRow) {
  DGItem& head = Person(L"Ann", L"Head");
  Join(head, Person(L"Bob", L"Aide", ShapeKinds::kOrgChartAssistant));
  Join(head, Person(L"Cy", L"Clerk"));
  std::vector<TableRow> rows;
  GetOrgChartData(head, {L"Name", L"Title"}, rows, -1);
  // A row is the shape's own key, the values asked for in their order, the parent's key, and 1 for
  // an assistant or 0 otherwise. The keys count rows and not item IDs: a connector is made between
  // Bob and Cy, yet Cy is dgID3.
  const std::vector<TableRow> expected = {{L"dgID1", L"Ann", L"Head", L"", L"0"},
                                          {L"dgID2", L"Bob", L"Aide", L"dgID1", L"1"},
                                          {L"dgID3", L"Cy", L"Clerk", L"dgID1", L"0"}};
  EXPECT_EQ(rows, expected);
}

TEST_F(OrgChartExportTest, OtherKindsAndLoopsEndTheBranch) {
  DGItem& head = Person(L"Ann", L"Head");
  DGItem& plain = Person(L"Box", L"", 0);
  // The plain box has kind 0, so it gives no row, and Hidden is not reached through it although
  // Hidden is a chart shape itself.
  Join(head, plain);
  Join(plain, Person(L"Hidden", L""));
  // The head lists itself as its own member, without a connector before it. A walk that did not
  // stop at a shape already visited would never end here.
  head.GetMiscSheet().SubLevel.push_back(static_cast<int>(head.GetID()));
  std::vector<TableRow> rows;
  GetOrgChartData(head, {L"Name"}, rows, -1);
  EXPECT_EQ(rows, (std::vector<TableRow>{{L"dgID1", L"Ann", L"", L"0"}}));
  rows.clear();
  // A branch that starts at a shape of another kind gives no rows at all.
  GetOrgChartData(plain, {L"Name"}, rows, -1);
  EXPECT_TRUE(rows.empty());
}

TEST_F(OrgChartExportTest, TheTableNamesTheFieldsThenTheLabelsOfShapesWithMoreData) {
  // Title is not a field of the document; its column comes from the labels found on the shapes and
  // stands after Name.
  AddField(L"Name");
  DGItem& head = Person(L"Ann", L"Head");
  AddData(head, L"IsAssistant", L"yes");  // the computed column takes its place
  Person(L"Dee", L"Chief");
  const std::vector<TableRow> table = OrgChartTable(m_document, false);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0], (TableRow{L"UniqueID", L"Name", L"Title", L"ReportsTo", L"IsAssistant"}));
  EXPECT_EQ(table[1], (TableRow{L"dgID1", L"Ann", L"Head", L"", L"0"}));
  // Dee has no superior, so she starts a tree of her own: her ReportsTo is empty, and the
  // numbering goes on from Ann's row.
  EXPECT_EQ(table[2], (TableRow{L"dgID2", L"Dee", L"Chief", L"", L"0"}));
  DGDocument empty;
  // A page without chart shapes gives a table without even a header row.
  empty.AppendPage(L"Empty");
  EXPECT_TRUE(OrgChartTable(empty, true).empty());
}

TEST_F(OrgChartExportTest, ValuesWithSeparatorsQuotesAndBreaksComeBackWhole) {
  DGItem& head = Person(L"Smith, \"Jo\"", L"Head\tof\nsales");
  Join(head, Person(L"Bob", L"Aide"));
  const std::vector<TableRow> table = OrgChartTable(m_document, true);
  // The name holds a comma and the title a tab, so whichever separator is used, one of the two
  // values has to be quoted.
  for (const wchar_t separator : {L',', L'\t'}) {
    const std::string bytes = EncodeTableUtf8(table, separator);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const TableText read = ParseTableText(DecodeTableBytes(bytes));
    EXPECT_EQ(read.header, table[0]);
    // Two rows come back, so the line break inside the title did not split the first one.
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0][1], L"Smith, \"Jo\"");
    // The tab survives unchanged, while the line break comes back as the text [br].
    EXPECT_EQ(read.rows[0][2], L"Head\tof[br]sales");
    // The columns are UniqueID, Name, Title and ReportsTo, so cell 3 of Bob's row links him to the
    // first row.
    EXPECT_EQ(read.rows[1][3], L"dgID1");
  }
}

TEST_F(OrgChartExportTest, PythonsCsvReaderReadsTheFieldsWritten) {
  DGItem& head = Person(L"Smith, \"Jo\"", L"Head\tof sales");
  Join(head, Person(L"Bob \u00e9", L"Aide, \"first\""));
  const std::vector<TableRow> table = OrgChartTable(m_document, true);
  TestFolder folder;
  const auto csv = folder.Write("chart.csv", EncodeTableUtf8(table, L','));
  // Python's csv module is a reader independent of ParseTableText, so a mistake shared by the
  // program's writer and its own parser would still show here. The accented letter checks the
  // UTF-8 encoding as well.
  EXPECT_EQ(python_rows::Read(python_rows::kCsvReader, csv), python_rows::Separated(table));
}

}  // namespace
