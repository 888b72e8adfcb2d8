/*
 * Applies partial changes to character and paragraph formats and reports where two formats differ.
 * A change names its fields in a mask, and the apply functions leave the target's other fields
 * alone, except that bold and weight follow each other. The difference functions ignore the masks
 * of both inputs and return the differing fields as the same kind of mask bits. No state is kept
 * between calls.
 */
#include <algorithm>
#include <cwchar>

#include "platform/richtext/RichTextDocument.h"

namespace RichText {

namespace {

// For these attributes the CFM mask bit equals the CFE effect bit, so one constant both tests the
// mask and moves the effect. An attribute whose two bits differ cannot be listed here.
constexpr uint32_t kEffectMasks[] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT, CFM_PROTECTED, CFM_LINK};

}  // namespace

void ApplyCharFormat(CHARFORMAT2W& target, const CHARFORMAT2W& change) {
  const uint32_t mask = change.dwMask;
  for (uint32_t bit : kEffectMasks)
    if (mask & bit) target.dwEffects = (target.dwEffects & ~bit) | (change.dwEffects & bit);
  // CFM_SUBSCRIPT spans the subscript and superscript bits, which exclude each other. Replacing
  // both at once makes superscript text lose that bit when a change sets subscript.
  if (mask & CFM_SUBSCRIPT) target.dwEffects = (target.dwEffects & ~CFM_SUBSCRIPT) | (change.dwEffects & CFM_SUBSCRIPT);
  if (mask & CFM_SIZE) target.yHeight = change.yHeight;
  if (mask & CFM_OFFSET) target.yOffset = change.yOffset;
  if (mask & CFM_COLOR) {
    target.crTextColor = change.crTextColor;
    target.dwEffects = (target.dwEffects & ~CFE_AUTOCOLOR) | (change.dwEffects & CFE_AUTOCOLOR);
  }
  if (mask & CFM_BACKCOLOR) {
    target.crBackColor = change.crBackColor;
    target.dwEffects = (target.dwEffects & ~CFE_AUTOBACKCOLOR) | (change.dwEffects & CFE_AUTOBACKCOLOR);
  }
  if (mask & CFM_CHARSET) target.bCharSet = change.bCharSet;
  if (mask & CFM_FACE) {
    std::copy(std::begin(change.szFaceName), std::end(change.szFaceName), std::begin(target.szFaceName));
    // A name that fills the whole array would otherwise leave the target unterminated.
    target.szFaceName[LF_FACESIZE - 1] = 0;
    target.bPitchAndFamily = change.bPitchAndFamily;
  }
  if (mask & CFM_WEIGHT) target.wWeight = change.wWeight;
  if (mask & CFM_UNDERLINETYPE) target.bUnderlineType = change.bUnderlineType;
  if (mask & CFM_STYLE) target.sStyle = change.sStyle;
  // The weight and the bold effect are one attribute seen twice.
  if ((mask & CFM_BOLD) && !(mask & CFM_WEIGHT)) target.wWeight = (target.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  // A weight of 600 clears the bold effect, 700 sets it. A change carrying both bits is taken as
  // it stands, neither derived from the other.
  if ((mask & CFM_WEIGHT) && !(mask & CFM_BOLD))
    target.dwEffects = (target.dwEffects & ~CFE_BOLD) | (target.wWeight >= FW_BOLD ? CFE_BOLD : 0);
}

uint32_t CharFormatDifference(const CHARFORMAT2W& a, const CHARFORMAT2W& b) {
  uint32_t diff = 0;
  for (uint32_t bit : kEffectMasks)
    if ((a.dwEffects ^ b.dwEffects) & bit) diff |= bit;
  if ((a.dwEffects ^ b.dwEffects) & CFM_SUBSCRIPT) diff |= CFM_SUBSCRIPT;
  if (a.yHeight != b.yHeight) diff |= CFM_SIZE;
  if (a.yOffset != b.yOffset) diff |= CFM_OFFSET;
  // The stored colour counts even when both formats use the automatic one.
  if (a.crTextColor != b.crTextColor || ((a.dwEffects ^ b.dwEffects) & CFE_AUTOCOLOR)) diff |= CFM_COLOR;
  if (a.crBackColor != b.crBackColor || ((a.dwEffects ^ b.dwEffects) & CFE_AUTOBACKCOLOR)) diff |= CFM_BACKCOLOR;
  if (a.bCharSet != b.bCharSet) diff |= CFM_CHARSET;
  // The comparison stops at the terminator, so leftovers behind a shorter name make no difference.
  if (std::wcsncmp(a.szFaceName, b.szFaceName, LF_FACESIZE) != 0) diff |= CFM_FACE;
  if (a.wWeight != b.wWeight) diff |= CFM_WEIGHT;
  if (a.bUnderlineType != b.bUnderlineType) diff |= CFM_UNDERLINETYPE;
  if (a.sStyle != b.sStyle) diff |= CFM_STYLE;
  return diff;
}

void ApplyParaFormat(PARAFORMAT2& target, const PARAFORMAT2& change) {
  const uint32_t mask = change.dwMask;
  // With PFM_OFFSETINDENT the value is added: 360 on an indent of 720 gives 1080, without it 360.
  if (mask & PFM_STARTINDENT)
    target.dxStartIndent =
        (mask & PFM_OFFSETINDENT) ? target.dxStartIndent + change.dxStartIndent : change.dxStartIndent;
  if (mask & PFM_RIGHTINDENT) target.dxRightIndent = change.dxRightIndent;
  if (mask & PFM_OFFSET) target.dxOffset = change.dxOffset;
  if (mask & PFM_ALIGNMENT) target.wAlignment = change.wAlignment;
  if (mask & PFM_TABSTOPS) {
    // The clamped count keeps later loops over rgxTabs inside the array. All slots are copied, but
    // those past the count carry no meaning.
    target.cTabCount = std::clamp<int16_t>(change.cTabCount, 0, MAX_TAB_STOPS);
    std::copy(change.rgxTabs, change.rgxTabs + MAX_TAB_STOPS, target.rgxTabs);
  }
  if (mask & PFM_NUMBERING) target.wNumbering = change.wNumbering;
  if (mask & PFM_SPACEBEFORE) target.dySpaceBefore = change.dySpaceBefore;
  if (mask & PFM_SPACEAFTER) target.dySpaceAfter = change.dySpaceAfter;
  if (mask & PFM_LINESPACING) {
    target.dyLineSpacing = change.dyLineSpacing;
    target.bLineSpacingRule = change.bLineSpacingRule;
  }
  if (mask & PFM_NUMBERINGSTYLE) target.wNumberingStyle = change.wNumberingStyle;
  if (mask & PFM_NUMBERINGTAB) target.wNumberingTab = change.wNumberingTab;
  if (mask & PFM_NUMBERINGSTART) target.wNumberingStart = change.wNumberingStart;
}

uint32_t ParaFormatDifference(const PARAFORMAT2& a, const PARAFORMAT2& b) {
  uint32_t diff = 0;
  if (a.dxStartIndent != b.dxStartIndent) diff |= PFM_STARTINDENT;
  if (a.dxRightIndent != b.dxRightIndent) diff |= PFM_RIGHTINDENT;
  if (a.dxOffset != b.dxOffset) diff |= PFM_OFFSET;
  if (a.wAlignment != b.wAlignment) diff |= PFM_ALIGNMENT;
  // Equal counts are established first, so one length serves both arrays. The count must lie
  // within the array, as ApplyParaFormat leaves it.
  if (a.cTabCount != b.cTabCount || !std::equal(a.rgxTabs, a.rgxTabs + a.cTabCount, b.rgxTabs)) diff |= PFM_TABSTOPS;
  if (a.wNumbering != b.wNumbering) diff |= PFM_NUMBERING;
  if (a.dySpaceBefore != b.dySpaceBefore) diff |= PFM_SPACEBEFORE;
  if (a.dySpaceAfter != b.dySpaceAfter) diff |= PFM_SPACEAFTER;
  if (a.dyLineSpacing != b.dyLineSpacing || a.bLineSpacingRule != b.bLineSpacingRule) diff |= PFM_LINESPACING;
  if (a.wNumberingStyle != b.wNumberingStyle) diff |= PFM_NUMBERINGSTYLE;
  if (a.wNumberingTab != b.wNumberingTab) diff |= PFM_NUMBERINGTAB;
  if (a.wNumberingStart != b.wNumberingStart) diff |= PFM_NUMBERINGSTART;
  return diff;
}

CHARFORMAT2W DefaultCharFormat() {
  CHARFORMAT2W format;
  format.dwMask = CFM_ALL2;
  format.dwEffects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
  // Heights are in twips, twentieths of a point, so this is 10 points.
  format.yHeight = 200;
  format.wWeight = FW_NORMAL;
  format.bCharSet = DEFAULT_CHARSET;
  std::wcsncpy(format.szFaceName, L"Arial", LF_FACESIZE - 1);
  return format;
}

PARAFORMAT2 DefaultParaFormat() {
  PARAFORMAT2 format;
  format.dwMask = PFM_ALL2;
  format.wAlignment = PFA_LEFT;
  return format;
}

}  // namespace RichText
