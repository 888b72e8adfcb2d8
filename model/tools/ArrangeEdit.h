#pragma once
// The arrange commands' edits of the page as the program's commands make
// them, each one undo step of the document: grouping the selection,
// ungrouping a group and restacking the selected items. The tool given is
// the one holding the selection; it selects what the edit leaves.
#include <vector>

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

}  // namespace ArrangeEdit
