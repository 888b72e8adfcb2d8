/*
 * Holds the setters of a text format and the two shared generic formats. Setters that check their
 * input do so before storing, so a refused value leaves the former one in place. Nothing is laid
 * out here; TextLayout reads the values later.
 */
#include "platform/gdiplus/text/StringFormat.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

bool IsAlignment(StringAlignment align) { return align >= StringAlignmentNear && align <= StringAlignmentFar; }

}  // namespace

// The language is not kept; other settings start from the initial values in the class.
StringFormat::StringFormat(INT formatFlags, uint16_t /*language*/) : m_flags(formatFlags) {}

// Made once on first use and shared, so callers must not delete it; Clone gives a copy that can be
// changed.
const StringFormat* StringFormat::GenericDefault() {
  static const StringFormat format;
  return &format;
}

// Built inside a lambda because padding has no public setter and the finished object is const.
const StringFormat* StringFormat::GenericTypographic() {
  static const StringFormat format = [] {
    StringFormat typographic(StringFormatFlagsLineLimit | StringFormatFlagsNoClip | StringFormatFlagsNoFitBlackBox);
    typographic.m_trimming = StringTrimmingNone;
    typographic.m_padded = false;
    return typographic;
  }();
  return &format;
}

// Replaces the whole set of flags, so a caller adding one has to combine it with GetFormatFlags
// first.
Status StringFormat::SetFormatFlags(INT flags) {
  m_flags = flags;
  return Ok;
}

Status StringFormat::SetAlignment(StringAlignment align) {
  if (!IsAlignment(align)) return SetStatus(InvalidParameter);
  m_alignment = align;
  return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
  if (!IsAlignment(align)) return SetStatus(InvalidParameter);
  m_lineAlignment = align;
  return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming) {
  if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath) return SetStatus(InvalidParameter);
  m_trimming = trimming;
  return Ok;
}

Status StringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
  if (hotkeyPrefix < HotkeyPrefixNone || hotkeyPrefix > HotkeyPrefixHide) return SetStatus(InvalidParameter);
  m_hotkeyPrefix = hotkeyPrefix;
  return Ok;
}

Status StringFormat::SetDigitSubstitution(uint16_t /*language*/, StringDigitSubstitute substitute) {
  m_digitSubstitute = substitute;
  return Ok;
}

Status StringFormat::SetTabStops(REAL firstTabOffset, INT count, const REAL* tabStops) {
  if (count < 0 || (count > 0 && tabStops == nullptr) || !std::isfinite(firstTabOffset))
    return SetStatus(InvalidParameter);
  // The negated comparison also catches NaN. The whole array is checked before the first
  // assignment, so one bad stop leaves the old tabs untouched. A count of 0 clears them.
  if (std::any_of(tabStops, tabStops + count, [](REAL stop) { return !(stop >= 0) || !std::isfinite(stop); }))
    return SetStatus(InvalidParameter);
  m_firstTabOffset = firstTabOffset;
  m_tabStops.assign(tabStops, tabStops + count);
  return Ok;
}

Status StringFormat::GetTabStops(INT count, REAL* firstTabOffset, REAL* tabStops) const {
  if (firstTabOffset == nullptr || (count > 0 && tabStops == nullptr) || count < 0) return SetStatus(InvalidParameter);
  *firstTabOffset = m_firstTabOffset;
  // Copies no more than both sides hold: with 3 stops stored and a count of 2 the first two are
  // given, and with a count of 5 the last two places are not written. The negative count was
  // refused above, before the conversion to size_t.
  std::copy_n(m_tabStops.begin(), std::min<size_t>(count, m_tabStops.size()), tabStops);
  return Ok;
}

// The ranges themselves are stored unchecked, since the text they refer to is not known yet;
// MeasureCharacterRanges tests them against it.
Status StringFormat::SetMeasurableCharacterRanges(INT rangeCount, const CharacterRange* ranges) {
  if (rangeCount < 0 || (rangeCount > 0 && ranges == nullptr)) return SetStatus(InvalidParameter);
  if (rangeCount > kMaxCharacterRanges) return SetStatus(ValueOverflow);
  m_ranges.assign(ranges, ranges + rangeCount);
  return Ok;
}

}  // namespace Gdiplus
