/*
 * Keeps a formatted document, a selection and a lazily built layout in step. Edits go from the
 * selection through InsertionFormat into m_document, and then Changed drops the cached layout and,
 * if the event mask asks for it, reports the new size. Line and position queries and drawing go
 * through Layout(), which rebuilds the layout on demand. A new operation that alters the content,
 * the width or the zoom must therefore call Changed afterwards, and one that can be undone must
 * call SaveUndo before it touches the document.
 */
#include "platform/richtext/CRichEditCtrl.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

using RichText::RichTextDocument;
using RichText::RichTextLayout;

namespace {

// The copied text of every control of the process, as RTF. The program's
// window brings the desktop's clipboard; hidden controls share this one.
std::string& Clipboard() {
  // Built on the first call and shared from then on; callers both read and assign through the
  // reference.
  static std::string rtf;
  return rtf;
}

// The underscore counts as part of a word, so a whole-word search for "max" does not match inside
// "max_size".
bool IsWordCharacter(wchar_t ch) { return std::iswalnum(ch) || ch == L'_'; }

}  // namespace

CRichEditCtrl::CRichEditCtrl()
    : m_defaultChar(RichText::DefaultCharFormat()), m_defaultPara(RichText::DefaultParaFormat()) {
  m_document.Reset(m_defaultChar, m_defaultPara);
}

CRichEditCtrl::~CRichEditCtrl() = default;

std::wstring CRichEditCtrl::GetWindowText() const { return WindowText(m_document.Text()); }

// Each paragraph break grows from one character to two, so indexes into this text differ from
// document positions: in "a\rb" the b is at 2, in the window text at 3.
std::wstring CRichEditCtrl::WindowText(std::wstring_view documentText) {
  std::wstring text;
  text.reserve(documentText.size());
  for (wchar_t ch : documentText) {
    if (ch == L'\r')
      text += L"\r\n";
    else
      text += ch;
  }
  return text;
}

// Resetting first drops the old formats too, so the new text is wholly in the default formats.
// There is no undo step for this: ContentReplaced empties the undo list.
void CRichEditCtrl::SetWindowText(const std::wstring& text) {
  m_document.Reset(m_defaultChar, m_defaultPara);
  m_document.Replace(0, 0, text, m_defaultChar);
  ContentReplaced();
}

void CRichEditCtrl::ContentReplaced() {
  // The old positions and snapshots belong to content that is gone. They are cleared before
  // Changed, whose resize request may run a derived class's code.
  m_start = m_end = 0;
  m_insertFormat.reset();
  m_undo.clear();
  Changed();
}

// m_end is the caret and m_start the other end of the selection. They are stored as given, so
// m_start may be the larger; code that needs a range takes it from GetSel. With 10 characters,
// SetSel(3, -1) selects 3 to 10 and SetSel(12, 20) puts the caret at 10.
void CRichEditCtrl::SetSel(long start, long end) {
  const long length = GetTextLength();
  if (start < 0) {
    m_start = m_end;
  } else {
    m_start = std::min(start, length);
    m_end = end < 0 ? length : std::min(end, length);
  }
  // A format chosen for typing belongs to the caret position where it was chosen, so moving the
  // selection discards it.
  m_insertFormat.reset();
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  start = std::min(m_start, m_end);
  end = std::max(m_start, m_end);
}

std::wstring CRichEditCtrl::GetSelText() const {
  long start, end;
  GetSel(start, end);
  return m_document.Text().substr(start, end - start);
}

// The format pending at the caret wins. Otherwise, in "ab\rcd" a caret at 2 takes the format of b,
// while a caret at 3 follows a break and takes the format of c.
CHARFORMAT2W CRichEditCtrl::InsertionFormat() const {
  if (m_insertFormat) return *m_insertFormat;
  long start, end;
  GetSel(start, end);
  // Typing continues the character before the caret, unless that ends a
  // paragraph.
  if (start > 0 && m_document.Text()[start - 1] != L'\r') return m_document.CharFormatAt(start - 1);
  return m_document.CharFormatAt(start);
}

