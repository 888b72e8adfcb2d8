#pragma once
// The steps the two text tools share: ending the editing of a block when
// the selection changes, a press that ends the editing beside the edited
// block, and the new text box a drag draws.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;
class DGText;
class DGTool;

namespace TextToolSteps {

// The misc flags both text tools start with, in place of the initial one.
constexpr unsigned kMiscTextTools = 0xA00;

// The item's first text block; null for none or a null item.
DGText* FirstText(DGItem* item);

// Ends the block's editing; a text box (object type 0x3004) left without
// text is then deleted as an undo step of its own, unless an undo or redo
// is restoring the selection. Null does nothing.
void EndEditingText(DGText* text);

// A press while a block is edited: true when the point lies inside the
// block's editing outline grown by 1 on every side (edges included), where
// the editor owns the mouse. A point outside ends the editing through the
// tool's SelectObject (nullptr) and is mapped to the page again through
// the screen pixel it named, since leaving the editing may bring back
// another zoom. False, with nothing changed, when nothing is edited.
bool PressOnEditedText(DGTool& tool, Gdiplus::PointF& point);

// Whether a drag from one point to the other is wide enough for a text
// box: more than 5 page units across, however tall; never for a point
// that is not a finite number.
bool IsTextBoxDrag(Gdiplus::PointF from, Gdiplus::PointF to);

// A new text box spanning the two corners, not yet on the page's undo
// record; null when the page cannot make one.
DGItem* NewTextBox(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to);

}  // namespace TextToolSteps
