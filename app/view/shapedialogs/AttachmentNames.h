#pragma once
// The rules of the attachment dialog, apart from any window: the name an
// attached file is shown by, the file a saved copy goes to, and storing
// or removing a shape's attachment as one undo step. Paths separate their
// folders with "/" here; a "\" of a path written elsewhere counts too.
#include <string>

class DGItem;

namespace AttachmentNames {

// The text after the path's last separator; the whole path without one.
std::wstring FileNameOf(const std::wstring& path);
// The text after the last "." of the file name part; empty without one.
std::wstring ExtensionOf(const std::wstring& path);

// The name stored for an attached path: an empty name becomes the path's
// file name; a name whose extension differs from the path's takes the
// path's extension in place of its own (none when the path has none).
std::wstring StoredName(const std::wstring& path, const std::wstring& name);

// Where a copy of the attached file goes when the user chose the target:
// a target whose extension differs from the attached file's gets "." and
// the attached file's extension appended.
std::wstring CopyTarget(const std::wstring& target, const std::wstring& attachedPath);

// Stores the path and its name (StoredName) in the item's attachment, or
// removes the attachment for an empty path, as one undo step. False,
// recording nothing, when the attachment would stay as it is.
bool Apply(DGItem& item, const std::wstring& path, const std::wstring& name);

// Copies the attached file to the target, never over an existing file.
// False when the copy failed or the target exists.
bool CopyAttachedFile(const std::wstring& attachedPath, const std::wstring& target);

}  // namespace AttachmentNames
