// Typed text applied to the grid's current cell: formulas into formula
// cells, row names into their sections and values that live outside the
// formula cells, each edit that takes one undo step.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/TextChecks.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/shapesheet/ShapeSheetBlocks.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/shapesheet/SheetUndoStep.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

namespace {

constexpr auto kFormulaEditMessage = static_cast<DGMessage_Type>(64);
// The kind of AddAction that records the item whole before a value change.
constexpr int kValueEditAction = 66;

// The number a text starts with, as C's atoi reads it; nothing when its
// digits do not fit an int, 0 when it starts with no digits.
std::optional<int> LeadingNumber(const std::wstring& text) {
  const std::string narrow = Platform::WideToUtf8(text);
  const std::optional<long long> value = Platform::ParseInteger(narrow);
  if (!value) {
    const size_t at = narrow.find_first_not_of(" \t\n\v\f\r+-");
    const bool digits = at != std::string::npos && narrow[at] >= '0' && narrow[at] <= '9';
    return digits ? std::nullopt : std::optional<int>(0);
  }
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

// LeadingNumber of a text known to fit.
int LeadingInteger(const std::wstring& text) { return LeadingNumber(text).value_or(0); }

// "true" and "false" in any case, otherwise a leading number above 0.
bool BooleanText(const std::wstring& text) {
  std::wstring lower = text;
  for (wchar_t& c : lower) c = (c >= L'A' && c <= L'Z') ? c - L'A' + L'a' : c;
  if (lower == L"true") return true;
  if (lower == L"false") return false;
  return LeadingInteger(text) > 0;
}

// The cell's formula reads the cell itself through others (the formula
// language reads a cell's own name as its value before the edit).
bool ReadsItself(FValue& cell) {
  std::vector<FValue*> pending = cell.GetDependents();
  std::unordered_set<FValue*> seen;
  while (!pending.empty()) {
    FValue* next = pending.back();
    pending.pop_back();
    if (next == &cell) return true;
    if (!next || !seen.insert(next).second) continue;
    for (FValue* dependent : next->GetDependents()) pending.push_back(dependent);
  }
  return false;
}

// Cells that hold no number read as 0.
bool HoldsFiniteNumber(const FValue& cell) { return std::isfinite(cell.ResultFloat()); }

// A value within 0 to the highest one allowed.
bool InRange(int value, int highest) { return value >= 0 && value <= highest; }

// A change of a value outside the formula cells: its result code and, when
// it takes, the change itself answering the cell's new text.
struct ValueChange {
  int code = ShapeSheetManager::kRefused;
  std::function<std::wstring()> apply;
};

ValueChange Takes(std::function<std::wstring()> apply) { return {ShapeSheetManager::kApplied, std::move(apply)}; }

ValueChange FlagChange(unsigned& word, unsigned bit, bool set) {
  return Takes([&word, bit, set] {
    word = set ? (word | bit) : (word & ~bit);
    return sheet_blocks::FlagText(set);
  });
}

template <size_t N>
const sheet_blocks::LockPosition* At(const std::array<sheet_blocks::LockPosition, N>& positions, int row, int column) {
  for (const sheet_blocks::LockPosition& position : positions)
    if (position.row == row && position.column == column) return &position;
  return nullptr;
}

ValueChange TransformChange(DGItem& item, int row, int column, const std::wstring& text) {
  if (row != 4) return {};
  if (column == 1)
    return Takes([&item, text] {
      item.SetNameU(text);
      return text;
    });
  if (column == 3)
    return Takes([&item, text] {
      item.SetName(text);
      return text;
    });
  return {};
}

ValueChange ProtectionChange(DGItem& item, int row, int column, const std::wstring& text) {
  const sheet_blocks::LockPosition* lock = At(sheet_blocks::LockPositions(), row, column);
  if (!lock) return {};
  const bool set = BooleanText(text);
  const unsigned bit = lock->bit;
  return Takes([&item, bit, set] {
    const unsigned word = item.GetLockFlag();
    item.SetLockFlag(set ? (word | bit) : (word & ~bit));
    return sheet_blocks::FlagText(set);
  });
}

ValueChange MiscChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGMiscSheet& misc = item.GetMiscSheet();
  if (row == 2 && column == 5) {
    const int type = LeadingInteger(text);
    return Takes([&misc, type] {
      misc.SetShapeType(type);
      return std::to_wstring(misc.GetShapeType());
    });
  }
  const sheet_blocks::LockPosition* flag = At(sheet_blocks::MiscFlagPositions(), row, column);
  return flag ? FlagChange(misc.Flags, flag->bit, BooleanText(text)) : ValueChange{};
}

ValueChange ControlChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGControl* control = item.GetControlSheet().GetAt(row - 1);
  if (column != 10 || !control) return {};
  const auto flags = static_cast<unsigned>(LeadingInteger(text));
  return Takes([control, flags] {
    control->Flags = flags;
    return std::to_wstring(control->Flags);
  });
}

