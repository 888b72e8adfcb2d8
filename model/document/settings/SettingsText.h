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

std::string Text(int value);
std::string Text(unsigned value);
std::string Text(float value);
std::string Text(bool value);

// Each reads a non-empty text into the member; an empty text keeps it.
// Integers: atoi, saturated at the 32-bit range; unsigned members read the
// whole unsigned range too, and a signed text gives its bits. Floats: atof; values beyond the float range
// saturate, and a text that reads as no number at all ("nan") keeps the
// member. Booleans: true for "TRUE" or "1" in any case, else false.
void Read(std::string_view text, int& member);
void Read(std::string_view text, unsigned& member);
void Read(std::string_view text, float& member);
void Read(std::string_view text, bool& member);

}  // namespace SettingsText
