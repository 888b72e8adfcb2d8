#pragma once
// The library file (".dgt"): UTF-8 XML with the root "Template" (Name,
// NameU, Version), its "Items" (one "Item" per symbol with Name, NameU,
// Prompt and PromptU, the item text inside an XML comment so it stays
// verbatim) and its "Preview" (the icons as an image-list text in CDATA).
// Readers also take the older layouts: lower-case element and attribute
// names, icons in a thumbnail archive named by the root's "Preview" or
// "imagelist" attribute or inline in an "imagelist" element, and items
// without attributes that hold their item element itself.
#include <memory>
#include <string>

#include "model/library/SymbolLibrary.h"

// The library at `path` (already resolved) with its icons and symbols; the
// name tables beside the program give the symbols' local names. A non-empty
// `name` becomes the display name. Symbols are read only when there is at
// least one icon. Null, with the file and the reason in `error`, when the
// file cannot be parsed, has no "Template" root, or names a thumbnail
// archive that cannot be read.
std::unique_ptr<SymbolLibrary> ReadLibraryFile(const std::wstring& path, const std::string& name, std::string& error);
// Only the icons of a library file, appended to the list; false, with the
// reason, as above.
bool ReadLibraryIcons(const std::wstring& path, ImageList& icons, std::string& error);
// Writes the library, replacing the file at `path` only once the whole file
// is written. False when it cannot be: the previous file stays as it was
// and `error` names the file and says why.
bool WriteLibraryFile(const std::wstring& path, const SymbolLibrary& library, std::string& error);
