/*
 * Turns the editor's format queries and commands into rich-edit calls on the selection. A query
 * asks for a field by its mask bit and falls back to -1 or a default when the returned mask lacks
 * that bit. A setter takes a change from FormatChanges and applies it in one call.
 * SetDefaultTextFormat translates a whole TextFormat, and the rest handles zoom, wrapping,
 * selection tests and the size last requested.
 */
#include "model/text/edit/TextRichEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

#include "model/document/settings/Config.h"
#include "model/render/TextFormat.h"
#include "model/text/edit/FontTwips.h"
#include "model/text/edit/FormatChanges.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScreenDpi.h"
#include "platform/richtext/CharFormatMetrics.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

CHARFORMAT2W Masked(uint32_t mask) {
  CHARFORMAT2W format;
  format.dwMask = mask;
  return format;
}

// Without a screen, 96 DPI stands in, so pixel sizes can still be computed.
int ScreenDpiY() {
  const auto screen = Platform::Screen();
  return screen ? screen->dpiY : 96;
}

}  // namespace

int TextRichEdit::Effect(uint32_t mask, uint32_t effect) const {
  CHARFORMAT2W format = Masked(mask);
  if (!(GetSelectionCharFormat(format) & mask)) return -1;
  return (format.dwEffects & effect) ? 1 : 0;
}

void TextRichEdit::ChangeCharFormat(const CHARFORMAT2W& change) { SetSelectionCharFormat(change); }

// A mixed selection answers -1, which counts as not set, so the first toggle sets the effect
// everywhere and the second clears it.
void TextRichEdit::Toggle(uint32_t mask, uint32_t effect) {
  const int now = Effect(mask, effect);
  SetEffect(mask, now == 1 ? 0 : effect);
}

void TextRichEdit::SetEffect(uint32_t mask, uint32_t effects) {
  ChangeCharFormat(FormatChanges::Effect(mask, effects));
}

int TextRichEdit::GetFontSize() const {
  CHARFORMAT2W format = Masked(CFM_SIZE);
  const uint32_t mask = GetSelectionCharFormat(format);
  return (mask & CFM_SIZE) && (format.dwMask & CFM_SIZE) ? format.yHeight : -1;
}

// COLORREF 0 is also black, so a caller cannot tell black text from varying colours by this value.
COLORREF TextRichEdit::GetColor() const {
  CHARFORMAT2W format = Masked(CFM_COLOR);
  return (GetSelectionCharFormat(format) & CFM_COLOR) ? format.crTextColor : 0;
}

COLORREF TextRichEdit::GetCharBkClr() const {
  CHARFORMAT2W format = Masked(CFM_BACKCOLOR);
  return (GetSelectionCharFormat(format) & CFM_BACKCOLOR) ? format.crBackColor : 0;
}

std::wstring TextRichEdit::GetFontName() const {
  CHARFORMAT2W format = Masked(CFM_FACE);
  return (GetSelectionCharFormat(format) & CFM_FACE) ? std::wstring(format.szFaceName) : GetDefaultFontName();
}

Gdiplus::Size TextRichEdit::GetSelFontPixelSize() const {
  CHARFORMAT2W format = Masked(CFM_SIZE);
  if (!(GetSelectionCharFormat(format) & CFM_SIZE)) return Gdiplus::Size(0, 0);
  const int dpi = ScreenDpiY();
  // There are 1440 twips to an inch: 240 twips at 96 DPI is 240 * 96 / 1440 = 16 pixels.
  return Gdiplus::Size(RichText::AverageCharWidth(format, dpi), Platform::MulDiv(format.yHeight, dpi, 1440));
}

void TextRichEdit::SetUnderlined(int on) { ChangeCharFormat(FormatChanges::Underline(on)); }

void TextRichEdit::SetSuperScript(int on) {
  // Turning superscript off leaves a subscript alone.
  if (!on && IsSubScript() == 1) return;
  SetEffect(CFM_SUPERSCRIPT, on ? CFE_SUPERSCRIPT : 0);
}

// The rich-edit masks for subscript and superscript are the same bits and cover both effects, so
// writing 0 would clear a superscript too. The early return prevents that when the whole selection
// is superscript; a mixed selection is still cleared.
void TextRichEdit::SetSubScript(int on) {
  if (!on && IsSuperScript() == 1) return;
  SetEffect(CFM_SUBSCRIPT, on ? CFE_SUBSCRIPT : 0);
}

void TextRichEdit::SetFontSize(int twips) { ChangeCharFormat(FormatChanges::FontSize(twips)); }

void TextRichEdit::SetFontName(const std::wstring& face) { ChangeCharFormat(FormatChanges::FontName(face)); }

