#pragma once
// What the control commands of SHAPECMD share ("cp..." lay out control
// handles and segments, "ch..." chain chart segments): the parent's segment
// count, the wording of the formulas they generate and the refresh of a
// segment. Every command acts for the item that SHAPECMD runs for and
// answers a FormulaResult.
//
// Bound against hostile cells and arguments: a segment count (the user cell
// "SegAmout" or an argument) by which a command adds, deletes or moves
// segments is taken from 0 to kMaxSegments; a count outside that range
// fails with code 7 before anything changes, so that no formula can add a
// billion handles or loop on a negative target.
#include <string>

#include "model/formula/cells/FormulaResult.h"

class DGItem;
class FFloat;
class FValue;
struct DGControl;
struct DGVariant;

namespace ControlCommands {

constexpr int kMaxSegments = 256;

// The user row of exactly that name; null when there is none.
DGVariant* UserRow(DGItem& item, const char* name);
// The integer part of the user cell "SegAmout" in n; false without the row.
bool SegmentCount(DGItem& item, int& n);
bool IsSegmentCount(int n);

// A number as generated formulas write it: six significant digits in the
// shortest form (0.8, 0.333333).
std::string NumberText(float x);
// "Controls.<name>.<cell>", a handle's cell as formulas name it.
std::string HandleCell(const DGControl& handle, const char* cell);
// The cell gets the formula "<size>*" followed by value / sizeValue (size
// is "Width" or "Height"); a size of 0 leaves the cell as it is.
void SetSizeRatio(FFloat& cell, const char* size, float sizeValue);

// A new handle of the item, its cells owned by the item.
DGControl& AddHandle(DGItem& item);
// Deletes the last handles until `keep` remain (none for keep below 1).
void KeepHandles(DGItem& item, int keep);

// Recomputes what depends on the cell, and with keep false the cell itself.
void Propagate(FValue& cell, bool keep);
// The segment's transform, texts and outline follow its changed cells.
void Refresh(DGItem& segment);

// The commands of the other files.
FormulaResult SectorAngles(DGItem& item);
FormulaResult ChainSegments(DGItem& item);
FormulaResult SurplusToCorner(DGItem& item);
FormulaResult ShiftSurplus(DGItem& item, int mode);
FormulaResult ChainBehindChosen(DGItem& item);
FormulaResult CopyAcrossGroups(DGItem& item, int mode);

}  // namespace ControlCommands
