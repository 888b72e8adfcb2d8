#pragma once
// The symbol file (".dge"): the item text of one symbol exactly as the
// library holds it (UTF-8, no declaration), with a 24-bit BMP picture of
// its icon beside it.
#include <string>

#include "model/library/SymbolLibrary.h"

// Where the icon picture of a symbol file goes: the path without ".dge" (or
// ".cte") when it holds one of them, followed by ".bmp".
std::wstring SymbolIconPath(const std::wstring& symbolPath);
// Writes the symbol at `path` and its icon on white at SymbolIconPath;
// false, with the file and the reason in `error`, when either cannot be
// written.
bool WriteSymbolFile(const std::wstring& path, const SymbolRecord& symbol, Gdiplus::Bitmap& icon, std::string& error);
