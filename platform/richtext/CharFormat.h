#pragma once
// The rich-edit character-format record and its flag bits, in the control's
// units: heights and offsets in twips (points x 20), colours as COLORREF
// (0x00BBGGRR). A mask bit says which members a call reads or writes, and
// in a query's answer which attributes are the same over the whole range.
#include <cstdint>

#include "platform/core/LogFont.h"

using COLORREF = uint32_t;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Mask bits.
constexpr uint32_t CFM_BOLD = 0x00000001;
constexpr uint32_t CFM_ITALIC = 0x00000002;
constexpr uint32_t CFM_UNDERLINE = 0x00000004;
constexpr uint32_t CFM_STRIKEOUT = 0x00000008;
constexpr uint32_t CFM_PROTECTED = 0x00000010;
constexpr uint32_t CFM_LINK = 0x00000020;
constexpr uint32_t CFM_SUBSCRIPT = 0x00030000;  // one mask for both scripts
constexpr uint32_t CFM_SUPERSCRIPT = CFM_SUBSCRIPT;
constexpr uint32_t CFM_STYLE = 0x00080000;
constexpr uint32_t CFM_WEIGHT = 0x00400000;
constexpr uint32_t CFM_UNDERLINETYPE = 0x00800000;
constexpr uint32_t CFM_BACKCOLOR = 0x04000000;
constexpr uint32_t CFM_CHARSET = 0x08000000;
constexpr uint32_t CFM_OFFSET = 0x10000000;
constexpr uint32_t CFM_FACE = 0x20000000;
constexpr uint32_t CFM_COLOR = 0x40000000;
constexpr uint32_t CFM_SIZE = 0x80000000;
// Every attribute this layer keeps.
constexpr uint32_t CFM_ALL2 = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK |
                              CFM_SUBSCRIPT | CFM_STYLE | CFM_WEIGHT | CFM_UNDERLINETYPE | CFM_BACKCOLOR | CFM_CHARSET |
                              CFM_OFFSET | CFM_FACE | CFM_COLOR | CFM_SIZE;

// Effect bits.
constexpr uint32_t CFE_BOLD = 0x00000001;
constexpr uint32_t CFE_ITALIC = 0x00000002;
constexpr uint32_t CFE_UNDERLINE = 0x00000004;
constexpr uint32_t CFE_STRIKEOUT = 0x00000008;
constexpr uint32_t CFE_PROTECTED = 0x00000010;
constexpr uint32_t CFE_LINK = 0x00000020;
constexpr uint32_t CFE_SUBSCRIPT = 0x00010000;
constexpr uint32_t CFE_SUPERSCRIPT = 0x00020000;
constexpr uint32_t CFE_AUTOBACKCOLOR = 0x04000000;  // no background
constexpr uint32_t CFE_AUTOCOLOR = 0x40000000;      // the window's text colour

constexpr uint8_t CFU_UNDERLINENONE = 0;
constexpr uint8_t CFU_UNDERLINE = 1;

struct CHARFORMAT2W {
  uint32_t cbSize = sizeof(CHARFORMAT2W);
  uint32_t dwMask = 0;
  uint32_t dwEffects = 0;
  int32_t yHeight = 0;  // twips
  int32_t yOffset = 0;  // twips, positive raises
  COLORREF crTextColor = 0;
  uint8_t bCharSet = 0;
  uint8_t bPitchAndFamily = 0;
  wchar_t szFaceName[LF_FACESIZE] = {};
  uint16_t wWeight = 0;
  int16_t sSpacing = 0;
  COLORREF crBackColor = 0;
  uint32_t lcid = 0;
  uint32_t dwCookie = 0;
  int16_t sStyle = 0;
  uint16_t wKerning = 0;
  uint8_t bUnderlineType = 0;
  uint8_t bAnimation = 0;
  uint8_t bRevAuthor = 0;
  uint8_t bUnderlineColor = 0;
};

// The smaller record of the first control version: the same leading members,
// so a query or setter of it is the same call with the wider record.
using CHARFORMATW = CHARFORMAT2W;
