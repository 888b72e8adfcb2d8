#pragma once
// What turns a placed library shape into one of the program's special
// shapes by writing cells, rows and texts into it.
class DGItem;

namespace LibShapeUtil {

// Adds a control handle "TextPos" + n below the shape's bottom edge and a
// new text block pinned to it: dragging the handle moves the text. The
// handle hides while the text is empty. The item must not be null.
void AddCtrlText(DGItem* item);

}  // namespace LibShapeUtil
