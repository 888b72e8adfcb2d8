#pragma once
// An item whose texts are cells it edits in place in an editor of its own
// (a table), as the view and the text-editing undo step reach them: typing
// on the selected item opens a cell, and the step brings a cell's content
// back into the editor. The item kind implements it and answers it from
// DGItem::GetInPlaceCells, so that the lower model needs no kind of its
// own for it.
class DGTextCell;
class TextRichEdit;

class InPlaceCells {
 public:
  virtual ~InPlaceCells() = default;

  // The cell at the list position; null outside the list.
  virtual DGTextCell* GetCellAt(int index) const = 0;
  // The cell edited in place, and its list position; null and -1 while
  // none is.
  virtual DGTextCell* GetEditingCell() const = 0;
  virtual int GetEditingCellIndex() const = 0;
  // Edits the cell at the list position; -1 the first selected cell with
  // its text replaced by what is typed next (the first cell without one).
  virtual void StartEditCell(int index) = 0;
  // The editor in which the edited cell's text is typed.
  virtual TextRichEdit& GetEditor() = 0;
  // An editor change, passed to the edited cell.
  virtual void OnCellChangeRichEdit() = 0;
};
