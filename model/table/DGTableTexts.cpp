// Texts across a table's cells: find and replace, and the statistics row
// that sums up the numbers each column's cells begin with.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "model/table/DGTable.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

// The part of a cell's traits that holds its statistic; Statistics replaces these bits and keeps
// the others.
constexpr unsigned kStatisticsBits = 0xF0;
constexpr uint32_t kFindForwardMatchingCase = FR_DOWN | FR_MATCHCASE;

// The number a text begins with: its leading digits and points, read up to
// where they stop making one number ("1.2.3" reads 1.2); none without
// leading digits or points.
std::optional<double> LeadingNumber(const std::wstring& text) {
  // Only digits and points get through, so narrowing to char loses nothing. "12 kg" gives 12,
  // while "-5" or a leading blank gives no number.
  std::string run;
  for (const wchar_t ch : text) {
    if ((ch < L'0' || ch > L'9') && ch != L'.') break;
    run.push_back(static_cast<char>(ch));
  }
  if (run.empty()) return std::nullopt;
  double value = 0;
  // from_chars ignores the locale and stops where the number ends. For a run of points alone it
  // leaves value at 0.
  std::from_chars(run.data(), run.data() + run.size(), value);
  return value;
}

// The statistic of the values; 0 when there are none.
double Summary(unsigned kind, const std::vector<double>& values) {
  // Guards the division by the count and the dereferenced results of min_element and max_element,
  // which need at least one value.
  if (values.empty()) return 0;
  double sum = 0;
  for (const double value : values) sum += value;
  switch (kind) {
    case DGTable::kStatisticsAverage:
      return sum / static_cast<double>(values.size());
    case DGTable::kStatisticsMinimum:
      return *std::min_element(values.begin(), values.end());
    case DGTable::kStatisticsMaximum:
      return *std::max_element(values.begin(), values.end());
    default:
      return sum;
  }
}

std::wstring KindLabel(unsigned kind) {
  switch (kind) {
    case DGTable::kStatisticsAverage:
      return L"(Avg)";
    case DGTable::kStatisticsMinimum:
      return L"(Min)";
    case DGTable::kStatisticsMaximum:
      return L"(Max)";
    default:
      return L"(Sum)";
  }
}

// Three decimals with a point, whatever the locale.
std::wstring ThreeDecimals(double value) {
  char buffer[64];
  // to_chars writes no terminating null, so the returned end pointer bounds the string. 2.5
  // becomes 2.500.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  return {buffer, end};
}

bool IsStatisticsKind(unsigned kind) {
  return kind == DGTable::kStatisticsAverage || kind == DGTable::kStatisticsSum ||
         kind == DGTable::kStatisticsMinimum || kind == DGTable::kStatisticsMaximum;
}

}  // namespace

void DGTable::ReplaceTextStr(std::wstring find, std::wstring replace) {
  if (find.empty()) return;
  TextRichEdit& editor = GetEditor();
  for (const auto& cell : m_cells) {
    if (cell->GetCellRtf().empty()) continue;
    editor.SetRTF(cell->GetCellRtf());
    bool replaced = false;
    // The search resumes behind the inserted text, so replacing "a" by "aa" does not find its own
    // result again and the loop ends.
    for (long at = editor.FindText(kFindForwardMatchingCase, 0, -1, find); at >= 0;
         at = editor.FindText(kFindForwardMatchingCase, at + static_cast<long>(replace.size()), -1, find)) {
      editor.SetSel(at, at + static_cast<long>(find.size()));
      editor.ReplaceSel(replace);
      replaced = true;
    }
    // A cell without a match keeps its stored text untouched and is not marked dirty.
    if (!replaced) continue;
    std::wstring rtf;
    editor.GetRTF(rtf, true);
    cell->SetCellRtf(rtf);
    cell->SetDirty();
  }
  editor.SetWindowText(L"");
}

// Asking for a kind that already has a row rebuilds it: the old row is deleted, the values are
// computed afresh and a new row is inserted. Returns false for an unknown kind or when there is
// nothing to remove.
bool DGTable::Statistics(unsigned kind, bool remove) {
  if (!IsStatisticsKind(kind)) return false;
  const auto isRowOfKind = [kind](const auto& cell) { return (cell->GetTraits() & kind) != 0; };
  const bool exists = std::any_of(m_cells.begin(), m_cells.end(), isRowOfKind);
  if (remove && !exists) return false;
  EndEditCell();
  if (exists) {
    std::vector<int> rowCells;
    for (size_t i = 0; i < m_cells.size(); ++i)
      if (isRowOfKind(m_cells[i])) rowCells.push_back(static_cast<int>(i));
    SelectIndexCells(rowCells);
    if (IsDeleteAllCells(true)) return false;
    // Searched from the start after each deletion, because DeleteRow changes m_cells and earlier
    // iterators and indexes no longer hold.
    for (auto found = std::find_if(m_cells.begin(), m_cells.end(), isRowOfKind); found != m_cells.end();
         found = std::find_if(m_cells.begin(), m_cells.end(), isRowOfKind)) {
      SelectIndexCells({static_cast<int>(found - m_cells.begin())});
      DeleteRow();
    }
  }
  if (remove) {
    CheckStatistics();
    return true;
  }
  // The cells selected after InsertRow are taken as the new row, so no older selection may remain.
  SelectIndexCells({});
  // One value per cell of the first row, from the numbers its column's
  // cells begin with; statistics rows do not count.
  std::vector<double> values;
  for (const auto& head : m_cells) {
    const Gdiplus::RectF top = head->GetRect();
    // The first row is made of the cells that cross the height of one unit.
    if (!(top.Y < 1 && top.GetBottom() > 1)) continue;
    std::vector<double> column;
    for (const auto& cell : m_cells) {
      const Gdiplus::RectF box = cell->GetRect();
      // A column is probed one unit right of its head's left edge, so a cell merged across two
      // columns counts in both.
      if (box.X < top.X + 1 && box.GetRight() > top.X + 1 && !(cell->GetTraits() & kStatisticsBits))
        if (const std::optional<double> number = LeadingNumber(cell->GetPlainText())) column.push_back(*number);
    }
    values.push_back(Summary(kind, column));
  }
  InsertRow(true);
  std::vector<DGTableCell*> added;
  GetSelectedCells(added, true);
  for (size_t j = 0; j < added.size(); ++j) {
    // Cells and values are paired from the right end. With three new cells and two values, the
    // last two cells get the values and the first gets only its traits.
    DGTableCell& cell = *added[added.size() - 1 - j];
    cell.SetTraits((cell.GetTraits() & ~kStatisticsBits) | kind);
    if (j >= values.size()) continue;
    const std::wstring number = ThreeDecimals(values[values.size() - 1 - j]);
    // Only the first new cell carries the label: for 1, 2 and 3 a sum reads "(Sum)6.000" there and
    // "6.000" in any other column.
    cell.SetPlainText(&cell == added.front() ? KindLabel(kind) + number : number);
  }
  CheckStatistics();
  return true;
}
