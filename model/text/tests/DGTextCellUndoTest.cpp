// A text cell's edit inside an undo step that its owner's command opened:
// the owner's resize made while typing records nothing of its own, so the
// step takes back both the text and the size, and brings them back.
#include <memory>

#include <gtest/gtest.h>

#include "model/table/DGTable.h"
#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/DGItemChangeAction.h"
#include "platform/gdiplus/text/FontSystem.h"

using Gdiplus::RectF;

namespace {

using namespace edited_page;

// A table of 200 by 100 on the page with one cell of 100 by 40 at (10, 10).
class DGTextCellUndoTest : public EditedPage {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  DGTextCellUndoTest() : table(*new DGTable) {
    page->GetActiveLayer()->AppendChild(&table, true);
    table.SetMaster();
    table.InitData(RectF(100, 100, 200, 100), false, false);
    auto cell = std::make_unique<DGTableCell>();
    cell->SetRect(RectF(10, 10, 100, 40));
    table.AddCell(std::move(cell));
    tableID = table.GetID();
  }
  ~DGTextCellUndoTest() override { DGText::RichEdit().SetWindowText(L""); }

  DGTable& Table() const { return *page->GetObjectByID(tableID)->ObjToTable(); }
  DGTextCell& Cell() const { return *Table().GetCellList().front(); }
  // Types four lines into the cell's editor, as the editor reports each
  // change.
  void TypeLines() {
    Cell().StartCellEdit(true);
    Cell().GetRichEditCtrl().ReplaceSel(L"a\rb\rc\rd");
    Cell().OnCellChangeRichEdit();
    Cell().EndCellEdit();
  }

  DGTable& table;
  unsigned long tableID = 0;
};

TEST_F(DGTextCellUndoTest, AnEditInsideItsOwnersStepIsUndoneAndRedone) {
  DGOpeAssist::PreUndoAction(page, L"Edit cell");
  DGOpeAssist::s_pUndoAction->AddBackupItem(&table, UndoBpShape::kReplaced);
  TypeLines();
  DGOpeAssist::AddUndoAction();
  const float grown = Table().GetHeight();
  ASSERT_GT(grown, 100);
  ASSERT_EQ(Manager().GetUndoDepth(), 1) << "the resize while typing filed nothing of its own";

  for (int round = 0; round < 2; ++round) {
    Manager().Undo(1);
    EXPECT_FLOAT_EQ(Table().GetHeight(), 100);
    EXPECT_TRUE(Cell().IsEmpty());
    Manager().Redo(1);
    EXPECT_FLOAT_EQ(Table().GetHeight(), grown);
    EXPECT_EQ(Cell().GetPlainText(), L"a\r\nb\r\nc\r\nd");
  }
}

TEST_F(DGTextCellUndoTest, TypingWithoutAStepResizesAndFilesNothing) {
  TypeLines();
  EXPECT_GT(Table().GetHeight(), 100);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(DGOpeAssist::s_eMsgType, 0) << "the resize's operation ended";
  EXPECT_TRUE(DGOpeAssist::s_vecChangeShapes.empty());
}

}  // namespace
