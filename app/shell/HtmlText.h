#pragma once
// Text placed into the pages the program writes for its HTML windows and
// printouts: the characters HTML gives a meaning written as entities, so
// that a name or a cell shows as it is and never as markup.
#include <string>
#include <string_view>

std::wstring HtmlEscaped(std::wstring_view text);
