/*
 * Puts null checks and NUL handling in front of the platform converters, so a null pointer gives
 * an empty string.
 */
#include "base/StringConversions.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"

std::string WCSToUTF8(const wchar_t* text) { return text ? Platform::WideToUtf8(text) : std::string(); }

std::string WCSToUTF8(std::wstring text) { return WCSToUTF8(text.c_str()); }

std::wstring UTF8ToWCS(const char* text) { return text ? Platform::Utf8ToWide(text) : std::wstring(); }

std::wstring UTF8ToWCS(std::string text) { return UTF8ToWCS(std::string_view(text)); }

// Without a NUL, find returns npos and substr keeps the whole view; "ab\0cd" is cut to "ab".
std::wstring UTF8ToWCS(std::string_view text) { return Platform::Utf8ToWide(text.substr(0, text.find('\0'))); }

std::string WCSToMBS(const wchar_t* text) { return text ? Platform::WideToAnsi(text) : std::string(); }

std::wstring MBSToWCS(const char* text) { return text ? Platform::AnsiToWide(text) : std::wstring(); }
