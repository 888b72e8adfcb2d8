/*
 * Works out which section and row commands the grid's current cell allows, and which bit stands
 * for a given command. FlagsOf reads the block kind and row of the active item, has RowFlags build
 * the bits, then clears some of them for an infinite line. FlagOfCommand looks a command up in a
 * fixed table, so its bit can be tested against that result. Nothing is kept between calls.
 */
#include "app/panes/shapesheet/SheetContextFlags.h"

#include <array>
#include <initializer_list>

#include "app/shell/CommandIds.h"
#include "model/shapesheet/ShapeSheetManager.h"

namespace {

using Type = SheetBlock::Block_Type;

// What the window allows with or without a current cell.
constexpr unsigned kAnyCell =
    sheet_context::kShowValues | sheet_context::kShowFormulas | sheet_context::kInsertSections;

bool IsOneOf(Type type, std::initializer_list<Type> types) {
  for (const Type candidate : types)
    if (candidate == type) return true;
  return false;
}

// The flags the kind of block and the row allow, before an infinite line's
// rows are held back.
unsigned RowFlags(Type type, int row) {
  using namespace sheet_context;
  unsigned flags = kAnyCell;
  const bool geometry = type == SheetBlock::kGeometry;
  if (IsOneOf(type, {SheetBlock::kGeometry, SheetBlock::kControls, SheetBlock::kConnectionPoints,
                     SheetBlock::kTextBlock, SheetBlock::kCustomProperties, SheetBlock::kActions, SheetBlock::kNumbers,
                     SheetBlock::kHyperlinks, SheetBlock::kVariants}))
    flags |= kDeleteSection;
  if (IsOneOf(type, {SheetBlock::kCustomProperties, SheetBlock::kActions, SheetBlock::kVariants}))
    flags |= kRowUp | kRowDown;
  // The geometry limits differ by one row: row 1 gets none of the row bits, row 2 gets only
  // kInsertRow, and row 3 onwards also gets insert after, delete and change of kind. The other
  // kinds listed can insert from row 0.
  if ((geometry && row > 1) ||
      IsOneOf(type, {SheetBlock::kConnectionPoints, SheetBlock::kControls, SheetBlock::kNumbers, SheetBlock::kActions,
                     SheetBlock::kVariants, SheetBlock::kCustomProperties, SheetBlock::kHyperlinks}))
    flags |= kInsertRow;
  if (geometry && row > 2) flags |= kChangeRowKind;
  if ((geometry && row > 2) || (IsOneOf(type, {SheetBlock::kConnectionPoints, SheetBlock::kNumbers}) && row > 0))
    flags |= kInsertRowAfter | kDeleteRow;
  // These kinds can delete a row but never get kInsertRowAfter. An kActions block at row 1 ends
  // with 0xCBB, and at row 0 with 0xC3B.
  if (IsOneOf(type, {SheetBlock::kVariants, SheetBlock::kCustomProperties, SheetBlock::kControls,
                     SheetBlock::kHyperlinks, SheetBlock::kActions}) &&
      row > 0)
    flags |= kDeleteRow;
  return flags;
}

struct CommandFlag {
  int command;
  unsigned flag;
};
// The size must match the entries: a smaller number does not compile, and a larger one leaves a
// zeroed entry that matches command 0.
constexpr std::array<CommandFlag, 10> kCommandFlags = {{
    {CommandIds::kSheetShowValues, sheet_context::kShowValues},
    {CommandIds::kSheetShowFormulas, sheet_context::kShowFormulas},
    {CommandIds::kSheetInsertSections, sheet_context::kInsertSections},
    {CommandIds::kSheetDeleteSection, sheet_context::kDeleteSection},
    {CommandIds::kSheetInsertRow, sheet_context::kInsertRow},
    {CommandIds::kSheetInsertRowAfter, sheet_context::kInsertRowAfter},
    {CommandIds::kSheetDeleteRow, sheet_context::kDeleteRow},
    {CommandIds::kSheetChangeRowKind, sheet_context::kChangeRowKind},
    {CommandIds::kSheetRowUp, sheet_context::kRowUp},
    {CommandIds::kSheetRowDown, sheet_context::kRowDown},
}};

}  // namespace

unsigned sheet_context::FlagsOf(const ShapeSheetManager& grid) {
  const SelectedItem& current = *grid.GetActiveSheetItem();
  // Having no current cell shows as a null block in the item, not as a null item.
  if (!current.block) return kAnyCell;
  unsigned flags = RowFlags(current.block->GetBlockType(), current.row);
  // Only the four row bits go; the section bits stay. Geometry row 3 falls from 0x2FB to 0x1B.
  if (grid.IsInfiniteLine()) flags &= ~(kInsertRow | kInsertRowAfter | kDeleteRow | kChangeRowKind);
  return flags;
}

unsigned sheet_context::FlagOfCommand(int command) {
  for (const CommandFlag& entry : kCommandFlags)
    if (entry.command == command) return entry.flag;
  return 0;
}
