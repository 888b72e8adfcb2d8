#pragma once
// The control words the RTF reader acts on, each named once: a word is
// looked up a single time, by a hash of its letters, and the reader's
// handlers then choose by its meaning instead of comparing texts.
#include <cstdint>
#include <string_view>

namespace RichText {

// Words that the reader treats alike share a meaning.
enum class RtfWord : uint8_t {
  kUnknown,
  kBin,
  kUnicode,  // \u
  // Destinations.
  kSkipped,  // groups of no text for the reader (headers, pictures, fields' instructions...)
  kFieldResult,
  kFontTable,
  kColorTable,
  kListTable,
  kListOverrideTable,
  kList,
  kListLevel,
  kListOverride,
  kNumbering,
  kNumberingBefore,
  kNumberingAfter,
  // Words inside the tables and a \pn group.
  kFont,  // also selects a font in text
  kFontCharset,
  kRed,
  kGreen,
  kBlue,
  kListId,
  kLevelFormat,
  kLevelStart,
  kListNumber,  // \ls: also numbers a paragraph in text
  kNumberingBullet,
  kNumberingDecimal,
  kNumberingUpperLetter,
  kNumberingLowerLetter,
  kNumberingUpperRoman,
  kNumberingLowerRoman,
  kNumberingStart,
  // Character formats and document settings.
  kPlain,
  kBold,
  kItalic,
  kStrike,
  kUnderline,
  kNoUnderline,
  kProtect,
  kFontSize,
  kTextColor,
  kBackColor,  // \cb
  kHighlight,
  kUp,
  kDown,
  kSuper,
  kSub,
  kNoSuperSub,
  kAnsiCodePage,
  kAnsi,
  kMac,
  kPc,
  kPca,
  kDefaultFont,
  kUnicodeSkip,
  // Paragraph formats.
  kParagraph,  // \par, \sect and \row all end a paragraph
  kParagraphDefault,
  kAlignLeft,
  kAlignCenter,
  kAlignRight,
  kAlignJustify,
  kLeftIndent,
  kFirstIndent,
  kRightIndent,
  kSpaceBefore,
  kSpaceAfter,
  kLineSpacing,
  kLineMultiple,
  kTabStop,
  // A word that stands for one character.
  kCharacter,
};

struct RtfWordMeaning {
  RtfWord word = RtfWord::kUnknown;
  wchar_t character = 0;  // of kCharacter
};

// Whether the word opens a destination: only these can change where the
// text that follows goes.
constexpr bool OpensDestination(RtfWord word) { return word >= RtfWord::kSkipped && word <= RtfWord::kNumberingAfter; }

}  // namespace RichText
