#pragma once
// Font faces for the user interface: whether a face is installed, and which
// face interface text uses.
#include <string>

// True when a font family of that face is installed (or mapped by the
// program's font aliases to an installed face); case does not count.
bool FontExists(const std::wstring& faceName);
// "Arial", or "Tahoma" when asked for and installed; the system's interface
// face when Arial is not installed.
std::wstring GetVerticalFontName(int preferTahoma);
