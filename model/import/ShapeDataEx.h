#pragma once
// Numbers from a small comma- or TAB-separated text file poured into a
// data-driven chart shape of the libraries. Such a shape is a group whose
// look follows its formulas: named shape-data rows (counts, scale, number
// format, prefix and unit), user rows (chart mode, spacing), action rows
// whose formulas rebuild the parts for a new count, and direct children
// marked by shape type whose own row "P1" holds one value each. The import
// writes plain results into those cells, runs the rebuilds, labels the
// parts and lets the formulas recompute the rest. It knows the chart kinds
// 55 to 61 (the Misc section's object type); any other shape is left alone.
#include <string>

class DGItem;

class ShapeDataEx {
 public:
  // The rebuild formulas make at most this many parts of a list, so a file
  // asking a chart for more categories, series or points is refused before
  // anything changes.
  static constexpr size_t kMaxChartCount = 100;

  // 1 when the file was read and, for a chart kind, poured into the item
  // (another kind of shape is read and left alone). 0, with nothing
  // changed: no item, a path holding neither ".csv" nor ".txt" in any
  // case (anywhere: "data.csv.bak" is read too), a file
  // that cannot be read, shorter than 2 bytes or longer than
  // ShapeDataTable::kMaxFileBytes, without a line, or asking for more than
  // kMaxChartCount parts. A number that is not finite is never written.
  // On a page of a document the import is one undo step, or part of the
  // step pending.
  static int LoadDataFromFile(DGItem* item, std::wstring path);
};
