// Snapshots of an item's state for undo. Each kind records a fixed sequence
// of integers, numbers and texts, and restoring reads the same sequence back
// through running positions that subclasses continue after the item's part;
// one transfer per kind serves both directions, so the two cannot drift.
// Restoring writes cached results and formulas only: it evaluates nothing.
#include <algorithm>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"
#include "model/undo/UndoItemReader.h"
#include "model/undo/UndoItemWriter.h"
#include "model/undo/UndoTransfer.h"

using namespace UndoTransfer;

// For callers that need no positions afterwards; reading starts at the front of all three lists.
void DGItem::SetUndoVals(UndoItemData* data, bool rebuild) {
  int intPos = 0;
  int numPos = 0;
  int strPos = 0;
  SetUndoVals(data, intPos, numPos, strPos, rebuild);
}

void DGItem::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  data->itemID = GetID();
  // A parent ID of 0 records that the item had no parent.
  data->parentID = GetParent() ? GetParent()->GetID() : 0;
  UndoItemWriter out(*data);
  TransferUndoVals(out, *data, false);
}

void DGItem::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) {
  if (!data) return;
  if (data->kind == kUndoHierarchy || data->kind == kUndoLock) {
    // Reads without moving the caller's positions.
    int i = intPos, n = numPos, s = strPos;
    UndoItemReader peek(*data, i, n, s);
    TransferUndoVals(peek, *data, rebuild);
    // Leaves without UpdateTransform, since these two kinds restore no pin, angle or flip cell.
    return;
  }
  UndoItemReader in(*data, intPos, numPos, strPos);
  TransferUndoVals(in, *data, rebuild);
  // The matrix is not recorded. It is derived from the pins, the angle and the flips, so it has to
  // be made again once they are back.
  UpdateTransform();
}

// IO is the writer or the reader, and the order of the calls below is the layout of the record. A
// field added, removed or moved here changes both directions at once.
template <class IO>
void DGItem::TransferUndoVals(IO& io, UndoItemData& data, bool rebuild) {
  DGMiscSheet& misc = m_miscSheet;
  switch (data.kind) {
    case kUndoHierarchy:
      Int(io, misc.SuperLevel);
      IntList(io, misc.SubLevel);
      return;
    case kUndoLock:
      TransferLockFlag(io);
      return;
    case kUndoOutline:
      TransferOutline(io);
      TransferTexts(io, data);
      return;
    case kUndoLayout:
      TransferLayoutUndoVals(io, rebuild);
      TransferTexts(io, data);
      return;
    default:
      TransferFullUndoVals(io, data);
  }
}

// The record carries no mark of the branches taken here. Whether the item is a connector or has a
// group parent must therefore give the same answer when reading as when writing, or the later
// values would go to the wrong cells. All cached results go before the formulas.
template <class IO>
void DGItem::TransferLayoutUndoVals(IO& io, bool rebuild) {
  DGMiscSheet& misc = m_miscSheet;
  IntList(io, misc.SubLevel);
  Int(io, m_areaMask);
  for (int* value : {&misc.TogglerID, &misc.DrillerID, &misc.SuperLevel, &misc.Layout, &misc.FlexoStyle})
    Int(io, *value);
  TransferOutline(io);
  for (FFloat* cell : {&m_angle, &m_localPin.X, &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y}) Value(io, *cell);
  if (IsConnector())
    for (FFloat* cell : EndPointCells()) Value(io, *cell);
  for (FFloat* cell : AlignCells()) Value(io, *cell);
  Formula(io, m_parentPin.X, rebuild);
  Formula(io, m_parentPin.Y, rebuild);
  if (IsConnector()) {
    for (FFloat* cell : EndPointCells()) Formula(io, *cell, rebuild);
  } else if (!HasGroupParent()) {
    // These formulas are passed false whatever the caller asked for; when reading, the single
    // BuildDependents call after the loop covers the whole sheet.
    for (FFloat* cell : AlignCells()) Formula(io, *cell, false);
    if constexpr (IO::kReads) m_alignSheet.BuildDependents();
  }
}

