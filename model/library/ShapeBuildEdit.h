#pragma once
// The edits of the shape tools that build library shapes, each one undo
// step of the item's document: a text block added to the shape, a text
// bound to a new control handle, connection points spawned on the outline
// or all of them deleted. The handles change with each: the caller
// repaints them.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

namespace ShapeBuildEdit {

// A new block that fills the shape and sits at its centre.
void AddTextBlock(DGItem& item);

// Connection points where the outline meets its neighbours' usual places.
void AddConnectionPoints(DGItem& item);

// A new text pinned to a control handle below the shape. Returns the area
// to repaint: the shape before and after.
Gdiplus::RectF BindTextToControl(DGItem& item);

// Every connection point of the item, or of each member of a multiple
// selection, in one step that keeps the shapes whole. Nothing, and no
// step, for an item on no page.
void DeleteConnectionPoints(DGItem& item);

}  // namespace ShapeBuildEdit
