#pragma once
// The rules of a shape's note editor that need no window: the sizes its
// size list offers and the numbering each entry of its lists menu sets.
// Its OK stores the note through NoteEdit.
#include <array>
#include <string>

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

}  // namespace NoteEditing
