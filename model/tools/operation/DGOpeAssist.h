#pragma once
// The operation assistant: static members only. It brackets every edit of
// a page into one undo step with its repaint area:
//   PreUndoAction opens a pending item change step;
//   StartOperator lists the cells the operation changes and all that depend
//     on them, records the items that own them in the step and measures
//     their outline;
//   the caller changes the item;
//   UpdateOperateData re-evaluates the dependents, lets the touched items
//     hear the message and measures again (at every mouse move of a drag);
//   FinishOperator clears the marks and re-files the items in the layer;
//   AddUndoAction files the step (ClearUndoAction drops it);
//   the caller repaints GetUnionDirtyRect.
// The state is process-wide: one operation at a time across all documents.
// The stateless calls below carry a change of cells to every cell that
// depends on them, as the formula functions that write into cells need:
// breadth first to collect, then each cell re-evaluated with its dirty
// precedents first; they keep their own records on a stack.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/core/DGMessageType.h"
#include "model/tools/operation/DGOpeData.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct DGHyperLink;
struct DGProperty;
class DGItem;
class DGItemChangeAction;
class DGPage;
class FValue;

class DGOpeAssist {
 public:
  // --- the operation bracket ---
  // Opens a pending step on the page, named by the text ("Unknow" when
  // empty), by the kind of operation or by a text of the language library.
  // A step that was pending is dropped first. A null page does nothing.
  static void PreUndoAction(DGPage* page, const std::wstring& name);
  static void PreUndoAction(DGPage* page, DGMessage_Type type);
  static void PreUndoAction2(DGPage* page, unsigned resourceID);
  // Files the pending step with its document's undo manager, emptying the
  // redo list; a step without document stays pending.
  static void AddUndoAction();
  // Drops the pending step.
  static void ClearUndoAction();
  // A step is pending and recording is not suppressed.
  static bool UndoActReady();
  // Adds a cell that the next operation changes directly, once.
  static void PreChangeValue(FValue* cell);
  static void PreChangeValues(std::vector<FValue*> cells);
  // Starts an operation of the kind on the item (on each member of a
  // multiple selection); row names the control row of kind 16. Unless
  // noBackup, the pending step records the touched items as they are now.
  static void StartOperator(DGItem* item, DGMessage_Type type, bool noBackup = false, int row = 0);
  // Several items; only moves (2) list cells. The layouts use it.
  static void StartOperator(std::vector<DGItem*>& items, DGMessage_Type type, bool noBackup = false);
  // A move past the move locks that records nothing; refused while an
  // operation runs.
  static void StartMoveIgnoreLock(DGItem* item);
  // Re-evaluates everything that depends on the changed cells, lets each
  // touched item hear the message and measures the area again.
  static void UpdateOperateData();
  // Ends the operation; the dirty rectangles and the pending step stay.
  static void FinishOperator();
  // Marks every touched item hidden while a tool draws it changing.
  static void HideChangeShapes();
  // Records the state of the item (or the members of a multiple selection)
  // before the caller changes it, as one filed step; the kinds 28, 48, 49,
  // 66, 72 to 74 and 78 make one, the others only end the operation.
  static void AddAction(DGItem* item, int type, const std::wstring& name);
  // The area before and after the change, either one when the other is empty.
  static Gdiplus::RectF GetUnionDirtyRect();
  static Gdiplus::RectF GetPreDirtyRect() { return s_rcfPreDirty; }
  static Gdiplus::RectF GetDirtyRect() { return s_rcfDirty; }
  static void SetOperateItem(DGItem* item) { s_pCurItem = item; }
  // Resets the operation: marks cleared, lists emptied (the pre-change list
  // only without keepPreChange). The pending step and the areas stay.
  static void ClearOpeData(bool keepPreChange);
  // Forgets every listed cell and item entry of an item about to be
  // destroyed; the entries stay as nulls that every pass skips.
  static void ClearValues(DGItem* item);
  // Records the owners of the cells in the pending step, each with the
  // snapshot kind that its changed cells need; lines and tables whole.
  static void AnalysisUndoShapes(std::vector<FValue*>& cells, int type);

