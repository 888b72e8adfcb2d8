/*
 * Keeps a working copy of a text format and turns what the sheet's controls give into its stored
 * units and back. A constructor picks the target, fills the working copy from it and loads the
 * block texts. From then on each setter or Read call changes the working copy and adds the
 * matching bits to the change mask, which tells the apply step which fields to pass on. Refused
 * input leaves both the copy and the mask as they were.
 */
#include "app/format/TextSetupState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "app/format/FormatPageValues.h"
#include "model/core/DGItem.h"
#include "model/document/support/FontHelpers.h"
#include "model/render/ThemeText.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "platform/core/Numbers.h"

namespace {

constexpr unsigned kStyleBits = TextFormat::kChangeWeight | TextFormat::kChangeItalic;
constexpr unsigned kIndentBits = TextFormat::kChangeHangingIndent | TextFormat::kChangeStartIndent;
constexpr int32_t kNormalWeight = 400;
constexpr int32_t kBoldWeight = 700;
// Stored units: 50 make a millimetre, 240 a line of space, 20 a line of
// spacing.
constexpr double kIndentPerMillimetre = 50;
constexpr int32_t kSpacePerLine = 240;
constexpr int32_t kSpacingPerLine = 20;
// Spacings of 1, 1.5 and 2 lines in units of 20 to a line.
constexpr int32_t kSingle = 20;
constexpr int32_t kOneAndAHalf = 30;
constexpr int32_t kDouble = 40;
// The largest values a typed text may give: a metre of indent and a
// hundred lines of space, far beyond any real text yet well inside the
// whole-number fields.
constexpr double kMostMillimetres = 1000;
constexpr double kMostLines = 100;
constexpr int32_t kLeastPoints = 1;
constexpr int32_t kMostPoints = 1638;
// The stored vertical alignments of the three rows run on from this value: 3, 4 and 5.
constexpr int kTopAlign = 3;
// The quick text style a font set's default row gives.
constexpr int kDefaultTextStyle = 3;
constexpr int kRows = 3;

// The number the text's leading run of digits and points (and minus signs
// when allowed) gives; 0 when the run is empty or reads no number. Clamped
// to the limit either side, so the result is always finite.
double TextSetupLeadingNumber(std::wstring_view text, bool allowMinus, double limit) {
  // Cuts the text at the first character outside the allowed set, so "12.5 mm" leaves "12.5". A
  // text with no such character is taken whole, because substr accepts npos as its length.
  const std::wstring_view run = text.substr(0, text.find_first_not_of(allowMinus ? L"-0123456789." : L"0123456789."));
  const double value = FormatPageValues::LeadingNumber(run);
  // This test has to come before the clamp, which would let a NaN through.
  if (std::isnan(value)) return 0;
  return std::clamp(value, allowMinus ? -limit : 0.0, limit);
}

// Callers pass numbers already clamped, so the result fits in 32 bits; the largest, 2000 mm at 50
// units, is 100000.
int32_t TextSetupRounded(double value) { return static_cast<int32_t>(std::lround(value)); }

// Widens character by character, which is enough for the plain ASCII of formatted numbers.
std::wstring TextSetupWide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::wstring TextSetupMillimetres(double value) {
  // A negative zero shows as 0.
  if (value == 0) value = 0;
  return TextSetupWide(Platform::FormatFixed(value, 1)) + L" mm";
}

std::wstring TextSetupWholeLines(int32_t value, int32_t perLine) { return std::to_wstring(value / perLine) + L" line"; }

std::wstring TextSetupLines(double value) { return TextSetupWide(Platform::FormatFixed(value, 6)) + L" line"; }

}  // namespace

TextSetupState::TextSetupState(DGItem& item, DGView* view) : m_item(&item), m_view(view) {
  // A table takes this branch even with no cell in editing; the working format then keeps its
  // default values.
  if (DGTable* table = item.ObjToTable()) {
    m_cell = table->GetEditingCell();
    if (m_cell) m_working.Assign(m_cell->GetCellTextFormat());
  } else if (const TextFormat* format = item.GetTextFormat()) {
    m_working.Assign(*format);
  }
  LoadBlockTexts();
}

TextSetupState::TextSetupState(DGText& text, DGView* view) : m_text(&text), m_view(view) {
  m_working.Assign(text.GetTextFormat());
  LoadBlockTexts();
}

// The working format is a copy, but the pointer to the caller's format is kept for the apply, so
// that format must outlive this state.
TextSetupState::TextSetupState(TextFormat& external) : m_working(external), m_external(&external) { LoadBlockTexts(); }

