/*
 * Keeps the grid's column order and widths in the registry as a count followed by numbered pairs
 * of heading and width. Loading gives a list of headings, PlaceReportColumns matches it to the
 * columns of the report at hand, and ReportColumnsShown rearranges a table by the resulting
 * indexes. Saving first loads the old layout, so columns missing from the current report are
 * carried over.
 */
#include "app/frame/report/ReportGridLayout.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "app/shell/CRegistryFile.h"

namespace {

constexpr wchar_t kLayoutSection[] = L"Grid View";
constexpr wchar_t kColumnCount[] = L"Columns";
// A registry written by hand or damaged may claim any count; a layout
// longer than this is not read at all.
constexpr int kMostSavedColumns = 10000;

// Numbers start at 0, so Heading0 belongs to Width0. Loading and saving both take the names from
// here; changing one makes layouts already saved unreadable.
std::wstring HeadingName(size_t at) { return L"Heading" + std::to_wstring(at); }
std::wstring WidthName(size_t at) { return L"Width" + std::to_wstring(at); }

bool IsUsableWidth(int width) { return width >= kReportNarrowestColumn && width <= kReportWidestColumn; }

}  // namespace

std::vector<ReportColumnLayout> LoadReportGridLayout(const CRegistryFile& registry) {
  const int count = registry.GetProfileInt(kLayoutSection, kColumnCount, 0);
  std::vector<ReportColumnLayout> layout;
  if (count <= 0 || count > kMostSavedColumns) return layout;
  for (int at = 0; at < count; ++at) {
    // The fallback of 0 is below the narrowest width, so an entry without a width is dropped.
    // Later entries close up: widths 80, 0 and 120 give a layout of two columns.
    const int width = registry.GetProfileInt(kLayoutSection, WidthName(at), 0);
    if (IsUsableWidth(width))
      layout.push_back({registry.GetProfileString(kLayoutSection, HeadingName(at), L""), width});
  }
  return layout;
}

void SaveReportGridLayout(CRegistryFile& registry, const std::vector<ReportColumnLayout>& shown) {
  if (shown.empty()) return;
  std::vector<ReportColumnLayout> layout = shown;
  std::unordered_set<std::wstring> headings;
  for (const ReportColumnLayout& column : shown) headings.insert(column.heading);
  // The old layout has to be read before the writes below, which reuse the same names. With B, A
  // shown and A, C, B saved, the result is B, A, C.
  for (ReportColumnLayout& kept : LoadReportGridLayout(registry))
    if (!headings.contains(kept.heading)) layout.push_back(std::move(kept));
  // A count above the limit would make the next load refuse the whole layout. The cut falls on the
  // end of the list, so carried-over columns go before shown ones.
  if (layout.size() > static_cast<size_t>(kMostSavedColumns)) layout.resize(kMostSavedColumns);
  registry.WriteProfileInt(kLayoutSection, kColumnCount, static_cast<int>(layout.size()));
  for (size_t at = 0; at < layout.size(); ++at) {
    registry.WriteProfileString(kLayoutSection, HeadingName(at), layout[at].heading);
    registry.WriteProfileInt(kLayoutSection, WidthName(at), layout[at].width);
  }
}

std::vector<ReportColumnPlacement> PlaceReportColumns(const std::vector<std::wstring>& headings,
                                                      const std::vector<int>& widths,
                                                      const std::vector<ReportColumnLayout>& saved) {
  // Headings are distinct in a report; should two be equal, saved entries
  // take them in turn.
  std::unordered_map<std::wstring, std::deque<int>> unplaced;
  for (size_t column = 0; column < headings.size(); ++column)
    unplaced[headings[column]].push_back(static_cast<int>(column));
  std::vector<bool> placed(headings.size(), false);
  std::vector<ReportColumnPlacement> placement;
  for (const ReportColumnLayout& entry : saved) {
    const auto found = unplaced.find(entry.heading);
    // An empty queue means that earlier saved entries have used up all columns of this heading, so
    // a repeated entry cannot place a column twice.
    if (found == unplaced.end() || found->second.empty()) continue;
    const int column = found->second.front();
    found->second.pop_front();
    placed[column] = true;
    placement.push_back({column, entry.width});
  }
  // Headings A, B, C with widths 50, 60, 70 and saved entries C at 90, X at 40, A at 30 give
  // column 2 at 90, column 0 at 30, then column 1 at 60.
  for (size_t column = 0; column < headings.size(); ++column)
    if (!placed[column]) placement.push_back({static_cast<int>(column), column < widths.size() ? widths[column] : 0});
  return placement;
}

ReportTable ReportColumnsShown(const ReportTable& table, const std::vector<int>& order) {
  // Order 2, 0 turns the cells a, b, c into c, a. Negative indexes are ruled out before the cast,
  // which would turn them into huge positive ones.
  const auto pick = [&order](const std::vector<std::wstring>& cells) {
    std::vector<std::wstring> picked;
    for (const int column : order)
      if (column >= 0 && static_cast<size_t>(column) < cells.size()) picked.push_back(cells[column]);
    return picked;
  };
  ReportTable shown{pick(table.headings), {}};
  for (const std::vector<std::wstring>& row : table.rows) shown.rows.push_back(pick(row));
  return shown;
}