  // --- edits made by code ---
  // Files one step recording items that the caller added to the page
  // (named as an insertion when the name is empty), selects them and
  // repaints. Without an item nothing is filed.
  static void AddShape(DGPage* page, DGItem* item, std::wstring name);
  static void AddShapes(DGPage* page, std::vector<DGItem*> items, std::wstring name);
  // Deletes the item, or the members of a multiple selection that are not
  // locked against deletion, as DeleteShapes.
  static void DeleteShape(DGItem* item, bool cut);
  // Deletes the items with the connectors hanging on them (a mind-map
  // topic with its whole branch) as one undo step, or as part of the step
  // pending; a selected item deleted ends the selection.
  static void DeleteShapes(std::vector<DGItem*> items, bool cut);
  // Files one step holding the item's hyperlinks as they are, then gives
  // it the new list. Nothing without an item on a page.
  static void EditHyperLink(DGItem* item, std::vector<DGHyperLink>& links);
  // Gives the item the shape data of the rows, matched by name: fields
  // whose name no row has go, rows of a new name are appended, the others
  // take the row's label, type, format, prompt and value. Unless noUndo,
  // the item's fields as they were are filed first as one step (joining a
  // pending one). Answers the area to repaint; empty without an item on a
  // page of a document.
  static Gdiplus::RectF EditProperty(DGItem* item, const std::vector<DGProperty>& rows, bool noUndo);

  // Moves and resizes made by code: each one complete operation whose
  // before-state goes into the pending step, if any (the caller names and
  // files it). A null item does nothing. MoveShapeIgnLock moves past the
  // move locks and records nothing: its callers undo the items' insertion.
  // MoveShape first lets go of the glue and the superior that the move
  // breaks (DetachBeforeMove.h); MoveShape2 keeps them.
  static void MoveShape(DGItem* item, float dx, float dy, bool noBackup);
  static void MoveShape2(DGItem* item, float dx, float dy, bool noBackup);
  static void MoveShapeIgnLock(DGItem* item, float dx, float dy);
  static void SizeShape(DGItem* item, float dw, float dh, unsigned anchor);
  static void SizeShapeTo(DGItem* item, float width, float height, unsigned anchor);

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
  static Gdiplus::RectF UpdateFormulaValue(DGItem* item, std::vector<FValue*>& cells, DGMessage_Type kind, bool noUndo);
  static Gdiplus::RectF UpdateFormulaValue(DGItem* item, FValue& cell, DGMessage_Type kind, bool noUndo);
  // Nulls the cells in the change list and in every propagation record
  // under way, so that cells about to be deleted are skipped by the work
  // that remains.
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
  // evaluated as a nested evaluation and the items its formulas queued are
  // deleted. On a page of a document the item's state before goes into the
  // pending step, or into a step of its own filed at the end, so that the
  // action is undone as one edit. Nothing for an index without a row.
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
  // The message being propagated, non-zero only while UpdateOperateData
  // re-evaluates cells.
  static int s_uMessage;
  // The kind of the operation under way; 0 when none.
  static DGMessage_Type s_eMsgType;
  static DGItem* s_pCurItem;
  static DGPage* s_pPage;
  // The pending step, the assistant's until filed or dropped.
  static DGItemChangeAction* s_pUndoAction;
  static Gdiplus::RectF s_rcfPreDirty;
  static Gdiplus::RectF s_rcfDirty;
  // Cells the operation changes directly; those with every dependent, once
  // each; the items that own them, once each.
  static std::vector<FValue*> s_vecPreChangeValues;
  static std::vector<FValue*> s_vecChangeValues;
  static std::vector<DGItem*> s_vecChangeShapes;

 private:
  // A move made by code with the item's collapsed branch.
  static void MoveWithBranch(DGItem* item, float dx, float dy, bool noBackup, bool detach);
  // The passes of the bracket over its lists.
  static void CalcDirtyRect();
  static void AllChangeValues();
  static void TriggerAllChanges();
  static void AllChangeShapes();
  // What StartOperator does after listing the cells of a kind.
  enum class AfterListing { Nothing, Backup, Analysis, BackupWithoutPropagation, Stop };
  // Lists the cells of the kind for the item or the members of a multiple
  // selection and records them.
  static AfterListing ListOperatedCells(DGItem& item, DGMessage_Type type, int row);
  // Starts the state of an operation on the item's page; false without one.
  static bool BeginOperation(DGItem& item, DGMessage_Type type, bool keepPreChange);
  // Records an item as touched, once.
  static void RecordItem(DGItem* item);
  // Files a step at once, as the edits made by code do.
  static void FileNow(DGItemChangeAction* step);
  // Deletes the items of the page that formulas queued, unknown IDs
  // skipped, and empties the queue.
  static void DeleteQueued(DGPage* page);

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