// The row counts go first because the reader needs them before it meets a row. Rows are then split
// by list: a property row appears once among the integers, once among the numbers and once among
// the texts, so a new field belongs in the block of its own list.
template <class IO>
void DGItem::TransferFullUndoVals(IO& io, UndoItemData& data) {
  DGMiscSheet& misc = m_miscSheet;
  // Written, the counts of the rows recorded; read back, the counts of the
  // rows in the record, which the item's sections may no longer match.
  int cpoints = m_cpointSheet.GetCount(), controls = m_controlSheet.GetCount();
  int variables = m_variableSheet.GetCount(), variants = m_userSheet.GetCount();
  int properties = m_propertySheet.GetCount(), hyperlinks = m_hyperLinkSheet.GetCount();
  int actions = m_actionSheet.GetCount(), texts = m_textSheet.GetCount();
  // Hyperlinks keep their rows: only their count is recorded.
  for (int* count : {&cpoints, &controls, &variables, &variants, &properties, &hyperlinks, &actions, &texts})
    Count(io, *count);
  Reserved(io);
  Reserved(io);
  IntList(io, misc.SubLevel);
  Int(io, m_areaMask);
  Flag(io, m_flipX);
  Flag(io, m_flipY);
  Int(io, misc.Flags);
  for (int* value :
       {&misc.TogglerID, &misc.DrillerID, &misc.SuperLevel, &misc.Layout, &misc.FlexoStyle, &misc.ObjectType})
    Int(io, *value);
  Flag(io, misc.HideText);
  Flag(io, misc.HideShape);
  TransferLockFlag(io);
  // The 4 is the number of integers one row takes and has to match what the lambda transfers, here
  // four flags. The same holds for the width given in each Rows call below, so change the two
  // together.
  Rows(io, m_actionSheet, actions, UndoList::Integers, 4, [&io](DGAction& row) {
    for (FBool* cell : {&row.Checked, &row.Disabled, &row.Invisible, &row.Timer}) Flag(io, *cell);
  });
  Rows(io, m_controlSheet, controls, UndoList::Integers, 3, [&io](DGControl& row) {
    for (FBool* cell : {&row.CanGlue, &row.AutoSnap, &row.Disabled}) Flag(io, *cell);
  });
  Rows(io, m_cpointSheet, cpoints, UndoList::Integers, 1, [&io](DGCPoint& row) { Int(io, row.Type); });
  Rows(io, m_propertySheet, properties, UndoList::Integers, 3, [&io](DGProperty& row) {
    Int(io, row.Type);
    Flag(io, row.Invisible);
    Int(io, row.TextID);
  });

  TransferOutline(io);
  for (FFloat* cell : {&m_width, &m_height, &m_angle, &m_localPin.X, &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y})
    Value(io, *cell);
  // Unlike the layout record, this one holds the end points of every item, connector or not, so no
  // branch decides what follows.
  for (FFloat* cell : EndPointCells()) Value(io, *cell);
  for (FFloat* cell : AlignCells()) Value(io, *cell);
  Rows(io, m_controlSheet, controls, UndoList::Numbers, 6, [&io](DGControl& row) {
    for (FFloat* cell :
         {&row.Position.X, &row.Position.Y, &row.Anchor.X, &row.Anchor.Y, &row.XBehaviour, &row.YBehaviour})
      Value(io, *cell);
  });
  Rows(io, m_cpointSheet, cpoints, UndoList::Numbers, 2, [&io](DGCPoint& row) {
    Value(io, row.Position.X);
    Value(io, row.Position.Y);
  });
  Rows(io, m_variableSheet, variables, UndoList::Numbers, 4, [&io](DGVariable& row) {
    for (FFloat* cell : {&row.X, &row.Y, &row.A, &row.B}) Value(io, *cell);
  });
  // One Pair call accounts for the two numbers of a row.
  Rows(io, m_propertySheet, properties, UndoList::Numbers, 2, [&io](DGProperty& row) { Pair(io, row.Value); });
  Rows(io, m_userSheet, variants, UndoList::Numbers, 2, [&io](DGVariant& row) { Pair(io, row.Value); });

  Rows(io, m_actionSheet, actions, UndoList::Strings, 1, [&io](DGAction& row) { Text(io, row.Menu); });
  Rows(io, m_propertySheet, properties, UndoList::Strings, 3, [&io](DGProperty& row) {
    WideText(io, row.Label);
    Text(io, row.Format);
    Text(io, row.Value);
  });
  Rows(io, m_userSheet, variants, UndoList::Strings, 1, [&io](DGVariant& row) { Text(io, row.Value); });

  // The text blocks come last: each takes integers, numbers and texts of its own, continuing where
  // the section rows stopped.
  TransferRecordedTexts(io, data, texts);
}