TextSetupState::TextSetupState(ThemeText& fontSet, const ThemeColor& colors, DefineFontSet define)
    : m_fontSet(&fontSet), m_defineFontSet(std::move(define)) {
  fontSet.ApplyTextFmt(m_working, colors, kDefaultTextStyle);
  LoadBlockTexts();
}

// Only a weight of exactly 700 counts as bold; a weight of 600 in italic gives row 2.
int TextSetupState::StyleRow() const {
  return (m_working.m_font.lfItalic == 1 ? 2 : 0) + (m_working.m_font.lfWeight == kBoldWeight ? 1 : 0);
}

// Compares texts, not numbers: size 7 finds its own entry at row 3, size 1 stops at "10" in row 6,
// and size 2 stops at "20" in row 12. Size 13 begins no entry and gets the default row.
int TextSetupState::SizeEntry() const {
  const std::wstring size = std::to_wstring(m_working.m_font.lfHeight);
  for (size_t i = 0; i < kSizeEntries.size(); ++i)
    if (std::to_wstring(kSizeEntries[i]).starts_with(size)) return static_cast<int>(i);
  return kDefaultSizeEntry;
}

bool TextSetupState::SetFace(const std::wstring& face) {
  if (face.empty() || !FontExists(face)) return false;
  m_working.SetFaceName(face);
  // Two masks are involved: the format's own one records that it has a face name, while m_mask
  // records that the sheet changed it.
  m_working.SetFormatMask(m_working.GetFormatMask() | TextFormat::kSetFaceName);
  m_mask |= TextFormat::kChangeFaceName;
  return true;
}

bool TextSetupState::SetSizeText(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text) {
    // Accepting digits alone refuses signs, spaces and decimal points, and makes the narrowing
    // cast below exact.
    if (c < L'0' || c > L'9') return false;
    narrow.push_back(static_cast<char>(c));
  }
  const std::optional<long long> points = Platform::ParseInteger(narrow);
  if (!points || *points < kLeastPoints || *points > kMostPoints) return false;
  m_working.m_font.lfHeight = static_cast<int32_t>(*points);
  m_mask |= TextFormat::kChangeSize;
  return true;
}

bool TextSetupState::SetStyleRow(int row) {
  if (row < 0 || row > 3) return false;
  // Odd rows are bold and rows from 2 up are italic, so row 3 is both; StyleRow reads the same
  // numbering back.
  m_working.m_font.lfWeight = row % 2 == 1 ? kBoldWeight : kNormalWeight;
  m_working.m_font.lfItalic = row >= 2 ? 1 : 0;
  m_mask |= kStyleBits;
  return true;
}

void TextSetupState::SetUnderline(bool on) {
  m_working.m_font.lfUnderline = on ? 1 : 0;
  m_mask |= TextFormat::kChangeUnderline;
}

void TextSetupState::SetStrikeout(bool on) {
  m_working.m_font.lfStrikeOut = on ? 1 : 0;
  m_mask |= TextFormat::kChangeStrikeOut;
}

// Superscript and subscript share one offset: 1, -1 or 0 for neither. Toggling while the other is
// on therefore clears the offset, and a second toggle is needed to switch over.
void TextSetupState::ToggleSuperscript() {
  m_working.m_fontOffset = m_working.m_fontOffset == 0 ? 1 : 0;
  m_mask |= TextFormat::kChangeSuperscript;
}

void TextSetupState::ToggleSubscript() {
  m_working.m_fontOffset = m_working.m_fontOffset == 0 ? -1 : 0;
  m_mask |= TextFormat::kChangeSubscript;
}

void TextSetupState::SetColor(const DGColor& color) {
  m_working.m_color = color;
  m_mask |= TextFormat::kChangeColor;
}

// The stored values 0 to 2 are the rows themselves.
int TextSetupState::HAlignRow() const {
  const int align = m_working.m_hAlign;
  return align >= 0 && align < kRows ? align : -1;
}

int TextSetupState::VAlignRow() const {
  switch (m_working.m_vAlign) {
    case kTopAlign:
      return 0;
    case kTopAlign + 2:
      return 2;
    // The middle row also stands for values outside 3 to 5.
    default:
      return 1;
  }
}

int TextSetupState::LineSpacingRow() const {
  switch (m_working.m_para.dyLineSpacing) {
    case kSingle:
      return 0;
    case kOneAndAHalf:
      return 1;
    case kDouble:
      return 2;
    // Typed spacings, such as 25 for 1.25 lines, match no fixed row and show as the row for
    // typing.
    default:
      return kOtherSpacingRow;
  }
}

bool TextSetupState::SetHAlignRow(int row) {
  if (row < 0 || row >= kRows) return false;
  m_working.m_hAlign = row;
  m_mask |= TextFormat::kChangeHAlign;
  return true;
}