void CRichEditCtrl::ReplaceSel(const std::wstring& text, bool canUndo) {
  // The snapshot has to be taken before the document changes, and it also keeps the selection that
  // Undo restores.
  if (canUndo) SaveUndo();
  long start, end;
  GetSel(start, end);
  const CHARFORMAT2W format = InsertionFormat();
  std::wstring inserted = text;
  if (m_limit > 0) {
    // The selected characters are about to go, so they free room: with a limit of 10, 8 characters
    // and 3 of them selected, 5 may be inserted. A text already over the limit gives 0, not a
    // negative size. A limit of 0 means no limit.
    const long room = std::max(0L, m_limit - (GetTextLength() - (end - start)));
    if (static_cast<long>(inserted.size()) > room) inserted.resize(room);
  }
  const long before = GetTextLength();
  m_document.Replace(start, end, inserted, format);
  // The caret is placed from the measured lengths: replacing 2 to 5 in 8 characters with 4 new
  // ones gives length 9, so 2 + 1 + 3 = 6, just after the insertion.
  m_start = m_end = start + (GetTextLength() - before) + (end - start);
  m_insertFormat.reset();
  Changed();
}

void CRichEditCtrl::Clear() { ReplaceSel(L"", true); }

// Tries each start position in turn and compares character by character, folding case unless
// FR_MATCHCASE is set. An empty search text or an empty range finds nothing.
long CRichEditCtrl::FindText(uint32_t flags, long start, long end, const std::wstring& text) const {
  const std::wstring& content = m_document.Text();
  const long length = GetTextLength();
  start = std::clamp(start, 0L, length);
  end = end < 0 ? length : std::clamp(end, 0L, length);
  if (text.empty() || start >= end) return -1;
  const auto same = [flags](wchar_t a, wchar_t b) {
    return (flags & FR_MATCHCASE) ? a == b : std::towlower(a) == std::towlower(b);
  };
  for (long i = start; i + static_cast<long>(text.size()) <= end; ++i) {
    if (!std::equal(text.begin(), text.end(), content.begin() + i, same)) continue;
    const long after = i + static_cast<long>(text.size());
    // The neighbours are looked up in the whole text, not just in the searched range, so a range
    // that ends inside a word does not make a whole word of it. In "concat cat", a search for
    // "cat" rejects position 3 because of the n before it and returns 7.
    if ((flags & FR_WHOLEWORD) &&
        ((i > 0 && IsWordCharacter(content[i - 1])) || (after < length && IsWordCharacter(content[after]))))
      continue;
    return i;
  }
  return -1;
}

uint32_t CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2W& format) const {
  long start, end;
  GetSel(start, end);
  if (start == end) {
    format = InsertionFormat();
    // At a caret there is one format and nothing to disagree, so every attribute is marked valid.
    // For a range, the mask comes from the document instead.
    format.dwMask = CFM_ALL2;
  } else {
    m_document.GetCharFormat(start, end, &format);
  }
  return format.dwMask;
}

// With a range selected, the document's text changes. At a caret, the format is only kept in
// m_insertFormat for the next insertion; after that, typing continues in it because
// InsertionFormat then reads the character just inserted.
bool CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2W& format) {
  long start, end;
  GetSel(start, end);
  if (start == end) {
    CHARFORMAT2W insertion = InsertionFormat();
    RichText::ApplyCharFormat(insertion, format);
    m_insertFormat = std::make_unique<CHARFORMAT2W>(insertion);
    // An empty text shows the format it will type in.
    if (GetTextLength() == 0) m_document.SetEndFormat(insertion);
  } else {
    m_document.SetCharFormat(start, end, format);
  }
  Changed();
  return true;
}

uint32_t CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2W& format) const {
  format = m_defaultChar;
  format.dwMask = CFM_ALL2;
  return CFM_ALL2;
}

bool CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT2W& format) {
  // The old default is needed for the comparisons below, since m_defaultChar changes on the next
  // line.
  const CHARFORMAT2W previous = m_defaultChar;
  RichText::ApplyCharFormat(m_defaultChar, format);
  std::vector<RichTextDocument::Run> runs = m_document.Runs(0, GetTextLength());
  for (const auto& run : runs)
    if (RichText::CharFormatDifference(m_document.Format(run.format), previous) == 0)
      m_document.SetCharFormat(run.start, run.start + run.length, format);
  // The format at the end of the text belongs to no run, so the loop does not reach it; without
  // this step an empty text would keep the old default.
  if (RichText::CharFormatDifference(m_document.CharFormatAt(GetTextLength()), previous) == 0) {
    CHARFORMAT2W end = m_document.CharFormatAt(GetTextLength());
    RichText::ApplyCharFormat(end, format);
    m_document.SetEndFormat(end);
  }
  Changed();
  return true;
}

uint32_t CRichEditCtrl::GetParaFormat(PARAFORMAT2& format) const {
  long start, end;
  GetSel(start, end);
  return m_document.GetParaFormat(start, end, &format);
}

bool CRichEditCtrl::SetParaFormat(const PARAFORMAT2& format) {
  long start, end;
  GetSel(start, end);
  m_document.SetParaFormat(start, end, format);
  Changed();
  return true;
}

