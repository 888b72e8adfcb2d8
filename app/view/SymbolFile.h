#pragma once
// A symbol file: the item text of one shape, as the library reads it, with
// its icon, a 64 by 64 BMP file beside it. Both files are written or
// neither: a symbol without its icon would stand in the library as a gap.
#include <filesystem>

class DGItem;

namespace SymbolFile {

// The icon beside the symbol file: its ".dge" (or the older ".cte")
// extension becomes ".bmp", another name gets ".bmp" added.
std::filesystem::path IconPath(const std::filesystem::path& file);
// Writes the item's text and icon. False when either could not be made or
// written; the symbol file then holds what it held before, or is absent
// as it was, and no icon was written.
bool Save(DGItem& item, const std::filesystem::path& file);

}  // namespace SymbolFile
