/*
 * Wraps each table edit in an undo step and works out the area to repaint. Changes to rows,
 * columns, cell structure and sizes go through TryRestructure, which opens a step and an
 * operation, runs the change and joins the dirty areas from before and after it. Alignment,
 * borders, margins and clearing file their record first and then change the cells directly, so
 * there the record must stay ahead of the change. Inserting a table, and deleting one that would
 * lose its last cell, use DGOpeAssist's shape calls instead.
 */
#include "model/table/TableEdit.h"

#include <functional>
#include <memory>

#include "model/core/DGMessageType.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/table/DGMargins.h"
#include "model/table/DGTable.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextFormatAction.h"

using Gdiplus::RectF;

namespace {

// The step that records the table's cells and formats whole.
constexpr int kTableFormatStep = 78;

// The structural frame: a named step on the table's page around the change,
// the rows and columns changed inside the operation so that the step's
// record before the change lacks what it adds. A change that returns false
// is dropped with its step. The area before and after the change.
std::optional<RectF> TryRestructure(DGTable& table, unsigned name, const std::function<bool(DGTable&)>& change) {
  // The table must lie on a page: the step is opened on it, and its page breaks are extended at
  // the end.
  DGPage* page = table.GetPage();
  DGOpeAssist::PreUndoAction2(page, name);
  DGOpeAssist::StartOperator(&table, eMsgSize, false, 0);
  // Read before the change, while the union still describes the table's old area.
  const RectF before = DGOpeAssist::GetUnionDirtyRect();
  // A refusal still has to close the operation that was started above; only then is the pending
  // step cleared, so neither outlasts this call.
  if (!change(table)) {
    DGOpeAssist::FinishOperator();
    DGOpeAssist::ClearUndoAction();
    return std::nullopt;
  }
  // The operation's data is brought up to date first, so that the second union takes in the
  // changed table.
  DGOpeAssist::UpdateOperateData();
  RectF dirty;
  // Both areas count: a table that shrinks must also have the strip it gave up repainted.
  RectF::Union(dirty, before, DGOpeAssist::GetUnionDirtyRect());
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  page->ExtendPageBreaks();
  return dirty;
}

// A structural change that always takes place.
RectF Restructure(DGTable& table, unsigned name, const std::function<void(DGTable&)>& change) {
  // The wrapper always answers true, so the optional is never empty when it is dereferenced here.
  return *TryRestructure(table, name, [&change](DGTable& changed) {
    change(changed);
    return true;
  });
}

RectF Painted(DGTable& table) { return table.GetOutline2(DGItem::kOutlinePainted); }

}  // namespace