// Works as SetDefaultCharFormat does, by paragraph: only those that match the old default exactly
// are changed, so one with a single differing attribute keeps its whole format.
bool CRichEditCtrl::SetDefaultParaFormat(const PARAFORMAT2& format) {
  const PARAFORMAT2 previous = m_defaultPara;
  RichText::ApplyParaFormat(m_defaultPara, format);
  for (int p = 0; p < m_document.ParagraphCount(); ++p) {
    if (RichText::ParaFormatDifference(m_document.ParaFormat(p), previous) != 0) continue;
    PARAFORMAT2 changed = m_document.ParaFormat(p);
    RichText::ApplyParaFormat(changed, format);
    m_document.SetParagraphFormat(p, changed);
  }
  Changed();
  return true;
}

// Each step is a copy of the whole document with its selection. At the limit the oldest copy is
// dropped to make room; a limit of 0 or less records nothing.
void CRichEditCtrl::SaveUndo() {
  if (m_undoLimit <= 0) return;
  if (static_cast<int>(m_undo.size()) >= m_undoLimit) m_undo.erase(m_undo.begin());
  m_undo.push_back({m_document, m_start, m_end});
}

bool CRichEditCtrl::Undo() {
  if (m_undo.empty()) return false;
  Snapshot& last = m_undo.back();
  // The document is moved out of the snapshot, which is then of no further use. The reference is
  // invalid after pop_back, so the positions are read before it.
  m_document = std::move(last.document);
  m_start = last.start;
  m_end = last.end;
  m_undo.pop_back();
  m_insertFormat.reset();
  Changed();
  return true;
}

std::string CRichEditCtrl::GetSelRtf() const {
  long start, end;
  GetSel(start, end);
  RichTextDocument copied = m_document;
  // The tail goes first so that start still points at the same character: for 2 to 4 in "abcdef",
  // removing 4 to 6 leaves "abcd", and removing 0 to 2 then leaves "cd". The edits are made on a
  // copy, so the control's content stays as it is.
  copied.Replace(end, copied.Length(), L"", copied.CharFormatAt(end));
  copied.Replace(0, start, L"", copied.CharFormatAt(0));
  return RichText::WriteRtf(copied);
}

void CRichEditCtrl::Copy() const {
  long start, end;
  GetSel(start, end);
  // An empty selection leaves the clipboard's earlier content in place.
  if (start == end) return;
  Clipboard() = GetSelRtf();
}

void CRichEditCtrl::Cut() {
  long start, end;
  GetSel(start, end);
  if (start == end) return;
  Copy();
  Clear();
}

bool CRichEditCtrl::CanPaste() const { return !Clipboard().empty(); }

void CRichEditCtrl::Paste() {
  if (!CanPaste()) return;
  // ReplaceSelRtf records no undo step itself, so it is done here, before the selection is
  // deleted.
  SaveUndo();
  ReplaceSelRtf(Clipboard());
}

void CRichEditCtrl::ReplaceSelRtf(std::string_view rtf) {
  RichTextDocument pasted;
  // The RTF is read into a separate document that starts from this control's defaults, and the
  // content is edited only after that.
  RichText::RtfReader(m_defaultChar, m_defaultPara).Read(rtf, pasted);
  long start, end;
  GetSel(start, end);
  m_document.Replace(start, end, L"", InsertionFormat());
  // Run by run, so the pasted text keeps its formats.
  long at = start;
  for (const auto& run : pasted.Runs(0, pasted.Length())) {
    m_document.Replace(at, at, pasted.Text().substr(run.start, run.length), pasted.Format(run.format));
    at += run.length;
  }
  m_start = m_end = at;
  m_insertFormat.reset();
  Changed();
}

// Each repetition is a separate ReplaceSel with its own undo step, and a repeat of 0 still acts
// once. Backspace and Return are tested first because the last branch takes only Tab and codes
// from 0x20 up.
void CRichEditCtrl::OnChar(unsigned ch, unsigned repeat, unsigned /*flags*/) {
  for (unsigned i = 0; i < std::max(repeat, 1U); ++i) {
    if (ch == VK_BACK) {
      // With no selection, Backspace first selects the character before the caret and then deletes
      // it like any selection. At position 0 there is none to select.
      if (m_start == m_end && m_start > 0) m_start = m_end - 1;
      ReplaceSel(L"", true);
    } else if (ch == VK_RETURN) {
      ReplaceSel(L"\r", true);
    } else if (ch >= 0x20 || ch == VK_TAB) {
      ReplaceSel(std::wstring(1, static_cast<wchar_t>(ch)), true);
    }
  }
}

