#pragma once
// The shape-sheet sections of a packaged drawing's shape that become rows
// of the item's own sections: actions, connection points, control
// handles, hyperlinks, shape data, scratch numbers and user cells. Rows
// the item already has (from its master, or an earlier section of the
// same name) are read over cell by cell; the cells a row leaves out keep
// their values.
#include <vector>

#include <rapidxml/rapidxml.hpp>

class DGItem;
class FFloat;
class VsFormulaProc;

namespace VsdxSections {

// Reads the section into the item when it is one of these; false for any
// other section. A deleted section or row is left out. User cells keep
// their formulas, read by the translator.
bool ReadSection(const rapidxml::xml_node<>& section, DGItem& item, VsFormulaProc& translator);

// The rows' vertical cells, which the drawing measures upward inside the
// shape: connection points' and control handles' y.
std::vector<FFloat*> VerticalCells(DGItem& item);

}  // namespace VsdxSections
