// The table commands' edits as the commands run them on the selected
// cells: each is one undo step that undo, redo and undo again take back
// and forth exactly, and one the table refuses files nothing.
#include "model/table/TableEdit.h"

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/table/DGMargins.h"
#include "model/table/tests/SampleTable.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// The fixture keeps the table's ID instead of a pointer, since undo and redo may take the table
// off the page and put it back.
class TableEditTest : public saved_state::SavedStateTest {
 protected:
  // Three columns of 60, 80 and 100 by two rows of 40 and 50, cells in
  // row-major order.
  TableEditTest() {
    DGTable& table = table_test::AddFilledGrid(*page->GetActiveLayer());
    tableID = table.GetID();
    // Measured, as a shown table's cells are: the text heights the page
    // saves are then what edits and their undoing leave.
    for (const auto& cell : table.GetCellList()) {
      // The cell is sized to the width it already has, so the box keeps its width; the height
      // handed back is not used.
      float height = 0;
      cell->SizeCellWidth(cell->GetRect().Width, height);
    }
  }

  // The table as the page holds it now; null once deleted.
  DGTable* Table() {
    DGObject* object = page->GetObjectByID(tableID);
    return object ? object->ObjToTable() : nullptr;
  }

  // Dereferences the lookup without a check, so the table must be on the page when this is called.
  // An empty list leaves no cell selected.
  DGTable& Selecting(const std::vector<int>& cells) {
    Table()->SelectIndexCells(cells);
    return *Table();
  }

  static TextFormat Centred() {
    TextFormat format;
    format.m_hAlign = DGText_Align_Center;
    return format;
  }

  unsigned long tableID = 0;
};

// Selected cells are row-major indexes into the 3 by 2 grid: 0 to 2 are the top row, 3 to 5 the
// bottom one.
struct EditCase {
  const char* name;
  std::vector<int> selected;
  std::function<void(DGTable&, ActionManager&)> edit;
  // Counted from six cells: a new row adds 3 and a new column 2, merging four cells into one
  // leaves 3, and splitting one cell into 2 by 3 gives 6 - 1 + 6 = 11.
  size_t cells;  // the table's cells after the edit
};

TEST_F(TableEditTest, EachCommandIsOneStepUndoneAndRedone) {
  const EditCase cases[] = {
      {"insert row above", {4}, [](DGTable& t, ActionManager&) { TableEdit::InsertRow(t, false); }, 9},
      {"insert row below", {1}, [](DGTable& t, ActionManager&) { TableEdit::InsertRow(t, true); }, 9},
      {"insert column left", {1}, [](DGTable& t, ActionManager&) { TableEdit::InsertColumn(t, false); }, 8},
      {"insert column right", {2, 5}, [](DGTable& t, ActionManager&) { TableEdit::InsertColumn(t, true); }, 8},
      {"delete row", {0}, [](DGTable& t, ActionManager&) { TableEdit::Delete(t, true); }, 3},
      {"delete column", {1}, [](DGTable& t, ActionManager&) { TableEdit::Delete(t, false); }, 4},
      {"merge", {0, 1, 3, 4}, [](DGTable& t, ActionManager&) { TableEdit::Merge(t); }, 3},
      {"split", {4}, [](DGTable& t, ActionManager&) { TableEdit::Split(t, 2, 3); }, 11},
      {"distribute columns", {}, [](DGTable& t, ActionManager&) { TableEdit::DistributeColumns(t); }, 6},
      {"distribute rows", {}, [](DGTable& t, ActionManager&) { TableEdit::DistributeRows(t); }, 6},
      {"size columns", {0}, [](DGTable& t, ActionManager&) { TableEdit::SizeColumns(t, 90); }, 6},
      {"size rows", {0}, [](DGTable& t, ActionManager&) { TableEdit::SizeRows(t, 70); }, 6},
      {"sum row", {}, [](DGTable& t, ActionManager&) { TableEdit::SwitchStatistics(t, DGTable::kStatisticsSum); }, 9},
      {"align",
       {0, 1},
       [](DGTable& t, ActionManager& a) { TableEdit::Align(a, t, Centred(), TextFormat::kChangeHAlign); },
       6},
      {"borders", {}, [](DGTable& t, ActionManager&) { TableEdit::SwitchBorders(t, DGTable::kEveryCellFrame); }, 6},
      {"margins", {0}, [](DGTable& t, ActionManager&) { TableEdit::SetMargins(t, DGMargins(10, 10, 10, 10)); }, 6},
      {"clear cells", {0, 4}, [](DGTable& t, ActionManager&) { TableEdit::ClearCells(t); }, 6},
  };
  for (const EditCase& c : cases) {
    // The selection is made inside the step's function, through a fresh lookup of the table, so no
    // reference from an earlier case is used.
    EXPECT_TRUE(RoundTrip(c.name, [&] { c.edit(Selecting(c.selected), Manager()); }));
    // The round trip ends with the edit undone, so it is redone here before the cells are counted.
    Manager().Redo(1);
    EXPECT_EQ(Table()->GetCellList().size(), c.cells) << c.name;
    // Back to six cells, because the next case's indexes and expected count start from the
    // untouched grid.
    Manager().Undo(1);
    Table()->SelectIndexCells({});
  }
}

