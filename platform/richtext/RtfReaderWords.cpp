// The control words that change formats, fill the tables and name
// characters.
#include <algorithm>
#include <cwchar>

#include "platform/richtext/CodePages.h"
#include "platform/richtext/RtfReader.h"

namespace RichText {

namespace {

// Colour-table entries without components stand for the automatic colour.
constexpr COLORREF kAutoColor = 0xFF000000;

// Sizes and distances beyond these are damage; they are clamped so that
// layout arithmetic stays in range.
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxTwips = 31680 * 4;

int Twips(int value) { return std::clamp(value, -kMaxTwips, kMaxTwips); }

bool On(bool hasParam, int param) { return !hasParam || param != 0; }

void SetEffect(CHARFORMAT2W& format, uint32_t effect, bool on) {
  format.dwEffects = on ? format.dwEffects | effect : format.dwEffects & ~effect;
}

std::wstring Trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  return first == std::wstring::npos ? std::wstring() : text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool IsUnderlineWord(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "ul",    "uld",     "uldash",  "uldashd",   "uldashdd", "uldb",     "ulth",     "ulw",       "ulwave",
      "ulhwave", "ululdbwave", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulldash", "ulthldash"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

uint16_t NumberingOfLevelFormat(int format) {
  switch (format) {
    case 0: return PFN_ARABIC;
    case 1: return PFN_UCROMAN;
    case 2: return PFN_LCROMAN;
    case 3: return PFN_UCLETTER;
    case 4: return PFN_LCLETTER;
    case 255: return 0;
    default: return PFN_BULLET;
  }
}

}  // namespace

bool RtfReader::TableWord(std::string_view word, int param) {
  switch (Top().destination) {
    case Destination::FontTable:
      if (word == "f") m_fontNumber = param;
      if (word == "fcharset") m_fontCharset = param;
      return true;
    case Destination::ColorTable:
      if (word == "red") m_red = std::clamp(param, 0, 255);
      if (word == "green") m_green = std::clamp(param, 0, 255);
      if (word == "blue") m_blue = std::clamp(param, 0, 255);
      return true;
    case Destination::List:
      if (word == "listid") m_listId = param;
      return true;
    case Destination::ListLevel:
      if (word == "levelnfc" || word == "levelnfcn") m_level.format = param;
      if (word == "levelstartat") m_level.start = param;
      return true;
    case Destination::ListOverride:
      if (word == "listid") m_overrideList = param;
      if (word == "ls") m_overrideNumber = param;
      return true;
    case Destination::Numbering:
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
      if (word == "pnlvlblt") m_pnKind = PFN_BULLET;
      if (word == "pndec") m_pnKind = PFN_ARABIC;
      if (word == "pnucltr") m_pnKind = PFN_UCLETTER;
      if (word == "pnlcltr") m_pnKind = PFN_LCLETTER;
      if (word == "pnucrm") m_pnKind = PFN_UCROMAN;
      if (word == "pnlcrm") m_pnKind = PFN_LCROMAN;
      if (word == "pnstart") m_pnStart = std::clamp(param, 0, 65535);
      return true;
    case Destination::ListTable:
    case Destination::ListOverrideTable: return true;
    default: return false;
  }
}

bool RtfReader::CharacterWord(std::string_view word, bool hasParam, int param) {
  CHARFORMAT2W& chars = Top().chars;
  if (word == "plain") {
    chars = PlainFormat();
    Top().codePage = 0;
    if (m_defaultFont >= 0) SelectFont(m_defaultFont);
  } else if (word == "b") {
    SetEffect(chars, CFE_BOLD, On(hasParam, param));
    chars.wWeight = On(hasParam, param) ? FW_BOLD : FW_NORMAL;
  } else if (word == "i") {
    SetEffect(chars, CFE_ITALIC, On(hasParam, param));
  } else if (word == "strike" || word == "striked") {
    SetEffect(chars, CFE_STRIKEOUT, On(hasParam, param));
  } else if (IsUnderlineWord(word)) {
    SetEffect(chars, CFE_UNDERLINE, On(hasParam, param));
    chars.bUnderlineType = On(hasParam, param) ? CFU_UNDERLINE : CFU_UNDERLINENONE;
  } else if (word == "ulnone") {
    SetEffect(chars, CFE_UNDERLINE, false);
    chars.bUnderlineType = CFU_UNDERLINENONE;
  } else if (word == "protect") {
    SetEffect(chars, CFE_PROTECTED, On(hasParam, param));
  } else if (word == "f") {
    if (hasParam) SelectFont(param);
  } else if (word == "fs") {
    if (hasParam && param > 0) chars.yHeight = std::min(param, kMaxHalfPoints) * 10;
  } else if (word == "cf" || word == "cb" || word == "highlight") {
    const bool text = word == "cf";
    const bool valid = hasParam && param > 0 && param < static_cast<int>(m_colors.size());
    const COLORREF color = valid ? m_colors[param] : kAutoColor;
    const bool automatic = color == kAutoColor;
    SetEffect(chars, text ? CFE_AUTOCOLOR : CFE_AUTOBACKCOLOR, automatic);
    (text ? chars.crTextColor : chars.crBackColor) = automatic ? 0 : color;
  } else if (word == "up" || word == "dn") {
    const int halfPoints = std::clamp(hasParam ? param : 6, -kMaxHalfPoints, kMaxHalfPoints);
    chars.yOffset = (word == "up" ? 10 : -10) * halfPoints;
  } else if (word == "super" || word == "sub") {
    chars.dwEffects = (chars.dwEffects & ~CFM_SUBSCRIPT) | (word == "super" ? CFE_SUPERSCRIPT : CFE_SUBSCRIPT);
  } else if (word == "nosupersub") {
    chars.dwEffects &= ~CFM_SUBSCRIPT;
  } else if (word == "ansicpg") {
    if (param > 0 && param < 65536) m_codePage = param;
  } else if (word == "ansi" || word == "mac" || word == "pc" || word == "pca") {
    m_codePage = word == "ansi" ? 1252 : word == "mac" ? 10000 : word == "pc" ? 437 : 850;
  } else if (word == "deff") {
    m_defaultFont = param;
  } else if (word == "uc") {
    Top().unicodeSkip = std::clamp(param, 0, 16);
  } else {
    return false;
  }
  return true;
}

bool RtfReader::ParagraphWord(std::string_view word, int param) {
  State& state = Top();
  PARAFORMAT2& para = state.para;
  if (word == "par" || word == "sect" || word == "row") {
    ParagraphBreak();
  } else if (word == "pard") {
    para = m_basePara;
    state.leftIndent = state.firstIndent = state.lineSpacing = state.lineMultiple = 0;
  } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj" || word == "qd") {
    para.wAlignment = word == "ql" ? PFA_LEFT : word == "qc" ? PFA_CENTER : word == "qr" ? PFA_RIGHT : PFA_JUSTIFY;
  } else if (word == "li" || word == "lin") {
    state.leftIndent = Twips(param);
    ApplyIndents();
  } else if (word == "fi") {
    state.firstIndent = Twips(param);
    ApplyIndents();
  } else if (word == "ri" || word == "rin") {
    para.dxRightIndent = Twips(param);
  } else if (word == "sb") {
    para.dySpaceBefore = Twips(param);
  } else if (word == "sa") {
    para.dySpaceAfter = Twips(param);
  } else if (word == "sl") {
    state.lineSpacing = Twips(param);
    ApplyLineSpacing();
  } else if (word == "slmult") {
    state.lineMultiple = param;
    ApplyLineSpacing();
  } else if (word == "tx") {
    if (para.cTabCount < MAX_TAB_STOPS && param > 0) para.rgxTabs[para.cTabCount++] = Twips(param);
  } else if (word == "ls") {
    ApplyListNumbering(param);
  } else {
    return false;
  }
  return true;
}

bool RtfReader::SpecialCharacterWord(std::string_view word) {
  static constexpr std::pair<std::string_view, wchar_t> kCharacters[] = {
      {"tab", L'\t'},           {"cell", L'\t'},          {"nestcell", L'\t'},      {"line", L'\v'},
      {"emdash", L'\u2014'},    {"endash", L'\u2013'},    {"emspace", L'\u2003'},   {"enspace", L'\u2002'},
      {"qmspace", L'\u2005'},   {"bullet", L'\u2022'},    {"lquote", L'\u2018'},    {"rquote", L'\u2019'},
      {"ldblquote", L'\u201C'}, {"rdblquote", L'\u201D'}, {"zwj", L'\u200D'},       {"zwnj", L'\u200C'},
      {"zwbo", L'\u200B'},      {"ltrmark", L'\u200E'},   {"rtlmark", L'\u200F'}};
  for (const auto& [name, ch] : kCharacters)
    if (word == name) {
      Character(ch);
      return true;
    }
  return false;
}

void RtfReader::ApplyIndents() {
  State& state = Top();
  // The control counts the first line from the edge and the other lines
  // from the first; RTF counts the other lines from the edge.
  state.para.dxStartIndent = Twips(state.leftIndent + state.firstIndent);
  state.para.dxOffset = -state.firstIndent;
}

void RtfReader::ApplyLineSpacing() {
  State& state = Top();
  PARAFORMAT2& para = state.para;
  const int sl = state.lineSpacing;
  para.dyLineSpacing = 0;
  para.bLineSpacingRule = kLineSpacingSingle;
  if (sl == 0) return;
  if (state.lineMultiple == 0) {
    para.bLineSpacingRule = sl > 0 ? kLineSpacingAtLeast : kLineSpacingExactly;
    para.dyLineSpacing = std::abs(sl);
    return;
  }
  // A multiple: 240 is one line.
  if (sl == 240) return;
  if (sl == 360) {
    para.bLineSpacingRule = kLineSpacingOneAndHalf;
  } else if (sl == 480) {
    para.bLineSpacingRule = kLineSpacingDouble;
  } else {
    para.bLineSpacingRule = kLineSpacingMultiple;
    para.dyLineSpacing = std::abs(sl) / 12;
  }
}

void RtfReader::SelectFont(int number) {
  const auto it = m_fonts.find(number);
  if (it == m_fonts.end()) return;
  CHARFORMAT2W& chars = Top().chars;
  std::wcsncpy(chars.szFaceName, it->second.name.c_str(), LF_FACESIZE - 1);
  chars.szFaceName[LF_FACESIZE - 1] = 0;
  chars.bCharSet = static_cast<uint8_t>(it->second.charset >= 0 ? it->second.charset : DEFAULT_CHARSET);
  Top().codePage = CodePageOfCharset(it->second.charset);
}

void RtfReader::CommitFont() {
  const int codePage = CodePageOfCharset(m_fontCharset);
  const std::wstring name =
      Trimmed(DecodeCodePage(m_fontBytes, codePage && codePage != kSymbolCodePage ? codePage : m_codePage));
  m_fontBytes.clear();
  const bool room = static_cast<int>(m_fonts.size()) < kMaxFonts || m_fonts.count(m_fontNumber);
  if (m_fontNumber >= 0 && room && !name.empty()) m_fonts[m_fontNumber] = Font{name, m_fontCharset};
  m_fontCharset = -1;
}

void RtfReader::CommitColor() {
  if (static_cast<int>(m_colors.size()) < kMaxColors) {
    const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
    m_colors.push_back(automatic ? kAutoColor : RGB(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
  }
  m_red = m_green = m_blue = -1;
}

CHARFORMAT2W RtfReader::PlainFormat() const {
  CHARFORMAT2W format = m_base;
  format.dwMask = CFM_ALL2;
  format.dwEffects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
  format.crTextColor = 0;
  format.crBackColor = 0;
  format.wWeight = FW_NORMAL;
  format.yHeight = 240;  // RTF's default of 12 points
  format.yOffset = 0;
  format.bUnderlineType = CFU_UNDERLINENONE;
  return format;
}

void RtfReader::ApplyListNumbering(int listOverride) {
  PARAFORMAT2& para = Top().para;
  const auto override = m_listOverrides.find(listOverride);
  const auto list = override == m_listOverrides.end() ? m_lists.end() : m_lists.find(override->second);
  // A list the tables do not describe still shows as a list: bullets.
  const ListLevel level = list == m_lists.end() ? ListLevel{23, 1} : list->second;
  para.wNumbering = NumberingOfLevelFormat(level.format);
  para.wNumberingStart = static_cast<uint16_t>(std::clamp(level.start, 0, 65535));
  para.wNumberingStyle = PFNS_PERIOD;
}

void RtfReader::FinishNumbering() {
  PARAFORMAT2& para = Top().para;
  para.wNumbering = m_pnKind;
  para.wNumberingStart = static_cast<uint16_t>(m_pnStart);
  const std::wstring before = Trimmed(m_pnBefore), after = Trimmed(m_pnAfter);
  if (before == L"(")
    para.wNumberingStyle = PFNS_PARENS;
  else if (after == L".")
    para.wNumberingStyle = PFNS_PERIOD;
  else if (after == L")")
    para.wNumberingStyle = PFNS_PAREN;
  else
    para.wNumberingStyle = PFNS_PLAIN;
}

}  // namespace RichText
