#pragma once
// Reads RTF into a document, tolerant of what other programs write: font
// and colour tables, text in the document's or a font's code page (\'hh),
// Unicode (\u with its UTF-16 code units and their fallbacks), \bin data,
// old (\pn) and new (\ls) numbering, and groups it does not know skipped.
//
// Damaged input loads what it can: unbalanced braces, truncation, huge
// numbers (saturated), bad hex digits and huge tables are read without
// failing, and the reader keeps no call stack or state per group beyond a
// fixed depth, so nesting of any depth reads in linear time.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfWords.h"

namespace RichText {

class RtfReader {
 public:
  // Groups nested deeper than this share the state of the deepest kept one.
  static constexpr size_t kMaxDepth = 256;
  // Table entries past these counts are ignored.
  static constexpr int kMaxFonts = 4096;
  static constexpr int kMaxColors = 4096;

  // `base` gives what the RTF leaves unsaid (the face when no font applies).
  RtfReader(const CHARFORMAT2W& base, const PARAFORMAT2& basePara);
  // Replaces the document's content by the RTF's.
  void Read(std::string_view rtf, RichTextDocument& document);
  // The characters Read would give a document, without their formats:
  // when only the text is wanted, no document is built.
  std::wstring ReadText(std::string_view rtf);

 private:
  static constexpr RichTextDocument::FormatId kUnnumbered = ~RichTextDocument::FormatId{0};
  // Colour-table entries without components stand for the automatic colour.
  static constexpr COLORREF kAutoColor = 0xFF000000;
  // Distances beyond this are damage; they are clamped so that layout
  // arithmetic stays in range.
  static constexpr int kMaxTwips = 31680 * 4;
  static int Twips(int value) { return std::clamp(value, -kMaxTwips, kMaxTwips); }
  enum class Destination {
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    Numbering,        // \pn
    NumberingBefore,  // \pntxtb
    NumberingAfter,   // \pntxta
  };
  struct State {
    Destination destination = Destination::Text;
    // The group has formats of its own on top of m_formats; else it shares
    // those of the group around it.
    bool ownFormats = false;
    int leftIndent = 0, firstIndent = 0;    // \li and \fi, kept apart until both are known
    int lineSpacing = 0, lineMultiple = 0;  // \sl and \slmult
    int unicodeSkip = 1;                    // \uc
    int codePage = 0;                       // of the current font, 0 for the document's
    bool starred = false;                   // the group began with \*
  };
  struct Formats {
    CHARFORMAT2W chars;
    // The number of chars in the document once text in it was appended,
    // forgotten by every word that changes them: text in an unchanged
    // format needs no look-up.
    RichTextDocument::FormatId charsNumber = kUnnumbered;
    PARAFORMAT2 para;
  };
  struct Font {
    // The name as a face holds it: cut to LF_FACESIZE - 1 characters,
    // zeros after, so that selecting the font copies it whole.
    wchar_t face[LF_FACESIZE] = {};
    int charset = -1;
  };
  struct ListLevel {
    int format = -1;  // \levelnfc
    int start = 1;
  };

  // Reads into the document, or without one into m_text.
  void Run(std::string_view rtf, RichTextDocument* document);

  // Most texts of a drawing open with the same header (font and colour
  // tables, document settings and the formats of the first text), whose
  // words cost as much to read as the text after them. Each thread
  // remembers the reader's state at two places of a text it read: past the
  // header's last group, and at its first text. A text starting with the
  // same bytes, read from the same base formats, starts from that state.
  struct KnownHeader;
  static KnownHeader& LastHeader();
  // Takes the state of the longest remembered place that the text starts
  // with; false, and nothing changed, when there is none.
  bool ResumeAfterKnownHeader(std::string_view rtf);
  // The state before the first byte of a text.
  void StartOver();
  // Called where a group of the header has just closed: the header's groups
  // end before `c`, at m_pos - 1, unless another group opens.
  void HeaderMayEndBefore(char c);
  // Called at a literal byte of text, at m_pos - 1.
  void MayStartText();
  // Remembers the reader's state at `end` in the place given, with the bytes before it.
  void RememberAt(size_t end, std::optional<RtfReader>& state, std::string& bytes) const;
  // Nothing has reached the document or the text yet: the reader's state
  // is all that the bytes read so far have changed.
  bool NothingReadYet() const { return !m_internedFormat && m_text.empty(); }

  void OpenGroup();
  void CloseGroup();
  // A control word or symbol. Inlined into the reader's loop with the
  // handlers of the words of text: a call and its register saves per word
  // cost as much as scanning a short word.
  [[gnu::always_inline]] inline void ReadControl();
  // Any word where the reader is, with all the checks a table, a starred
  // group or a fallback to skip needs.
  [[gnu::always_inline]] inline void ControlWord(RtfWordMeaning meaning, bool hasParam, int param);
  // Words that act in text the same as everywhere their handlers are
  // asked: all but \bin, \u and the destinations.
  static constexpr bool ActsInText(RtfWord word) { return word == RtfWord::kUnknown || word >= RtfWord::kFont; }
  // A word in text, past those checks.
  [[gnu::always_inline]] inline void TextWord(RtfWordMeaning meaning, bool hasParam, int param);
  void ControlSymbol(char symbol);
  void HexByte();
  void ReadBinary(int length);
  // A handler that answers false has changed nothing: the word is not its
  // own where the reader is.
  bool DestinationWord(RtfWord word);
  // Words inside the font, colour and list tables and a \pn group.
  void TableWord(RtfWord word, int param);
  // The kind and start of a \pn group's numbering.
  void NumberingWord(RtfWord word, int param);
  [[gnu::always_inline]] inline bool CharacterWord(RtfWord word, bool hasParam, int param);
  [[gnu::always_inline]] inline bool ParagraphWord(RtfWord word, int param);

