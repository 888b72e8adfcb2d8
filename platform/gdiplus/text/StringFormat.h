#pragma once
// How text is laid out in its rectangle: alignment along and across the
// lines, wrapping, trimming of what does not fit, tab stops, the hot-key
// prefix, direction, and the character ranges MeasureCharacterRanges
// reports on.
//
// The generic default format pads each line by one sixth of the em on both
// sides; the generic typographic one does not, and it sets the flags
// LineLimit, NoClip and NoFitBlackBox.
#include <vector>

#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Gdiplus {

// At most this many ranges are measured at once.
constexpr INT kMaxCharacterRanges = 32;

class StringFormat : public LastStatus {
 public:
  explicit StringFormat(INT formatFlags = 0, uint16_t language = 0);
  StringFormat* Clone() const { return new StringFormat(*this); }
  static const StringFormat* GenericDefault();
  static const StringFormat* GenericTypographic();

  Status SetFormatFlags(INT flags);
  INT GetFormatFlags() const { return m_flags; }
  bool HasFlag(StringFormatFlags flag) const { return (m_flags & flag) != 0; }
  Status SetAlignment(StringAlignment align);
  StringAlignment GetAlignment() const { return m_alignment; }
  Status SetLineAlignment(StringAlignment align);
  StringAlignment GetLineAlignment() const { return m_lineAlignment; }
  Status SetTrimming(StringTrimming trimming);
  StringTrimming GetTrimming() const { return m_trimming; }
  Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
  HotkeyPrefix GetHotkeyPrefix() const { return m_hotkeyPrefix; }
  Status SetDigitSubstitution(uint16_t language, StringDigitSubstitute substitute);
  StringDigitSubstitute GetDigitSubstitutionMethod() const { return m_digitSubstitute; }

  // Stops at firstTabOffset + tabStops[0], then each the next distance on;
  // past the last, tabs repeat its distance. Negative distances are refused.
  Status SetTabStops(REAL firstTabOffset, INT count, const REAL* tabStops);
  INT GetTabStopCount() const { return static_cast<INT>(m_tabStops.size()); }
  Status GetTabStops(INT count, REAL* firstTabOffset, REAL* tabStops) const;
  REAL FirstTabOffset() const { return m_firstTabOffset; }
  const std::vector<REAL>& TabStops() const { return m_tabStops; }

  // ValueOverflow beyond kMaxCharacterRanges.
  Status SetMeasurableCharacterRanges(INT rangeCount, const CharacterRange* ranges);
  INT GetMeasurableCharacterRangeCount() const { return static_cast<INT>(m_ranges.size()); }
  const std::vector<CharacterRange>& Ranges() const { return m_ranges; }

  // Lines are padded by a sixth of the em (false for the typographic format).
  bool Padded() const { return m_padded; }

 private:
  INT m_flags = 0;
  StringAlignment m_alignment = StringAlignmentNear;
  StringAlignment m_lineAlignment = StringAlignmentNear;
  StringTrimming m_trimming = StringTrimmingCharacter;
  HotkeyPrefix m_hotkeyPrefix = HotkeyPrefixNone;
  StringDigitSubstitute m_digitSubstitute = StringDigitSubstituteUser;
  REAL m_firstTabOffset = 0;
  std::vector<REAL> m_tabStops;
  std::vector<CharacterRange> m_ranges;
  bool m_padded = true;
};

}  // namespace Gdiplus
