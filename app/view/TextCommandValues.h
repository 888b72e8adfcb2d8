#pragma once
// What the text commands of the font panel and the line spacing menu write
// into a text format, and which of them show checked for a format: the
// window-free half of the commands, shared by their hover previews.
#include <cstdint>
#include <optional>

#include "platform/gdiplus/Gdiplus.h"

class TextFormat;

// The field a text command sets, as the change bit handed to the model
// and its undo step, and the language string that names the step.
struct TextCommandStep {
  unsigned changeBit;
  unsigned stepName;
};
// None for an id that is no text command or a menu entry that changes
// nothing (the line spacing button, paragraph options).
std::optional<TextCommandStep> StepOfTextCommand(int commandId);

// Bold, italic, underline, strike-through, superscript, subscript, bullets,
// space after and before: the command's field switched. Bold turns any
// weight but 700 into 700; superscript and subscript turn the other offset
// into none; bullets turn any numbering style into none.
void FlipTextField(int commandId, TextFormat& format);

// The check state of a toggle for the format; none for another id. Bold
// reads "exactly 700" on the format under an editor's selection and "not
// 400" on the selection's previewed format.
std::optional<bool> IsTextToggleChecked(int commandId, const TextFormat& format, bool edited);

// The line spacing entries: one, 1.15, 1.5, two, 2.5 and three lines.
void SetLineSpacingEntry(int commandId, TextFormat& format);
// Checked: a line spacing entry whose spacing the format has, space after
// or before of exactly 240 twips. None for the button and the options.
std::optional<bool> IsParagraphEntryChecked(int commandId, const TextFormat& format);
// The text of the space entry for the format: the string id offering to add
// the space, or to remove it once it is there. None for other ids.
std::optional<unsigned> ParagraphEntryText(int commandId, const TextFormat& format);

// A size typed in twips as whole points (10.5 points give 10); none
// outside 1 to 1638 points.
std::optional<int32_t> FontPointsOf(int twips);

// The 3 x 3 text position gallery's entry, left to right, top to bottom.
void SetTextPositionEntry(TextFormat& format, int entry);
// A highlight colour (0x00BBGGRR) as the opaque ARGB kept; white is kept
// just off white, which the drawing tells apart from no highlight.
Gdiplus::ARGB HighlightOf(long colorRef);
