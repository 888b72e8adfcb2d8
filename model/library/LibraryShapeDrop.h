#pragma once
// A library shape brought onto the page to be dropped, apart from any
// window: built from its item text and placed, with no undo step of its
// own, for the selection tool's drop, which snaps, glues and files the
// insertion as one step.
#include <string>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;
class DGPage;

namespace LibraryShapeDrop {

// The shape the text describes, built for the page with fresh IDs, its
// glue records kept aside for the drop. A page background stays at the
// origin, free to move, off the layers until the drop puts it on the
// background layer; anything else goes on the active layer. Null when
// the text builds no item.
DGItem* Build(DGPage& page, const std::string& xml, const std::string& name);

// The built shape moved so that its pin lies on the page point, past its
// move locks and recording nothing.
void MoveTo(DGItem& item, Gdiplus::PointF at);

}  // namespace LibraryShapeDrop
