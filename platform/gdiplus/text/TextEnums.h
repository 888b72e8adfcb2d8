#pragma once
// The enumerations of fonts and text layout, with the numeric values the
// model stores and compares.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

// Bits of a font's style; Regular is none of them.
enum FontStyle {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

enum GenericFontFamily { GenericFontFamilySerif = 0, GenericFontFamilySansSerif = 1, GenericFontFamilyMonospace = 2 };

// Near is the start of the reading direction (left for left-to-right text).
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

// What happens to the last visible line when the text does not fit.
enum StringTrimming {
  StringTrimmingNone = 0,
  StringTrimmingCharacter = 1,
  StringTrimmingWord = 2,
  StringTrimmingEllipsisCharacter = 3,
  StringTrimmingEllipsisWord = 4,
  StringTrimmingEllipsisPath = 5,
};

enum StringFormatFlags {
  StringFormatFlagsDirectionRightToLeft = 0x0001,
  StringFormatFlagsDirectionVertical = 0x0002,
  StringFormatFlagsNoFitBlackBox = 0x0004,
  StringFormatFlagsDisplayFormatControl = 0x0020,
  StringFormatFlagsNoFontFallback = 0x0400,
  StringFormatFlagsMeasureTrailingSpaces = 0x0800,
  StringFormatFlagsNoWrap = 0x1000,
  StringFormatFlagsLineLimit = 0x2000,
  StringFormatFlagsNoClip = 0x4000,
};

// "&" before a character marks it as the hot key: None shows the "&",
// Show underlines the character, Hide only drops the "&". "&&" is one "&".
enum HotkeyPrefix { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

enum StringDigitSubstitute {
  StringDigitSubstituteUser = 0,
  StringDigitSubstituteNone = 1,
  StringDigitSubstituteNational = 2,
  StringDigitSubstituteTraditional = 3,
};

enum DriverStringOptions {
  DriverStringOptionsCmapLookup = 1,  // the text is characters, not glyph indices
  DriverStringOptionsVertical = 2,
  DriverStringOptionsRealizedAdvance = 4,  // only the first position counts
  DriverStringOptionsLimitSubpixel = 8,
};

// A run of characters whose area MeasureCharacterRanges reports.
struct CharacterRange {
  INT First = 0;
  INT Length = 0;
  CharacterRange() = default;
  CharacterRange(INT first, INT length) : First(first), Length(length) {}
};

}  // namespace Gdiplus
