// The table as an item: a new table's cells, rows and columns counted
// through merged cells, the transform's whole-unit move, size messages
// inside a group, turns, the hit test's margin and the cell list's access.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/DGMessageType.h"
#include "model/document/support/CDPI.h"
#include "model/render/DGText_Align.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using page_drawing_test::ShownPage;

namespace {

class TableItemTest : public ::testing::Test {
 protected:
  // The cast is unchecked and relies on the name "Table" creating a DGTable. Without a parent the
  // table goes on the layer, where size messages act differently than in a group.
  DGTable& NewTable(DGObject* parent = nullptr) {
    auto* table = static_cast<DGTable*>(shown.page->CreateObject("Table", true));
    (parent ? parent : shown.layer)->AppendChild(table, true);
    return *table;
  }
  // Copies the boxes, so they can be compared after the cells have changed.
  std::vector<RectF> Boxes(const DGTable& table) const {
    std::vector<RectF> boxes;
    for (const auto& cell : table.GetCellList()) boxes.push_back(cell->GetRect());
    return boxes;
  }

  ShownPage shown{800, 600, 900, 700};
};

struct NewTableCase {
  int rows;
  int columns;
  float columnWidth;
  float width;
};

TEST_F(TableItemTest, ANewTableSharesItsWidthAmongColumnsOfAtLeastFifty) {
  // A width of 520 is shared in whole units: 520 / 3 gives 173, so three columns come to 519. For
  // eleven columns the share of 47 is raised to 50 and the table grows to 550.
  const NewTableCase cases[] = {{2, 3, 173, 519}, {1, 11, 50, 550}, {4, 1, 520, 520}};
  for (const NewTableCase& c : cases) {
    SCOPED_TRACE(c.columns);
    DGTable& table = NewTable();
    table.InitTable({300, 200}, c.rows, c.columns);
    EXPECT_FLOAT_EQ(table.GetWidth(), c.width);
    EXPECT_FLOAT_EQ(table.GetHeight(), 40.0f * static_cast<float>(c.rows));
    EXPECT_EQ(table.GetRowsCount(), c.rows);
    EXPECT_EQ(table.GetColsCount(), c.columns);
    ASSERT_EQ(table.GetCellList().size(), static_cast<size_t>(c.rows * c.columns));
    // For 2 rows by 3 columns the last cell starts at (2 * 173, 40) = (346, 40).
    const RectF last = table.GetCellList().back()->GetRect();
    EXPECT_TRUE(last.Equals(RectF(c.columnWidth * static_cast<float>(c.columns - 1),
                                  40.0f * static_cast<float>(c.rows - 1), c.columnWidth, 40)))
        << "the list is row-major";
    EXPECT_EQ(table.GetCellList()[0]->GetCellTextFormat().m_hAlign, DGText_Align_Left);
    EXPECT_EQ(table.GetCellList()[0]->GetCellTextFormat().m_vAlign, DGText_Align_Middle);
    // The pin is a formula, not a number, so it stays at the middle when the width changes.
    EXPECT_EQ(table.GetDGLocalPin().X.GetFormulaU8(), "Width*0.5");
  }
  DGTable& none = NewTable();
  // Zero rows leave the table without cells, even though columns were asked for.
  none.InitTable({0, 0}, 0, 3);
  EXPECT_TRUE(none.GetCellList().empty());
}

TEST_F(TableItemTest, RowsAndColumnsCountAMergedCellOnce) {
  DGTable& table = NewTable();
  table.AddCell(std::make_unique<DGTableCell>(RectF(0, 0, 50, 120)));
  // Three cells of 40 stand beside one of 120. The table still counts as one row, so the row count
  // is not the number of cells in the fullest column.
  for (float y : {0.0f, 40.0f, 80.0f}) table.AddCell(std::make_unique<DGTableCell>(RectF(50, y, 50, 40)));
  EXPECT_EQ(table.GetRowsCount(), 1);
  EXPECT_EQ(table.GetColsCount(), 2);
  EXPECT_FLOAT_EQ(table.ScanTableWidth(), 100);
  EXPECT_FLOAT_EQ(table.ScanTableHeight(), 120);
}

TEST_F(TableItemTest, TheTableMovesByWholeUnits) {
  // Halves go away from zero, 10.5 to 11 and -10.5 to -11, and 10.25 goes down to 10.
  const std::pair<float, float> cases[] = {{10.5f, 11}, {-10.5f, -11}, {10.25f, 10}};
  for (const auto& [offset, moved] : cases) {
    DGTable& table = NewTable();
    table.GetDGWidth().SetResultFloat(100);
    table.GetDGHeight().SetResultFloat(40);
    table.GetDGLocalPin().SetResultPointF({50, 20});
    // The local pin is the middle of the 100 by 40 box. Shifting the parent pin by the offset from
    // that middle puts the table's corner at the offset itself.
    table.GetDGParentPin().SetResultPointF({50 + offset, 20 + offset});
    table.UpdateTransform();
    PointF corner(0, 0);
    table.GetMatrix().TransformPoints(&corner, 1);
    EXPECT_FLOAT_EQ(corner.X, moved) << offset;
    EXPECT_FLOAT_EQ(corner.Y, moved) << offset;
  }
}

TEST_F(TableItemTest, InAGroupASizeMessageScalesTheCellsAndTheirFontsBySmallerFactor) {
  auto* group = shown.page->CreateObject("Group", true);
  shown.layer->AppendChild(group, true);
  DGTable& table = table_test::AddSampleTable(*group);
  table.GetCellList()[0]->GetCellTextFormat().m_font.lfHeight = 12;
  // The cells span 180 by 120, so the width factor is 2 and the height factor 1. Boxes stretch by
  // both, but fonts take the smaller and stay at 12.
  table.GetDGWidth().SetResultFloat(360);
  table.ProcessEvents(eMsgSize, 0);
  EXPECT_TRUE(table.GetCellList()[1]->GetRect().Equals(RectF(240, 0, 120, 40)));
  EXPECT_EQ(table.GetCellList()[0]->GetCellTextFormat().m_font.lfHeight, 12) << "the height factor is 1";
  // Measured from the 360 by 120 the cells now span, both factors are 2, so the font doubles as
  // well.
  table.GetDGWidth().SetResultFloat(720);
  table.GetDGHeight().SetResultFloat(240);
  table.ProcessEvents(eMsgSize, 0);
  EXPECT_TRUE(table.GetCellList()[7]->GetRect().Equals(RectF(480, 160, 240, 80)));
  EXPECT_EQ(table.GetCellList()[0]->GetCellTextFormat().m_font.lfHeight, 24);
  // RTF gives font sizes in half points, so 24 is written as 48.
  EXPECT_NE(table.GetCellList()[0]->GetCellRtf().find(L"\\fs48"), std::wstring::npos) << "the text's own sizes too";
}

TEST_F(TableItemTest, ASizeMessageLeavesCellsThatSpanNothingAlone) {
  auto* group = shown.page->CreateObject("Group", true);
  shown.layer->AppendChild(group, true);
  DGTable& empty = NewTable(group);
  empty.GetDGWidth().SetResultFloat(100);
  empty.ProcessEvents(eMsgSize, 0);
  EXPECT_TRUE(empty.GetCellList().empty());
  DGTable& flat = NewTable(group);
  // A cell of no size leaves nothing to divide by: 100 / 0 is infinite, and 0 times that is not a
  // number. Either would fail the finite checks below.
  flat.AddCell(std::make_unique<DGTableCell>(RectF(0, 0, 0, 0)));
  flat.GetDGWidth().SetResultFloat(100);
  flat.ProcessEvents(eMsgSize, 0);
  const RectF box = flat.GetCellList()[0]->GetRect();
  EXPECT_TRUE(std::isfinite(box.X) && std::isfinite(box.Width) && std::isfinite(box.Height));
}

TEST_F(TableItemTest, OnTheLayerASizeMessageKeepsTheCellsATurnMarksTheirPicturesStale) {
  DGTable& table = table_test::AddSampleTable(*shown.layer);
  const std::vector<RectF> boxes = Boxes(table);
  // Clears the cells' states first, so a stale mark found later can only come from the messages
  // sent here.
  for (const auto& cell : table.GetCellList()) cell->SetState(0);
  table.GetDGWidth().SetResultFloat(360);
  table.ProcessEvents(eMsgSize, 0);
  EXPECT_EQ(Boxes(table).size(), boxes.size());
  // On the layer the new width does not reach the cells, unlike in a group, where they are scaled
  // to it.
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_TRUE(Boxes(table)[i].Equals(boxes[i])) << i;
  table.ProcessEvents(eMsgRotate, kMsgConnectorsPass);
  EXPECT_FALSE(table.GetCellList()[0]->IsDirty()) << "the connectors' pass is not for tables";
  table.ProcessEvents(eMsgRotate, 0);
  for (const auto& cell : table.GetCellList()) EXPECT_TRUE(cell->IsDirty());
}

TEST_F(TableItemTest, IsPickedTwelvePixelsAroundItsBoxAtAnyZoom) {
  // The unit distances below hold at a device scale of 1, so the test stops at once if that
  // differs.
  ASSERT_FLOAT_EQ(GetDPI().GetDevScale(), 1.0f);
  DGTable& table = table_test::AddSampleTable(*shown.layer, 200, 300);  // box (110, 240) to (290, 360)
  table.UpdateTransform();
  // Twelve pixels are 6 units at zoom 2 and 24 units at zoom 0.5, which is why a point 23 units
  // out is still picked further down.
  shown.page->SetZoom(2);
  EXPECT_TRUE(table.IsPtOnObj({104, 300}, false)) << "6 units left: the left edge counts";
  EXPECT_FALSE(table.IsPtOnObj({296, 300}, false)) << "6 units right: the right edge does not";
  EXPECT_TRUE(table.IsPtOnObj({295.5f, 300}, false));
  shown.page->SetZoom(0.5f);
  EXPECT_TRUE(table.IsPtOnObj({290 + 23, 300}, false));
  table.GetMiscSheet().HideShape.SetResultBool(true);
  // The point is inside the box, so hiding alone is what keeps it from being picked.
  EXPECT_FALSE(table.IsPtOnObj({200, 300}, false));
}

TEST_F(TableItemTest, CellsAreReachedByPositionAndSelection) {
  DGTable& table = table_test::AddSampleTable(*shown.layer);
  DGTableCell* third = table.GetCellAt(2);
  EXPECT_EQ(table.GetCellIndex(third), 2);
  EXPECT_EQ(table.GetCellAt(-1), nullptr);
  // The sample has eight cells, so 8 is the first index past the end. Both ends give null instead
  // of failing.
  EXPECT_EQ(table.GetCellAt(8), nullptr);
  EXPECT_EQ(table.GetCellIndex(nullptr), -1);
  DGTableCell stranger;
  EXPECT_EQ(table.GetCellIndex(&stranger), -1);
  // Inserting in front moves later cells up by one index, while pointers to them stay valid.
  table.InserCell(0, std::make_unique<DGTableCell>(RectF(0, 0, 1, 1)));
  EXPECT_EQ(table.GetCellIndex(third), 3);
  EXPECT_EQ(table.GetCellAt(0)->GetTable(), &table);
  third->SetSelected(true);
  table.GetCellAt(5)->SetState(DGTableCell::kEditing);
  std::vector<DGTableCell*> cells;
  table.GetSelectedCells(cells, true);
  EXPECT_EQ(cells, (std::vector<DGTableCell*>{third}));
  // With false the cell being edited is listed too. The vector still holds the earlier result, so
  // the call has to empty it before filling it.
  table.GetSelectedCells(cells, false);
  EXPECT_EQ(cells, (std::vector<DGTableCell*>{third, table.GetCellAt(5)}));
  EXPECT_TRUE(table.IsExistTrait(table_test::kSumRow));
  EXPECT_FALSE(table.IsExistTrait(0x10));
  EXPECT_TRUE(table.IsTableTrait(table_test::kSumRow));
}

TEST_F(TableItemTest, AssigningAnotherKindOfItemChangesNothing) {
  DGTable& table = table_test::AddSampleTable(*shown.layer);
  auto* rect = shown.page->CreateObject("Rectangle", true);
  shown.layer->AppendChild(rect, true);
  const float width = table.GetWidth();
  // Assign takes a general item, so a rectangle can be passed; cells and width have to stay as
  // they were.
  table.Assign(*rect, 0);
  EXPECT_EQ(table.GetCellList().size(), 8u);
  EXPECT_FLOAT_EQ(table.GetWidth(), width);
}

}  // namespace
