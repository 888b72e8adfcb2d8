#pragma once
// Conversions between display text (std::wstring), UTF-8 (names, formulas,
// XML) and the ANSI code page. Every failure gives an empty string. The string
// overloads stop at the first NUL character, as the C-text forms do.
#include <string>
#include <string_view>

std::string WCSToUTF8(const wchar_t* text);
std::string WCSToUTF8(std::wstring text);
std::wstring UTF8ToWCS(const char* text);
std::wstring UTF8ToWCS(std::string text);
// A view straight into a parsed document: no copy is made first.
std::wstring UTF8ToWCS(std::string_view text);
std::string WCSToMBS(const wchar_t* text);
std::wstring MBSToWCS(const char* text);
