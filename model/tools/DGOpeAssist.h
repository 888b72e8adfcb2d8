#pragma once
// The operation assistant: static members only. This part of it carries a
// change of one cell to every cell that depends on it, as the formula
// functions that write into cells need: breadth first to collect, then each
// cell re-evaluated with its dirty precedents first.
#include <memory>
#include <span>
#include <vector>

#include "model/core/DGMessageType.h"
#include "model/tools/DGOpeData.h"
#include "platform/gdiplus/GdiplusTypes.h"

class DGItem;
class FValue;

class DGOpeAssist {
 public:
  // Re-evaluates every cell that depends on `cell`, directly or through
  // others, inside a saved interpreter state; with skipSelf the written cell
  // itself keeps its value. No undo step is recorded. Null does nothing.
  static void UpdateSetValue(FValue* cell, bool skipSelf);
  // The same for several written cells of the item, which must not be
  // null: with skipGiven they keep the values written. No undo step is
  // recorded, no area is computed and the owners get no message.
  static void UpdateFormulaValueHS(DGItem* item, std::vector<FValue*>& cells, bool skipGiven, bool noUndo);

  // Marks the cells caught and dirty and appends, pass after pass, every
  // dependant not caught yet (marking it so). The marks stay for
  // TriggerAllChanges; a cell to be left alone drops both.
  static void AllChangeValues(std::vector<FValue*>& cells);
  // Re-evaluates the cells still dirty in list order (each after its dirty
  // precedents) and clears every mark byte.
  static void TriggerAllChanges(std::vector<FValue*>& cells);

  // After the caller changed the given cells of the item: every dependant
  // is brought up to date and the owners get the message, shapes pass first,
  // connectors pass second. Returns the page area to repaint, empty for a
  // null item, no cells or an item on no page.
  static Gdiplus::RectF UpdateFormulaValue(DGItem* item, std::vector<FValue*>& cells, DGMessage_Type kind,
                                           bool noUndo);
  static Gdiplus::RectF UpdateFormulaValue(DGItem* item, FValue& cell, DGMessage_Type kind, bool noUndo);
  // Nulls the cells in every propagation record under way, so that cells
  // about to be deleted are skipped by the work that remains.
  static void ClearValues(const std::vector<FValue*>& cells);
  // Appends each owner of the cells once.
  static void AllChangeShapes(std::vector<FValue*>& cells, std::vector<DGItem*>& items);
  // Re-evaluates the caught cells, sends the message to the items in both
  // passes and returns the area they cover.
  static Gdiplus::RectF UpdateOperateData(std::vector<FValue*>& cells, std::vector<DGItem*>& items,
                                          DGMessage_Type kind);
  // The union of the items' outlines with texts, lines and shadows.
  static Gdiplus::RectF CalcDirtyRect(std::vector<DGItem*>& items);

  // Carries out the item's action row at that index: its Action cell is
  // evaluated as a nested evaluation. Nothing for an index without a row.
  static void ExecuteAction(DGItem* item, int index);
  // Adds the object ID to the IDs queued for deletion when it is not there
  // yet, so that formulas that name one item repeatedly delete it once.
  static void QueueDeletion(unsigned long id);

  // Propagation records of the calls under way, innermost last.
  static std::vector<std::unique_ptr<DGOpeData>> s_vOpeDatas;
  // Not 0 while the operation in progress marks itself special (a formula
  // queued items for deletion).
  static int s_nSpecialOpe;
  // Object IDs of items that formulas queued for deletion; the edit in
  // progress deletes them when it finishes.
  static std::vector<unsigned long> s_vecToDelIDs;
  // While true, edits record no undo steps.
  static bool s_bIgnUndo;

 private:
  // Pushes an empty record on the stack, a spare one when there is one. The
  // record stays where it is while nested calls push and pop theirs.
  static DGOpeData& PushOpeData();
  // The dependents of the cells re-evaluated in a saved interpreter state;
  // with skipGiven the cells themselves are not.
  static void PropagateValues(std::span<FValue* const> cells, bool skipGiven);
  // Empties the innermost record (releasing its cells' marks) and keeps it
  // for the next call.
  static void PopOpeData();
  // The work of both UpdateFormulaValue forms.
  static Gdiplus::RectF PropagateCells(DGItem* item, std::span<FValue* const> cells, DGMessage_Type kind);

  // Emptied records whose lists keep their room, so that a steady stream of
  // changes allocates nothing.
  static std::vector<std::unique_ptr<DGOpeData>> s_vSpareOpeDatas;
};
