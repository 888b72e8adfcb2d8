#pragma once
// How the text format sheet's working format reaches its target, apart from
// any window. A font set being defined takes the whole working format and
// is handed on to be kept. Otherwise the fields of the change mask go to
// the first target that exists: the caller's own format (bare-format
// mode); text open in the
// in-place editor or a table cell being edited, each behind a text-edit
// step of the view; a text block; or the item with the targets every format
// page serves (a multiple selection's members, a chart part's series).
// Blocks and items get one undo step filed before the change, and the view
// repaints what they cover before and after.
#include "app/format/TextSetupState.h"

namespace TextSetupApply {

// False, changing nothing and keeping the mask, without a view in item
// and text modes. A font set and the bare format keep the mask;
// any other target clears it. With nothing changed no step is filed.
bool ApplyTextSetup(TextSetupState& sheet);

}  // namespace TextSetupApply
