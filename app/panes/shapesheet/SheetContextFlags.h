#pragma once
// Which of the shape-sheet window's section and row commands the current
// cell allows, as bits: values and formulas shown (0x1, 0x2), sections
// inserted (0x8) and deleted (0x10), a row inserted (0x20), inserted after
// (0x40) and deleted (0x80), a geometry row's kind changed (0x200), rows
// moved up and down (0x400, 0x800).
class ShapeSheetManager;

namespace sheet_context {

constexpr unsigned kShowValues = 0x1;
constexpr unsigned kShowFormulas = 0x2;
constexpr unsigned kInsertSections = 0x8;
constexpr unsigned kDeleteSection = 0x10;
constexpr unsigned kInsertRow = 0x20;
constexpr unsigned kInsertRowAfter = 0x40;
constexpr unsigned kDeleteRow = 0x80;
constexpr unsigned kChangeRowKind = 0x200;
constexpr unsigned kRowUp = 0x400;
constexpr unsigned kRowDown = 0x800;

unsigned FlagsOf(const ShapeSheetManager& grid);
// The bit that enables the command; 0 for a command always enabled or
// none of the window's.
unsigned FlagOfCommand(int command);

}  // namespace sheet_context
