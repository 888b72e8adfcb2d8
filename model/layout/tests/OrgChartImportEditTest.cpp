// The org-chart import as the command files it: the charts of a table,
// on the active page or on pages of their own, are one undo step that
// undo, redo and undo again take back and forth to the saved document.
#include "model/layout/OrgChartImportEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/testing/OrgImportTable.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class OrgChartImportEditTest : public saved_state::SavedStateTest {
 protected:
  // The people of the CSV text imported with the chart shape.
  void Import(const std::string& csv, bool onePage) {
    const TableText table = ParseTableText(DecodeTableBytes(csv));
    OrgChartImportEdit::Import(document, table.rows, org_import::Columns(table.header), *library.shape, onePage);
  }

  org_import::ChartShapeLibrary library;
};

TEST_F(OrgChartImportEditTest, TheChartsOfATableAreOneStepOnOnePageOrOnPagesOfTheirOwn) {
  const struct {
    const char* name;
    bool onePage;
    int pages;
  } cases[] = {
      {"one page for all charts", true, 1},
      {"a page per chart", false, 2},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, [&] { Import("Name,Key,Boss\r\nA,1,\r\nB,2,1\r\nC,3,\r\n", c.onePage); }));
    EXPECT_TRUE(document.GetOrgFieldDisplay().GetFields().empty()) << c.name << ": undo gives the fields back";
    Manager().Redo(1);
    EXPECT_EQ(document.GetPagesCount(), c.pages) << c.name;
    EXPECT_EQ(Items().size(), c.onePage ? 4u : 3u) << c.name << ": the shapes and their connector";
    EXPECT_EQ(document.GetOrgFieldDisplay().GetFields().size(), 1u) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(OrgChartImportEditTest, ATableThatBuildsNothingFilesNoStep) {
  Import("Name,Key,Boss\r\n", true);
  EXPECT_FALSE(Manager().CanUndo());
  EXPECT_TRUE(Items().empty());
}

}  // namespace
