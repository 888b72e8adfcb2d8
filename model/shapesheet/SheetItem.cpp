/*
 * Turns a cell's type and content into its default width, its displayed text and the text an edit
 * box opens with. Fixed text comes straight from the cell, a formula is fetched from its FValue at
 * each call, and a row name takes a prefix found by walking from cell to row to block. A row name
 * therefore shows blank when that walk finds no block or the block's type has no prefix.
 */
#include "model/shapesheet/SheetItem.h"

#include "model/formula/cells/FValue.h"
#include "model/shapesheet/SheetBlock.h"
#include "model/shapesheet/SheetRow.h"
#include "platform/core/Utf.h"

namespace {

int DefaultWidth(SheetItemType type) {
  switch (type) {
    case SheetItemType::kTitle:
    case SheetItemType::kFormula:
    case SheetItemType::kTextValue:
      return 160;
    case SheetItemType::kHeading:
      return 120;
    case SheetItemType::kLabel:
    case SheetItemType::kRowName:
      return 100;
    default:
      return -1;
  }
}

bool TakesText(SheetItemType type) {
  return type == SheetItemType::kRowName || type == SheetItemType::kFormula || type == SheetItemType::kTextValue;
}

}  // namespace

SheetItem::SheetItem(SheetRow* row, SheetItemType type, int valueKind)
    : m_row(row), m_width(DefaultWidth(type)), m_type(type), m_valueKind(valueKind) {}

bool SheetItem::IsEditable() const { return TakesText(m_type); }

const wchar_t* SheetItem::RowNamePrefix() const {
  const SheetBlock* block = m_row ? m_row->GetParent() : nullptr;
  if (!block) return nullptr;
  switch (block->GetBlockType()) {
    case SheetBlock::kControls:
      return L"Controls.";
    case SheetBlock::kConnectionPoints:
      return L"CPoints.";
    case SheetBlock::kTextBlock:
      return L"Text.";
    case SheetBlock::kCustomProperties:
      return L"Prop.";
    case SheetBlock::kActions:
      return L"Actions.";
    case SheetBlock::kHyperlinks:
      return L"Hyperlink.";
    case SheetBlock::kVariants:
      return L"Var.";
    default:
      return nullptr;
  }
}

std::wstring SheetItem::GetDisplayString(bool showFormulas) const {
  switch (m_type) {
    case SheetItemType::kRowName: {
      const wchar_t* prefix = RowNamePrefix();
      return prefix ? prefix + std::wstring(GetText()) : std::wstring();
    }
    case SheetItemType::kFormula: {
      // Without an FValue the cell stays blank; No Formula is for a cell whose value string came
      // back empty.
      if (!m_cell) return {};
      const char* formula = m_cell->GetFormula();
      std::wstring shown =
          showFormulas && formula && *formula ? Platform::Utf8ToWide(formula) : m_cell->GetValueString();
      if (shown.empty()) shown = L"No Formula";
      return shown;
    }
    default:
      return std::wstring(GetText());
  }
}

std::wstring SheetItem::GetEditString(bool showFormulas) const {
  // Other types open with their displayed text, so an edit box can start with No Formula.
  if (m_type == SheetItemType::kRowName) return RowNamePrefix() ? std::wstring(GetText()) : std::wstring();
  return GetDisplayString(showFormulas);
}
