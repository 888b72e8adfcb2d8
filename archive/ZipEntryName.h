#pragma once
// Entry names between their stored bytes and wide text. A name is UTF-8 when
// its entry carries the UTF-8 flag and in the ANSI code page otherwise; the
// writer stores names as UTF-8 with the flag whenever they hold anything
// beyond ASCII, so no character is lost. Backslashes, which some writers use
// as separators, read as slashes.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZipEntryName {

std::wstring Decode(std::string_view stored, uint16_t flags);

// The stored bytes of name, with the flags they need (the UTF-8 flag or none).
std::string Encode(std::wstring_view name, uint16_t& flags);

// False for a name that could lead outside the folder it is extracted into:
// empty, absolute ("/x"), a drive ("C:x"), a ".." part, or a NUL character.
bool IsSafe(std::wstring_view name);

}  // namespace ZipEntryName
