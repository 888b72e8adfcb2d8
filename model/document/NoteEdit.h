#pragma once
// A shape's note as the note editor stores it, apart from any window: the
// box the note is shown in, and the note stored or removed as one undo
// step of the shape.
#include <string>

class DGItem;

namespace NoteEdit {

struct NoteBox {
  int width = 0;
  int height = 0;
};
// The natural size of the note's text, its width kept between 50 and 500
// pixels (a narrower width measures the height again, as the text wraps).
NoteBox MeasureNote(const std::wstring& rtf);

// One step, then the note takes the text, its box and picture (its width
// 10 pixels wider than measured), or, with an empty text, the shape loses
// its note. An empty text on a shape without a note files nothing.
void StoreNote(DGItem& item, const std::wstring& rtf, const std::wstring& plainText);

}  // namespace NoteEdit
