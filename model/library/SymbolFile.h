#pragma once
// The symbol file (".dge"): the item text of one symbol exactly as the
// library holds it (UTF-8, no declaration), with a 24-bit BMP picture of
// its icon beside it.
#include <string>

#include "model/library/SymbolLibrary.h"

// Where the icon picture of a symbol file goes: the path without ".dge" (or
// ".cte") when it holds one of them, followed by ".bmp".
std::wstring SymbolIconPath(const std::wstring& symbolPath);
// The item text a symbol file holds: its content up to the first zero
// byte. Empty when the file cannot be read or is larger than any symbol
// (256 MB), so that a wrong choice cannot fill the memory.
std::string ReadSymbolText(const std::wstring& path);
// Writes the symbol at `path` and its icon on white at SymbolIconPath;
// false, with the file and the reason in `error`, when either cannot be
// written.
bool WriteSymbolFile(const std::wstring& path, const SymbolRecord& symbol, Gdiplus::Bitmap& icon, std::string& error);
