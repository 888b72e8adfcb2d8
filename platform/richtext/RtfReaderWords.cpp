// The control words of the font, colour and list tables and of numbering,
// and the paragraph and font changes that words of text share with them.
#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/richtext/CodePages.h"
#include "platform/richtext/RtfReader.h"

namespace RichText {

namespace {

// Spaces trimmed off both ends.
std::wstring_view Trimmed(std::wstring_view text) {
  // Finds both ends first and cuts once: L"  Arial " has its first other character at 2 and its
  // last at 6, so 6 + 1 - 2 = 5 characters are kept. The result is a view into the caller's text
  // and lasts no longer than that does.
  const size_t first = text.find_first_not_of(L' ');
  // Empty or all spaces: substr would throw on a start of npos.
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') + 1 - first);
}

// Maps the number format of a list level to the control's numbering. 255 stands for a level
// without a number, and a format with no case of its own, such as 23, becomes a bullet.
uint16_t NumberingOfLevelFormat(int format) {
  switch (format) {
    case 0:
      return PFN_ARABIC;
    case 1:
      return PFN_UCROMAN;
    case 2:
      return PFN_LCROMAN;
    case 3:
      return PFN_UCLETTER;
    case 4:
      return PFN_LCLETTER;
    case 255:
      return 0;
    default:
      return PFN_BULLET;
  }
}

}  // namespace

// The destination decides what a word sets, so one word can have two meanings: kListId names the
// list itself inside a list, but the list referred to inside an override. The values are only held
// here; CommitFont and CommitColor, for instance, turn them into table entries later.
void RtfReader::TableWord(RtfWord word, int param) {
  switch (Top().destination) {
    case Destination::FontTable:
      if (word == RtfWord::kFont) m_fontNumber = param;
      if (word == RtfWord::kFontCharset) m_fontCharset = param;
      break;
    case Destination::ColorTable:
      // Clamped to 0 at the least, so that -1 is left to mean a part that was not given, which
      // CommitColor tests for.
      if (word == RtfWord::kRed) m_red = std::clamp(param, 0, 255);
      if (word == RtfWord::kGreen) m_green = std::clamp(param, 0, 255);
      if (word == RtfWord::kBlue) m_blue = std::clamp(param, 0, 255);
      break;
    case Destination::List:
      if (word == RtfWord::kListId) m_listId = param;
      break;
    case Destination::ListLevel:
      if (word == RtfWord::kLevelFormat) m_level.format = param;
      if (word == RtfWord::kLevelStart) m_level.start = param;
      break;
    case Destination::ListOverride:
      if (word == RtfWord::kListId) m_overrideList = param;
      if (word == RtfWord::kListNumber) m_overrideNumber = param;
      break;
    case Destination::Numbering:
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
      NumberingWord(word, param);
      break;
    default:
      break;  // the list tables' own words and those of the groups around their entries
  }
}

// Collects the kind and start in members without touching the paragraph; FinishNumbering applies
// them. Of several kinds in one group the last one wins.
void RtfReader::NumberingWord(RtfWord word, int param) {
  switch (word) {
    case RtfWord::kNumberingBullet:
      m_pnKind = PFN_BULLET;
      break;
    case RtfWord::kNumberingDecimal:
      m_pnKind = PFN_ARABIC;
      break;
    case RtfWord::kNumberingUpperLetter:
      m_pnKind = PFN_UCLETTER;
      break;
    case RtfWord::kNumberingLowerLetter:
      m_pnKind = PFN_LCLETTER;
      break;
    case RtfWord::kNumberingUpperRoman:
      m_pnKind = PFN_UCROMAN;
      break;
    case RtfWord::kNumberingLowerRoman:
      m_pnKind = PFN_LCROMAN;
      break;
    case RtfWord::kNumberingStart:
      // The range of the 16-bit wNumberingStart, into which FinishNumbering casts this value
      // without a check.
      m_pnStart = std::clamp(param, 0, 65535);
      break;
    default:
      break;
  }
}

void RtfReader::ApplyIndents() {
  const State& state = Top();
  PARAFORMAT2& para = OwnFormats().para;
  // The control counts the first line from the edge and the other lines
  // from the first; RTF counts the other lines from the edge.
  para.dxStartIndent = Twips(state.leftIndent + state.firstIndent);
  // A left indent of 720 with a first line of -360 starts the first line at 360 and offsets the
  // others by 360, which puts them back at 720.
  para.dxOffset = -state.firstIndent;
}

// Works out rule and distance afresh from the spacing and multiple held in the state, so nothing
// of an earlier spacing stays behind.
void RtfReader::ApplyLineSpacing() {
  const State& state = Top();
  PARAFORMAT2& para = OwnFormats().para;
  const int sl = state.lineSpacing;
  para.dyLineSpacing = 0;
  para.bLineSpacingRule = kLineSpacingSingle;
  if (sl == 0) return;
  if (state.lineMultiple == 0) {
    // Without a multiple the sign picks the rule: 300 means at least 300 twips, -300 exactly 300.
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
    // The control counts a multiple in twentieths of a line, so 240 / 12 = 20 is one line, and 600
    // gives 50, two and a half lines.
    para.dyLineSpacing = std::abs(sl) / 12;
  }
}

// A number the font table does not hold changes nothing. Otherwise the code page changes along
// with the face, since the text bytes that follow are decoded by it.
void RtfReader::SelectFont(int number) {
  const auto it = m_fonts.find(number);
  if (it == m_fonts.end()) return;
  CHARFORMAT2W& chars = OwnFormats().chars;
  ForgetCharsNumber();
  std::copy(std::begin(it->second.face), std::end(it->second.face), std::begin(chars.szFaceName));
  chars.bCharSet = static_cast<uint8_t>(it->second.charset >= 0 ? it->second.charset : DEFAULT_CHARSET);
  Top().codePage = CodePageOfCharset(it->second.charset);
}

// Ends one font table entry. The name is gathered as bytes and decoded here in one go, because its
// code page depends on the charset, which must therefore be reset only afterwards.
void RtfReader::CommitFont() {
  m_fontName.clear();
  AppendDecoded(m_fontBytes, CodePageOfFontName(m_fontCharset, m_codePage), m_fontName);
  m_fontBytes.clear();
  const std::wstring_view name = Trimmed(m_fontName);
  // A full table takes no new numbers, but a number already in it may still be given another face.
  const bool room = static_cast<int>(m_fonts.size()) < kMaxFonts || m_fonts.count(m_fontNumber);
  if (m_fontNumber >= 0 && room && !name.empty()) {
    Font& font = m_fonts[m_fontNumber];
    // The face ends at the name's first zero, if any, as a C string would.
    const size_t length = std::min({name.find(L'\0'), name.size(), size_t{LF_FACESIZE - 1}});
    // At most LF_FACESIZE - 1 characters are copied and the rest is filled with zeros, so the face
    // is terminated and keeps no tail of a longer name it replaces.
    std::fill(std::copy_n(name.data(), length, font.face), std::end(font.face), L'\0');
    font.charset = m_fontCharset;
  }
  m_fontCharset = -1;
}

// Colours are referred to by their place in the table, so an entry without any part is stored too,
// as automatic. With only red given as 255, the colour is (255, 0, 0).
void RtfReader::CommitColor() {
  if (static_cast<int>(m_colors.size()) < kMaxColors) {
    const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
    m_colors.push_back(automatic ? kAutoColor : RGB(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
  }
  m_red = m_green = m_blue = -1;
}

// Starts from a copy of the base format, so that what is not set below, such as the face, stays as
// the base has it.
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
  PARAFORMAT2& para = OwnFormats().para;
  const auto override = m_listOverrides.find(listOverride);
  // Two steps, from override number to list id to level. A missing override gives m_lists.end() at
  // once, so that its end iterator is not read.
  const auto list = override == m_listOverrides.end() ? m_lists.end() : m_lists.find(override->second);
  // A list the tables do not describe still shows as a list: bullets.
  const ListLevel level = list == m_lists.end() ? ListLevel{23, 1} : list->second;
  para.wNumbering = NumberingOfLevelFormat(level.format);
  // Clamped before the cast, which would turn a start of -1 into 65535.
  para.wNumberingStart = static_cast<uint16_t>(std::clamp(level.start, 0, 65535));
  para.wNumberingStyle = PFNS_PERIOD;
}

void RtfReader::FinishNumbering() {
  PARAFORMAT2& para = OwnFormats().para;
  para.wNumbering = m_pnKind;
  para.wNumberingStart = static_cast<uint16_t>(m_pnStart);
  const std::wstring_view before = Trimmed(m_pnBefore), after = Trimmed(m_pnAfter);
  // The opening parenthesis is tested first: "(" with ")" must give both parentheses, not the
  // style with the closing one alone.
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
