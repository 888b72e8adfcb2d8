// Snapshots of an item's state for undo. Each kind records a fixed sequence
// of integers, numbers and texts, and restoring reads the same sequence back
// through running positions that subclasses continue after the item's part.
// Restoring writes cached results and formulas only: it evaluates nothing.
#include <algorithm>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "model/undo/UndoItemData.h"
#include "model/undo/UndoItemReader.h"

namespace {

void PushSubLevel(UndoItemData& data, const std::vector<int>& subLevel) {
  data.integers.push_back(static_cast<int>(subLevel.size()));
  data.integers.insert(data.integers.end(), subLevel.begin(), subLevel.end());
}

void ReadSubLevel(UndoItemReader& in, std::vector<int>& subLevel) {
  subLevel.clear();
  for (int i = in.ListCount(); i > 0; --i) subLevel.push_back(in.Int());
}

// Restores rows 0 .. min(recorded, present) - 1 with `each`, then puts the
// position behind the whole recorded block, so that a changed row count
// never shifts what follows.
template <class Section, class Each>
void RestoreRows(const Section& section, int recorded, int& pos, int perRow, Each each) {
  const int start = pos;
  const int rows = std::min(recorded, section.GetCount());
  for (int n = 0; n < rows; ++n) each(*section.GetAt(n));
  UndoItemReader::Jump(pos, start, recorded, perRow);
}

void SetFormulaAndRelink(FValue& cell, const std::string& formula, bool rebuild) {
  cell.SetFormulaForce(formula);
  if (!rebuild) return;
  cell.RebuildDependents();
}

}  // namespace

void DGItem::SetUndoVals(UndoItemData* data, bool rebuild) {
  int intPos = 0;
  int numPos = 0;
  int strPos = 0;
  SetUndoVals(data, intPos, numPos, strPos, rebuild);
}

void DGItem::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  data->itemID = GetID();
  data->parentID = GetParent() ? GetParent()->GetID() : 0;
  auto& ints = data->integers;
  auto& nums = data->numbers;
  auto& strs = data->strings;
  const auto pushOutline = [&] {
    nums.insert(nums.end(), {m_outline.X, m_outline.Y, m_outline.Width, m_outline.Height});
  };
  const auto pushTexts = [&] {
    for (DGText* text : m_textSheet) text->GetUndoVals(data);
  };
  const DGMiscSheet& misc = m_miscSheet;
  switch (data->kind) {
    case kUndoHierarchy:
      ints.push_back(misc.SuperLevel);
      PushSubLevel(*data, misc.SubLevel);
      return;
    case kUndoLock:
      ints.push_back(static_cast<int>(GetLockFlag()));
      return;
    case kUndoOutline:
      pushOutline();
      pushTexts();
      return;
    case kUndoLayout:
      PushSubLevel(*data, misc.SubLevel);
      ints.insert(ints.end(), {static_cast<int>(m_areaMask), misc.TogglerID, misc.DrillerID, misc.SuperLevel,
                               misc.Layout, misc.FlexoStyle});
      pushOutline();
      nums.insert(nums.end(), {m_angle, m_localPin.X, m_localPin.Y, m_parentPin.X, m_parentPin.Y});
      if (IsConnector()) nums.insert(nums.end(), {m_beginPt.X, m_beginPt.Y, m_endPt.X, m_endPt.Y});
      for (FFloat* cell : AlignCells()) nums.push_back(*cell);
      strs.insert(strs.end(), {m_parentPin.X.GetFormulaU8(), m_parentPin.Y.GetFormulaU8()});
      if (IsConnector()) {
        for (FFloat* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) strs.push_back(cell->GetFormulaU8());
      } else if (!HasGroupParent()) {
        for (FFloat* cell : AlignCells()) strs.push_back(cell->GetFormulaU8());
      }
      pushTexts();
      return;
    default:
      GetFullUndoVals(*data);
      pushTexts();
  }
}

