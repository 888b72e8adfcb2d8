/*
 * Builds character and paragraph format changes as plain values, without touching a control. In
 * each value dwMask names the fields that count, so a caller can hand the value to a control or
 * fold it into another with Merge first. Bullet differs from the other builders in starting from a
 * format the caller has read, since some bullet kinds set just part of the numbering.
 */
#include "model/text/edit/FormatChanges.h"

#include <cwchar>
#include <iterator>

#include "model/render/DGText_Align.h"
#include "platform/richtext/RichTextDocument.h"

namespace FormatChanges {

namespace {

CHARFORMAT2W CharMask(uint32_t mask) {
  CHARFORMAT2W format;
  format.dwMask = mask;
  return format;
}

PARAFORMAT2 ParaMask(uint32_t mask) {
  PARAFORMAT2 format;
  format.dwMask = mask;
  return format;
}

}  // namespace

CHARFORMAT2W Effect(uint32_t mask, uint32_t effects) {
  CHARFORMAT2W change = CharMask(mask);
  change.dwEffects = effects;
  return change;
}

CHARFORMAT2W Underline(bool on) {
  CHARFORMAT2W change = CharMask(CFM_UNDERLINE | CFM_UNDERLINETYPE);
  change.dwEffects = on ? CFE_UNDERLINE : 0;
  change.bUnderlineType = on ? CFU_UNDERLINE : CFU_UNDERLINENONE;
  return change;
}

CHARFORMAT2W FontSize(int twips) {
  CHARFORMAT2W change = CharMask(CFM_SIZE);
  change.yHeight = twips;
  return change;
}

CHARFORMAT2W FontName(const std::wstring& face) {
  CHARFORMAT2W change = CharMask(CFM_FACE | CFM_CHARSET);
  std::wcsncpy(change.szFaceName, face.c_str(), LF_FACESIZE - 1);
  change.bCharSet = DEFAULT_CHARSET;
  return change;
}

CHARFORMAT2W Colour(COLORREF color) {
  CHARFORMAT2W change = CharMask(CFM_COLOR);
  change.crTextColor = color;
  return change;
}

// A colour equal to none is still stored, but the automatic flag makes the control ignore it. For
// another colour the flag is written as 0, which ends an automatic background.
CHARFORMAT2W BackColour(COLORREF color, COLORREF none) {
  CHARFORMAT2W change = CharMask(CFM_BACKCOLOR);
  change.crBackColor = color;
  change.dwEffects = color == none ? CFE_AUTOBACKCOLOR : 0;
  return change;
}

// The mask must be the flag of the member passed, such as PFM_OFFSET with dxOffset; nothing here
// checks the pair.
PARAFORMAT2 ParaValue(uint32_t mask, int32_t PARAFORMAT2::*member, int value) {
  PARAFORMAT2 change = ParaMask(mask);
  change.*member = value;
  return change;
}

PARAFORMAT2 LineSpacing(int rule, int value) {
  PARAFORMAT2 change = ParaMask(PFM_LINESPACING);
  change.bLineSpacingRule = static_cast<uint8_t>(rule);
  change.dyLineSpacing = value;
  return change;
}

PARAFORMAT2 Alignment(uint16_t alignment) {
  PARAFORMAT2 change = ParaMask(PFM_ALIGNMENT);
  change.wAlignment = alignment;
  return change;
}

PARAFORMAT2 HorizontalAlign(int align) {
  switch (align) {
    case DGText_Align_Left:
      return Alignment(PFA_LEFT);
    case DGText_Align_Center:
      return Alignment(PFA_CENTER);
    case DGText_Align_Right:
      return Alignment(PFA_RIGHT);
    default:
      return Alignment(PFA_JUSTIFY);
  }
}

PARAFORMAT2 Bullet(int kind, const PARAFORMAT2& read) {
  struct Row {
    int numbering, style, start;  // -1 keeps the value read
  };
  static constexpr Row kRows[] = {
      {0, -1, -1},
      {PFN_BULLET, -1, -1},
      {PFN_ARABIC, PFNS_PERIOD, 1},
      {PFN_ARABIC, PFNS_PAREN, 1},
      {PFN_UCROMAN, PFNS_PERIOD, -1},
      {PFN_UCLETTER, PFNS_PERIOD, -1},
      {PFN_LCLETTER, PFNS_PAREN, -1},
      {PFN_LCLETTER, PFNS_PERIOD, -1},
      {PFN_LCROMAN, PFNS_PERIOD, 1},
      {PFN_ARABIC, PFNS_PARENS, 1},
      {PFN_LCLETTER, PFNS_PARENS, -1},
      {PFN_UCLETTER, PFNS_PARENS, -1},
  };
  // Starting from the values read lets a -1 in the table write back what the selection had,
  // because kBulletMask covers numbering, style and start together. Kind 3 gives Arabic numbers
  // with PFNS_PAREN from 1, while kind 4 keeps the start that was read.
  PARAFORMAT2 change = read;
  if (kind >= 0 && kind < static_cast<int>(std::size(kRows))) {
    const Row& row = kRows[kind];
    change.wNumbering = static_cast<uint16_t>(row.numbering);
    if (row.style >= 0) change.wNumberingStyle = static_cast<uint16_t>(row.style);
    if (row.start >= 0) change.wNumberingStart = static_cast<uint16_t>(row.start);
  }
  change.dxOffset = 0;
  change.dwMask = kBulletMask;
  return change;
}

// Joining the masks keeps both changes in force: FontSize(240) merged into Effect(CFM_BOLD,
// CFE_BOLD) leaves CFM_BOLD | CFM_SIZE.
void Merge(CHARFORMAT2W& into, const CHARFORMAT2W& change) {
  RichText::ApplyCharFormat(into, change);
  into.dwMask |= change.dwMask;
}

void Merge(PARAFORMAT2& into, const PARAFORMAT2& change) {
  RichText::ApplyParaFormat(into, change);
  into.dwMask |= change.dwMask;
}

}  // namespace FormatChanges