struct RefusedCase {
  const char* name;
  std::vector<int> selected;
  // An empty result is how a command reports that it changed nothing on the page to redraw.
  std::function<std::optional<Gdiplus::RectF>(DGTable&)> edit;
};

TEST_F(TableEditTest, AnEditTheTableRefusesFilesNothingAndChangesNothing) {
  // Cells 0 and 4 meet at a corner and form no rectangle; 100 by 101 would make 10,100 cells; the
  // first column is 60 wide already.
  const RefusedCase cases[] = {
      {"merge of cells apart", {0, 4}, [](DGTable& t) { return TableEdit::Merge(t); }},
      {"split past the limit on cells", {0}, [](DGTable& t) { return TableEdit::Split(t, 100, 101); }},
      {"columns at their width", {0}, [](DGTable& t) { return TableEdit::SizeColumns(t, 60); }},
  };
  for (const RefusedCase& c : cases) {
    const std::string before = Snapshot();
    // Depth is checked beside the snapshot because a filed step that altered nothing would leave
    // the snapshot equal.
    const int depth = Manager().GetUndoDepth();
    EXPECT_FALSE(c.edit(Selecting(c.selected)).has_value()) << c.name;
    EXPECT_EQ(Manager().GetUndoDepth(), depth) << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
}

TEST_F(TableEditTest, DeletingEveryRowDeletesTheTableAsOneStep) {
  std::optional<Gdiplus::RectF> dirty;
  // Cells 0 and 3 are the first column, one in each of the two rows, so deleting their rows leaves
  // none.
  EXPECT_TRUE(RoundTrip("delete every row", [&] { dirty = TableEdit::Delete(Selecting({0, 3}), true); }));
  // Here the empty result goes with a real edit: the table is gone and has no box to give. The
  // round trip above is what tells this from a refusal.
  EXPECT_FALSE(dirty.has_value());
  Manager().Redo(1);
  EXPECT_EQ(Table(), nullptr);
}

TEST_F(TableEditTest, ANewTableIsOneStepOfTheRowsAndColumnsAsked) {
  DGTable* added = nullptr;
  EXPECT_TRUE(RoundTrip("insert table", [&] { added = TableEdit::Insert(*page, {300, 200}, 2, 3); }));
  Manager().Redo(1);
  // The pointer was taken when the table was first inserted and is read after an undo and a redo,
  // so the step has to bring back that same object.
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetCellList().size(), 6u);
  // Zero rows give no table, and the caller gets null.
  EXPECT_EQ(TableEdit::Insert(*page, {300, 200}, 0, 3), nullptr);
}

}  // namespace