// Clamping here lets the arrow keys pass m_end - 1 or m_end + 1 without checking the ends of the
// text. With extend, m_start stays put and the selection runs from it to the caret.
void CRichEditCtrl::MoveCaret(long index, bool extend) {
  index = std::clamp(index, 0L, GetTextLength());
  if (!extend) m_start = index;
  m_end = index;
  m_insertFormat.reset();
}

void CRichEditCtrl::OnKeyDown(unsigned key, unsigned repeat, unsigned /*flags*/) {
  for (unsigned i = 0; i < std::max(repeat, 1U); ++i) {
    switch (key) {
      case VK_LEFT:
        // With a selection, the arrow only collapses it to its left edge; the caret moves by a
        // character when nothing is selected. VK_RIGHT mirrors this.
        MoveCaret(m_start != m_end ? std::min(m_start, m_end) : m_end - 1, false);
        break;
      case VK_RIGHT:
        MoveCaret(m_start != m_end ? std::max(m_start, m_end) : m_end + 1, false);
        break;
      case VK_HOME:
        MoveCaret(LineIndex(LineFromChar(m_end)), false);
        break;
      case VK_END:
        // LineLength leaves out the paragraph break, so End stops before it and not at the start
        // of the next paragraph.
        MoveCaret(LineIndex(LineFromChar(m_end)) + LineLength(m_end), false);
        break;
      case VK_UP:
      case VK_DOWN: {
        const int line = LineFromChar(m_end) + (key == VK_UP ? -1 : 1);
        if (line < 0 || line >= GetLineCount()) break;
        const Gdiplus::Point at = PosFromChar(m_end);
        // Keeps the caret's horizontal position and asks for the character at that x at the top of
        // the target line, so the column is matched by pixels and not by character count.
        MoveCaret(CharFromPos(Gdiplus::Point(at.X, static_cast<int>(std::lround(Layout().LineTop(line))))), false);
        break;
      }
      case VK_DELETE:
        if (m_start == m_end) m_end = std::min(m_end + 1, GetTextLength());
        ReplaceSel(L"", true);
        break;
      default:
        break;
    }
  }
}

void CRichEditCtrl::MoveWindow(int x, int y, int width, int height) {
  // The origin is stored before the early return, because a move without a change of size needs no
  // new layout. That return also ends the nesting when an OnRequestResize handler calls MoveWindow
  // with the size already set.
  m_origin = Gdiplus::Point(x, y);
  const CRect client{0, 0, std::max(width, 0), std::max(height, 0)};
  if (client == m_client) return;
  m_client = client;
  Changed();
}

void CRichEditCtrl::GetClientRect(CRect* rect) const { *rect = m_client; }

bool CRichEditCtrl::SetTargetDevice(void* /*device*/, long lineWidth) {
  // Negative widths count as 0, wrapping at the client width. An unchanged value keeps the cached
  // layout.
  if (std::max(lineWidth, 0L) == m_lineWidth) return true;
  m_lineWidth = std::max(lineWidth, 0L);
  Changed();
  return true;
}

bool CRichEditCtrl::SetZoom(int numerator, int denominator) {
  // 0/0 is the reset and is stored as such, which ZoomFactor reads as 1. A single zero falls
  // through to the check below and is refused, so there is no division by zero.
  if (numerator == 0 && denominator == 0) {
    m_zoomNumerator = m_zoomDenominator = 0;
  } else {
    if (numerator <= 0 || denominator <= 0) return false;
    // The cast keeps the fraction: 1/2 gives 0.5, where integer division would give 0 and be
    // refused.
    const double ratio = static_cast<double>(numerator) / denominator;
    if (ratio < 1.0 / 64 || ratio > 64) return false;
    m_zoomNumerator = numerator;
    m_zoomDenominator = denominator;
  }
  Changed();
  return true;
}

bool CRichEditCtrl::GetZoom(int* numerator, int* denominator) const {
  *numerator = m_zoomNumerator;
  *denominator = m_zoomDenominator;
  return true;
}

double CRichEditCtrl::ZoomFactor() const {
  return m_zoomNumerator > 0 && m_zoomDenominator > 0 ? static_cast<double>(m_zoomNumerator) / m_zoomDenominator : 1.0;
}

// Returns the old mask, so a caller can silence the resize requests during several changes and put
// the mask back afterwards.
uint32_t CRichEditCtrl::SetEventMask(uint32_t mask) {
  const uint32_t previous = m_eventMask;
  m_eventMask = mask;
  return previous;
}