namespace TableEdit {

RectF InsertRow(DGTable& table, bool after) {
  return Restructure(table, TextIds::Steps::kInsertTableRow, [after](DGTable& grown) { grown.InsertRow(after); });
}

RectF InsertColumn(DGTable& table, bool after) {
  return Restructure(table, TextIds::Steps::kInsertColumn, [after](DGTable& grown) { grown.InsertCol(after); });
}

std::optional<RectF> Merge(DGTable& table) {
  // Asked before a step is opened; MergeCells can still refuse inside the frame, which then drops
  // the step.
  if (!table.CanBeMerged()) return std::nullopt;
  return TryRestructure(table, TextIds::Steps::kMergeCells, [](DGTable& merged) { return merged.MergeCells(); });
}

std::optional<RectF> Delete(DGTable& table, bool rows) {
  // This case must be settled before Restructure, because the whole table goes in a step of its
  // own. The empty result means there is no area left to repaint, not that the deletion was
  // refused.
  if (table.IsDeleteAllCells(rows)) {
    DGOpeAssist::DeleteShape(&table, false);
    return std::nullopt;
  }
  if (rows) return Restructure(table, TextIds::Steps::kDeleteTableRow, [](DGTable& shrunk) { shrunk.DeleteRow(); });
  return Restructure(table, TextIds::Steps::kDeleteTableColumn, [](DGTable& shrunk) { shrunk.DeleteCol(); });
}

RectF DistributeColumns(DGTable& table) {
  return Restructure(table, TextIds::Steps::kDistributeColumns, [](DGTable& spread) { spread.DistributeCols(); });
}

RectF DistributeRows(DGTable& table) {
  return Restructure(table, TextIds::Steps::kDistributeRows, [](DGTable& spread) { spread.DistributeRows(); });
}

std::optional<RectF> Split(DGTable& table, int rows, int columns) {
  return TryRestructure(table, TextIds::Steps::kSplitCells,
                        [rows, columns](DGTable& split) { return split.SplitCells(rows, columns); });
}

std::optional<RectF> SizeColumns(DGTable& table, float width) {
  return TryRestructure(table, TextIds::Steps::kSizeCells,
                        [width](DGTable& sized) { return sized.SizeSelectedColumns(width); });
}

std::optional<RectF> SizeRows(DGTable& table, float height) {
  return TryRestructure(table, TextIds::Steps::kSizeCells,
                        [height](DGTable& sized) { return sized.SizeSelectedRows(height); });
}

std::optional<RectF> SwitchStatistics(DGTable& table, unsigned kind) {
  // Read before the change and handed to Statistics, which needs to know whether to add or take
  // away. One shared bit is enough here, while HasBorders asks for all of them.
  const bool shown = (table.GetTableTraits() & kind) != 0;
  return TryRestructure(table, TextIds::Steps::kStatistics,
                        [kind, shown](DGTable& counted) { return counted.Statistics(kind, shown); });
}

RectF Align(ActionManager& actions, DGTable& table, const TextFormat& format, unsigned mask) {
  // The action is built from the table before SetTextFormat runs; in the other order it would
  // record the new format as the old one.
  actions.FileNewStep(
      new TextFormatAction(&table, format, mask, StepNames::Load(TextIds::Steps::kAlignCellText), false));
  table.SetTextFormat(format, mask, false);
  return Painted(table);
}

// With shown 0b0111, bits 0b0011 give true and bits 0b1001 give false, as the top bit is missing.
// Zero bits give false, though every value would contain them.
bool HasBorders(unsigned shown, unsigned bits) { return bits != 0 && (shown & bits) == bits; }

RectF SwitchBorders(DGTable& table, unsigned bits) {
  DGOpeAssist::AddAction(&table, kTableFormatStep, StepNames::Load(TextIds::Steps::kCellFormat));
  // The second argument is worked out from the borders before the change: true asks for the bits
  // to be cleared.
  table.SetBorders(bits, HasBorders(table.GetBorders(), bits));
  return Painted(table);
}

void SetMargins(DGTable& table, const DGMargins& margins) {
  DGOpeAssist::AddAction(&table, kTableFormatStep, StepNames::Load(TextIds::Steps::kCellFormat));
  table.SetMargins(margins);
}

RectF ClearCells(DGTable& table) {
  DGOpeAssist::AddAction(&table, kTableFormatStep, StepNames::Load(TextIds::Steps::kClearCells));
  table.DeleteCellText();
  return table.GetOutline2(DGItem::kOutlinePainted);
}

DGTable* Insert(DGPage& page, Gdiplus::PointF centre, int rows, int columns) {
  if (rows < 1 || columns < 1) return nullptr;
  std::unique_ptr<DGTable> table = page.Create<DGTable>("Table");
  if (!table) return nullptr;
  table->InitTable(centre, rows, columns);
  // The unique_ptr gives up the table here, so from AddShape on the returned pointer is only a
  // view of it and the caller must not delete it.
  DGTable* added = table.release();
  DGOpeAssist::AddShape(&page, added, StepNames::Load(TextIds::Steps::kInsert));
  // Comes after the table is added, so that its extent counts.
  page.ExtendPageBreaks();
  return added;
}

}  // namespace TableEdit
