/*
 * Turns RTF bytes into formatted text in a document, or into a bare string when no document is
 * given. One loop takes braces, backslash controls and literal bytes in turn; an opening brace
 * pushes a copy of the state around it and the closing brace pops it, while the large format
 * records are copied only when a word changes them. Text gathers as undecoded bytes and decoded
 * characters, and must be flushed before the format, code page or destination it was read under
 * changes. Tables and list definitions run through the same loop as destinations, with handlers of
 * their own.
 */
#include "platform/richtext/RtfReader.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/richtext/CodePages.h"
#include "platform/richtext/RtfTokens.h"
#include "platform/richtext/RtfWordTable.h"

namespace RichText {

namespace {

constexpr size_t kMaxFontNameBytes = 255;

// Sizes beyond this are damage; they are clamped so that layout arithmetic
// stays in range.
constexpr int kMaxHalfPoints = 3276;

// A toggle word turns its effect on when it stands alone or has a number other than zero: \b and
// \b1 switch bold on, \b0 switches it off.
bool On(bool hasParam, int param) { return !hasParam || param != 0; }

void SetEffect(CHARFORMAT2W& format, uint32_t effect, bool on) {
  format.dwEffects = on ? format.dwEffects | effect : format.dwEffects & ~effect;
}

// Text mostly arrives in one piece: the first piece is taken over rather
// than copied.
void Append(std::wstring& text, std::wstring&& piece) {
  if (text.empty())
    text = std::move(piece);
  else
    text += piece;
}

}  // namespace

RtfReader::RtfReader(const CHARFORMAT2W& base, const PARAFORMAT2& basePara) : m_base(base), m_basePara(basePara) {
  m_basePara.dwMask = PFM_ALL2;
}

void RtfReader::Read(std::string_view rtf, RichTextDocument& document) { Run(rtf, &document); }

std::wstring RtfReader::ReadText(std::string_view rtf) {
  Run(rtf, nullptr);
  return std::move(m_text);
}

void RtfReader::Run(std::string_view rtf, RichTextDocument* document) {
  // The state is settled before m_in, m_document and the remember flags are set: StartOver may
  // assign a fresh reader over this one, which would wipe them.
  if (!ResumeAfterKnownHeader(rtf)) {
    StartOver();
    m_rememberGroups = m_rememberText = true;
  }
  m_in = rtf;
  m_document = document;
  if (m_document) m_document->Reset(PlainFormat(), m_basePara);

  while (m_pos < m_in.size()) {
    const char c = m_in[m_pos++];
    if (m_headerMayEnd) HeaderMayEndBefore(c);
    switch (c) {
      case '{':
        OpenGroup();
        break;
      case '}':
        CloseGroup();
        break;
      case '\\':
        ReadControl();
        break;
      // Raw line breaks and zeros in the RTF are not text and use up no fallback character; a
      // paragraph ends only at \par or at a backslash before a line break.
      case '\r':
      case '\n':
      case '\0':
        break;
      default:
        if (!m_started) break;
        if (m_rememberText) MayStartText();
        if (TakesBytesAsTheyAre() && LiteralBytes(m_pos - 1)) break;
        if (!SkippingFallback()) Byte(c);
        if (TakesBytesAsTheyAre()) LiteralBytes(m_pos);
    }
  }
  Finish();
}

void RtfReader::StartOver() {
  // A reader used before starts over; a new one is as that would leave it.
  if (m_used) *this = RtfReader(m_base, m_basePara);
  m_used = true;
  m_states.clear();
  // The bottom state owns the bottom formats, so OwnFormats changes them in place. CloseGroup
  // keeps this state, and with it m_formats has at least one entry.
  m_states.emplace_back().ownFormats = true;
  m_formats.clear();
  m_formats.push_back({PlainFormat(), kUnnumbered, m_basePara});
  m_lastPara = m_basePara;
}

bool RtfReader::TakesBytesAsTheyAre() const { return m_skipFallback == 0 && !m_highSurrogate; }

bool RtfReader::LiteralBytes(size_t start) {
  // Byte would take each of these as it stands: in text and in the font
  // table they are taken in one go, up to the next brace, backslash, line
  // break or zero.
  const Destination destination = Top().destination;
  // The other destinations need each byte looked at: the colour table counts semicolons and the
  // \pn texts widen every byte.
  if (destination != Destination::Text && destination != Destination::FontTable) return false;
  const char* const from = m_in.data() + start;
  const char* const to = EndOfRtfText(from, m_in.data() + m_in.size());
  m_pos = static_cast<size_t>(to - m_in.data());
  if (destination == Destination::Text)
    TextBytes(from, to);
  else
    FontNameBytes(from, to);
  return true;
}

void RtfReader::TextBytes(const char* from, const char* to) {
  // Bytes wait to be decoded with those that follow them, which may
  // complete their characters. Where each byte is a character of its own
  // and nothing waits before them, they go straight onto the document, in
  // the format they are read in.
  const int codePage = CodePage();
  if (!m_document || !m_bytes.empty() || !m_pending.empty() || !CharactersOfBytes(codePage)) {
    m_bytes.append(from, to);
    return;
  }
  // The range is empty when Run asks for the bytes after a single one and a brace or backslash
  // follows at once. No text arrived, so m_lastPara must stay as it is.
  if (from == to) return;
  m_document->AppendDecoded(std::string_view(from, static_cast<size_t>(to - from)), codePage, NumberOfChars());
  m_lastPara = Para();
}

void RtfReader::FontNameBytes(const char* from, const char* to) {
  for (;;) {
    const char* const semicolon = std::find(from, to, ';');
    // Only what still fits is kept, but the cursor has passed the whole name: with 250 bytes held
    // and 10 more before the semicolon, 5 are added and 5 dropped. The inner min keeps the
    // unsigned subtraction from wrapping.
    const auto room = kMaxFontNameBytes - std::min(m_fontBytes.size(), kMaxFontNameBytes);
    m_fontBytes.append(from, std::min(static_cast<size_t>(semicolon - from), room));
    // A name without its semicolon stays in m_fontBytes, to be completed by later bytes or
    // committed when the group closes.
    if (semicolon == to) return;
    CommitFont();
    from = semicolon + 1;
  }
}

void RtfReader::Finish() {
  // Truncated input has no closing brace to flush the last text, so it is done here.
  FlushText();
  if (!m_document) {
    // Only one break goes: "a" followed by two \par gives "a\r".
    if (!m_text.empty() && m_text.back() == L'\r') m_text.pop_back();
    return;
  }
  RichTextDocument& document = *m_document;
  const std::wstring& text = document.Text();
  // After a final \par only the break itself is surplus. Otherwise the last paragraph has met no
  // ParagraphBreak and still needs its format, taken from m_lastPara because the group that set it
  // may be closed by now.
  if (!text.empty() && text.back() == L'\r')
    document.DropFinalBreak();
  else
    document.SetParagraphFormat(document.ParagraphCount() - 1, m_lastPara);
}

void RtfReader::OpenGroup() {
  // Flushed while the outer group is still on top, so the waiting text gets that group's
  // destination, code page and format.
  FlushText();
  m_skipFallback = 0;
  m_started = true;
  m_headerMayEnd = false;
  // The bottom state counts too, so groups up to 255 deep get a state of their own. A deeper one
  // only raises the counter and works on the deepest state kept.
  if (m_states.size() >= kMaxDepth) {
    ++m_overflowDepth;
    return;
  }
  m_states.push_back(Top());
  // All else is inherited. These two belong to one group alone: ownFormats copied as true would
  // make the inner group change the outer formats in place and pop them when it closes.
  Top().starred = false;
  Top().ownFormats = false;
}

void RtfReader::CloseGroup() {
  FlushText();
  m_skipFallback = 0;
  // The innermost open groups are those without a state, so closing braces use up the counter
  // before any state is popped.
  if (m_overflowDepth > 0) {
    --m_overflowDepth;
    return;
  }
  if (m_states.size() <= 1) return;  // a stray "}" before any group
  const Destination closed = Top().destination;
  // The flag lives in the state, so it is read before the state goes. Formats are popped only by a
  // group that pushed a copy.
  if (Top().ownFormats) m_formats.pop_back();
  m_states.pop_back();
  if (closed == Destination::FontTable && !m_fontBytes.empty()) CommitFont();
  // Nested groups inherit the destination, so the two differ only on leaving it: in {\fonttbl{\f0
  // Arial;}} the inner brace does nothing here and the outer one ends the table.
  if (closed != Top().destination) CloseDestination(closed);
  // The outermost group ends the document; whatever follows is not RTF.
  if (m_states.size() == 1) m_pos = m_in.size();
  // Two states are the bottom one and the document's own group, so the group just closed stood
  // directly inside the document's.
  m_headerMayEnd = m_rememberGroups && m_states.size() == 2 && m_overflowDepth == 0 && NothingReadYet();
}

void RtfReader::CloseDestination(Destination closed) {
  switch (closed) {
    case Destination::FontTable:
      // \deff usually stands ahead of the font table, so the font it names can be selected only
      // once the table is complete.
      if (m_defaultFont >= 0) SelectFont(m_defaultFont);
      break;
    case Destination::ListLevel:
      if (m_levelCount == 1) m_firstLevel = m_level;
      break;
    case Destination::List:
      // Filed when the whole group has been read, since the list's id may stand after its levels.
      if (static_cast<int>(m_lists.size()) < kMaxFonts) m_lists[m_listId] = m_firstLevel;
      break;
    case Destination::ListOverride:
      if (static_cast<int>(m_listOverrides.size()) < kMaxFonts) m_listOverrides[m_overrideNumber] = m_overrideList;
      break;
    case Destination::Numbering:
      FinishNumbering();
      break;
    default:
      break;
  }
}

void RtfReader::ReadControl() {
  const char* const end = m_in.data() + m_in.size();
  const char* const at = m_in.data() + m_pos;
  if (at == end) return;
  if (!IsRtfLetter(*at)) {
    // The cursor moves past the symbol first, because HexByte reads its digits from m_pos.
    ++m_pos;
    ControlSymbol(*at);
    return;
  }
  const RtfControlWord control = ScanControlWord(at, end);
  m_pos = static_cast<size_t>(control.next - m_in.data());
  const RtfWordMeaning meaning = LookUpRtfWord(control);
  // Nearly every word is read in text, outside a starred group, with no
  // fallback to skip: it goes straight to its handler, past the checks
  // that only the other places need.
  const State& state = Top();
  if (ActsInText(meaning.word) && state.destination == Destination::Text && !state.starred && m_skipFallback == 0) {
    FlushText();
    TextWord(meaning, control.hasParam, control.param);
    return;
  }
  ControlWord(meaning, control.hasParam, control.param);
}

void RtfReader::ControlSymbol(char symbol) {
  switch (symbol) {
    // Handled ahead of the fallback check below: the digits must be passed over even when the byte
    // is skipped, or they would be read as text.
    case '\'':
      HexByte();
      return;
    case '*':
      Top().starred = true;
      return;
    case '\r':
    case '\n':
      if (!SkippingFallback()) ParagraphBreak();
      return;
    default:
      break;
  }
  if (SkippingFallback()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      Byte(symbol);
      break;
    case '~':
      Character(L'\u00A0');
      break;
    case '_':
      Character(L'\u2011');
      break;
    case '-':
      break;  // an optional hyphen shows only where a line breaks
    default:
      break;
  }
}

void RtfReader::HexByte() {
  const RtfHexByte byte = ScanHexByte(m_in.data() + m_pos, m_in.data() + m_in.size());
  m_pos = static_cast<size_t>(byte.next - m_in.data());
  // Bad digits give no character and, as the value is tested first, use up no fallback either.
  if (byte.value < 0 || SkippingFallback()) return;
  Byte(static_cast<char>(byte.value));
}

void RtfReader::ReadBinary(int length) {
  if (length <= 0) return;
  // A length beyond the input stops at its end: \bin1000 with 20 bytes left moves 20.
  m_pos += std::min(static_cast<size_t>(length), m_in.size() - m_pos);
}

// Asking uses up one fallback character, so this must be called exactly once for each item that
// may be skipped.
bool RtfReader::SkippingFallback() {
  if (m_skipFallback == 0) return false;
  --m_skipFallback;
  return true;
}

void RtfReader::ControlWord(RtfWordMeaning meaning, bool hasParam, int param) {
  const RtfWord word = meaning.word;
  // Comes before the check for skipped groups: raw data may hold braces, which read as RTF would
  // upset the nesting.
  if (word == RtfWord::kBin) {
    // Binary data is never text, not even a fallback to skip.
    ReadBinary(hasParam ? param : 0);
    return;
  }
  // A \u joins the text waiting, where a high surrogate may wait for it,
  // except in a starred group, which it makes skipped: the text read
  // before it there is the outer group's and goes first.
  State& state = Top();
  if (word != RtfWord::kUnicode || state.starred) FlushText();
  if (state.destination == Destination::Skip) return;
  // Only the word right after \* decides. A destination that fits here is entered; anything else,
  // even a known word such as \b, makes the rest of the group skipped.
  if (state.starred) {
    state.starred = false;
    if (!DestinationWord(word)) state.destination = Destination::Skip;
    return;
  }
  if (word == RtfWord::kUnicode) {
    if (!hasParam || SkippingFallback()) return;
    Unicode(param);
    m_skipFallback = Top().unicodeSkip;
    return;
  }
  if (SkippingFallback()) return;
  // Outside a starred group, a word the reader does not know (\rtf1,
  // \deflang, \viewkind...) changes nothing: no handler is asked.
  if (word == RtfWord::kUnknown) return;
  if (OpensDestination(word) && DestinationWord(word)) return;
  // Inside a table or a \pn group, every word is the table's.
  if (state.destination != Destination::Text) {
    TableWord(word, param);
    return;
  }
  TextWord(meaning, hasParam, param);
}

void RtfReader::TextWord(RtfWordMeaning meaning, bool hasParam, int param) {
  if (CharacterWord(meaning.word, hasParam, param) || ParagraphWord(meaning.word, param)) return;
  if (meaning.word == RtfWord::kCharacter) Character(meaning.character);
}

// The words of text are handled here, beside their dispatch, so that the
// reader's loop takes each word from its scan to its handler with no call.
bool RtfReader::CharacterWord(RtfWord word, bool hasParam, int param) {
  // Only the words that change the format make the group's own copy.
  const auto chars = [this]() -> CHARFORMAT2W& { return OwnFormats().chars; };
  switch (word) {
    case RtfWord::kPlain:
      chars() = PlainFormat();
      // Zero makes CodePage fall back to the document's, since the font that set another page no
      // longer applies.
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
      // The size comes in half-points and yHeight is in twips, ten to the half-point: \fs24 gives
      // 240, which is 12 points.
      if (hasParam && param > 0) chars().yHeight = std::min(param, kMaxHalfPoints) * 10;
      break;
    case RtfWord::kTextColor:
    case RtfWord::kBackColor:
    case RtfWord::kHighlight: {
      const bool text = word == RtfWord::kTextColor;
      // Entry 0, a number past the table and a missing number all give the automatic colour: with
      // three entries only \cf1 and \cf2 are looked up.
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
      // CFM_SUBSCRIPT covers both the subscript and the superscript bit, so the one cleared here
      // cannot linger beside the one set next.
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
      // Only noted here; the font is selected when the font table closes and at each \plain.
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
      // The distances kept in the state are cleared with the format, or the next \li would be
      // combined with a \fi from before \pard.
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
      // Stops add to those inherited from the group around until \pard clears them. Those past the
      // array's end, and positions of zero or less, are ignored.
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

bool RtfReader::DestinationWord(RtfWord word) {
  State& state = Top();
  const auto enter = [&state](Destination destination) {
    state.destination = destination;
    return true;
  };
  switch (word) {
    case RtfWord::kFieldResult:
      return true;  // a field's result is its text
    case RtfWord::kSkipped:
      return enter(Destination::Skip);
    case RtfWord::kFontTable:
      return enter(Destination::FontTable);
    case RtfWord::kColorTable:
      m_colors.clear();
      return enter(Destination::ColorTable);
    case RtfWord::kListTable:
      return enter(Destination::ListTable);
    case RtfWord::kListOverrideTable:
      return enter(Destination::ListOverrideTable);
    case RtfWord::kList:
      if (state.destination != Destination::ListTable) return false;
      m_levelCount = 0;
      m_listId = 0;
      // Cleared so that a list without levels gets the defaults, not the first level of the list
      // before it.
      m_firstLevel = ListLevel();
      return enter(Destination::List);
    case RtfWord::kListLevel:
      if (state.destination != Destination::List) return false;
      m_level = ListLevel();
      ++m_levelCount;
      return enter(Destination::ListLevel);
    case RtfWord::kListOverride:
      if (state.destination != Destination::ListOverrideTable) return false;
      m_overrideList = m_overrideNumber = 0;
      return enter(Destination::ListOverride);
    case RtfWord::kNumbering:
      // A \pn group counts only in text. The start and both texts are reset so that nothing of an
      // earlier \pn group carries over.
      if (state.destination != Destination::Text) return false;
      m_pnKind = 0;
      m_pnStart = 1;
      m_pnBefore.clear();
      m_pnAfter.clear();
      return enter(Destination::Numbering);
    case RtfWord::kNumberingBefore:
      return state.destination == Destination::Numbering && enter(Destination::NumberingBefore);
    case RtfWord::kNumberingAfter:
      return state.destination == Destination::Numbering && enter(Destination::NumberingAfter);
    default:
      return false;
  }
}

void RtfReader::Byte(char byte) {
  // A byte after a high surrogate breaks the pair; the replacement character goes in first, which
  // keeps the order of the text.
  DropHighSurrogate();
  switch (Top().destination) {
    case Destination::Text:
      m_bytes.push_back(byte);
      break;
    case Destination::FontTable:
      if (byte == ';')
        CommitFont();
      else if (m_fontBytes.size() < kMaxFontNameBytes)
        m_fontBytes.push_back(byte);
      break;
    case Destination::ColorTable:
      if (byte == ';') CommitColor();
      break;
    case Destination::NumberingBefore:
      // Widened as unsigned: byte B7 becomes U+00B7, where a signed char would give a value with
      // its high bits set.
      m_pnBefore.push_back(static_cast<unsigned char>(byte));
      break;
    case Destination::NumberingAfter:
      m_pnAfter.push_back(static_cast<unsigned char>(byte));
      break;
    default:
      break;
  }
}

void RtfReader::DropHighSurrogate() {
  if (!m_highSurrogate) return;
  // Cleared before the call, because Character calls back here first and would otherwise recurse
  // without end.
  m_highSurrogate = 0;
  Character(L'\uFFFD');
}

void RtfReader::Unicode(int codeUnit) {
  // \u counts signed 16-bit units; anything out of that range is damage.
  if (codeUnit < -32768 || codeUnit > 65535) return Character(L'\uFFFD');
  // Negative numbers are units above 32767 written as signed: -10179 becomes 55357, the high
  // surrogate D83D.
  const char16_t unit = static_cast<char16_t>(codeUnit < 0 ? codeUnit + 65536 : codeUnit);
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
  if (!low) DropHighSurrogate();
  if (high) {
    m_highSurrogate = unit;
    return;
  }
  if (low) {
    if (!m_highSurrogate) return Character(L'\uFFFD');
    // D83D with DE00 gives 10000 + F400 + 200 = 1F600 in hexadecimal. The result is one wchar_t,
    // which must therefore be wider than 16 bits.
    const auto ch = static_cast<wchar_t>(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
    // The half is used up before Character runs, which would otherwise put a U+FFFD ahead of the
    // pair.
    m_highSurrogate = 0;
    return Character(ch);
  }
  Character(static_cast<wchar_t>(unit));
}

void RtfReader::Character(wchar_t ch) {
  DropHighSurrogate();
  // Bytes waiting were read before this character, so they are decoded into m_pending first.
  FlushBytes();
  switch (Top().destination) {
    case Destination::Text:
      m_pending.push_back(ch);
      break;
    case Destination::NumberingBefore:
      m_pnBefore.push_back(ch);
      break;
    case Destination::NumberingAfter:
      m_pnAfter.push_back(ch);
      break;
    default:
      break;
  }
}

void RtfReader::FlushBytes() {
  if (m_bytes.empty()) return;
  // The code page is the one in force now, not when the bytes were read, which is why control
  // words flush before they change it.
  AppendDecoded(m_bytes, CodePage(), m_pending);
  m_bytes.clear();
}

void RtfReader::FlushWaitingText() {
  DropHighSurrogate();
  if (m_document && Top().destination == Destination::Text) {
    FlushIntoDocument();
    return;
  }
  FlushBytes();
  if (m_pending.empty()) return;
  if (Top().destination == Destination::Text) {
    Append(m_text, std::move(m_pending));
    m_lastPara = Para();
  }
  // Needed after the move as well: a moved-from string may hold anything until it is cleared.
  m_pending.clear();
}

void RtfReader::FlushIntoDocument() {
  // The bytes come after the characters waiting: a character decodes the
  // bytes before it into those first. The bytes are decoded straight into
  // the document, through no string of the reader's.
  // Bytes may decode to nothing (a shift sequence alone): only text that
  // arrived counts as read.
  if (m_pending.empty() && m_bytes.empty()) return;
  const int length = m_document->Length();
  const RichTextDocument::FormatId format = NumberOfChars();
  if (!m_pending.empty()) m_document->Append(m_pending, format);
  if (!m_bytes.empty()) m_document->AppendDecoded(m_bytes, CodePage(), format);
  if (m_document->Length() != length) m_lastPara = Para();
  m_pending.clear();
  m_bytes.clear();
}

void RtfReader::ParagraphBreak() {
  FlushText();
  if (Top().destination != Destination::Text) return;
  m_lastPara = Para();
  if (!m_document) {
    m_text.push_back(L'\r');
    return;
  }
  RichTextDocument& document = *m_document;
  // The format in force at the break is that of the paragraph it ends. It must be set before the
  // break is appended, while that paragraph is still the last.
  document.SetParagraphFormat(document.ParagraphCount() - 1, Para());
  document.Append(L"\r", NumberOfChars());
}

RichTextDocument::FormatId RtfReader::NumberOfChars() {
  Formats& formats = m_formats.back();
  if (formats.charsNumber == kUnnumbered) {
    formats.charsNumber = m_document->Intern(formats.chars);
    // The number has meaning only in this document, so from here on the reader's state no longer
    // stands alone and NothingReadYet turns false.
    m_internedFormat = true;
  }
  return formats.charsNumber;
}

RtfReader::Formats& RtfReader::CopyOuterFormats() {
  // The copied charsNumber stays right until a character word changes the copy, so a group that
  // sets only paragraph formats needs no new look-up.
  m_formats.push_back(m_formats.back());
  Top().ownFormats = true;
  return m_formats.back();
}

}  // namespace RichText
