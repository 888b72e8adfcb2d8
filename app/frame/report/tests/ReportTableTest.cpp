// The report of a document: which shapes get a row, which labels become
// columns and in what order, and what each cell shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/report/ReportTable.h"
#include "app/frame/report/tests/ReportShapes.h"
#include "model/document/DGDocument.h"

namespace {

using Row = std::vector<std::wstring>;

// Each test gets a new fixture, so shapes added in one test do not show up in the report of
// another.
class ReportTableTest : public ::testing::Test {
 protected:
  // Layer 0 is the page's background, 1 the user's layer.
  static DGRect& Box(DGPage* page, int layer, const std::wstring& name, const ReportFields& fields,
                     const std::wstring& text = L"") {
    // Page and layer are dereferenced unchecked, so the index must name a layer that AppendPage
    // has already made.
    return AddShapeWithData(*page, *page->GetLayerByIndex(layer), name, fields, text);
  }
  // The expected cells take the ID from the shape itself, so the tests do not depend on how IDs
  // are handed out.
  static std::wstring Id(const DGRect& box) { return std::to_wstring(box.GetID()); }

  // Must stay declared before the two pages, because members are initialised in this order and
  // both pages are appended to it.
  DGDocument m_document;
  DGPage* m_first = m_document.AppendPage(L"First");
  DGPage* m_second = m_document.AppendPage(L"Second");
};

// Owner occurs on both pages but makes one column, and a shape without a field of some label gets
// an empty cell there, as Pump does under Size.
TEST_F(ReportTableTest, ShapesWithShapeDataAreListedInPageLayerAndItemOrder) {
  const DGRect& pump = Box(m_first, 1, L"Pump", {{L"Cost", L"12"}, {L"Owner", L"Ann"}}, L"Main pump");
  Box(m_first, 1, L"Plain", {}, L"no fields, no row");
  Box(m_first, 0, L"Behind", {{L"Hidden", L"x"}});
  const DGRect& valve = Box(m_second, 1, L"Valve", {{L"Owner", L"Bo"}, {L"Size", L"DN50"}});

  const ReportTable table = BuildReportTable(&m_document, L"Shape Name");

  EXPECT_EQ(table.headings, (Row{L"Shape Name", L"ID", L"Text", L"Cost", L"Owner", L"Size"}))
      << "a background layer's labels make no column";
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (Row{L"Pump", Id(pump), L"Main pump", L"12", L"Ann", L""}));
  EXPECT_EQ(table.rows[1], (Row{L"Valve", Id(valve), L"", L"", L"Bo", L"DN50"}));
}

// Columns are told apart by the exact label, but a cell finds its field without regard to case. So
// A's single Cost of 1 appears under both Cost and cost.
TEST_F(ReportTableTest, LabelsDifferingInCaseMakeTwoColumnsThatBothShowEachValue) {
  const DGRect& upper = Box(m_first, 1, L"A", {{L"Cost", L"1"}});
  const DGRect& lower = Box(m_first, 1, L"B", {{L"cost", L"2"}});
  const ReportTable table = BuildReportTable(&m_document, L"Shape Name");
  EXPECT_EQ(table.headings, (Row{L"Shape Name", L"ID", L"Text", L"Cost", L"cost"}));
  EXPECT_EQ(table.rows, (std::vector<Row>{{L"A", Id(upper), L"", L"1", L"1"}, {L"B", Id(lower), L"", L"2", L"2"}}));
}

// The field "text" also matches the fixed heading Text when case is ignored, and its value wins
// over the shape's text block. As the label is not exactly the same, it gets a column of its own
// as well.
TEST_F(ReportTableTest, AFieldLabelledLikeAFixedColumnFillsThatColumn) {
  Box(m_first, 1, L"A", {{L"text", L"from the field"}}, L"from the block");
  const ReportTable table = BuildReportTable(&m_document, L"Shape Name");
  EXPECT_EQ(table.headings, (Row{L"Shape Name", L"ID", L"Text", L"text"}));
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][2], L"from the field");
  EXPECT_EQ(table.rows[0][3], L"from the field");
}

// A text block alone earns no row; only fields do.
TEST_F(ReportTableTest, WithoutShapeDataOnlyTheFixedColumnsRemain) {
  Box(m_first, 1, L"Plain", {}, L"text");
  const ReportTable table = BuildReportTable(&m_document, L"Shape Name");
  EXPECT_EQ(table.headings, (Row{L"Shape Name", L"ID", L"Text"}));
  EXPECT_TRUE(table.rows.empty());
}

// No document differs from a document without shape data: here even the fixed headings are
// missing.
TEST(ReportTableWithoutDocumentTest, WithoutADocumentTheReportIsEmpty) {
  const ReportTable table = BuildReportTable(nullptr, L"Shape Name");
  EXPECT_TRUE(table.headings.empty());
  EXPECT_TRUE(table.rows.empty());
}

}  // namespace
