#pragma once
// What turns a placed library shape into one of the program's special
// shapes by writing cells, rows and texts into it.
class DGItem;

namespace LibShapeUtil {

// Gives a floor-plan shape two dimension texts, one after its last text:
// the first shows its width, the second its height, both in the page's
// unit at its drawing scale, kept upright whichever way the shape turns.
// Two user rows make the texts follow the size, the scale and the unit;
// the shape's width and height are rounded to whole drawing units. The
// item must not be null.
void AddFloorPlanDimen(DGItem* item);

// Adds a control handle "TextPos" + n below the shape's bottom edge and a
// new text block pinned to it: dragging the handle moves the text. The
// handle hides while the text is empty. The item must not be null.
void AddCtrlText(DGItem* item);

}  // namespace LibShapeUtil
