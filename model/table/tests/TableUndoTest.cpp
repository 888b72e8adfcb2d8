// Every structural change of a table made as a command makes it, through
// the operation assistant: one step, undone and redone to an equal table
// (cells, list order, texts, formats), as the saved page shows.
#include <functional>

#include <gtest/gtest.h>

#include "model/core/DGMessageType.h"
#include "model/table/tests/SampleTable.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class TableUndoTest : public saved_state::SavedStateTest {
 protected:
  TableUndoTest() { tableID = table_test::AddFilledGrid(*page->GetActiveLayer()).GetID(); }

  DGTable& Table() { return *page->GetObjectByID(tableID)->ObjToTable(); }

  // The table operation bracketed as the program's table commands do.
  std::function<void()> Command(const std::vector<int>& selected, const std::function<void(DGTable&)>& operation) {
    return [this, selected, operation] {
      Table().SelectIndexCells(selected);
      DGOpeAssist::PreUndoAction(page, L"Table");
      DGOpeAssist::StartOperator(&Table(), eMsgSize);
      operation(Table());
      DGOpeAssist::UpdateOperateData();
      DGOpeAssist::FinishOperator();
      DGOpeAssist::AddUndoAction();
    };
  }

  unsigned long tableID = 0;
};

struct StructureCase {
  const char* name;
  std::vector<int> selected;
  std::function<void(DGTable&)> operation;
};

TEST_F(TableUndoTest, EachStructuralCommandIsOneStepUndoneAndRedone) {
  const StructureCase cases[] = {
      {"insert row above", {4}, [](DGTable& t) { t.InsertRow(false); }},
      {"insert row below", {1}, [](DGTable& t) { t.InsertRow(true); }},
      {"insert column left", {1}, [](DGTable& t) { t.InsertCol(false); }},
      {"insert column right", {2, 5}, [](DGTable& t) { t.InsertCol(true); }},
      {"delete row", {0}, [](DGTable& t) { t.DeleteRow(); }},
      {"delete column", {1}, [](DGTable& t) { t.DeleteCol(); }},
      {"merge", {0, 1, 3, 4}, [](DGTable& t) { t.MergeCells(); }},
      {"split", {4}, [](DGTable& t) { t.SplitCells(2, 3); }},
      {"distribute columns", {}, [](DGTable& t) { t.DistributeCols(); }},
      {"distribute rows", {}, [](DGTable& t) { t.DistributeRows(); }},
      {"drag a column border", {}, [](DGTable& t) { t.SizeColCell(60, 30); }},
      {"drag a row border", {}, [](DGTable& t) { t.SizeRowCell(40, 25); }},
      {"resize", {}, [](DGTable& t) { t.ScaleOffset(-100, 60, 14); }},
  };
  for (const StructureCase& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, Command(c.selected, c.operation)));
    Table().SelectIndexCells({});
  }
}

}  // namespace
