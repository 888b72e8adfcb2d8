#pragma once
// The rules of a shape's note editor that need no window: the sizes its
// size list offers, the numbering each entry of its lists menu sets, the
// box a note is shown in, and OK storing or removing the note as one undo
// step.
#include <array>
#include <string>

class DGItem;
class TextRichEdit;

namespace NoteEditing {

// Points, in the size list's order.
inline constexpr std::array<int, 16> kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The size list's entry for a size in twips; -1 when it lists none.
int SizeEntryOf(int twips);

// The lists menu's commands, bullets first; another command removes the
// numbering.
inline constexpr int kFirstListCommand = 34076;
inline constexpr int kLastListCommand = 34088;
// The selected paragraphs take the command's numbering and style, with no
// hanging offset.
void SetNumbering(TextRichEdit& editor, int command);

struct NoteBox {
  int width = 0;
  int height = 0;
};
// The natural size of the note's text, its width kept between 50 and 500
// pixels (a narrower width measures the height again, as the text wraps).
NoteBox MeasureNote(const std::wstring& rtf);

// OK in the note editor: one step, then the note takes the text, its box
// and picture (its width 10 pixels wider than measured), or, with an empty
// text, the shape loses its note.
void StoreNote(DGItem& item, const std::wstring& rtf, const std::wstring& plainText);

}  // namespace NoteEditing
