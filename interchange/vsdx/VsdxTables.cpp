/*
 * Look-ups from drawing numbers to model numbers, all through Look, which checks the range and
 * writes the result only on success. Callers can therefore pass a field that already holds a value
 * and ignore the answer.
 */
#include "interchange/vsdx/VsdxTables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace VsdxTables {

namespace {

// Several drawing arrows share a marker (6 and 8 both give 6), so the table cannot be read
// backwards.
constexpr int kArrows[] = {0,  1,  2,  3,  4,  5,  6,  7,  6,  39, 19, 21, 3,  16, 9,  10, 11, 12, 13, 14, 18, 20, 22,
                           40, 23, 24, 25, 35, 36, 37, 38, 26, 27, 28, 29, 26, 27, 28, 29, 47, 15, 18, 19, 33, 32, 34};
constexpr int kArrowSizes[] = {2, 3, 4, 6, 9, 12, 14};
// By pattern - 2; the table's last entry stands for no pattern any file uses.
constexpr int kHatches[] = {3, 4, 5, 2, 0, 1, 14, 12, 9, 8, 7, 29, 28, 20, 21, 49, 46, 25, 24, 18, 19, 48, 10};
constexpr std::string_view kColors[] = {
    "#000000", "#FFFFFF", "#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FF00FF", "#00FFFF",
    "#800000", "#008000", "#000080", "#808000", "#800080", "#008080", "#C0C0C0", "#E6E6E6",
    "#CDCDCD", "#B3B3B3", "#9A9A9A", "#808080", "#666666", "#4D4D4D", "#333333", "#1A1A1A",
};

template <typename Table, typename Value>
bool Look(const Table& table, int index, Value& value) {
  if (index < 0 || index >= static_cast<int>(std::size(table))) return false;
  value = table[index];
  return true;
}

}  // namespace

// Clamps before the cast, because converting a double outside the int range is undefined. The cast
// cuts towards zero: -2.7 gives -2.
int WholeOf(double value) {
  return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

bool ArrowOf(int index, int& marker) { return Look(kArrows, index, marker); }

bool ArrowSizeOf(int index, int& size) { return Look(kArrowSizes, index, size); }

// Pattern 2 reads entry 0 and gives 3. Testing the pattern first also keeps the subtraction from
// overflowing near INT_MIN.
bool HatchOf(int pattern, int& hatch) { return pattern >= 2 && Look(kHatches, pattern - 2, hatch); }

bool ColorOf(int index, std::string_view& rgb) { return Look(kColors, index, rgb); }

}  // namespace VsdxTables