bool TextSetupState::SetVAlignRow(int row) {
  if (row < 0 || row >= kRows) return false;
  // Row 2 stores 5, which VAlignRow turns back into row 2.
  m_working.m_vAlign = kTopAlign + row;
  m_mask |= TextFormat::kChangeVAlign;
  return true;
}

void TextSetupState::SetLineSpacingRow(int row) {
  static constexpr int32_t kSpacings[] = {kSingle, kOneAndAHalf, kDouble};
  static constexpr const wchar_t* kTexts[] = {L"1 line", L"1.5 line", L"2 line"};
  // The typing row leaves here with the spacing, its text and the mask untouched.
  if (row < 0 || row >= kRows) return;
  m_working.m_para.dyLineSpacing = kSpacings[row];
  m_mask |= TextFormat::kChangeLineSpacing;
  m_texts.lineSpacing = kTexts[row];
}

void TextSetupState::LoadBlockTexts() {
  const TextFormat::Para& para = m_working.m_para;
  m_texts.rightIndent = TextSetupMillimetres(para.dxRightIndent / kIndentPerMillimetre);
  // The offset is stored with the opposite sign to the first-line indent. Zero divided by the
  // negative unit gives a negative zero, which TextSetupMillimetres turns into plain 0.
  m_texts.firstIndent = TextSetupMillimetres(para.dxOffset / -kIndentPerMillimetre);
  m_texts.leftIndent =
      TextSetupMillimetres((static_cast<double>(para.dxOffset) + para.dxStartIndent) / kIndentPerMillimetre);
  m_texts.spaceBefore = TextSetupWholeLines(para.dySpaceBefore, kSpacePerLine);
  m_texts.spaceAfter = TextSetupWholeLines(para.dySpaceAfter, kSpacePerLine);
  m_texts.lineSpacing = TextSetupWholeLines(para.dyLineSpacing, kSpacingPerLine);
}

void TextSetupState::ReadLineSpacing(const std::wstring& text) {
  ReadLines(text, kSpacingPerLine, m_working.m_para.dyLineSpacing, m_texts.lineSpacing);
  m_mask |= TextFormat::kChangeLineSpacing;
}

void TextSetupState::ReadSpaceBefore(const std::wstring& text) {
  ReadLines(text, kSpacePerLine, m_working.m_para.dySpaceBefore, m_texts.spaceBefore);
  m_mask |= TextFormat::kChangeSpaceBefore;
}

void TextSetupState::ReadSpaceAfter(const std::wstring& text) {
  ReadLines(text, kSpacePerLine, m_working.m_para.dySpaceAfter, m_texts.spaceAfter);
  m_mask |= TextFormat::kChangeSpaceAfter;
}

void TextSetupState::ReadLines(const std::wstring& text, int32_t perLine, int32_t& field, std::wstring& kept) {
  // Negative spacing cannot be typed: with the minus sign not allowed, "-2" has an empty run and
  // reads as 0.
  const double lines = TextSetupLeadingNumber(text, false, kMostLines);
  field = TextSetupRounded(lines * perLine);
  // The text shows the clamped number with six decimals: "1.5" at 20 units a line stores 30 and
  // comes back as "1.500000 line".
  kept = TextSetupLines(lines);
}

void TextSetupState::ReadRightIndent(const std::wstring& text) {
  const double millimetres = TextSetupLeadingNumber(text, false, kMostMillimetres);
  m_working.m_para.dxRightIndent = TextSetupRounded(millimetres * kIndentPerMillimetre);
  m_mask |= TextFormat::kChangeRightIndent;
  m_texts.rightIndent = TextSetupMillimetres(millimetres);
}

// Both edits are read together because the start indent depends on both. A left indent of 10 mm
// and a first-line indent of 5 mm store an offset of -250 and a start indent of 750;
// LoadBlockTexts gets back -250 / -50 = 5 and (-250 + 750) / 50 = 10.
void TextSetupState::ReadIndents(const std::wstring& left, const std::wstring& first) {
  const double leftMillimetres = TextSetupLeadingNumber(left, false, kMostMillimetres);
  // The first-line indent alone may be negative, which makes a hanging indent: left 10 and first
  // -5 store 250 in both fields.
  const double firstMillimetres = TextSetupLeadingNumber(first, true, kMostMillimetres);
  m_working.m_para.dxOffset = -TextSetupRounded(firstMillimetres * kIndentPerMillimetre);
  m_working.m_para.dxStartIndent = TextSetupRounded((leftMillimetres + firstMillimetres) * kIndentPerMillimetre);
  // Either edit can move both stored fields, so both bits are set together.
  m_mask |= kIndentBits;
  m_texts.leftIndent = TextSetupMillimetres(leftMillimetres);
  m_texts.firstIndent = TextSetupMillimetres(firstMillimetres);
}