void DGItem::GetFullUndoVals(UndoItemData& data) {
  auto& ints = data.integers;
  auto& nums = data.numbers;
  auto& strs = data.strings;
  const DGMiscSheet& misc = m_miscSheet;
  ints.insert(ints.end(), {m_cpointSheet.GetCount(), m_controlSheet.GetCount(), m_variableSheet.GetCount(),
                           m_userSheet.GetCount(), m_propertySheet.GetCount(), m_hyperLinkSheet.GetCount(),
                           m_actionSheet.GetCount(), m_textSheet.GetCount(), 0, 0});
  PushSubLevel(data, misc.SubLevel);
  ints.insert(ints.end(), {static_cast<int>(m_areaMask), IsFlipX(), IsFlipY(), static_cast<int>(misc.Flags),
                           misc.TogglerID, misc.DrillerID, misc.SuperLevel, misc.Layout, misc.FlexoStyle,
                           misc.ObjectType, misc.HideText.ResultBool(), misc.HideShape.ResultBool(),
                           static_cast<int>(GetLockFlag())});
  for (DGAction* row : m_actionSheet)
    ints.insert(ints.end(), {row->Checked.ResultBool(), row->Disabled.ResultBool(), row->Invisible.ResultBool(),
                             row->Timer.ResultBool()});
  for (DGControl* row : m_controlSheet)
    ints.insert(ints.end(), {row->CanGlue.ResultBool(), row->AutoSnap.ResultBool(), row->Disabled.ResultBool()});
  for (DGCPoint* row : m_cpointSheet) ints.push_back(row->Type);
  for (DGProperty* row : m_propertySheet)
    ints.insert(ints.end(), {row->Type, row->Invisible.ResultBool(), row->TextID});

  nums.insert(nums.end(), {m_outline.X, m_outline.Y, m_outline.Width, m_outline.Height, m_width, m_height, m_angle,
                           m_localPin.X, m_localPin.Y, m_parentPin.X, m_parentPin.Y, m_beginPt.X, m_beginPt.Y,
                           m_endPt.X, m_endPt.Y});
  for (FFloat* cell : AlignCells()) nums.push_back(*cell);
  for (DGControl* row : m_controlSheet)
    nums.insert(nums.end(), {row->Position.X, row->Position.Y, row->Anchor.X, row->Anchor.Y, row->XBehaviour,
                             row->YBehaviour});
  for (DGCPoint* row : m_cpointSheet) nums.insert(nums.end(), {row->Position.X, row->Position.Y});
  for (DGVariable* row : m_variableSheet) nums.insert(nums.end(), {row->X, row->Y, row->A, row->B});
  for (DGProperty* row : m_propertySheet)
    nums.insert(nums.end(), {row->Value.ResultFloat(), row->Value.ResultFloat2()});
  for (DGVariant* row : m_userSheet) nums.insert(nums.end(), {row->Value.ResultFloat(), row->Value.ResultFloat2()});

  for (DGAction* row : m_actionSheet) strs.push_back(row->Menu.ResultStringU8());
  for (DGProperty* row : m_propertySheet)
    strs.insert(strs.end(), {WCSToUTF8(row->Label), row->Format.ResultStringU8(), row->Value.ResultStringU8()});
  for (DGVariant* row : m_userSheet) strs.push_back(row->Value.ResultStringU8());
}

void DGItem::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) {
  if (!data) return;
  UndoItemReader in(*data, intPos, numPos, strPos);
  DGMiscSheet& misc = m_miscSheet;
  const auto restoreTexts = [&] {
    for (DGText* text : m_textSheet) text->SetUndoVals(data, intPos, numPos, strPos);
  };
  switch (data->kind) {
    case kUndoHierarchy: {
      // Reads without moving the caller's positions.
      int i = intPos, n = numPos, s = strPos;
      UndoItemReader peek(*data, i, n, s);
      misc.SuperLevel = peek.Int();
      ReadSubLevel(peek, misc.SubLevel);
      return;
    }
    case kUndoLock: {
      int i = intPos, n = numPos, s = strPos;
      SetLockFlag(static_cast<unsigned>(UndoItemReader(*data, i, n, s).Int()));
      return;
    }
    case kUndoOutline:
      ReadOutline(in);
      restoreTexts();
      UpdateTransform();
      return;
    case kUndoLayout:
      ReadSubLevel(in, misc.SubLevel);
      m_areaMask = static_cast<unsigned>(in.Int());
      misc.TogglerID = in.Int();
      misc.DrillerID = in.Int();
      misc.SuperLevel = in.Int();
      misc.Layout = in.Int();
      misc.FlexoStyle = in.Int();
      ReadOutline(in);
      for (FFloat* cell : {&m_angle, &m_localPin.X, &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y})
        cell->SetUndoVal(in.Number());
      if (IsConnector())
        for (FFloat* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) cell->SetUndoVal(in.Number());
      for (FFloat* cell : AlignCells()) cell->SetUndoVal(in.Number());
      SetFormulaAndRelink(m_parentPin.X, in.String(), rebuild);
      SetFormulaAndRelink(m_parentPin.Y, in.String(), rebuild);
      if (IsConnector()) {
        for (FFloat* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y})
          SetFormulaAndRelink(*cell, in.String(), rebuild);
      } else if (!HasGroupParent()) {
        for (FFloat* cell : AlignCells()) cell->SetFormulaForce(in.String());
        m_alignSheet.BuildDependents();
      }
      restoreTexts();
      UpdateTransform();
      return;
    default:
      SetFullUndoVals(*data, in);
      UpdateTransform();
  }
}

