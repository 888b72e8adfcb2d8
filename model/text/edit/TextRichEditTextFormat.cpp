// A text format's fields carried onto the control's selection, as format
// commands and whole-format replays change text.
#include <optional>

#include "model/render/TextFormat.h"
#include "model/text/edit/FontTwips.h"
#include "model/text/edit/FormatChanges.h"
#include "model/text/edit/TextRichEdit.h"

namespace {

COLORREF ToColorRef(Gdiplus::ARGB argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

}  // namespace

void TextRichEdit::SetHorizontalAlign(int align) { SetParaFormat(FormatChanges::HorizontalAlign(align)); }

void TextRichEdit::ApplyTextFormat(const TextFormat& f, unsigned changeMask) {
  const auto has = [changeMask](unsigned bit) { return (changeMask & bit) != 0; };
  // The fields reach the selection as one character change and one
  // paragraph change, merged in the order of the single commands: each
  // change is a pass over the selection's runs.
  CHARFORMAT2W chars;
  PARAFORMAT2 paras;
  const auto effect = [&chars](uint32_t mask, uint32_t bits, bool on) {
    FormatChanges::Merge(chars, FormatChanges::Effect(mask, on ? bits : 0));
  };
  if (has(TextFormat::kChangeFaceName)) FormatChanges::Merge(chars, FormatChanges::FontName(f.GetFaceName()));
  if (has(TextFormat::kChangeUnderline)) FormatChanges::Merge(chars, FormatChanges::Underline(f.m_font.lfUnderline));
  if (has(TextFormat::kChangeItalic)) effect(CFM_ITALIC, CFE_ITALIC, f.m_font.lfItalic);
  if (has(TextFormat::kChangeWeight)) effect(CFM_BOLD, CFE_BOLD, f.m_font.lfWeight >= FW_BOLD);
  if (has(TextFormat::kChangeHAlign)) FormatChanges::Merge(paras, FormatChanges::HorizontalAlign(f.m_hAlign));
  if (has(TextFormat::kChangeColor)) FormatChanges::Merge(chars, FormatChanges::Colour(f.m_color.ToColorRef()));
  if (has(TextFormat::kChangeSize))
    FormatChanges::Merge(chars, FormatChanges::FontSize(TextSize::FontTwips(f.m_font.lfHeight)));
  // White changes no background.
  if (const COLORREF back = ToColorRef(f.m_backColor); has(TextFormat::kChangeBackColor) && back != RGB(255, 255, 255))
    FormatChanges::Merge(chars, FormatChanges::BackColour(back, kNoBackground));
  // Turning one script off leaves the other alone, as the script the
  // selection has by then (the changes before included) decides.
  std::optional<uint32_t> script;
  if (has(TextFormat::kChangeSubscript)) {
    if (f.m_fontOffset < 0)
      script = CFE_SUBSCRIPT;
    else if (IsSuperScript() != 1)
      script = 0;
  }
  if (has(TextFormat::kChangeSuperscript)) {
    const int sub = script ? (*script == CFE_SUBSCRIPT ? 1 : 0) : IsSubScript();
    if (f.m_fontOffset > 0)
      script = CFE_SUPERSCRIPT;
    else if (sub != 1)
      script = 0;
  }
  if (script) effect(CFM_SUBSCRIPT, *script, true);
  if (has(TextFormat::kChangeStrikeOut)) effect(CFM_STRIKEOUT, CFE_STRIKEOUT, f.m_font.lfStrikeOut);
  const auto para = [&paras](uint32_t mask, int32_t PARAFORMAT2::*member, int value) {
    FormatChanges::Merge(paras, FormatChanges::ParaValue(mask, member, value));
  };
  if (has(TextFormat::kChangeSpaceAfter)) para(PFM_SPACEAFTER, &PARAFORMAT2::dySpaceAfter, f.m_para.dySpaceAfter);
  if (has(TextFormat::kChangeSpaceBefore)) para(PFM_SPACEBEFORE, &PARAFORMAT2::dySpaceBefore, f.m_para.dySpaceBefore);
  if (has(TextFormat::kChangeBullet)) {
    // The numbering read is the selection's before this change: none of
    // the paragraph changes before touches it.
    PARAFORMAT2 read;
    read.dwMask = FormatChanges::kBulletMask;
    GetParaFormat(read);
    FormatChanges::Merge(paras, FormatChanges::Bullet(f.m_bullet, read));
  }
  if (has(TextFormat::kChangeLineSpacing))
    FormatChanges::Merge(paras, FormatChanges::LineSpacing(f.m_para.bLineSpacingRule, f.m_para.dyLineSpacing));
  if (has(TextFormat::kChangeRightIndent)) para(PFM_RIGHTINDENT, &PARAFORMAT2::dxRightIndent, f.m_para.dxRightIndent);
  if (has(TextFormat::kChangeStartIndent)) para(PFM_STARTINDENT, &PARAFORMAT2::dxStartIndent, f.m_para.dxStartIndent);
  if (has(TextFormat::kChangeHangingIndent)) para(PFM_OFFSET, &PARAFORMAT2::dxOffset, f.m_para.dxOffset);
  if (chars.dwMask) ChangeCharFormat(chars);
  if (paras.dwMask) SetParaFormat(paras);
}
