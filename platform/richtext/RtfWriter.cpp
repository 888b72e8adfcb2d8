#include "platform/richtext/RtfWriter.h"

#include <algorithm>
#include <cwchar>
#include <string_view>
#include <vector>

#include "platform/core/Utf.h"
#include "platform/richtext/CodePages.h"

namespace RichText {

namespace {

// The code page the written RTF declares for text of fonts without one.
constexpr int kDocumentCodePage = 1252;

struct FontEntry {
  std::wstring face;
  int charset;
  bool operator==(const FontEntry&) const = default;
};

class Writer {
 public:
  explicit Writer(const RichTextDocument& document) : m_document(document) {}

  std::string Write() {
    CollectTables();
    m_out += "{\\rtf1\\ansi";
    Word("\\ansicpg", kDocumentCodePage);
    m_out += "\\deff0\\deflang1033";
    WriteFontTable();
    WriteColorTable();
    m_out += "\\viewkind4\\uc1";
    // The reader starts every document from the plain format of font 0.
    m_current = Plain();
    for (int p = 0; p < m_document.ParagraphCount(); ++p) WriteParagraph(p);
    m_out += "}\n";
    return std::move(m_out);
  }

 private:
  CHARFORMAT2W Plain() const {
    CHARFORMAT2W plain = m_document.CharFormatAt(m_document.Length());
    const FontEntry& first = m_fonts.front();
    std::wcsncpy(plain.szFaceName, first.face.c_str(), LF_FACESIZE - 1);
    plain.bCharSet = static_cast<uint8_t>(first.charset);
    plain.dwEffects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
    plain.crTextColor = plain.crBackColor = 0;
    plain.wWeight = FW_NORMAL;
    plain.yHeight = 240;
    plain.yOffset = 0;
    plain.bUnderlineType = CFU_UNDERLINENONE;
    return plain;
  }

  void CollectTables() {
    const auto add = [this](const CHARFORMAT2W& format) {
      const FontEntry font{format.szFaceName, format.bCharSet};
      if (std::find(m_fonts.begin(), m_fonts.end(), font) == m_fonts.end()) m_fonts.push_back(font);
      if (!(format.dwEffects & CFE_AUTOCOLOR)) AddColor(format.crTextColor);
      if (!(format.dwEffects & CFE_AUTOBACKCOLOR)) AddColor(format.crBackColor);
    };
    add(m_document.CharFormatAt(m_document.Length()));
    for (const auto& run : m_document.Runs(0, m_document.Length())) add(m_document.Format(run.format));
  }

  void AddColor(COLORREF color) {
    if (std::find(m_colors.begin(), m_colors.end(), color) == m_colors.end()) m_colors.push_back(color);
  }

  int FontIndex(const CHARFORMAT2W& format) const {
    const FontEntry font{format.szFaceName, format.bCharSet};
    return static_cast<int>(std::find(m_fonts.begin(), m_fonts.end(), font) - m_fonts.begin());
  }
  int ColorIndex(COLORREF color) const {
    return 1 + static_cast<int>(std::find(m_colors.begin(), m_colors.end(), color) - m_colors.begin());
  }

  void WriteFontTable() {
    m_out += "{\\fonttbl";
    for (size_t i = 0; i < m_fonts.size(); ++i) {
      Word("{\\f", static_cast<int>(i));
      m_out += "\\fnil";
      Word("\\fcharset", m_fonts[i].charset);
      // A name holding ";" or braces would end the entry early.
      std::wstring face = m_fonts[i].face;
      std::replace_if(
          face.begin(), face.end(), [](wchar_t c) { return c == L';' || c == L'{' || c == L'}'; }, L' ');
      Text(face, CodePageOfFontName(m_fonts[i].charset, kDocumentCodePage));
      m_out += ";}";
    }
    m_out += "}\n";
  }

  void WriteColorTable() {
    m_out += "{\\colortbl ;";
    for (COLORREF color : m_colors) {
      Word("\\red", static_cast<int>(GetRValue(color)));
      Word("\\green", static_cast<int>(GetGValue(color)));
      Word("\\blue", static_cast<int>(GetBValue(color)));
      m_out += ';';
    }
    m_out += "}\n";
  }

  void WriteParagraph(int p) {
    WriteParagraphFormat(m_document.ParaFormat(p));
    const int start = m_document.ParagraphStart(p);
    const int end = m_document.ParagraphEnd(p);
    for (const auto& run : m_document.Runs(start, end)) {
      const CHARFORMAT2W& format = m_document.Format(run.format);
      CharacterChanges(format);
      Text(std::wstring_view(m_document.Text()).substr(run.start, run.length), CodePageOfText(format));
    }
    // The paragraph's mark carries a format of its own.
    CharacterChanges(m_document.CharFormatAt(end));
    m_out += "\\par\n";
  }

