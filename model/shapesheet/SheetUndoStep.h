#pragma once
// The undo step of a grid edit: opened before the change with the item's
// whole state, then filed when the change took or dropped when it did not.
class DGItem;

namespace sheet_step {

void Open(DGItem& item, unsigned nameID);
// Files the pending step when the change took, drops it otherwise.
void Close(bool took);

}  // namespace sheet_step
