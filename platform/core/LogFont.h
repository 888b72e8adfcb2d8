#pragma once
// The Windows logical-font record, as the model stores a text format's font
// and as the drawing layer's fonts are made from and described by. Only the
// members the model reads carry meaning here; the others keep their Windows
// places so that records copied between layers stay whole.
#include <cstdint>

constexpr int LF_FACESIZE = 32;  // the face name with its terminating zero

constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SYMBOL_CHARSET = 2;

struct LOGFONTW {
  // Negative: the em height in pixels; positive: the cell height (em plus
  // internal leading); zero: the default size.
  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  wchar_t lfFaceName[LF_FACESIZE] = {};
};
