#pragma once
// The fixed tables that map a packaged drawing's arrow, arrow size, fill
// pattern and document colour numbers onto the model's. Each look-up
// answers false for a number outside its table, so that a damaged file
// leaves what it names unchanged instead of reading past a table.
#include <string_view>

namespace VsdxTables {

// The whole part of a cell's number, as the tables and the drawing's codes
// are indexed: held within an int, 0 for a number that is not finite.
int WholeOf(double value);

// The model's marker for the drawing's arrow 0 to 45.
bool ArrowOf(int index, int& marker);
// The model's marker size for the drawing's arrow size 0 to 6.
bool ArrowSizeOf(int index, int& size);
// The model's hatch style for the drawing's fill pattern 2 to 24.
bool HatchOf(int pattern, int& hatch);
// "#rrggbb" of the drawing's document colour 0 to 23.
bool ColorOf(int index, std::string_view& rgb);

}  // namespace VsdxTables
