#pragma once
// One editing operation inside a text block or a table cell being edited
// in place: a run of typing, a run of backspaces, a cut, a delete, a paste.
// The step keeps the block's (cell's) whole content (RTF) of the state it
// is not in, with the editor's selection and the block's text field, so
// undo and redo are the same exchange. After either pass the block (cell)
// is being edited again, with the selection where the operation left it.
//
// The creator files the step just before the editor makes the change, so
// its first Execute is already a redo.
#include <string>

#include "model/undo/Action.h"

class DGItem;
class DGText;
class DGView;
class InPlaceCells;
class TextRichEdit;
class ViewTool;

class TextEditAction : public Action {
 public:
  // Kinds of operation.
  static constexpr int kRemoval = 0;
  static constexpr int kInsertion = 1;
  static constexpr int kBackspaceRun = 2;
  static constexpr int kFormat = 3;

  // Records the edited block of the item (the edited cell of a table) and
  // the editor's content, or for
  // a backspace run the given text (the content before the first
  // backspace). A text field that shows a value is detached from its
  // formula, unless guarded: the user now edits the text by hand. Without
  // an item on a page, or an edited block, nothing is recorded and every
  // pass fails.
  TextEditAction(DGItem* item, std::wstring name, int kind, const std::wstring& text);

  bool Execute() override;
  bool UnExecute() override;

 protected:
  // The step's item on its page; null when it is gone.
  DGItem* FindItem() const;
  int GetTextIndex() const { return m_textIndex; }

 private:
  // The editor's selection and content, or the given text for a backspace
  // run.
  void RecordEditor(TextRichEdit& editor, const std::wstring& text);
  // The saved content and the block's (cell's) change places, the block
  // (cell) being edited; false when it is gone.
  bool ExchangeBlock(DGView& view, ViewTool& tool, DGItem& item);
  bool ExchangeCell(DGView& view, ViewTool& tool, DGItem& item, InPlaceCells& cells);
  // The editing moves from the block edited before to the target block,
  // which becomes the active text.
  void EditTarget(DGView& view, ViewTool& tool, DGText* editing, DGText& target);
  // The editor's selection after the content was loaded.
  void PlaceSelection(TextRichEdit& editor, long lengthBefore) const;
  // The text field's value and formula change places with the saved ones.
  void ExchangeTextField(DGText& text);

  bool m_bRedo = false;
  int m_nKind = kInsertion;
  unsigned long m_pageID = 0;
  unsigned long m_itemID = 0;
  int m_textIndex = -1;
  std::wstring m_savedRtf;
  long m_selStart = 0;
  long m_selEnd = 0;
  std::string m_fieldValue;
  std::string m_fieldFormula;
};