COLORREF CRichEditCtrl::SetBackgroundColor(bool /*system*/, COLORREF color) {
  const COLORREF previous = m_background;
  m_background = color;
  return previous;
}

uint32_t CRichEditCtrl::SetOptions(uint32_t operation, uint32_t options) {
  // Operations: 1 sets the whole word, 2 adds, 3 removes, 4 toggles.
  switch (operation) {
    case 1:
      m_options = options;
      break;
    case 2:
      m_options |= options;
      break;
    case 3:
      m_options &= ~options;
      break;
    case 4:
      m_options ^= options;
      break;
    default:
      break;
  }
  // This is the word after the operation, unlike SetEventMask, which returns the earlier one. An
  // unknown operation changes nothing and so just reads it.
  return m_options;
}

// The result is in pixels, with 0 meaning no wrapping. An inch is 1440 twips or 96 pixels, so 2880
// twips give 192 pixels at 100 % and 384 at a zoom of 2/1. The client width is already in pixels
// and is not scaled.
double CRichEditCtrl::WrapWidth() const {
  if (m_lineWidth == 1) return 0;
  if (m_lineWidth > 1) return m_lineWidth * 96.0 / 1440.0 * ZoomFactor();
  return m_client.Width();
}

// Builds the layout on first use after a change and keeps it in a mutable member, so const queries
// can share it. The reference is good only until the next Changed; code that must hold on longer
// takes SharedLayout.
const RichTextLayout& CRichEditCtrl::Layout() const {
  if (!m_layout)
    m_layout = std::make_shared<const RichTextLayout>(m_document, WrapWidth(), ZoomFactor(), 96,
                                                      &RichText::WrappedParagraphs::Shared());
  return *m_layout;
}

std::shared_ptr<const RichTextLayout> CRichEditCtrl::SharedLayout() const {
  Layout();
  return m_layout;
}

void CRichEditCtrl::Changed() {
  // The layout must go before the request below, which measures through Layout() and would
  // otherwise report the old size.
  m_layout.reset();
  if (m_eventMask & ENM_REQUESTRESIZE) RequestResize();
}

void CRichEditCtrl::RequestResize() {
  const RichTextLayout& layout = Layout();
  // Wrapped text asks for the client width it was given, and only its height varies. Unwrapped
  // text asks for its own width, rounded up so that a fraction of a pixel is not cut off.
  const double width = WrapWidth() > 0 ? m_client.Width() : std::ceil(layout.Width());
  OnRequestResize(CRect{0, 0, static_cast<int>(width), static_cast<int>(std::ceil(layout.Height()))});
}

// Lays the text out afresh and leaves the cached layout alone, so measuring for another width does
// not disturb what is drawn.
double CRichEditCtrl::FormatRangeHeight(double width) const { return RichTextLayout(m_document, width).Height(); }

int CRichEditCtrl::GetLineCount() const { return Layout().LineCount(); }

int CRichEditCtrl::LineFromChar(long index) const {
  return Layout().LineFromChar(index < 0 ? std::min(m_start, m_end) : index);
}

int CRichEditCtrl::LineIndex(int line) const { return Layout().LineIndex(line < 0 ? LineFromChar(-1) : line); }

// Takes the distance to the next line's start, or to the text's end on the last line. In "ab\rcd"
// the first line runs from 0 to 3 and has length 2 without its break; a line ended by word wrap
// has no break to subtract.
int CRichEditCtrl::LineLength(int index) const {
  const int line = LineFromChar(index);
  const int start = LineIndex(line);
  const bool last = line + 1 >= GetLineCount();
  const int end = last ? GetTextLength() : LineIndex(line + 1);
  // A line's length leaves out the paragraph break that ends it.
  const bool broken = !last && end > start && m_document.Text()[end - 1] == L'\r';
  return end - start - (broken ? 1 : 0);
}

Gdiplus::Point CRichEditCtrl::PosFromChar(long index) const {
  const Gdiplus::PointF at = Layout().PosFromChar(index);
  return Gdiplus::Point(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y)));
}

int CRichEditCtrl::CharFromPos(Gdiplus::Point point) const {
  return Layout().CharFromPos(
      Gdiplus::PointF(static_cast<Gdiplus::REAL>(point.X), static_cast<Gdiplus::REAL>(point.Y)));
}

// Only the top left corner of the bounds is used: their width and height neither rewrap nor scale
// the content.
void CRichEditCtrl::Draw(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds) const {
  Layout().Draw(graphics, Gdiplus::PointF(bounds.X, bounds.Y));
}
