// A text format's fields carried onto the control's selection, as format
// commands and whole-format replays change text.
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/text/edit/FontTwips.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

COLORREF ToColorRef(Gdiplus::ARGB argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

}  // namespace

void TextRichEdit::SetHorizontalAlign(int align) {
  switch (align) {
    case DGText_Align_Left:
      SetLeft();
      break;
    case DGText_Align_Center:
      SetCenter();
      break;
    case DGText_Align_Right:
      SetRight();
      break;
    default:
      SetJustify();
      break;
  }
}

void TextRichEdit::ApplyTextFormat(const TextFormat& f, unsigned changeMask) {
  const auto has = [changeMask](unsigned bit) { return (changeMask & bit) != 0; };
  if (has(TextFormat::kChangeFaceName)) SetFontName(f.GetFaceName());
  if (has(TextFormat::kChangeUnderline)) SetUnderlined(f.m_font.lfUnderline);
  if (has(TextFormat::kChangeItalic)) SetItalic(f.m_font.lfItalic);
  if (has(TextFormat::kChangeWeight)) SetBold(f.m_font.lfWeight >= FW_BOLD);
  if (has(TextFormat::kChangeHAlign)) SetHorizontalAlign(f.m_hAlign);
  if (has(TextFormat::kChangeColor)) SetColour(f.m_color.ToColorRef());
  if (has(TextFormat::kChangeSize)) SetFontSize(TextSize::FontTwips(f.m_font.lfHeight));
  if (has(TextFormat::kChangeBackColor)) SetCharBkClr(ToColorRef(f.m_backColor));
  if (has(TextFormat::kChangeSubscript)) SetSubScript(f.m_fontOffset < 0);
  if (has(TextFormat::kChangeSuperscript)) SetSuperScript(f.m_fontOffset > 0);
  if (has(TextFormat::kChangeStrikeOut)) SetStrikeout(f.m_font.lfStrikeOut);
  if (has(TextFormat::kChangeSpaceAfter)) SetSpaceAfter(f.m_para.dySpaceAfter);
  if (has(TextFormat::kChangeSpaceBefore)) SetSpaceBefore(f.m_para.dySpaceBefore);
  if (has(TextFormat::kChangeBullet)) SetBullet(f.m_bullet);
  if (has(TextFormat::kChangeLineSpacing)) SetLineSpacing(f.m_para.bLineSpacingRule, f.m_para.dyLineSpacing);
  if (has(TextFormat::kChangeRightIndent)) SetRightIndent(f.m_para.dxRightIndent);
  if (has(TextFormat::kChangeStartIndent)) SetStartIndent(f.m_para.dxStartIndent);
  if (has(TextFormat::kChangeHangingIndent)) SetOffsetIndent(f.m_para.dxOffset);
}
