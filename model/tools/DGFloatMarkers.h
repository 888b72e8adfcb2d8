#pragma once
// The floating markers and decorations of one item: its hyperlink, comment
// and attachment markers, the marks of a collapsed or drilled branch, a
// mind-map topic's toggle, and the actions button of an item the pointer
// lingers near. Markers line up at the item's corner that stays top right
// on the page, whatever its turn and flips.
#include <vector>

#include "model/tools/DGFloatDirectors.h"

class DGItem;

// Appends the item's markers in the order the view stacks them.
void AppendItemMarkers(DGItem& item, Gdiplus::PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons);

// Appends the actions button of an item that has action rows.
void AppendActionsButton(DGItem& item, Gdiplus::PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons);
