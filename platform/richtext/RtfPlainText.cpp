#include "platform/richtext/RtfPlainText.h"

#include <algorithm>
#include <array>

#include "platform/core/AnsiCodePage.h"
#include "platform/richtext/CodePages.h"
#include "platform/richtext/RtfTokens.h"
#include "platform/richtext/RtfWordTable.h"

namespace RichText {

namespace {

// Each step below does to the text what RtfReader does, in the same order,
// for the words and symbols that reader acts on. Two things make it short:
//
// - Every group is either text or not (a table, a skipped or a starred
//   group), and a group that is not text never holds one that is. Nothing
//   read outside text reaches the text: the fonts only choose a code page,
//   and here that is always Windows-1252 (see Unsupported).
// - In Windows-1252 every byte is one character, so bytes are decoded as
//   they come instead of being gathered until the next word.
class SimpleTextReader {
 public:
  explicit SimpleTextReader(std::string_view rtf) : m_at(rtf.data()), m_end(rtf.data() + rtf.size()) {}

  std::optional<std::wstring> Read() {
    // Bytes before the first group are none of the text, but words there
    // still count: such input is left to the full reader.
    if (m_at == m_end || *m_at != '{') return std::nullopt;
    while (m_at != m_end && !m_failed) {
      switch (*m_at++) {
        case '{':
          OpenGroup();
          break;
        case '}':
          // The outermost group ends the document; whatever follows is not RTF.
          if (m_depth == 1) return Finished();
          CloseGroup();
          break;
        case '\\':
          Control();
          break;
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          Bytes();
          break;
      }
    }
    if (m_failed) return std::nullopt;
    return Finished();
  }

 private:
  struct Group {
    bool text = true;
    bool starred = false;  // the group began with \*
    int unicodeSkip = 1;   // \uc
  };
  // The program writes three levels; deeper documents go to the full reader.
  static constexpr int kMaxDepth = 16;

  Group& Top() { return m_groups[static_cast<size_t>(m_depth - 1)]; }

  std::wstring Finished() {
    if (!m_text.empty() && m_text.back() == L'\r') m_text.pop_back();
    return std::move(m_text);
  }

  void OpenGroup() {
    m_skipFallback = 0;
    if (m_depth == kMaxDepth) {
      m_failed = true;
      return;
    }
    const Group inner{m_depth == 0 || Top().text, false, m_depth == 0 ? 1 : Top().unicodeSkip};
    m_groups[static_cast<size_t>(m_depth++)] = inner;
  }

  void CloseGroup() {
    m_skipFallback = 0;
    --m_depth;
  }

  // A fallback character after \u is skipped, and a control word or symbol
  // counts as one.
  bool SkippingFallback() {
    if (m_skipFallback == 0) return false;
    --m_skipFallback;
    return true;
  }

  // Literal bytes, from the one just read to the next brace, backslash,
  // line break or zero.
  void Bytes() {
    const char* const start = m_at - 1;
    m_at = EndOfRtfText(m_at, m_end);
    if (!Top().text) return;
    const char* from = start;
    for (; from != m_at && m_skipFallback > 0; ++from) --m_skipFallback;
    Platform::AppendAnsiAsWide(std::string_view(from, static_cast<size_t>(m_at - from)), m_text);
  }

  void Control() {
    if (m_at == m_end) return;
    if (IsRtfLetter(*m_at)) {
      const RtfControlWord word = ScanControlWord(m_at, m_end);
      m_at = word.next;
      Word(LookUpRtfWord(word), word.hasParam, word.param);
      return;
    }
    Symbol(*m_at++);
  }

  void Symbol(char symbol) {
    switch (symbol) {
      case '\'':
        return HexByte();
      case '*':
        Top().starred = true;
        return;
      case '\r':
      case '\n':
        if (!SkippingFallback()) Character(L'\r');
        return;
      default:
        break;
    }
    if (SkippingFallback()) return;
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        Character(static_cast<wchar_t>(symbol));
        break;
      case '~':
        Character(L'\u00A0');
        break;
      case '_':
        Character(L'\u2011');
        break;
      default:
        break;
    }
  }

  void HexByte() {
    const RtfHexByte byte = ScanHexByte(m_at, m_end);
    m_at = byte.next;
    if (byte.value < 0 || SkippingFallback() || !Top().text) return;
    const char value = static_cast<char>(byte.value);
    Platform::AppendAnsiAsWide(std::string_view(&value, 1), m_text);
  }

  void Character(wchar_t ch) {
    if (Top().text) m_text.push_back(ch);
  }

  void Word(RtfWordMeaning meaning, bool hasParam, int param) {
    if (Unsupported(meaning.word, param)) {
      m_failed = true;
      return;
    }
    Group& group = Top();
    if (!group.text) return;
    if (meaning.word == RtfWord::kUnicode) return Unicode(hasParam, param);
    if (group.starred) {
      // A starred group is text only where it holds a field's result.
      group.starred = false;
      group.text = meaning.word == RtfWord::kFieldResult;
      return;
    }
    if (SkippingFallback()) return;
    switch (meaning.word) {
      case RtfWord::kSkipped:
      case RtfWord::kFontTable:
      case RtfWord::kColorTable:
      case RtfWord::kListTable:
      case RtfWord::kListOverrideTable:
      case RtfWord::kNumbering:
        group.text = false;
        break;
      case RtfWord::kUnicodeSkip:
        group.unicodeSkip = std::clamp(param, 0, 16);
        break;
      case RtfWord::kParagraph:
        m_text.push_back(L'\r');
        break;
      case RtfWord::kCharacter:
        m_text.push_back(meaning.character);
        break;
      default:
        break;
    }
  }

  // Words whose effect on the text this reader does not follow: another
  // code page for the document or a font, and binary data, which may hold
  // braces.
  static bool Unsupported(RtfWord word, int param) {
    switch (word) {
      case RtfWord::kBin:
      case RtfWord::kMac:
      case RtfWord::kPc:
      case RtfWord::kPca:
        return true;
      case RtfWord::kAnsiCodePage:
        return param != 1252;
      case RtfWord::kFontCharset:
        return CodePageOfCharset(param) != 0;
      default:
        return false;
    }
  }

  void Unicode(bool hasParam, int param) {
    // A starred \u makes the full reader skip the rest of its group; that
    // and surrogate halves, which wait for each other, are left to it.
    if (Top().starred) {
      m_failed = true;
      return;
    }
    if (!hasParam || SkippingFallback()) return;
    // \u counts signed 16-bit units; anything out of that range is damage.
    if (param < -32768 || param > 65535) {
      m_text.push_back(L'\uFFFD');
    } else {
      const int unit = param < 0 ? param + 65536 : param;
      if (unit >= 0xD800 && unit <= 0xDFFF) {
        m_failed = true;
        return;
      }
      m_text.push_back(static_cast<wchar_t>(unit));
    }
    m_skipFallback = Top().unicodeSkip;
  }

  const char* m_at;
  const char* const m_end;
  std::array<Group, kMaxDepth> m_groups;
  int m_depth = 0;
  int m_skipFallback = 0;
  bool m_failed = false;
  std::wstring m_text;
};

}  // namespace

std::optional<std::wstring> PlainTextOfSimpleRtf(std::string_view rtf) { return SimpleTextReader(rtf).Read(); }

}  // namespace RichText
