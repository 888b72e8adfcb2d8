#pragma once
// The arrange commands' edits of the page as the program's commands make
// them, each one undo step of the document: grouping the selection,
// ungrouping a group, restacking, aligning, spacing, sizing, turning and
// flipping the selected items, and their locks. The tool given is the one
// holding the selection; it selects what the edit leaves.
#include <functional>
#include <vector>

#include "model/core/DGMessageType.h"
#include "model/tools/operation/DGDistributeMode.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class ActionManager;
class DGGroup;
class DGItem;
class DGMulSel;
class DGPage;
class DGTool;

namespace ArrangeEdit {

// Puts the selection's members into a new group on the page's active layer,
// recorded as deleted members and an added group; the tool selects the
// group. Null, with no step and the members selected again, when no group
// can be made of them.
DGGroup* Group(DGPage& page, DGMulSel& selection, DGTool& tool);

// Gives the group's members back to its parent, the group recorded as
// deleted with its glue and the members as added; the tool selects the
// members, which it returns. Nothing, and no step, for a group whose lock
// forbids it or that cannot come apart.
std::vector<DGItem*> Ungroup(DGGroup& group, DGTool& tool);

enum class Restack { kToFront, kForward, kBackward, kToBack };

// Moves the item, or each member of a selection, in the list it is stacked
// in (its group, else the active layer): to the front or back, or past the
// next item it overlaps. The step is filed first, also when nothing moves,
// so that every order command can be undone.
void Order(ActionManager& actions, DGItem& item, DGPage& page, Restack where);

// The geometric edits below run as one operation of the operation
// assistant on the item, or on a multiple selection as SelectionEdit::Run
// does, filed as one step named by the kind; each returns the page area to
// repaint.
Gdiplus::RectF Transform(DGItem& item, DGMessage_Type kind, const std::function<void(DGItem&)>& change);

enum class Side { kLeft, kCentre, kRight, kTop, kMiddle, kBottom };

// A selection's members line up on that side of its reference member; a
// single item moves to the page's edge or middle.
Gdiplus::RectF Align(DGItem& item, const DGPage& page, Side side);
// The item, or the selection as a whole, moves to the page's middle.
Gdiplus::RectF Centre(DGItem& item, const DGPage& page);
// Equal gaps or equal steps between the members, down or across.
Gdiplus::RectF Distribute(DGMulSel& selection, DGDistribute_Mode mode);

enum class Sameness { kSize, kWidth, kHeight, kAngle };

// Every member takes the reference member's size, width, height or angle.
Gdiplus::RectF MakeSame(DGMulSel& selection, Sameness what);

// Turned by the angle, or to it, in degrees.
Gdiplus::RectF Rotate(DGItem& item, float degrees);
Gdiplus::RectF TurnTo(DGItem& item, float degrees);

enum class Axis { kHorizontal, kVertical };

Gdiplus::RectF Flip(DGItem& item, Axis axis);

// Toggles the bit of the item's lock word, or of a selection's reference
// member, whose new word every member takes, as one step of the lock
// words; a bit of 0 still files the step. Nothing for a selection without
// a reference member.
void ToggleLock(DGItem& item, unsigned bit);

// Frees the item, and every item inside it, of its lock against selection,
// as one step of the lock words, so that undo locks it again.
void ReleaseSelectLock(DGItem& item);

}  // namespace ArrangeEdit