  // Text arrives as bytes (literal or \'hh) and as Unicode characters.
  void Byte(char byte);
  // Whether literal bytes count as they are: no fallback to skip, no
  // surrogate half waiting.
  bool TakesBytesAsTheyAre() const;
  // The literal bytes from `start` on, taken in one go where the reader
  // takes them as they are; the cursor moves past them. False, and nothing
  // taken, where each byte needs Byte.
  bool LiteralBytes(size_t start);
  // Literal bytes of text.
  void TextBytes(const char* from, const char* to);
  // Bytes of font names, each ";" ending a name.
  void FontNameBytes(const char* from, const char* to);
  void Unicode(int codeUnit);
  // A high surrogate not followed by its low half is damage.
  void DropHighSurrogate();
  void Character(wchar_t ch);
  void FlushBytes();
  // Most control words follow others, with nothing waiting to be flushed:
  // that case costs no call.
  void FlushText() {
    if (m_highSurrogate || !m_bytes.empty() || !m_pending.empty()) FlushWaitingText();
  }
  void FlushWaitingText();
  void FlushIntoDocument();
  // The code page of the text bytes where the reader is.
  int CodePage() { return Top().codePage ? Top().codePage : m_codePage; }
  void ParagraphBreak();
  bool SkippingFallback();
  void Finish();

  void ApplyIndents();
  void ApplyLineSpacing();
  void SelectFont(int number);
  void CommitFont();
  void CommitColor();
  CHARFORMAT2W PlainFormat() const;
  void ApplyListNumbering(int listOverride);
  void FinishNumbering();
  void CloseDestination(Destination closed);

  static constexpr size_t kUsualDepth = 8;
  State& Top() { return m_states.back(); }
  const CHARFORMAT2W& Chars() const { return m_formats.back().chars; }
  const PARAFORMAT2& Para() const { return m_formats.back().para; }
  // The current group's formats to change: a copy of the outer group's
  // the first time.
  Formats& OwnFormats() { return Top().ownFormats ? m_formats.back() : CopyOuterFormats(); }
  Formats& CopyOuterFormats();
  void ForgetCharsNumber() { m_formats.back().charsNumber = kUnnumbered; }
  // The document's number of the current character format.
  RichTextDocument::FormatId NumberOfChars();

  CHARFORMAT2W m_base;
  PARAFORMAT2 m_basePara;
  std::string_view m_in;
  size_t m_pos = 0;
  RichTextDocument* m_document = nullptr;
  std::wstring m_text;  // the text read when there is no document

  // The few groups most texts open are held in the reader itself: reading
  // a short text allocates nothing for them.
  boost::container::small_vector<State, kUsualDepth> m_states;
  // The formats of the groups that set their own. Most groups are tables
  // and destinations that set none: copying the large format records into
  // each of them was much of the cost of reading a short text.
  boost::container::small_vector<Formats, kUsualDepth> m_formats;
  size_t m_overflowDepth = 0;     // groups open beyond kMaxDepth
  bool m_used = false;            // Run has read with this reader
  bool m_started = false;         // past the outermost "{"
  bool m_rememberGroups = false;  // the place past the header's groups is to be remembered
  bool m_rememberText = false;    // the place of the first text is to be remembered
  bool m_headerMayEnd = false;    // a group of the header closed and nothing was read after it
  bool m_internedFormat = false;  // a character format went into the document
  int m_codePage = 1252;
  int m_defaultFont = -1;
  int m_skipFallback = 0;  // fallback characters still to skip after \u
  char16_t m_highSurrogate = 0;
  std::string m_bytes;     // undecoded text bytes
  std::wstring m_pending;  // decoded text not yet in the document
  PARAFORMAT2 m_lastPara;  // of the text most recently read

  std::map<int, Font> m_fonts;
  int m_fontNumber = -1;
  int m_fontCharset = -1;
  std::string m_fontBytes;
  std::wstring m_fontName;  // the name of m_fontBytes, decoded
  // CFE_AUTOCOLOR in the top byte marks "auto"; the few colours of most
  // tables are held in the reader itself.
  boost::container::small_vector<COLORREF, 16> m_colors;
  int m_red = -1, m_green = -1, m_blue = -1;

  // Lists: a list's first level by list id, list ids by override number.
  std::map<int, ListLevel> m_lists;
  std::map<int, int> m_listOverrides;
  ListLevel m_level, m_firstLevel;
  int m_levelCount = 0;
  int m_listId = 0, m_overrideList = 0, m_overrideNumber = 0;
  // The \pn group being read.
  uint16_t m_pnKind = 0;
  int m_pnStart = 1;
  std::wstring m_pnBefore, m_pnAfter;
};

}  // namespace RichText
