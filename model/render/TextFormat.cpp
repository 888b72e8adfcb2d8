/*
 * Holds the font, paragraph, colour and alignment settings of a text and merges them field by
 * field. Two kinds of mask steer the merging: the format mask records which fields the user set,
 * and a change mask names the fields that one operation carries. The table kFields links the two
 * and knows how to copy each field, and the masked copies and both mask conversions run over it. A
 * new format starts from constant defaults, then takes its font name and size from the global
 * settings.
 */
#include "model/render/TextFormat.h"

#include <algorithm>
#include <array>

#include "model/document/settings/Config.h"

namespace {

// One field as the masks see it: the format-mask bit that records that the
// user set it, the change bits that carry it, and how it is copied.
struct Field {
  unsigned setBit;
  unsigned changeBits;
  void (*copy)(TextFormat& to, const TextFormat& from);
};

// A new field needs a row here and a larger array size. Too small a size does not compile; too
// large a one leaves zeroed rows, whose empty masks match nothing, so their null copy is never
// called.
constexpr std::array<Field, 18> kFields = {{
    {TextFormat::kSetSize, TextFormat::kChangeSize,
     [](TextFormat& to, const TextFormat& from) { to.m_font.lfHeight = from.m_font.lfHeight; }},
    {TextFormat::kSetFaceName, TextFormat::kChangeFaceName,
     [](TextFormat& to, const TextFormat& from) {
       // The array is copied whole, so nothing of a longer old name stays behind the terminator.
       std::copy(std::begin(from.m_font.lfFaceName), std::end(from.m_font.lfFaceName), to.m_font.lfFaceName);
     }},
    {TextFormat::kSetWeight, TextFormat::kChangeWeight,
     [](TextFormat& to, const TextFormat& from) { to.m_font.lfWeight = from.m_font.lfWeight; }},
    {TextFormat::kSetItalic, TextFormat::kChangeItalic,
     [](TextFormat& to, const TextFormat& from) { to.m_font.lfItalic = from.m_font.lfItalic; }},
    {TextFormat::kSetUnderline, TextFormat::kChangeUnderline,
     [](TextFormat& to, const TextFormat& from) { to.m_font.lfUnderline = from.m_font.lfUnderline; }},
    {TextFormat::kSetStrikeOut, TextFormat::kChangeStrikeOut,
     [](TextFormat& to, const TextFormat& from) { to.m_font.lfStrikeOut = from.m_font.lfStrikeOut; }},
    {TextFormat::kSetColor, TextFormat::kChangeColor,
     [](TextFormat& to, const TextFormat& from) { to.m_color = from.m_color; }},
    {TextFormat::kSetBackColor, TextFormat::kChangeBackColor,
     [](TextFormat& to, const TextFormat& from) { to.m_backColor = from.m_backColor; }},
    {TextFormat::kSetVAlign, TextFormat::kChangeVAlign,
     [](TextFormat& to, const TextFormat& from) { to.m_vAlign = from.m_vAlign; }},
    {TextFormat::kSetHAlign, TextFormat::kChangeHAlign,
     [](TextFormat& to, const TextFormat& from) { to.m_hAlign = from.m_hAlign; }},
    {TextFormat::kSetBullet, TextFormat::kChangeBullet,
     [](TextFormat& to, const TextFormat& from) {
       to.m_bullet = from.m_bullet;
       to.m_para.wNumbering = from.m_para.wNumbering;
       to.m_para.wNumberingStyle = from.m_para.wNumberingStyle;
       // The bullet carries its indent along. The hanging indent's row copies the same dxOffset,
       // so either change bit brings it over.
       to.m_para.dxOffset = from.m_para.dxOffset;
     }},
    {TextFormat::kSetLineSpacing, TextFormat::kChangeLineSpacing,
     [](TextFormat& to, const TextFormat& from) {
       // The rule and the spacing travel as a pair, so a spacing is not left under another
       // format's rule.
       to.m_para.bLineSpacingRule = from.m_para.bLineSpacingRule;
       to.m_para.dyLineSpacing = from.m_para.dyLineSpacing;
     }},
    {TextFormat::kSetOffset, TextFormat::kChangeSubscript | TextFormat::kChangeSuperscript,
     [](TextFormat& to, const TextFormat& from) { to.m_fontOffset = from.m_fontOffset; }},
    {TextFormat::kSetSpaceBefore, TextFormat::kChangeSpaceBefore,
     [](TextFormat& to, const TextFormat& from) { to.m_para.dySpaceBefore = from.m_para.dySpaceBefore; }},
    {TextFormat::kSetSpaceAfter, TextFormat::kChangeSpaceAfter,
     [](TextFormat& to, const TextFormat& from) { to.m_para.dySpaceAfter = from.m_para.dySpaceAfter; }},
    {TextFormat::kSetHangingIndent, TextFormat::kChangeHangingIndent,
     [](TextFormat& to, const TextFormat& from) { to.m_para.dxOffset = from.m_para.dxOffset; }},
    {TextFormat::kSetStartIndent, TextFormat::kChangeStartIndent,
     [](TextFormat& to, const TextFormat& from) { to.m_para.dxStartIndent = from.m_para.dxStartIndent; }},
    {TextFormat::kSetRightIndent, TextFormat::kChangeRightIndent,
     [](TextFormat& to, const TextFormat& from) { to.m_para.dxRightIndent = from.m_para.dxRightIndent; }},
}};

// The low eight bits of a change mask, which ExtractSetFlag leaves clear.
constexpr unsigned kOptionBits = 0xFF;

// Alpha is ignored: 0xFF102030 and 0x00102030 count as the same colour.
bool SameRGB(Gdiplus::ARGB a, Gdiplus::ARGB b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

// The defaults that no setting changes, made once: a new format copies
// them instead of setting its fields one by one.
constexpr TextFormat::Font DefaultFont() {
  TextFormat::Font font;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfWeight = FW_NORMAL;
  return font;
}

constexpr TextFormat::Para DefaultPara() {
  TextFormat::Para para;
  para.bLineSpacingRule = 5;
  para.dyLineSpacing = 20;
  return para;
}

}  // namespace

TextFormat::TextFormat() : m_font(DefaultFont()), m_para(DefaultPara()), m_color(Gdiplus::Color(0xFF000000)) {
  // The settings are read in place: a copy of the font name would cost an
  // allocation per format.
  const Config& settings = GetGlobalConfig();
  // Both branches are views, so neither makes a temporary string. SetFaceName copies the
  // characters at once, so no view outlives the settings it points into.
  SetFaceName(settings.FontName.empty() ? std::wstring_view(L"Arial") : std::wstring_view(settings.FontName));
  m_font.lfHeight = settings.FontSize;
}

void TextFormat::Reset() {
  Assign(TextFormat());
  // Assign keeps the target's preview mask, so a full reset has to clear it separately.
  m_previewMask = 0;
}

// Takes over every setting and the format mask, but the preview mask stays the target's own.
void TextFormat::Assign(const TextFormat& src) {
  if (this == &src) return;
  const unsigned previewMask = m_previewMask;
  m_font = src.m_font;
  m_para = src.m_para;
  m_fontOffset = src.m_fontOffset;
  m_color = src.m_color;
  m_backColor = src.m_backColor;
  m_hAlign = src.m_hAlign;
  m_vAlign = src.m_vAlign;
  m_bullet = src.m_bullet;
  m_formatMask = src.m_formatMask;
  m_previewMask = previewMask;
}

// Copies just the fields whose change bits are given and leaves the format mask alone;
// SetFlagsOfChange gives the bits that would record such a change as the user's.
void TextFormat::AssignMask(const TextFormat& src, unsigned changeMask) {
  for (const Field& field : kFields)
    if (changeMask & field.changeBits) field.copy(*this, src);
  // The character set has no row in the table and follows the face name here.
  if (changeMask & kChangeFaceName) m_font.lfCharSet = src.m_font.lfCharSet;
}

// Applies a quick style beneath the user's own settings: everything comes from src, then each
// field marked in the old format mask is put back. If only kSetSize is marked, the old height
// returns and the other fields follow src.
void TextFormat::AssignQuickText(const TextFormat& src) {
  // A full copy is needed because Assign overwrites both the fields and the mask that says which
  // of them to restore.
  const TextFormat kept(*this);
  Assign(src);
  for (const Field& field : kFields)
    if (kept.m_formatMask & field.setBit) field.copy(*this, kept);
  // Assign brought in the source's mask; the user's record must survive for the next quick style.
  m_formatMask = kept.m_formatMask;
}

// Gives the change mask of all that the user has not set, in the form AssignMask takes. It starts
// from 0xFFFFFF00, which is also the result for an empty format mask, and drops the bits of each
// set field; kSetOffset drops both subscript and superscript.
unsigned TextFormat::ExtractSetFlag(unsigned formatMask) {
  unsigned changeMask = ~kOptionBits;
  for (const Field& field : kFields)
    if (formatMask & field.setBit) changeMask &= ~field.changeBits;
  return changeMask;
}

// Goes the other way, from changes to set bits. One matching bit is enough, so subscript alone
// yields kSetOffset; bits that no row knows are dropped, and zero gives zero.
unsigned TextFormat::SetFlagsOfChange(unsigned changeMask) {
  unsigned formatMask = 0;
  for (const Field& field : kFields)
    if (changeMask & field.changeBits) formatMask |= field.setBit;
  return formatMask;
}

// Compares the settings and not the masks, so a value the user set equals the same value left by
// default. The numbering fields and the line spacing rule take no part either.
bool TextFormat::operator==(const TextFormat& other) const {
  return m_font == other.m_font && m_hAlign == other.m_hAlign && m_vAlign == other.m_vAlign &&
         SameRGB(m_color.GetColor().GetValue(), other.m_color.GetColor().GetValue()) &&
         m_fontOffset == other.m_fontOffset && SameRGB(m_backColor, other.m_backColor) && m_bullet == other.m_bullet &&
         m_para.dxOffset == other.m_para.dxOffset && m_para.dxStartIndent == other.m_para.dxStartIndent &&
         m_para.dxRightIndent == other.m_para.dxRightIndent && m_para.dyLineSpacing == other.m_para.dyLineSpacing &&
         m_para.dySpaceBefore == other.m_para.dySpaceBefore && m_para.dySpaceAfter == other.m_para.dySpaceAfter;
}

void TextFormat::SetFaceName(std::wstring_view name) {
  // Clearing the whole buffer first supplies the terminator and removes the old name. The name
  // passed in must therefore not be a view of this same buffer.
  std::fill(std::begin(m_font.lfFaceName), std::end(m_font.lfFaceName), L'\0');
  // One element stays zero as the terminator: LF_FACESIZE is 32, so a name of 40 characters is cut
  // to its first 31.
  const size_t kept = std::min<size_t>(name.size(), LF_FACESIZE - 1);
  std::copy_n(name.begin(), kept, m_font.lfFaceName);
}
