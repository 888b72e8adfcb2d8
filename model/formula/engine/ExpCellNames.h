#pragma once
// The cells that the names of formulas reach: the item's own cells by
// vocabulary code and the cells of section rows by cell name. Reading,
// writing, toggling and dependency collection all find their cells here;
// each answers null for a name the item or row does not have.
#include <string_view>

#include "model/formula/engine/DGVurIzu.h"

class DGItem;
class DGText;
class FFloat;
class FValue;
struct DGAction;
struct DGControl;
struct DGCPoint;
struct DGProperty;
struct DGVariable;

namespace ExpCellNames {

// Width, Height, Angle, the pins, flips, begin and end points, XTrans, the
// alignment cells, BeginTag, EndTag and HideText.
FValue* ItemCell(DGItem& item, int code);
bool IsNumbersLetter(int code);
// X, Y, A, B, C or D of a Numbers row.
FFloat* NumbersCell(DGVariable& row, int code);
// X or Y of a connection point.
FFloat* CPointCell(DGCPoint& row, int code);
// CPoints.X<n> and CPoints.Y<n> (by row ID), CPoints.<row>.X and .Y (by
// name), the section word at `at`: 1 with the cell, else 16 for another
// number of parts, 26 for a cell other than X or Y, 27 for no row of that
// name, 28 for no row with that ID.
unsigned FindCPointCell(DGItem& item, const ExpPath& path, size_t at, FFloat*& cell);
// X, Y, DynX, DynY, XBehaviour, YBehaviour, CanGlue, AutoSnap, Disabled.
FValue* ControlCell(DGControl& row, std::string_view name);
// Action, Menu, Checked, Disabled, Invisible, Timer.
FValue* ActionCell(DGAction& row, std::string_view name);
// Value, Invisible, Format.
FValue* PropCell(DGProperty& row, std::string_view name);
// Width, Height, Angle, GPinX, GPinY, LocPinX, LocPinY, TxtField.
FValue* TextCell(DGText& text, std::string_view name);
// The cell that an older numbered text word (TxtWidth ... TxtLocPinY,
// TxtField) names.
FValue* OlderTextCell(DGText& text, int code);
// The name of that cell in the current form ("Width" for TxtWidth).
std::string_view OlderTextCellName(int code);

}  // namespace ExpCellNames