template <class IO>
void DGItem::TransferOutline(IO& io) {
  for (float* value : {&m_outline.X, &m_outline.Y, &m_outline.Width, &m_outline.Height}) Number(io, *value);
}

template <class IO>
void DGItem::TransferLockFlag(IO& io) {
  // The flag goes through a local copy, because it is reached only by a getter and a setter;
  // writing leaves the item untouched.
  unsigned lock = GetLockFlag();
  Int(io, lock);
  if constexpr (IO::kReads) SetLockFlag(lock);
}

// Every text block in turn, each with its own fields; read back, the blocks
// the item has now.
template <class IO>
void DGItem::TransferTexts(IO& io, UndoItemData& data) {
  if constexpr (IO::kReads) {
    // The positions are handed on as the reader holds them, so each block starts where the one
    // before it ended.
    for (DGText* text : m_textSheet) text->SetUndoVals(&data, io.IntPos(), io.NumPos(), io.StrPos());
  } else {
    for (DGText* text : m_textSheet) text->GetUndoVals(&data);
  }
}

// As TransferTexts; read back, only the blocks both the record and the item
// have, and the positions then move behind all `recorded` blocks.
template <class IO>
void DGItem::TransferRecordedTexts(IO& io, UndoItemData& data, int recorded) {
  if constexpr (IO::kReads) {
    // The starts are kept because the jumps below are measured from them and not from where the
    // last block stopped. With three blocks recorded and two present, two are read and the
    // positions still end three blocks after the start.
    const int intStart = io.IntPos(), numStart = io.NumPos(), strStart = io.StrPos();
    const int present = std::min(recorded, m_textSheet.GetCount());
    for (int n = 0; n < present; ++n) m_textSheet.GetAt(n)->SetUndoVals(&data, io.IntPos(), io.NumPos(), io.StrPos());
    UndoItemReader::Jump(io.IntPos(), intStart, recorded, DGText::kUndoIntegers);
    UndoItemReader::Jump(io.NumPos(), numStart, recorded, DGText::kUndoNumbers);
    UndoItemReader::Jump(io.StrPos(), strStart, recorded, DGText::kUndoStrings);
  } else {
    TransferTexts(io, data);
  }
}

// The order of these cells is part of the record, for the results and the formulas alike. The
// pointers lead into the item itself, so writing through them changes it.
std::array<FFloat*, 4> DGItem::EndPointCells() { return {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}; }

// The order is fixed by the record here too. Both full and layout records use it, so reordering
// the cells would change the two together.
std::array<FFloat*, 6> DGItem::AlignCells() {
  DGAlignmentSheet& a = m_alignSheet;
  return {&a.AlignLeft, &a.AlignCenter, &a.AlignRight, &a.AlignTop, &a.AlignMiddle, &a.AlignBottom};
}

void DGItem::GetUndoImage(DGItem* backup) {
  if (!backup) return;
  DGObject* mine = GetFirstChild();
  DGObject* theirs = backup->GetFirstChild();
  for (; mine && theirs; mine = mine->GetNext(), theirs = theirs->GetNext()) {
    DGItem* item = mine->ObjToItem();
    DGItem* backupItem = theirs->ObjToItem();
    if (item && backupItem) item->GetUndoImage(backupItem);
  }
}