void DGItem::SetFullUndoVals(UndoItemData& data, UndoItemReader& in) {
  DGMiscSheet& misc = m_miscSheet;
  const int cpoints = in.Count(), controls = in.Count(), variables = in.Count(), variants = in.Count();
  const int properties = in.Count();
  in.Count();  // hyperlinks keep their rows: nothing of them is recorded
  const int actions = in.Count(), texts = in.Count();
  in.Int();
  in.Int();
  ReadSubLevel(in, misc.SubLevel);
  m_areaMask = static_cast<unsigned>(in.Int());
  m_flipX.SetUndoVal(in.Bool());
  m_flipY.SetUndoVal(in.Bool());
  misc.Flags = static_cast<unsigned>(in.Int());
  misc.TogglerID = in.Int();
  misc.DrillerID = in.Int();
  misc.SuperLevel = in.Int();
  misc.Layout = in.Int();
  misc.FlexoStyle = in.Int();
  misc.ObjectType = in.Int();
  misc.HideText.SetUndoVal(in.Bool());
  misc.HideShape.SetUndoVal(in.Bool());
  SetLockFlag(static_cast<unsigned>(in.Int()));
  RestoreRows(m_actionSheet, actions, in.IntPos(), 4, [&in](DGAction& row) {
    for (FBool* cell : {&row.Checked, &row.Disabled, &row.Invisible, &row.Timer}) cell->SetUndoVal(in.Bool());
  });
  RestoreRows(m_controlSheet, controls, in.IntPos(), 3, [&in](DGControl& row) {
    for (FBool* cell : {&row.CanGlue, &row.AutoSnap, &row.Disabled}) cell->SetUndoVal(in.Bool());
  });
  RestoreRows(m_cpointSheet, cpoints, in.IntPos(), 1, [&in](DGCPoint& row) { row.Type = in.Int(); });
  RestoreRows(m_propertySheet, properties, in.IntPos(), 3, [&in](DGProperty& row) {
    row.Type = in.Int();
    row.Invisible.SetUndoVal(in.Bool());
    row.TextID = in.Int();
  });

  ReadOutline(in);
  for (FFloat* cell : {&m_width, &m_height, &m_angle, &m_localPin.X, &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y,
                       &m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y})
    cell->SetUndoVal(in.Number());
  for (FFloat* cell : AlignCells()) cell->SetUndoVal(in.Number());
  RestoreRows(m_controlSheet, controls, in.NumPos(), 6, [&in](DGControl& row) {
    for (FFloat* cell : {&row.Position.X, &row.Position.Y, &row.Anchor.X, &row.Anchor.Y, &row.XBehaviour,
                         &row.YBehaviour})
      cell->SetUndoVal(in.Number());
  });
  RestoreRows(m_cpointSheet, cpoints, in.NumPos(), 2, [&in](DGCPoint& row) {
    row.Position.X.SetUndoVal(in.Number());
    row.Position.Y.SetUndoVal(in.Number());
  });
  RestoreRows(m_variableSheet, variables, in.NumPos(), 4, [&in](DGVariable& row) {
    for (FFloat* cell : {&row.X, &row.Y, &row.A, &row.B}) cell->SetUndoVal(in.Number());
  });
  const auto readPair = [&in](FVariant& cell) {
    const float x = in.Number();
    cell.SetUndoVal(x, in.Number());
  };
  RestoreRows(m_propertySheet, properties, in.NumPos(), 2, [&](DGProperty& row) { readPair(row.Value); });
  RestoreRows(m_userSheet, variants, in.NumPos(), 2, [&](DGVariant& row) { readPair(row.Value); });

  RestoreRows(m_actionSheet, actions, in.StrPos(), 1, [&in](DGAction& row) { row.Menu.SetUndoVal(in.String()); });
  RestoreRows(m_propertySheet, properties, in.StrPos(), 3, [&in](DGProperty& row) {
    row.Label = UTF8ToWCS(in.String());
    row.Format.SetUndoVal(in.String());
    row.Value.SetUndoVal(in.String());
  });
  RestoreRows(m_userSheet, variants, in.StrPos(), 1, [&in](DGVariant& row) { row.Value.SetUndoVal(in.String()); });

  const int intStart = in.IntPos(), numStart = in.NumPos(), strStart = in.StrPos();
  const int present = std::min(texts, m_textSheet.GetCount());
  for (int n = 0; n < present; ++n) m_textSheet.GetAt(n)->SetUndoVals(&data, in.IntPos(), in.NumPos(), in.StrPos());
  UndoItemReader::Jump(in.IntPos(), intStart, texts, DGText::kUndoIntegers);
  UndoItemReader::Jump(in.NumPos(), numStart, texts, DGText::kUndoNumbers);
  UndoItemReader::Jump(in.StrPos(), strStart, texts, DGText::kUndoStrings);
}

void DGItem::ReadOutline(UndoItemReader& in) {
  m_outline.X = in.Number();
  m_outline.Y = in.Number();
  m_outline.Width = in.Number();
  m_outline.Height = in.Number();
}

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
