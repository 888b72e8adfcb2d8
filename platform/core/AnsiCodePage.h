#pragma once
// The "ANSI code page" of the Windows design is a single setting here:
// Windows-1252, converted through iconv.
#include <array>
#include <string>
#include <string_view>

namespace Platform {

// The iconv name of the code page that stands for the system's ANSI code page.
const char* AnsiCodePageName();

// Characters the code page lacks become '?', the system's default character.
std::string WideToAnsi(std::wstring_view text);
// Bytes the code page leaves undefined map to the control character of the same value.
std::wstring AnsiToWide(std::string_view bytes);
// The same characters appended to `out`.
void AppendAnsiAsWide(std::string_view bytes, std::wstring& out);
// The character of every byte, as AnsiToWide gives it.
const std::array<wchar_t, 256>& AnsiCharacters();

}  // namespace Platform