ValueChange ConnectionPointChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGCPoint* point = item.GetCPointsSheet().GetAt(row - 1);
  if (column != 3 || !point) return {};
  const int type = LeadingInteger(text);
  return Takes([point, type] {
    point->Type = type;
    return std::to_wstring(point->Type);
  });
}

ValueChange TextModeChange(DGItem& item, int index, int row, int column, const std::wstring& text) {
  DGText* block = item.GetTextSheet().GetAt(index);
  const int mode = LeadingInteger(text);
  if (row != 4 || column != 5 || !block || mode < 0) return {};
  return Takes([block, mode] {
    block->SetTextMode(static_cast<unsigned>(mode));
    return std::to_wstring(mode);
  });
}

constexpr int kHighestFieldType = 14;

ValueChange FieldTypeChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGProperty* field = item.GetPropertySheet().GetAt(row - 1);
  const int type = LeadingInteger(text);
  if (column != 2 || !field || !InRange(type, kHighestFieldType)) return {};
  return Takes([field, type] {
    field->Type = type;
    return std::to_wstring(type);
  });
}

constexpr int kHighestSelectMode = 4;

ValueChange GroupChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGGroup* group = item.ObjToGroup();
  if (!group || row != 1) return {};
  DGGroupSheet& sheet = group->GetGroupSheet();
  if (column == 1) {
    const int mode = LeadingInteger(text);
    if (!InRange(mode, kHighestSelectMode)) return {ShapeSheetManager::kOutOfRange, nullptr};
    return Takes([&sheet, mode] {
      sheet.SelectMode = mode;
      return std::to_wstring(mode);
    });
  }
  if (column == 3) {
    const bool shadow = BooleanText(text);
    return Takes([&sheet, shadow] {
      sheet.GroupShadow = shadow;
      return sheet_blocks::FlagText(shadow);
    });
  }
  return {};
}

ValueChange JumpChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGConnectLine* connector = item.ObjToConnectLine();
  if (!connector) return {};
  for (const sheet_blocks::JumpSetting& setting : sheet_blocks::JumpSettings()) {
    if (setting.row != row || setting.column != column) continue;
    const int value = LeadingInteger(text);
    if (!InRange(value, setting.highest)) return {ShapeSheetManager::kOutOfRange, nullptr};
    return Takes([connector, set = setting.set, value] {
      (connector->*set)(value);
      return std::to_wstring(value);
    });
  }
  return {};
}

// A hyperlink's texts take any text; its flags read as the other flags do.
ValueChange HyperlinkChange(DGItem& item, int row, int column, const std::wstring& text) {
  DGHyperLink* link = item.GetHyperLinkSheet().GetAt(row - 1);
  const auto& fields = sheet_blocks::HyperlinkFields();
  if (!link || column < 1 || column > static_cast<int>(fields.size())) return {};
  const sheet_blocks::HyperlinkField& field = fields[static_cast<size_t>(column - 1)];
  if (field.text)
    return Takes([value = &(link->*field.text), text] {
      *value = text;
      return text;
    });
  return Takes([flag = &(link->*field.flag), set = BooleanText(text)] {
    *flag = set;
    return sheet_blocks::FlagText(set);
  });
}

ValueChange PlanValueChange(DGItem& item, const SelectedItem& at, const std::wstring& text) {
  if (at.block->GetBlockType() == SheetBlock::kHyperlinks) return HyperlinkChange(item, at.row, at.column, text);
  // Every other value reads the number the text starts with; one that does
  // not fit is malformed rather than some other number.
  if (!LeadingNumber(text)) return {};
  switch (at.block->GetBlockType()) {
    case SheetBlock::kTransform:
      return TransformChange(item, at.row, at.column, text);
    case SheetBlock::kProtection:
      return ProtectionChange(item, at.row, at.column, text);
    case SheetBlock::kMisc:
      return MiscChange(item, at.row, at.column, text);
    case SheetBlock::kControls:
      return ControlChange(item, at.row, at.column, text);
    case SheetBlock::kConnectionPoints:
      return ConnectionPointChange(item, at.row, at.column, text);
    case SheetBlock::kTextBlock:
      return TextModeChange(item, at.block->GetIndex(), at.row, at.column, text);
    case SheetBlock::kCustomProperties:
      return FieldTypeChange(item, at.row, at.column, text);
    case SheetBlock::kGroupProperties:
      return GroupChange(item, at.row, at.column, text);
    case SheetBlock::kShapeLayout:
      return JumpChange(item, at.row, at.column, text);
    default:
      return {};
  }
}

// A named row's section: whether another row holds the name, and the rename.
struct NamedRows {
  std::function<bool(int, const std::wstring&)> taken;
  std::function<bool(int, const std::wstring&)> rename;
};

