#pragma once
// Edits of a multiple selection as the program's commands make them: the
// change runs as one operation of the operation assistant and is filed as
// one undo step named by its kind, so that undo restores every member, the
// glue and the trees the change touched.
#include <functional>

#include "model/core/DGMessageType.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGMulSel;

namespace SelectionEdit {

// Runs the change of the kind (eMsgMove, eMsgRotate, eMsgSize, eMsgFlipX,
// eMsgFlipY, eMsgAlign, eMsgDistribute or eMsgSameSize) on the selection.
// Afterwards the operate rectangle fits the members again, except after a
// move or a turn, which carry it along. Returns the page area to repaint;
// empty, with nothing run or filed, for a selection on no page, and for
// the alignments and equal sizes (eMsgAlign, eMsgSameSize) of a selection
// without a reference member.
Gdiplus::RectF Run(DGMulSel& selection, DGMessage_Type kind, const std::function<void(DGMulSel&)>& change);

// Gives every member the lock word as one undo step of the lock words;
// nothing, and no step, without a reference member.
void SetLock(DGMulSel& selection, unsigned word);

}  // namespace SelectionEdit