  void WriteParagraphFormat(const PARAFORMAT2& para) {
    m_out += "\\pard";
    WriteNumbering(para);
    // Left is written too: a reader whose default is another alignment
    // would otherwise move the paragraph.
    switch (para.wAlignment) {
      case PFA_LEFT:
        m_out += "\\ql";
        break;
      case PFA_CENTER:
        m_out += "\\qc";
        break;
      case PFA_RIGHT:
        m_out += "\\qr";
        break;
      case PFA_JUSTIFY:
        m_out += "\\qj";
        break;
      default:
        break;
    }
    const long long leftIndent = static_cast<long long>(para.dxStartIndent) + para.dxOffset;
    if (leftIndent) Word("\\li", leftIndent);
    if (para.dxOffset) Word("\\fi", -static_cast<long long>(para.dxOffset));
    if (para.dxRightIndent) Word("\\ri", para.dxRightIndent);
    if (para.dySpaceBefore) Word("\\sb", para.dySpaceBefore);
    if (para.dySpaceAfter) Word("\\sa", para.dySpaceAfter);
    WriteLineSpacing(para);
    for (int i = 0; i < std::clamp<int>(para.cTabCount, 0, MAX_TAB_STOPS); ++i) Word("\\tx", para.rgxTabs[i]);
    // The numbering group's closing brace parts the text from it already:
    // a space there would be read as text.
    m_pendingSpace = m_out.back() != '}';
  }

  void WriteLineSpacing(const PARAFORMAT2& para) {
    switch (para.bLineSpacingRule) {
      case kLineSpacingOneAndHalf:
        m_out += "\\sl360\\slmult1";
        break;
      case kLineSpacingDouble:
        m_out += "\\sl480\\slmult1";
        break;
      case kLineSpacingAtLeast:
        if (para.dyLineSpacing) Word("\\sl", para.dyLineSpacing), m_out += "\\slmult0";
        break;
      case kLineSpacingExactly:
        if (para.dyLineSpacing) Word("\\sl", -static_cast<long long>(para.dyLineSpacing)), m_out += "\\slmult0";
        break;
      case kLineSpacingMultiple:
        if (para.dyLineSpacing) Word("\\sl", static_cast<long long>(para.dyLineSpacing) * 12), m_out += "\\slmult1";
        break;
      default:
        break;
    }
  }

  void WriteNumbering(const PARAFORMAT2& para) {
    static constexpr std::string_view kKinds[] = {"",
                                                  "\\pnlvlblt",
                                                  "\\pnlvlbody\\pndec",
                                                  "\\pnlvlbody\\pnlcltr",
                                                  "\\pnlvlbody\\pnucltr",
                                                  "\\pnlvlbody\\pnlcrm",
                                                  "\\pnlvlbody\\pnucrm"};
    if (para.wNumbering == 0 || para.wNumbering >= std::size(kKinds)) return;
    m_out += "{\\*\\pn";
    m_out += kKinds[para.wNumbering];
    Word("\\pnstart", para.wNumberingStart);
    switch (para.wNumberingStyle) {
      case PFNS_PAREN:
        m_out += "{\\pntxta )}";
        break;
      case PFNS_PARENS:
        m_out += "{\\pntxtb (}{\\pntxta )}";
        break;
      case PFNS_PERIOD:
        m_out += "{\\pntxta .}";
        break;
      default:
        break;
    }
    m_out += '}';
  }

  void CharacterChanges(const CHARFORMAT2W& format) {
    CHARFORMAT2W& was = m_current;
    if (FontIndex(format) != FontIndex(was)) Word("\\f", FontIndex(format));
    if (format.yHeight != was.yHeight) Word("\\fs", format.yHeight / 10);
    Effect(format, CFE_BOLD, "\\b");
    Effect(format, CFE_ITALIC, "\\i");
    if ((format.dwEffects ^ was.dwEffects) & CFE_UNDERLINE) Raw(format.dwEffects & CFE_UNDERLINE ? "\\ul" : "\\ulnone");
    Effect(format, CFE_STRIKEOUT, "\\strike");
    Effect(format, CFE_PROTECTED, "\\protect");
    if (CharFormatDifference(format, was) & CFM_COLOR)
      Word("\\cf", format.dwEffects & CFE_AUTOCOLOR ? 0 : ColorIndex(format.crTextColor));
    if (CharFormatDifference(format, was) & CFM_BACKCOLOR)
      Word("\\highlight", format.dwEffects & CFE_AUTOBACKCOLOR ? 0 : ColorIndex(format.crBackColor));
    if ((format.dwEffects ^ was.dwEffects) & CFM_SUBSCRIPT)
      Raw(format.dwEffects & CFE_SUPERSCRIPT ? "\\super" : format.dwEffects & CFE_SUBSCRIPT ? "\\sub" : "\\nosupersub");
    if (format.yOffset != was.yOffset) {
      if (format.yOffset >= 0)
        Word("\\up", format.yOffset / 10);
      else
        Word("\\dn", -static_cast<long long>(format.yOffset) / 10);
    }
    was = format;
  }

