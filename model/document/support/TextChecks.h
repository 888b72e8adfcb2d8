#pragma once
// Checks and splits of short texts typed into dialogs, and the comparison of
// dotted version texts. No state; results only.
#include <string>

// A plain decimal number: digits and points after an optional leading minus,
// trailing blanks ignored. An empty text, blanks only and a lone minus pass;
// so do several points.
bool IsNumeric(std::wstring text);
bool IsNumeric(std::string text);

// Cuts the non-digit tail off a number text ("12.5 cm" keeps "12.5"); the tail
// goes in front of what the unit string held, when one is given.
void RemoveUnit(std::wstring& text, std::wstring* unit);
void RemoveUnit(std::string& text, std::string* unit);

// Not empty and free of blank . , ' " * ( ) [ ] { } ? /
bool IsValidName(const std::wstring& name);

// 1, 0 or -1 as the first version text is later, the same or earlier, by the
// numbers of its first two dotted pieces.
int CompareVersion(const std::wstring& first, const std::wstring& second);