void TextRichEdit::InsertSymbol(const std::wstring& face, int ch) {
  ReplaceSel(std::wstring(1, static_cast<wchar_t>(ch)));
  long start = 0;
  long end = 0;
  // The caret now stands after the new character, so the character is the unit before it. Inserted
  // at 5, it is selected as 5 to 6 for the font change, and the last SetSel leaves the caret at 6.
  GetSel(start, end);
  SetSel(end - 1, end);
  SetFontName(face);
  SetSel(end, end);
}

void TextRichEdit::SetColour(COLORREF color) { ChangeCharFormat(FormatChanges::Colour(color)); }

void TextRichEdit::SetCharBkClr(COLORREF color) {
  if (color == kWhite) return;
  ChangeCharFormat(FormatChanges::BackColour(color, kNoBackground));
}

// The mask must be the flag that belongs to the member, otherwise the test passes or fails for a
// different field than the one returned.
int TextRichEdit::ParaValue(uint32_t mask, int32_t PARAFORMAT2::*member) const {
  PARAFORMAT2 format;
  format.dwMask = mask;
  return (GetParaFormat(format) & mask) ? format.*member : -1;
}

void TextRichEdit::SetParaValue(uint32_t mask, int32_t PARAFORMAT2::*member, int value) {
  SetParaFormat(FormatChanges::ParaValue(mask, member, value));
}

int TextRichEdit::GetStartIndent() const { return ParaValue(PFM_STARTINDENT, &PARAFORMAT2::dxStartIndent); }
int TextRichEdit::GetOffsetIndent() const { return ParaValue(PFM_OFFSET, &PARAFORMAT2::dxOffset); }
int TextRichEdit::GetRightIndent() const { return ParaValue(PFM_RIGHTINDENT, &PARAFORMAT2::dxRightIndent); }
int TextRichEdit::GetSpaceBefore() const { return ParaValue(PFM_SPACEBEFORE, &PARAFORMAT2::dySpaceBefore); }
int TextRichEdit::GetSpaceAfter() const { return ParaValue(PFM_SPACEAFTER, &PARAFORMAT2::dySpaceAfter); }
int TextRichEdit::GetLineSpacing() const { return ParaValue(PFM_LINESPACING, &PARAFORMAT2::dyLineSpacing); }
void TextRichEdit::SetSpaceBefore(int twips) { SetParaValue(PFM_SPACEBEFORE, &PARAFORMAT2::dySpaceBefore, twips); }
void TextRichEdit::SetSpaceAfter(int twips) { SetParaValue(PFM_SPACEAFTER, &PARAFORMAT2::dySpaceAfter, twips); }

void TextRichEdit::SetLineSpacing(int rule, int value) { SetParaFormat(FormatChanges::LineSpacing(rule, value)); }

void TextRichEdit::SetAlignment(uint16_t alignment) { SetParaFormat(FormatChanges::Alignment(alignment)); }

int TextRichEdit::IsAligned(uint16_t alignment) const {
  PARAFORMAT2 format;
  format.dwMask = PFM_ALIGNMENT;
  if (!(GetParaFormat(format) & PFM_ALIGNMENT)) return -1;
  return format.wAlignment == alignment ? 1 : 0;
}

void TextRichEdit::SetBullet(int kind) {
  PARAFORMAT2 read;
  read.dwMask = FormatChanges::kBulletMask;
  // The read comes first because Bullet writes back the style and start it finds here for kinds
  // that do not set them.
  GetParaFormat(read);
  SetParaFormat(FormatChanges::Bullet(kind, read));
}

int TextRichEdit::IsBulleted() const {
  PARAFORMAT2 format;
  format.dwMask = PFM_OFFSET | PFM_NUMBERING;
  if (!(GetParaFormat(format) & PFM_NUMBERING)) return -1;
  return format.wNumbering & 1;
}

