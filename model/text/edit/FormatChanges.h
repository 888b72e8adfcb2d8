#pragma once
// The character and paragraph changes of the editor's single format
// commands, as values, and their merging: a change merged into another
// leaves, applied once, what the two applied one after the other leave.
// Applying a whole text format to a selection is one pass over its runs
// rather than one pass a field.
#include <cstdint>
#include <string>

#include "platform/core/ParaFormat.h"
#include "platform/richtext/CharFormat.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace FormatChanges {

// The fields a bullet change reads from the selection and sets.
inline constexpr uint32_t kBulletMask = PFM_OFFSET | PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGSTART;

CHARFORMAT2W Effect(uint32_t mask, uint32_t effects);
CHARFORMAT2W Underline(bool on);
CHARFORMAT2W FontSize(int twips);
CHARFORMAT2W FontName(const std::wstring& face);
CHARFORMAT2W Colour(COLORREF color);
// A background; kNoBackground (of TextRichEdit) removes it.
CHARFORMAT2W BackColour(COLORREF color, COLORREF none);

PARAFORMAT2 ParaValue(uint32_t mask, int32_t PARAFORMAT2::*member, int value);
PARAFORMAT2 LineSpacing(int rule, int value);
PARAFORMAT2 Alignment(uint16_t alignment);
// A text alignment (DGText_Align): left, center, right, else justified.
PARAFORMAT2 HorizontalAlign(int align);
// Bullet kinds 0 (none) to 11 over the numbering read from the selection
// (kBulletMask); any other kind only clears the hanging indent.
PARAFORMAT2 Bullet(int kind, const PARAFORMAT2& read);

void Merge(CHARFORMAT2W& into, const CHARFORMAT2W& change);
void Merge(PARAFORMAT2& into, const PARAFORMAT2& change);

}  // namespace FormatChanges