template <class Section>
NamedRows RowsOf(Section& section, bool (Section::*rename)(int, const std::wstring&)) {
  return {[&section](int n, const std::wstring& name) { return section.IsNameExist(n, name); },
          [&section, rename](int n, const std::wstring& name) { return (section.*rename)(n, name); }};
}

std::optional<NamedRows> NamedRowsOf(DGItem& item, SheetBlock::Block_Type type) {
  switch (type) {
    case SheetBlock::kControls:
      return RowsOf(item.GetControlSheet(), &DGControlSheet::ReNameControl);
    case SheetBlock::kConnectionPoints:
      return RowsOf(item.GetCPointsSheet(), &DGCPointSheet::ReNameCPoint);
    case SheetBlock::kTextBlock:
      return RowsOf(item.GetTextSheet(), &DGTextSheet::ReNameText);
    case SheetBlock::kCustomProperties:
      return RowsOf<DGPropertySheet>(item.GetPropertySheet(), &DGPropertySheet::ReNameProp);
    case SheetBlock::kActions:
      return RowsOf(item.GetActionSheet(), &DGActionSheet::ReNameAction);
    case SheetBlock::kVariants:
      return RowsOf(item.GetUserSheet(), &DGVariantSheet::ReNameVariant);
    case SheetBlock::kHyperlinks:
      return RowsOf(item.GetHyperLinkSheet(), &DGHyperLinkSheet::ReNameHyperLink);
    default:
      return std::nullopt;
  }
}

}  // namespace

int ShapeSheetManager::CheckFormulaValid(const std::wstring& text) {
  if (!m_current.block || !m_current.cell || !m_item) return kRefused;
  switch (m_current.cell->GetType()) {
    case SheetItemType::kFormula:
      return SetFormulaText(text);
    case SheetItemType::kRowName:
      return SetRowName(text);
    case SheetItemType::kTextValue:
      return SetTextValue(text);
    default:
      return kRefused;
  }
}

int ShapeSheetManager::SetFormulaText(const std::wstring& text) {
  if (text == L"No Formula") return kApplied;
  if (text.empty()) return kRefused;
  FValue* cell = m_current.cell->GetCell();
  if (!cell) return kNoBoundCell;
  std::string formula = Platform::WideToUtf8(text);
  if (DGVurIzu::FormatFormula(formula, m_item) == 2) return kUnformattable;
  sheet_step::Open(*m_item, TextIds::Steps::kEditFormula);
  const int result = cell->CheckAndSetValueForce(formula);
  if (result != FR_Done) {
    // The cell refused the text and kept what it had: nothing to undo.
    sheet_step::Close(false);
    return result;
  }
  cell->ClearPresRelation();
  cell->BuildDependents();
  // Its value is checked before anything that depends on it takes it over.
  cell->Evaluate();
  if (ReadsItself(*cell) || !HoldsFiniteNumber(*cell)) {
    TakeBack();
    return kUnusable;
  }
  DGOpeAssist::UpdateFormulaValue(m_item, *cell, kFormulaEditMessage, false);
  sheet_step::Close(true);
  return kApplied;
}

void ShapeSheetManager::TakeBack() {
  const unsigned long id = m_item->GetID();
  DGPage* page = m_item->GetPage();
  // The pending step holds the item as it was; putting it back may bring a
  // new object with the same ID, so the grid is built anew over that.
  if (DGOpeAssist::s_pUndoAction) DGOpeAssist::s_pUndoAction->UnExecute();
  sheet_step::Close(false);
  DGObject* restored = page ? page->GetObjectByID(id) : nullptr;
  m_item = restored ? restored->ObjToItem() : nullptr;
  ClearSheetBlock();
  InitSheet(m_item);
}

int ShapeSheetManager::SetRowName(const std::wstring& text) {
  if (!IsValidName(text)) return kRefused;
  const std::optional<NamedRows> rows = NamedRowsOf(*m_item, m_current.block->GetBlockType());
  if (!rows) return kApplied;
  const int n =
      m_current.block->GetBlockType() == SheetBlock::kTextBlock ? m_current.block->GetIndex() : m_current.row - 1;
  if (rows->taken(n, text)) return kNameTaken;
  sheet_step::Open(*m_item, TextIds::Steps::kRenameRow);
  const bool renamed = rows->rename(n, text);
  sheet_step::Close(renamed);
  if (!renamed) return kRefused;
  m_current.cell->SetValueString(text);
  return kApplied;
}

int ShapeSheetManager::SetTextValue(const std::wstring& text) {
  const ValueChange change = PlanValueChange(*m_item, m_current, text);
  if (change.code != kApplied || !change.apply) return change.code;
  // Recorded only once the change is sure to take, so that a refusal leaves
  // no step behind.
  DGOpeAssist::AddAction(m_item, kValueEditAction, std::wstring());
  m_current.cell->SetValueString(change.apply());
  return kApplied;
}
