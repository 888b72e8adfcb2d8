/*
 * Finds the meaning of a control word that the scanner has already cut into letters and packed.
 * The list of words is the only part kept by hand: from it the compiler builds the packed letters
 * of each entry and a hash table of one-byte indexes into the list. Building and look-up share the
 * hash, the packing and the step to the next slot, and must go on doing so, or words in the list
 * would no longer be found. All tables are constants, so look-ups from several threads need no
 * lock.
 */
#pragma once
// The letters of every control word the RTF readers act on and the meaning
// of each, looked up inline in the readers' loops: a call and the word's
// parts passed through memory cost as much as the look-up itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/core/SameName.h"
#include "platform/richtext/RtfTokens.h"
#include "platform/richtext/RtfWords.h"

namespace RichText {

namespace RtfWordTable {

using W = RtfWord;

// One word as it is spelled in RTF, without backslash or parameter. The character is set for
// kCharacter entries and stays zero for the others.
struct Entry {
  std::string_view letters;
  RtfWord word;
  wchar_t character = 0;
};

// Several spellings may share a meaning, as "li" and "lin" do. Letters count with their case, as
// in "mmathPr". The order of the rows does not affect what is found, only which slots they get.
inline constexpr Entry kEntries[] = {
    {"bin", W::kBin},
    {"u", W::kUnicode},
    // Destinations whose groups hold no text for the reader.
    {"stylesheet", W::kSkipped},
    {"info", W::kSkipped},
    {"header", W::kSkipped},
    {"footer", W::kSkipped},
    {"headerl", W::kSkipped},
    {"headerr", W::kSkipped},
    {"headerf", W::kSkipped},
    {"footerl", W::kSkipped},
    {"footerr", W::kSkipped},
    {"footerf", W::kSkipped},
    {"footnote", W::kSkipped},
    {"pict", W::kSkipped},
    {"object", W::kSkipped},
    {"pntext", W::kSkipped},
    {"listtext", W::kSkipped},
    {"fldinst", W::kSkipped},
    {"leveltext", W::kSkipped},
    {"levelnumbers", W::kSkipped},
    {"shpinst", W::kSkipped},
    {"nonshppict", W::kSkipped},
    {"bkmkstart", W::kSkipped},
    {"bkmkend", W::kSkipped},
    {"xe", W::kSkipped},
    {"tc", W::kSkipped},
    {"txe", W::kSkipped},
    {"rxe", W::kSkipped},
    {"annotation", W::kSkipped},
    {"atnid", W::kSkipped},
    {"atnauthor", W::kSkipped},
    {"themedata", W::kSkipped},
    {"colorschememapping", W::kSkipped},
    {"latentstyles", W::kSkipped},
    {"datastore", W::kSkipped},
    {"xmlnstbl", W::kSkipped},
    {"rsidtbl", W::kSkipped},
    {"generator", W::kSkipped},
    {"filetbl", W::kSkipped},
    {"revtbl", W::kSkipped},
    {"template", W::kSkipped},
    {"userprops", W::kSkipped},
    {"docvar", W::kSkipped},
    {"listpicture", W::kSkipped},
    {"pgdsctbl", W::kSkipped},
    {"mmathPr", W::kSkipped},
    {"wgrffmtfilter", W::kSkipped},
    // Destinations the reader reads.
    {"fldrslt", W::kFieldResult},
    {"fonttbl", W::kFontTable},
    {"colortbl", W::kColorTable},
    {"listtable", W::kListTable},
    {"listoverridetable", W::kListOverrideTable},
    {"list", W::kList},
    {"listlevel", W::kListLevel},
    {"listoverride", W::kListOverride},
    {"pn", W::kNumbering},
    {"pntxtb", W::kNumberingBefore},
    {"pntxta", W::kNumberingAfter},
    // Tables and numbering.
    {"f", W::kFont},
    {"fcharset", W::kFontCharset},
    {"red", W::kRed},
    {"green", W::kGreen},
    {"blue", W::kBlue},
    {"listid", W::kListId},
    {"levelnfc", W::kLevelFormat},
    {"levelnfcn", W::kLevelFormat},
    {"levelstartat", W::kLevelStart},
    {"ls", W::kListNumber},
    {"pnlvlblt", W::kNumberingBullet},
    {"pndec", W::kNumberingDecimal},
    {"pnucltr", W::kNumberingUpperLetter},
    {"pnlcltr", W::kNumberingLowerLetter},
    {"pnucrm", W::kNumberingUpperRoman},
    {"pnlcrm", W::kNumberingLowerRoman},
    {"pnstart", W::kNumberingStart},
    // Character formats and document settings.
    {"plain", W::kPlain},
    {"b", W::kBold},
    {"i", W::kItalic},
    {"strike", W::kStrike},
    {"striked", W::kStrike},
    {"ul", W::kUnderline},
    {"uld", W::kUnderline},
    {"uldash", W::kUnderline},
    {"uldashd", W::kUnderline},
    {"uldashdd", W::kUnderline},
    {"uldb", W::kUnderline},
    {"ulth", W::kUnderline},
    {"ulw", W::kUnderline},
    {"ulwave", W::kUnderline},
    {"ulhwave", W::kUnderline},
    {"ululdbwave", W::kUnderline},
    {"ulthd", W::kUnderline},
    {"ulthdash", W::kUnderline},
    {"ulthdashd", W::kUnderline},
    {"ulthdashdd", W::kUnderline},
    {"ulldash", W::kUnderline},
    {"ulthldash", W::kUnderline},
    {"ulnone", W::kNoUnderline},
    {"protect", W::kProtect},
    {"fs", W::kFontSize},
    {"cf", W::kTextColor},
    {"cb", W::kBackColor},
    {"highlight", W::kHighlight},
    {"up", W::kUp},
    {"dn", W::kDown},
    {"super", W::kSuper},
    {"sub", W::kSub},
    {"nosupersub", W::kNoSuperSub},
    {"ansicpg", W::kAnsiCodePage},
    {"ansi", W::kAnsi},
    {"mac", W::kMac},
    {"pc", W::kPc},
    {"pca", W::kPca},
    {"deff", W::kDefaultFont},
    {"uc", W::kUnicodeSkip},
    // Paragraph formats.
    {"par", W::kParagraph},
    {"sect", W::kParagraph},
    {"row", W::kParagraph},
    {"pard", W::kParagraphDefault},
    {"ql", W::kAlignLeft},
    {"qc", W::kAlignCenter},
    {"qr", W::kAlignRight},
    {"qj", W::kAlignJustify},
    {"qd", W::kAlignJustify},
    {"li", W::kLeftIndent},
    {"lin", W::kLeftIndent},
    {"fi", W::kFirstIndent},
    {"ri", W::kRightIndent},
    {"rin", W::kRightIndent},
    {"sb", W::kSpaceBefore},
    {"sa", W::kSpaceAfter},
    {"sl", W::kLineSpacing},
    {"slmult", W::kLineMultiple},
    {"tx", W::kTabStop},
    // Characters.
    {"tab", W::kCharacter, L'\t'},
    {"cell", W::kCharacter, L'\t'},
    {"nestcell", W::kCharacter, L'\t'},
    {"line", W::kCharacter, L'\v'},
    {"emdash", W::kCharacter, L'\u2014'},
    {"endash", W::kCharacter, L'\u2013'},
    {"emspace", W::kCharacter, L'\u2003'},
    {"enspace", W::kCharacter, L'\u2002'},
    {"qmspace", W::kCharacter, L'\u2005'},
    {"bullet", W::kCharacter, L'\u2022'},
    {"lquote", W::kCharacter, L'\u2018'},
    {"rquote", W::kCharacter, L'\u2019'},
    {"ldblquote", W::kCharacter, L'\u201C'},
    {"rdblquote", W::kCharacter, L'\u201D'},
    {"zwj", W::kCharacter, L'\u200D'},
    {"zwnj", W::kCharacter, L'\u200C'},
    {"zwbo", W::kCharacter, L'\u200B'},
    {"ltrmark", W::kCharacter, L'\u200E'},
    {"rtlmark", W::kCharacter, L'\u200F'},
};

inline constexpr size_t kEntryCount = std::size(kEntries);
// Open addressing with linear probing; at most a third of the slots taken
// keeps probes short. Words are hashed by their packed letters, so that
// finding one takes a multiplication to hash and, for most words, one
// comparison to confirm.
inline constexpr size_t kSlotBits = 9;
// A power of two, so that a probe can wrap from the last slot to the first with a mask instead of
// a division.
inline constexpr size_t kSlots = size_t{1} << kSlotBits;
// Marks a free slot. Entry indexes have to stay below it, which the assertion that follows checks.
inline constexpr uint8_t kEmpty = 0xFF;
// With 512 slots there is room for 170 entries. Beyond that kSlotBits must grow, and from 255
// entries on the slots need a wider type as well.
static_assert(kEntryCount < kEmpty && kEntryCount * 3 <= kSlots);

// The length is mixed in because words longer than eight letters can pack alike: "levelnfc" and
// "levelnfcn" differ only by it. The top nine bits of the product are kept, as they depend on all
// the bits below them, and they give a slot from 0 to 511 without a mask.
constexpr size_t Hash(uint64_t packed, size_t length) {
  return static_cast<size_t>(((packed ^ length) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

// Must give the same numbers as the packing done while scanning, first letter in the lowest byte:
// "ul", with the bytes 0x75 and 0x6C, becomes 0x6C75.
constexpr std::array<uint64_t, kEntryCount> MakePacked() {
  std::array<uint64_t, kEntryCount> packed{};
  for (size_t i = 0; i < kEntryCount; ++i) packed[i] = PackRtfLetters(kEntries[i].letters);
  return packed;
}

inline constexpr std::array<uint64_t, kEntryCount> kPackedOfEntries = MakePacked();

// Puts the index of each entry into the first free slot at or after its hash. The search for one
// ends because the assertion above leaves most slots free.
constexpr std::array<uint8_t, kSlots> MakeSlots() {
  std::array<uint8_t, kSlots> slots{};
  for (uint8_t& slot : slots) slot = kEmpty;
  for (size_t i = 0; i < kEntryCount; ++i) {
    size_t at = Hash(kPackedOfEntries[i], kEntries[i].letters.size());
    while (slots[at] != kEmpty) at = (at + 1) & (kSlots - 1);
    // Loses nothing, since the entry count is below 0xFF.
    slots[at] = static_cast<uint8_t>(i);
  }
  return slots;
}

inline constexpr std::array<uint8_t, kSlots> kSlotsOfEntries = MakeSlots();

// Every word is named once: a repeated entry would never be found.
constexpr bool NamedOnce() {
  // Compares each pair once. That is quadratic, but it runs in the compiler and costs the readers
  // nothing.
  for (size_t i = 0; i < kEntryCount; ++i)
    for (size_t j = i + 1; j < kEntryCount; ++j)
      if (kEntries[i].letters == kEntries[j].letters) return false;
  return true;
}
static_assert(NamedOnce());

// The letters past the packed ones, of an entry whose packed letters and
// length match the word's.
inline bool SameTail(std::string_view entry, std::string_view letters) {
  // Up to eight letters the packed number already holds the whole word, so only longer ones, such
  // as "stylesheet" with its tail "et", are compared further. Equal lengths are needed here:
  // substr would throw for a word shorter than eight letters.
  return entry.size() <= kPackedRtfLetters ||
         SameName(entry.substr(kPackedRtfLetters), letters.substr(kPackedRtfLetters));
}

}  // namespace RtfWordTable

// The meaning of a control word's letters; kUnknown for any other word.
[[gnu::always_inline]] inline RtfWordMeaning LookUpRtfWord(const RtfControlWord& word) {
  using namespace RtfWordTable;
  // Relies on packedLetters being the packing of these same letters; if the two disagree, the
  // probe starts at the wrong slot.
  const std::string_view letters = word.letters;
  // Has no bound of its own: it ends at a match or at a free slot, and the table is never full.
  for (size_t at = Hash(word.packedLetters, letters.size());; at = (at + 1) & (kSlots - 1)) {
    const uint8_t index = kSlotsOfEntries[at];
    // An entry is stored before the first free slot of its probe, so reaching one proves that the
    // word is not in the list. A word cut at 33 letters ends here too, as no entry is that long.
    if (index == kEmpty) return {};
    const Entry& entry = kEntries[index];
    // The cheap comparisons come first and rule out nearly all other entries. The length has to be
    // checked before SameTail, which needs it equal, and it also tells "listoverride" from
    // "listoverridetable", whose packed letters are the same.
    if (kPackedOfEntries[index] == word.packedLetters && entry.letters.size() == letters.size() &&
        SameTail(entry.letters, letters))
      return {entry.word, entry.character};
  }
}

}  // namespace RichText
