#pragma once
// A shape's attached file as the attachment dialog changes it, apart from
// any window: each change is one undo step of the shape; no change files
// nothing.
#include <string>

class DGItem;

namespace AttachmentEdit {

// The file at the path, shown under the name. False, with no step, when
// the item has that attachment already.
bool Set(DGItem& item, const std::wstring& path, const std::wstring& name);

// False, with no step, for an item without an attachment.
bool Remove(DGItem& item);

}  // namespace AttachmentEdit
