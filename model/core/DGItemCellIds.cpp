// The numbering of an item's cells: fixed numbers for the transform,
// alignment, misc and event cells, and bands of ten numbers per row (or per
// text block) for the row sections, so that undo records and the operation
// assistant can name a cell without holding a pointer to it.
#include <array>
#include <vector>

#include "model/core/DGItem.h"
#include "model/text/DGText.h"

namespace {

// The first number of each band and the cells a row has in it.
constexpr int kActionBand = 1000;
constexpr int kCPointBand = 5000;
constexpr int kControlBand = 10000;
constexpr int kVariableBand = 15000;
constexpr int kPropertyBand = 20000;
constexpr int kVariantBand = 25000;
constexpr int kReservedBand = 30000;
constexpr int kTextBand = 35000;
constexpr int kBandsEnd = 40000;

// The number of the cell among the row's cells in their numbered order.
int CellIndex(FValue* cell, const std::vector<FValue*>& cells) {
  for (size_t k = 0; k < cells.size(); ++k)
    if (cells[k] == cell) return static_cast<int>(k);
  return -1;
}

// Searches the rows of a section for the cell; base + 10n + k, or -1.
template <class Section, class CellsOfRow>
int FindInRows(const Section& section, int base, FValue* cell, CellsOfRow cellsOf) {
  for (int n = 0; n < section.GetCount(); ++n) {
    const int k = CellIndex(cell, cellsOf(*section.GetAt(n)));
    if (k >= 0) return base + 10 * n + k;
  }
  return -1;
}

std::vector<FValue*> ActionCells(DGAction& row) {
  return {&row.Action, &row.Menu, &row.Checked, &row.Disabled, &row.Invisible, &row.Timer};
}
std::vector<FValue*> CPointCells(DGCPoint& row) { return {&row.Position.X, &row.Position.Y}; }
std::vector<FValue*> ControlCells(DGControl& row) {
  return {&row.Position.X, &row.Position.Y, &row.Anchor.X, &row.Anchor.Y, &row.XBehaviour,
          &row.YBehaviour, &row.CanGlue,    &row.AutoSnap, &row.Disabled};
}
// C and D of a numbers row have no number.
std::vector<FValue*> VariableCells(DGVariable& row) { return {&row.X, &row.Y, &row.A, &row.B}; }
std::vector<FValue*> PropertyCells(DGProperty& row) { return {&row.Format, &row.Value, &row.Invisible}; }
std::vector<FValue*> VariantCells(DGVariant& row) { return {&row.Value}; }

// The cell k of row n of a section, null when either is missing.
template <class Section, class CellsOfRow>
FValue* CellInRows(const Section& section, int n, int k, CellsOfRow cellsOf) {
  auto* row = section.GetAt(n);
  if (!row) return nullptr;
  const std::vector<FValue*> cells = cellsOf(*row);
  return k < static_cast<int>(cells.size()) ? cells[k] : nullptr;
}

}  // namespace

std::array<FValue*, DGItem::kFixedCellCount> DGItem::FixedCells() {
  return {&m_width,
          &m_height,
          &m_parentPin.X,
          &m_parentPin.Y,
          &m_localPin.X,
          &m_localPin.Y,
          &m_beginPt.X,
          &m_beginPt.Y,
          &m_endPt.X,
          &m_endPt.Y,
          &m_angle,
          &m_flipX,
          &m_flipY,
          &m_trans,
          &m_alignSheet.AlignLeft,
          &m_alignSheet.AlignCenter,
          &m_alignSheet.AlignRight,
          &m_alignSheet.AlignTop,
          &m_alignSheet.AlignMiddle,
          &m_alignSheet.AlignBottom,
          &m_miscSheet.HideText,
          &m_miscSheet.HideShape,
          &m_eventSheet.EventDrop,
          &m_eventSheet.EventClick};
}

int DGItem::GetValueID(FValue* cell) {
  if (!cell) return -1;
  const auto fixed = FixedCells();
  for (size_t i = 0; i < fixed.size(); ++i)
    if (fixed[i] == cell) return static_cast<int>(i) + 1;
  for (int id : {FindInRows(m_actionSheet, kActionBand, cell, ActionCells),
                 FindInRows(m_cpointSheet, kCPointBand, cell, CPointCells),
                 FindInRows(m_controlSheet, kControlBand, cell, ControlCells),
                 FindInRows(m_variableSheet, kVariableBand, cell, VariableCells),
                 FindInRows(m_propertySheet, kPropertyBand, cell, PropertyCells),
                 FindInRows(m_userSheet, kVariantBand, cell, VariantCells)})
    if (id >= 0) return id;
  for (int n = 0; n < m_textSheet.GetCount(); ++n) {
    const int k = m_textSheet.GetAt(n)->GetValueID(cell);
    if (k >= 0) return kTextBand + 10 * n + k;
  }
  return -1;
}

FValue* DGItem::GetValueByID(int id) {
  if (id >= 1 && id <= kFixedCellCount) return FixedCells()[id - 1];
  if (id < kActionBand || id >= kBandsEnd || (id >= kReservedBand && id < kTextBand)) return nullptr;
  const int k = id % 10;
  const auto index = [id](int base) { return id / 10 - base / 10; };
  if (id < kCPointBand) return CellInRows(m_actionSheet, index(kActionBand), k, ActionCells);
  if (id < kControlBand) return CellInRows(m_cpointSheet, index(kCPointBand), k, CPointCells);
  if (id < kVariableBand) return CellInRows(m_controlSheet, index(kControlBand), k, ControlCells);
  if (id < kPropertyBand) return CellInRows(m_variableSheet, index(kVariableBand), k, VariableCells);
  if (id < kVariantBand) return CellInRows(m_propertySheet, index(kPropertyBand), k, PropertyCells);
  if (id < kReservedBand) return CellInRows(m_userSheet, index(kVariantBand), k, VariantCells);
  DGText* text = m_textSheet.GetAt(index(kTextBand));
  return text ? text->GetValueByID(k) : nullptr;
}
