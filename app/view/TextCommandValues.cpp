/*
 * Turns command ids into edits of a caller's TextFormat and reads the same fields back as check
 * marks and menu texts. StepOfTextCommand names the change bit and undo step, while the flip and
 * set functions write the value itself. Writers and readers share the constants below, so a
 * spacing or paragraph space written here is recognised here later. Nothing is kept between calls,
 * and an id that a function does not handle leaves the format as it was or gives nullopt.
 */
#include "app/view/TextCommandValues.h"

#include <algorithm>
#include <array>

#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/render/format/DGColor.h"

namespace {

using namespace CommandIds;

// The paragraph rule in which the spacing counts twentieths of a line.
constexpr uint8_t kLinesRule = 5;
constexpr std::array<int32_t, 6> kLineSpacings{20, 23, 30, 40, 50, 60};
// Space before or after a paragraph, in twips: one line of 12 points.
constexpr int32_t kParagraphSpace = 240;
constexpr int kPositionsPerRow = 3;
// Font sizes from 1 to 1638 points, in twips.
constexpr int kTwipsPerPoint = 20;
constexpr int kLeastFontTwips = 20;
constexpr int kMostFontTwips = 32760;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
// Differs from kWhite in the green byte alone, 254 instead of 255.
constexpr Gdiplus::ARGB kWhiteHighlight = 0xFFFFFEFF;

// Also guards the table lookups: the index id - kLineSpacingFirst is used without a further check.
bool IsLineSpacingEntry(int id) { return id >= kLineSpacingFirst && id <= kLineSpacingLast; }

// Any nonzero flag counts as on, so 255 becomes 0 just as 1 does.
uint8_t Switched(uint8_t flag) { return flag == 0 ? 1 : 0; }

}  // namespace

std::optional<TextCommandStep> StepOfTextCommand(int id) {
  // The spacing entries are a range of ids that share one step, so they are tested before the
  // switch.
  if (IsLineSpacingEntry(id)) return TextCommandStep{TextFormat::kChangeLineSpacing, 8826};
  switch (id) {
    case kTextFontFace:
      return TextCommandStep{TextFormat::kChangeFaceName, 8783};
    case kTextFontSize:
      return TextCommandStep{TextFormat::kChangeSize, 8781};
    case kTextBold:
      return TextCommandStep{TextFormat::kChangeWeight, 8784};
    case kTextItalic:
      return TextCommandStep{TextFormat::kChangeItalic, 8785};
    case kTextUnderline:
      return TextCommandStep{TextFormat::kChangeUnderline, 8786};
    case kTextStrikeout:
      return TextCommandStep{TextFormat::kChangeStrikeOut, 8787};
    case kTextSuperscript:
      return TextCommandStep{TextFormat::kChangeSuperscript, 8789};
    case kTextSubscript:
      return TextCommandStep{TextFormat::kChangeSubscript, 8790};
    case kFontColorButton:
      return TextCommandStep{TextFormat::kChangeColor, 8782};
    case kTextColorMore:
      return TextCommandStep{TextFormat::kChangeColor, 126};
    case kHighlightColorButton:
    case kTextNoHighlight:
      return TextCommandStep{TextFormat::kChangeBackColor, 8797};
    case kTextPositionGallery:
      // A gallery entry sets both alignments at once, so the two bits are joined into one step.
      return TextCommandStep{TextFormat::kChangeHAlign | TextFormat::kChangeVAlign, 8791};
    case kBulletGallery:
    case kBulletStyle:
      return TextCommandStep{TextFormat::kChangeBullet, 8788};
    case kSpaceAfterParagraph:
      return TextCommandStep{TextFormat::kChangeSpaceAfter, 126};
    case kSpaceBeforeParagraph:
      return TextCommandStep{TextFormat::kChangeSpaceBefore, 126};
    default:
      return std::nullopt;
  }
}

