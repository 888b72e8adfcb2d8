// The control words that change formats, fill the tables and name
// characters.
#include <algorithm>
#include <cwchar>
#include <utility>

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

// Spaces trimmed off both ends.
std::wstring_view Trimmed(std::wstring_view text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') + 1 - first);
}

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

void RtfReader::TableWord(RtfWord word, int param) {
  switch (Top().destination) {
    case Destination::FontTable:
      if (word == RtfWord::kFont) m_fontNumber = param;
      if (word == RtfWord::kFontCharset) m_fontCharset = param;
      break;
    case Destination::ColorTable:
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
      m_pnStart = std::clamp(param, 0, 65535);
      break;
    default:
      break;
  }
}

bool RtfReader::CharacterWord(RtfWord word, bool hasParam, int param) {
  // Only the words that change the format make the group's own copy.
  const auto chars = [this]() -> CHARFORMAT2W& { return OwnFormats().chars; };
  switch (word) {
    case RtfWord::kPlain:
      chars() = PlainFormat();
      Top().codePage = 0;
      if (m_defaultFont >= 0) SelectFont(m_defaultFont);
      break;
    case RtfWord::kBold:
      SetEffect(chars(), CFE_BOLD, On(hasParam, param));
      chars().wWeight = On(hasParam, param) ? FW_BOLD : FW_NORMAL;
      break;
    case RtfWord::kItalic:
      SetEffect(chars(), CFE_ITALIC, On(hasParam, param));
      break;
    case RtfWord::kStrike:
      SetEffect(chars(), CFE_STRIKEOUT, On(hasParam, param));
      break;
    case RtfWord::kUnderline:
      SetEffect(chars(), CFE_UNDERLINE, On(hasParam, param));
      chars().bUnderlineType = On(hasParam, param) ? CFU_UNDERLINE : CFU_UNDERLINENONE;
      break;
    case RtfWord::kNoUnderline:
      SetEffect(chars(), CFE_UNDERLINE, false);
      chars().bUnderlineType = CFU_UNDERLINENONE;
      break;
    case RtfWord::kProtect:
      SetEffect(chars(), CFE_PROTECTED, On(hasParam, param));
      break;
    case RtfWord::kFont:
      if (hasParam) SelectFont(param);
      break;
    case RtfWord::kFontSize:
      if (hasParam && param > 0) chars().yHeight = std::min(param, kMaxHalfPoints) * 10;
      break;
    case RtfWord::kTextColor:
    case RtfWord::kBackColor:
    case RtfWord::kHighlight: {
      const bool text = word == RtfWord::kTextColor;
      const bool valid = hasParam && param > 0 && param < static_cast<int>(m_colors.size());
      const COLORREF color = valid ? m_colors[param] : kAutoColor;
      const bool automatic = color == kAutoColor;
      SetEffect(chars(), text ? CFE_AUTOCOLOR : CFE_AUTOBACKCOLOR, automatic);
      (text ? chars().crTextColor : chars().crBackColor) = automatic ? 0 : color;
      break;
    }
    case RtfWord::kUp:
    case RtfWord::kDown: {
      const int halfPoints = std::clamp(hasParam ? param : 6, -kMaxHalfPoints, kMaxHalfPoints);
      chars().yOffset = (word == RtfWord::kUp ? 10 : -10) * halfPoints;
      break;
    }
    case RtfWord::kSuper:
    case RtfWord::kSub:
      chars().dwEffects &= ~CFM_SUBSCRIPT;
      chars().dwEffects |= word == RtfWord::kSuper ? CFE_SUPERSCRIPT : CFE_SUBSCRIPT;
      break;
    case RtfWord::kNoSuperSub:
      chars().dwEffects &= ~CFM_SUBSCRIPT;
      break;
    case RtfWord::kAnsiCodePage:
      if (param > 0 && param < 65536) m_codePage = param;
      break;
    case RtfWord::kAnsi:
      m_codePage = 1252;
      break;
    case RtfWord::kMac:
      m_codePage = 10000;
      break;
    case RtfWord::kPc:
      m_codePage = 437;
      break;
    case RtfWord::kPca:
      m_codePage = 850;
      break;
    case RtfWord::kDefaultFont:
      m_defaultFont = param;
      break;
    case RtfWord::kUnicodeSkip:
      Top().unicodeSkip = std::clamp(param, 0, 16);
      break;
    default:
      return false;
  }
  ForgetCharsNumber();
  return true;
}

