#pragma once
// The report grid's columns as the user lays them out: their order and
// widths, kept in the registry under "Grid View" from one run of the
// program to the next. Columns are known by their headings, since the
// shape-data columns differ from one document to the next: a saved column
// the report lacks is passed over and keeps its place in the saved layout,
// and a column never saved keeps its own width and follows the saved ones
// in report order.
#include <string>
#include <vector>

#include "app/frame/report/ReportTable.h"

class CRegistryFile;

struct ReportColumnLayout {
  std::wstring heading;
  int width = 0;
  bool operator==(const ReportColumnLayout&) const = default;
};

// Widths a saved layout may give; entries outside are not taken.
inline constexpr int kReportNarrowestColumn = 8;
inline constexpr int kReportWidestColumn = 4000;

// The layout saved last, columns in the order shown; entries whose width
// is out of range are left out, and so is everything when the saved count
// is beyond reason.
std::vector<ReportColumnLayout> LoadReportGridLayout(const CRegistryFile& registry);
// Saves the columns shown, in their order, followed by the saved columns
// the report lacks. A grid without columns saves nothing.
void SaveReportGridLayout(CRegistryFile& registry, const std::vector<ReportColumnLayout>& shown);

struct ReportColumnPlacement {
  // The column's index in the report table.
  int column = 0;
  int width = 0;
  bool operator==(const ReportColumnPlacement&) const = default;
};

// The report's columns in the order the grid shows them, with their widths:
// the saved ones in saved order, then the others in report order with the
// widths given (one per heading).
std::vector<ReportColumnPlacement> PlaceReportColumns(const std::vector<std::wstring>& headings,
                                                      const std::vector<int>& widths,
                                                      const std::vector<ReportColumnLayout>& saved);

// The table with its columns in the order given, by their indexes; indexes
// the table lacks are left out.
ReportTable ReportColumnsShown(const ReportTable& table, const std::vector<int>& order);
