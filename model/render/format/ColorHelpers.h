#pragma once
// A GDI colour reference (red in the low byte, then green, then blue) as six
// upper-case hexadecimal digits, and back.
#include <cstdint>
#include <string>

std::wstring ColorString(uint32_t colorRef);
// Reads the pairs at positions 0, 2 and 4; characters that are no hexadecimal
// digit count 0, a missing pair counts 0. The inverse of ColorString.
uint32_t StringToColor(const std::wstring& text);