  void Effect(const CHARFORMAT2W& format, uint32_t effect, const char* word) {
    if (!((format.dwEffects ^ m_current.dwEffects) & effect)) return;
    Raw(word);
    if (!(format.dwEffects & effect)) m_out += '0';
  }

  void Raw(const char* words) {
    m_out += words;
    m_pendingSpace = true;
  }

  // Sums and negations of a format's fields are taken in 64 bits: a format
  // read from a damaged file may hold any 32-bit values.
  void Word(const char* word, long long value) {
    m_out += word;
    m_out += std::to_string(value);
    m_pendingSpace = true;
  }

  // Controls and the Latin-1 letters and signs are written as the byte of
  // their value where the code page reads that byte back as them, as the
  // text of Windows-1252 fonts always was; everything else beyond ASCII as
  // \u with a "?" for readers without Unicode. NUL is no text and is left
  // out.
  void Text(std::wstring_view text, int codePage) {
    for (wchar_t ch : text) {
      if (ch == L'\t' || ch == L'\v') {
        m_out += ch == L'\t' ? "\\tab" : "\\line";
        m_pendingSpace = true;
        continue;
      }
      if (ch >= 0x20 && ch < 0x7F) {
        if (m_pendingSpace) m_out += ' ';
        m_pendingSpace = false;
        if (ch == L'\\' || ch == L'{' || ch == L'}') m_out += '\\';
        m_out += static_cast<char>(ch);
      } else if (HasByteForm(ch) && ByteReadsAsItself(static_cast<unsigned char>(ch), codePage)) {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += "\\'";
        m_out += kHex[ch >> 4];
        m_out += kHex[ch & 0xF];
        m_pendingSpace = false;
      } else if (ch != L'\0') {
        for (int16_t unit : Utf16Units(ch)) {
          Word("\\u", unit);
          m_out += '?';
          m_pendingSpace = false;
        }
      }
    }
  }

  // 0x7F to 0x9F are left to \u: Windows-1252 gives most of those bytes
  // other characters.
  static bool HasByteForm(wchar_t ch) { return (ch > 0 && ch < 0x20) || (ch >= 0xA0 && ch <= 0xFF); }

  // The code page the reader decodes a run's bytes in.
  static int CodePageOfText(const CHARFORMAT2W& format) {
    const int codePage = CodePageOfCharset(format.bCharSet);
    return codePage ? codePage : kDocumentCodePage;
  }

  const RichTextDocument& m_document;
  std::string m_out;
  std::vector<FontEntry> m_fonts;
  std::vector<COLORREF> m_colors;
  CHARFORMAT2W m_current;
  // A control word was written last; text must be parted from it.
  bool m_pendingSpace = false;
};

}  // namespace

std::string WriteRtf(const RichTextDocument& document) { return Writer(document).Write(); }

std::vector<int16_t> Utf16Units(wchar_t ch) {
  const std::string utf16 = Platform::EncodeUtf16LE(std::wstring_view(&ch, 1));
  std::vector<int16_t> units;
  for (size_t i = 0; i + 1 < utf16.size(); i += 2)
    units.push_back(
        static_cast<int16_t>(static_cast<unsigned char>(utf16[i]) | (static_cast<unsigned char>(utf16[i + 1]) << 8)));
  return units;
}

std::string AsciiRtf(std::wstring_view rtf) {
  std::string bytes;
  AsciiRtf(rtf, bytes);
  return bytes;
}

void AsciiRtf(std::wstring_view rtf, std::string& bytes) {
  bytes.clear();
  bytes.reserve(rtf.size());
  const auto isAscii = [](wchar_t ch) { return ch >= 0 && ch < 0x80; };
  for (auto at = rtf.begin(); at != rtf.end(); ++at) {
    // A run of ASCII, nearly all of an RTF, is copied in one go.
    const auto runEnd = std::find_if_not(at, rtf.end(), isAscii);
    const size_t start = bytes.size();
    bytes.resize(start + static_cast<size_t>(runEnd - at));
    std::transform(at, runEnd, bytes.begin() + static_cast<std::ptrdiff_t>(start),
                   [](wchar_t ch) { return static_cast<char>(ch); });
    if ((at = runEnd) == rtf.end()) break;
    const wchar_t ch = *at;
    // A group of its own, so that its \uc and fallbacks touch nothing else.
    bytes += "{\\uc1";
    for (int16_t unit : Utf16Units(ch)) bytes += "\\u" + std::to_string(unit) + "?";
    bytes += '}';
  }
}

}  // namespace RichText
