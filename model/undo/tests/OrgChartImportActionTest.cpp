// The undo step of an org-chart import: what the import added (shapes,
// pages, glue, field display) goes out with one undo and comes back, the
// same objects, with one redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/testing/EditedPage.h"
#include "model/testing/OrgImportTable.h"
#include "model/undo/ActionManager.h"
#include "model/undo/OrgChartImportAction.h"

namespace {

using edited_page::EditedPage;

class OrgChartImportActionTest : public EditedPage {
 protected:
  // Imports the table as the org-chart import command does; whether a
  // step was filed.
  bool Import(const std::string& csv, bool onePage, DGItem* templateShape) {
    const TableText table = ParseTableText(DecodeTableBytes(csv));
    auto step = std::make_unique<OrgChartImportAction>(&document, L"Import Data");
    document.ImportOrgChartCSV(table.rows, org_import::Columns(table.header), templateShape, onePage);
    if (!step->Complete()) return false;
    Manager().AddUndoAction(step.release());
    return true;
  }
  std::vector<unsigned long> ItemIDs() const {
    std::vector<unsigned long> ids;
    for (const DGItem* item : Items()) ids.push_back(item->GetID());
    return ids;
  }

  org_import::ChartShapeLibrary m_library;
  DGRect* m_template = m_library.shape;
};

TEST_F(OrgChartImportActionTest, UndoAndRedoAlternateWithTheSameShapesAndPages) {
  Box(10, 10);
  const std::vector<unsigned long> before = ItemIDs();
  ASSERT_TRUE(Import("Name,Key,Boss\r\nA,1,\r\nB,2,1\r\nC,3,\r\n", false, m_template));
  const std::vector<unsigned long> after = ItemIDs();
  DGPage* second = document.GetPageByIndex(1);
  ASSERT_TRUE(second);
  const size_t glue = page->GetConnects().size();
  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_EQ(ItemIDs(), before);
    EXPECT_EQ(document.GetPagesCount(), 1);
    EXPECT_TRUE(page->GetConnects().empty());
    EXPECT_TRUE(document.GetOrgFieldDisplay().GetFields().empty());
    Manager().Redo(1);
    EXPECT_EQ(ItemIDs(), after);
    ASSERT_EQ(document.GetPagesCount(), 2);
    EXPECT_EQ(document.GetPageByIndex(1), second) << "the same page comes back";
    EXPECT_EQ(page->GetConnects().size(), glue);
    EXPECT_EQ(document.GetOrgFieldDisplay().GetFields().size(), 1u);
  }
}

TEST_F(OrgChartImportActionTest, AnImportThatAddsNothingFilesNoStep) {
  EXPECT_FALSE(Import("Name,Key,Boss\r\nA,1,\r\n", true, nullptr));
  EXPECT_FALSE(Manager().CanUndo());
}

// A step whose shapes were taken away meanwhile fails without taking the
// others out.
TEST_F(OrgChartImportActionTest, AStepThatCannotBeUndoneLeavesThePage) {
  ASSERT_TRUE(Import("Name,Key,Boss\r\nA,1,\r\nB,2,1\r\n", true, m_template));
  DGItem* last = Items().back();
  page->GetActiveLayer()->RemoveChild(last, true);
  const std::vector<unsigned long> left = ItemIDs();
  Manager().Undo(1);
  EXPECT_EQ(ItemIDs(), left);
  EXPECT_FALSE(Manager().CanRedo());
}

}  // namespace