bool RtfReader::ParagraphWord(RtfWord word, int param) {
  State& state = Top();
  const auto para = [this]() -> PARAFORMAT2& { return OwnFormats().para; };
  switch (word) {
    case RtfWord::kParagraph:
      ParagraphBreak();
      break;
    case RtfWord::kParagraphDefault:
      para() = m_basePara;
      state.leftIndent = state.firstIndent = state.lineSpacing = state.lineMultiple = 0;
      break;
    case RtfWord::kAlignLeft:
      para().wAlignment = PFA_LEFT;
      break;
    case RtfWord::kAlignCenter:
      para().wAlignment = PFA_CENTER;
      break;
    case RtfWord::kAlignRight:
      para().wAlignment = PFA_RIGHT;
      break;
    case RtfWord::kAlignJustify:
      para().wAlignment = PFA_JUSTIFY;
      break;
    case RtfWord::kLeftIndent:
      state.leftIndent = Twips(param);
      ApplyIndents();
      break;
    case RtfWord::kFirstIndent:
      state.firstIndent = Twips(param);
      ApplyIndents();
      break;
    case RtfWord::kRightIndent:
      para().dxRightIndent = Twips(param);
      break;
    case RtfWord::kSpaceBefore:
      para().dySpaceBefore = Twips(param);
      break;
    case RtfWord::kSpaceAfter:
      para().dySpaceAfter = Twips(param);
      break;
    case RtfWord::kLineSpacing:
      state.lineSpacing = Twips(param);
      ApplyLineSpacing();
      break;
    case RtfWord::kLineMultiple:
      state.lineMultiple = param;
      ApplyLineSpacing();
      break;
    case RtfWord::kTabStop: {
      PARAFORMAT2& tabs = para();
      if (tabs.cTabCount < MAX_TAB_STOPS && param > 0) tabs.rgxTabs[tabs.cTabCount++] = Twips(param);
      break;
    }
    case RtfWord::kListNumber:
      ApplyListNumbering(param);
      break;
    default:
      return false;
  }
  return true;
}

void RtfReader::ApplyIndents() {
  const State& state = Top();
  PARAFORMAT2& para = OwnFormats().para;
  // The control counts the first line from the edge and the other lines
  // from the first; RTF counts the other lines from the edge.
  para.dxStartIndent = Twips(state.leftIndent + state.firstIndent);
  para.dxOffset = -state.firstIndent;
}

void RtfReader::ApplyLineSpacing() {
  const State& state = Top();
  PARAFORMAT2& para = OwnFormats().para;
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
  CHARFORMAT2W& chars = OwnFormats().chars;
  ForgetCharsNumber();
  std::copy(std::begin(it->second.face), std::end(it->second.face), std::begin(chars.szFaceName));
  chars.bCharSet = static_cast<uint8_t>(it->second.charset >= 0 ? it->second.charset : DEFAULT_CHARSET);
  Top().codePage = CodePageOfCharset(it->second.charset);
}

void RtfReader::CommitFont() {
  m_fontName.clear();
  AppendDecoded(m_fontBytes, CodePageOfFontName(m_fontCharset, m_codePage), m_fontName);
  m_fontBytes.clear();
  const std::wstring_view name = Trimmed(m_fontName);
  const bool room = static_cast<int>(m_fonts.size()) < kMaxFonts || m_fonts.count(m_fontNumber);
  if (m_fontNumber >= 0 && room && !name.empty()) {
    Font& font = m_fonts[m_fontNumber];
    // The face ends at the name's first zero, if any, as a C string would.
    const size_t length = std::min({name.find(L'\0'), name.size(), size_t{LF_FACESIZE - 1}});
    std::fill(std::copy_n(name.data(), length, font.face), std::end(font.face), L'\0');
    font.charset = m_fontCharset;
  }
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
  PARAFORMAT2& para = OwnFormats().para;
  const auto override = m_listOverrides.find(listOverride);
  const auto list = override == m_listOverrides.end() ? m_lists.end() : m_lists.find(override->second);
  // A list the tables do not describe still shows as a list: bullets.
  const ListLevel level = list == m_lists.end() ? ListLevel{23, 1} : list->second;
  para.wNumbering = NumberingOfLevelFormat(level.format);
  para.wNumberingStart = static_cast<uint16_t>(std::clamp(level.start, 0, 65535));
  para.wNumberingStyle = PFNS_PERIOD;
}

void RtfReader::FinishNumbering() {
  PARAFORMAT2& para = OwnFormats().para;
  para.wNumbering = m_pnKind;
  para.wNumberingStart = static_cast<uint16_t>(m_pnStart);
  const std::wstring_view before = Trimmed(m_pnBefore), after = Trimmed(m_pnAfter);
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
