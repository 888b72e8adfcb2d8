#pragma once
// The value forms of the settings-style records (the application settings
// and the document settings): one child element per key with its value as
// text. Integers are decimal, floats the standard stream's default form (at
// most six significant digits, no trailing zeros), booleans "TRUE" or
// "FALSE". Readers follow the C library's atoi and atof, and an empty text
// leaves the member as it is.
#include <string>
#include <string_view>

namespace SettingsText {

std::string FloatText(float value);
const char* BoolText(bool value);

// atoi of a non-empty text, saturated at the 32-bit range.
void ReadInt(std::string_view text, int& member);
void ReadUnsigned(std::string_view text, unsigned& member);
// atof of a non-empty text; values beyond the float range saturate, and a
// text that reads as no number at all ("nan") leaves the member as it is.
void ReadFloat(std::string_view text, float& member);
// True for "TRUE" or "1" in any case, false for any other non-empty text.
void ReadBool(std::string_view text, bool& member);

}  // namespace SettingsText