void TextRichEdit::SetDefaultTextFormat(const TextFormat& f) {
  CHARFORMAT2W chars;
  // Starting from the current default keeps the effect bits and fields that are not assigned
  // below. The mask is set after the read, so it names what is to be written.
  GetDefaultCharFormat(chars);
  chars.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET | CFM_BACKCOLOR | CFM_SUBSCRIPT | CFM_LINK |
                 CFM_STRIKEOUT | CFM_UNDERLINE | CFM_ITALIC | CFM_BOLD;
  const auto effect = [&chars](uint32_t bit, bool on) {
    chars.dwEffects = on ? chars.dwEffects | bit : chars.dwEffects & ~bit;
  };
  // The weight must be exactly FW_BOLD; other weights, heavier ones included, count as not bold.
  effect(CFE_BOLD, f.m_font.lfWeight == FW_BOLD);
  effect(CFE_ITALIC, f.m_font.lfItalic);
  effect(CFE_UNDERLINE, f.m_font.lfUnderline);
  effect(CFE_STRIKEOUT, f.m_font.lfStrikeOut);
  // Just the sign of the offset is used: above 0 is superscript, below 0 subscript, and 0 clears
  // both.
  effect(CFE_SUPERSCRIPT, f.m_fontOffset > 0);
  effect(CFE_SUBSCRIPT, f.m_fontOffset < 0);
  std::wcsncpy(chars.szFaceName, f.m_font.lfFaceName, LF_FACESIZE - 1);
  // wcsncpy adds no terminator when the name fills the space, and the buffer still holds the face
  // read above.
  chars.szFaceName[LF_FACESIZE - 1] = 0;
  // The sign of lfHeight is dropped: -12 gives 240 twips, and 2000 is cut to 1638 points, or 32760
  // twips.
  chars.yHeight = TextSize::FontTwips(f.m_font.lfHeight);
  const COLORREF color = f.m_color.ToColorRef();
  chars.crTextColor = color == kWhite ? kEditingWhite : color;
  // With the automatic colour on, the control would ignore crTextColor.
  effect(CFE_AUTOCOLOR, false);
  // m_backColor has red in the high byte of its low 24 bits, while a COLORREF has red lowest:
  // 0x112233 becomes 0x332211. Bits above those 24 are dropped.
  const COLORREF back = RGB((f.m_backColor >> 16) & 0xFF, (f.m_backColor >> 8) & 0xFF, f.m_backColor & 0xFF);
  // White is no background here: the default format is the whole format
  // of what follows, and must not keep a background set before it.
  const bool none = back == kWhite || back == kNoBackground;
  if (!none) chars.crBackColor = back;
  effect(CFE_AUTOBACKCOLOR, none);
  SetDefaultCharFormat(chars);

  PARAFORMAT2 para;
  para.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_NUMBERING | PFM_SPACEBEFORE |
                PFM_SPACEAFTER | PFM_LINESPACING | PFM_NUMBERINGSTYLE;
  GetParaFormat(para);
  switch (f.m_hAlign) {
    case DGText_Align_Left:
      para.wAlignment = PFA_LEFT;
      break;
    case DGText_Align_Center:
      para.wAlignment = PFA_CENTER;
      break;
    case DGText_Align_Right:
      para.wAlignment = PFA_RIGHT;
      break;
    default:
      para.wAlignment = PFA_JUSTIFY;
      break;
  }
  para.dySpaceBefore = f.m_para.dySpaceBefore;
  para.dySpaceAfter = f.m_para.dySpaceAfter;
  para.dyLineSpacing = f.m_para.dyLineSpacing;
  para.bLineSpacingRule = f.m_para.bLineSpacingRule;
  para.dxStartIndent = f.m_para.dxStartIndent;
  para.dxRightIndent = f.m_para.dxRightIndent;
  para.dxOffset = f.m_para.dxOffset;
  para.wNumbering = f.m_para.wNumbering;
  para.wNumberingStyle = f.m_para.wNumberingStyle;
  // The mask is set again so that the fields assigned above are written whatever mask the read
  // left, including those that varied over the selection. The numbering start is not among them
  // and stays as it is.
  para.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_NUMBERING | PFM_SPACEBEFORE |
                PFM_SPACEAFTER | PFM_LINESPACING | PFM_NUMBERINGSTYLE;
  SetParaFormat(para);
}

bool TextRichEdit::SetZoom(float zoom) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(zoom > 0) || zoom > 64) return false;
  // The control keeps zoom as a fraction, here in hundredths: 1.5 becomes 150/100.
  return CRichEditCtrl::SetZoom(static_cast<int>(std::lround(zoom * 100)), 100);
}

float TextRichEdit::GetZoom() const {
  int numerator = 0, denominator = 0;
  CRichEditCtrl::GetZoom(&numerator, &denominator);
  // A rich-edit control reports 0/0 when no zoom is set, which means actual size; the test also
  // avoids dividing by zero.
  return numerator == 0 || denominator == 0 ? 1.0F : static_cast<float>(numerator) / denominator;
}

// The control reads 0 as wrapping at the window and 1 as no wrapping. A width other than 0 is
// passed on even when wrap is false, so (true, 0) gives 0, (false, 0) gives 1 and (false, 5000)
// gives 5000.
void TextRichEdit::SetWordWrap(bool wrap, int width) { SetTargetDevice(nullptr, !wrap && width == 0 ? 1 : width); }

int TextRichEdit::IsSelEmpty() const {
  long start, end;
  GetSel(start, end);
  return start == end;
}

int TextRichEdit::IsSelAll() const {
  long start, end;
  GetSel(start, end);
  // Comparing lengths is enough, as a selection as long as the text must start at 0. In an empty
  // text the caret alone counts as everything selected.
  return end - start == GetTextLength();
}

void TextRichEdit::OnRequestResize(const CRect& requested) {
  m_requestedWidth = requested.right - requested.left;
  m_requestedHeight = requested.bottom - requested.top;
}