// The new value depends on what the format holds now, so flipping twice need not restore it: a
// weight of 600 goes to 700 and then to 400.
void FlipTextField(int id, TextFormat& format) {
  TextFormat::Font& font = format.m_font;
  switch (id) {
    case kTextBold:
      font.lfWeight = font.lfWeight == FW_BOLD ? FW_NORMAL : FW_BOLD;
      break;
    case kTextItalic:
      font.lfItalic = Switched(font.lfItalic);
      break;
    case kTextUnderline:
      font.lfUnderline = Switched(font.lfUnderline);
      break;
    case kTextStrikeout:
      font.lfStrikeOut = Switched(font.lfStrikeOut);
      break;
    case kTextSuperscript:
      // Superscript and subscript share this field as 1 and -1. Subscript text therefore goes from
      // -1 to 0 first, and a second flip gives 1.
      format.m_fontOffset = format.m_fontOffset == 0 ? 1 : 0;
      break;
    case kTextSubscript:
      format.m_fontOffset = format.m_fontOffset == 0 ? -1 : 0;
      break;
    case kBulletGallery:
      format.m_bullet = format.m_bullet == 0 ? 1 : 0;
      break;
    case kSpaceAfterParagraph:
      format.m_para.dySpaceAfter = format.m_para.dySpaceAfter == 0 ? kParagraphSpace : 0;
      break;
    case kSpaceBeforeParagraph:
      format.m_para.dySpaceBefore = format.m_para.dySpaceBefore == 0 ? kParagraphSpace : 0;
      break;
    default:
      break;
  }
}

std::optional<bool> IsTextToggleChecked(int id, const TextFormat& format, bool edited) {
  const TextFormat::Font& font = format.m_font;
  switch (id) {
    case kTextBold:
      // The two readings part at other weights: 600 shows unchecked when edited is true and
      // checked when it is false.
      return edited ? font.lfWeight == FW_BOLD : font.lfWeight != FW_NORMAL;
    case kTextItalic:
      return font.lfItalic != 0;
    case kTextUnderline:
      return font.lfUnderline != 0;
    case kTextStrikeout:
      return font.lfStrikeOut != 0;
    case kTextSuperscript:
      return format.m_fontOffset == 1;
    case kTextSubscript:
      return format.m_fontOffset == -1;
    case kBulletGallery:
      return format.m_bullet != 0;
    default:
      return std::nullopt;
  }
}

void SetLineSpacingEntry(int id, TextFormat& format) {
  if (!IsLineSpacingEntry(id)) return;
  // The rule has to go with the number, because the table's values count twentieths of a line only
  // under it.
  format.m_para.bLineSpacingRule = kLinesRule;
  format.m_para.dyLineSpacing = kLineSpacings[static_cast<size_t>(id - kLineSpacingFirst)];
}

std::optional<bool> IsParagraphEntryChecked(int id, const TextFormat& format) {
  if (IsLineSpacingEntry(id))
    return format.m_para.dyLineSpacing == kLineSpacings[static_cast<size_t>(id - kLineSpacingFirst)];
  if (id == kSpaceAfterParagraph) return format.m_para.dySpaceAfter == kParagraphSpace;
  if (id == kSpaceBeforeParagraph) return format.m_para.dySpaceBefore == kParagraphSpace;
  return std::nullopt;
}

// Uses the same test as IsParagraphEntryChecked, so the offer to remove the space appears exactly
// when the entry is checked.
std::optional<unsigned> ParagraphEntryText(int id, const TextFormat& format) {
  if (id == kSpaceAfterParagraph)
    return format.m_para.dySpaceAfter == kParagraphSpace ? TextIds::View::kRemoveSpaceAfter
                                                         : TextIds::View::kAddSpaceAfter;
  if (id == kSpaceBeforeParagraph)
    return format.m_para.dySpaceBefore == kParagraphSpace ? TextIds::View::kRemoveSpaceBefore
                                                          : TextIds::View::kAddSpaceBefore;
  return std::nullopt;
}

std::optional<int32_t> FontPointsOf(int twips) {
  // The range is tested in twips, before the division drops the fraction: 19 twips give none
  // rather than 0 points, and 210 give 10.
  if (twips < kLeastFontTwips || twips > kMostFontTwips) return std::nullopt;
  return twips / kTwipsPerPoint;
}

// The column is the remainder and the row the quotient: entry 5 gives column 2 and row 1. This
// relies on the vertical alignments following DGText_Align_Top in row order. Entries past 8 stay
// in the last row.
void SetTextPositionEntry(TextFormat& format, int entry) {
  format.m_hAlign = entry % kPositionsPerRow;
  format.m_vAlign = DGText_Align_Top + std::min(entry / kPositionsPerRow, 2);
}

Gdiplus::ARGB HighlightOf(long colorRef) {
  DGColor opaque;
  opaque.FromColorRef(static_cast<unsigned long>(colorRef));
  const Gdiplus::ARGB value = opaque.ToColor().GetValue();
  // The whole ARGB value is compared, so only pure white is replaced: 0x00FFFFFF comes back as
  // 0xFFFFFEFF.
  return value == kWhite ? kWhiteHighlight : value;
}
