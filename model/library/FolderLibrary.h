#pragma once
// A library made from a folder of pictures: every picture or metafile in
// the folder becomes a symbol whose item shows it at its natural size (JPEG
// and BMP pictures above 500 pixels shrunk to 500) with a caption position
// below it that the user can drag. Each symbol's names and prompts are the
// file's title.
#include <string>

#include "model/library/SymbolLibrary.h"

class DGPage;

// The folder's last component, which names its library ("Flags" for
// "/pictures/Flags" and "/pictures/Flags/").
std::string FolderLibraryName(const std::wstring& folder);
// The library, named after the folder's last component, with its symbols
// in the order of the files' names; the items are made on the page (not
// added to it) and dropped again. Files that are no pictures are left out;
// an item or icon that cannot be made ends the symbols there.
SymbolLibrary LibraryFromFolder(DGPage& page, const std::wstring& folder);
