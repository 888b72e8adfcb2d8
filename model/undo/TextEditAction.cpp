/*
 * Exchanges the rich text of one text block or table cell with the text kept in the step, so the
 * same pass serves undo and redo. Construction records the text, the selection and, for a block
 * unless the kind is kFormat, its text field as they are before the edit. A pass finds the item by
 * ID, brings the text into its editor, swaps the contents, sets the selection and repaints.
 * m_bRedo affects just where the selection ends up.
 */
#include "model/undo/TextEditAction.h"

#include <utility>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/InPlaceCells.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"

namespace {

// The outline flags of a repaint: every part of the item.
constexpr unsigned kWholeOutline = 11;

// The cells that read the text field follow its new value or formula.
void UpdateFieldReaders(DGItem& owner, FValue& field) {
  std::vector<FValue*> readers;
  field.GetAllDependents2(readers);
  DGOpeAssist::UpdateFormulaValue(&owner, readers, eMsgTextEdit, true);
}

}  // namespace

TextEditAction::TextEditAction(DGItem* item, std::wstring name, int kind, const std::wstring& text)
    : Action(std::move(name), ItemSteps::DocumentOf(item)) {
  if (!GetDocument()) return;
  m_nKind = kind;
  m_pageID = item->GetPage()->GetID();
  m_itemID = item->GetID();
  if (InPlaceCells* cells = item->GetInPlaceCells()) {
    // A table's cells are edited in its own editor, named by list position.
    m_textIndex = cells->GetEditingCellIndex();
    if (m_textIndex >= 0) RecordEditor(cells->GetEditor(), text);
    return;
  }
  DGText* block = item->GetTextSheet().GetEditingText();
  if (!block) return;
  if (kind != kFormat) {
    FValue& field = block->GetDGTextField();
    m_fieldValue = field.ResultStringU8();
    m_fieldFormula = field.GetFormulaU8();
    // The field is emptied as soon as the step is made, and the cells that read it follow; its
    // value and formula stay in the step for undo. A guarded field is left as it is.
    if ((!m_fieldValue.empty() || !m_fieldFormula.empty()) && !field.IsGuard()) {
      field.ClearFormula();
      field.SetResultStringForceU8("");
      UpdateFieldReaders(*item, field);
    }
  }
  m_textIndex = item->GetTextSheet().GetTextIndex(block);
  RecordEditor(DGText::RichEdit(), text);
}

void TextEditAction::RecordEditor(TextRichEdit& editor, const std::wstring& text) {
  editor.GetSel(m_selStart, m_selEnd);
  // The editor hands the view each key before it acts on it, so the
  // selection is still where the first backspace found it.
  if (m_nKind == kBackspaceRun)
    m_savedRtf = text;
  else
    editor.GetRTF(m_savedRtf, true);
}

bool TextEditAction::Execute() {
  m_bRedo = true;
  const bool done = UnExecute();
  m_bRedo = false;
  return done;
}

// Searched anew in every pass, since other steps can put another object with the same ID in the
// item's place.
DGItem* TextEditAction::FindItem() const {
  DGDocument* document = GetDocument();
  DGPage* page = document ? document->GetPageByID(m_pageID) : nullptr;
  DGObject* object = page ? page->GetObjectByID(m_itemID) : nullptr;
  return object ? object->ObjToItem() : nullptr;
}

bool TextEditAction::UnExecute() {
  DGView* view = GetView();
  ViewTool* tool = view ? view->GetActiveTool() : nullptr;
  DGItem* item = tool ? FindItem() : nullptr;
  if (!item) return false;
  // Taken before and again after the exchange, as new text can change the outline; the repaint
  // covers both.
  Gdiplus::RectF dirty = item->GetOutline2(kWholeOutline);
  InPlaceCells* cells = item->GetInPlaceCells();
  if (!(cells ? ExchangeCell(*view, *tool, *item, *cells) : ExchangeBlock(*view, *tool, *item))) return false;
  Gdiplus::RectF::Union(dirty, dirty, item->GetOutline2(kWholeOutline));
  view->ViewInvalidateShapes(dirty, true, true, false);
  view->ClearEditingState();
  GetDocument()->SetModified(true);
  return true;
}

bool TextEditAction::ExchangeBlock(DGView& view, ViewTool& tool, DGItem& item) {
  DGText* target = item.GetTextSheet().GetAt(m_textIndex);
  if (!target) return false;
  // Noted first: selecting the item leaves no active text.
  DGText* editing = view.GetEditingText();
  if (view.GetActiveObj() != &item) tool.SelectObject(&item);
  // Must come before the editor is read: the blocks share one editor, which could still hold
  // another text.
  EditTarget(view, tool, editing, *target);
  TextRichEdit& editor = DGText::RichEdit();
  // Measured before SetRTF, because PlaceSelection needs to know how much the text grew.
  const long lengthBefore = editor.GetTextLength();
  std::wstring found;
  editor.GetRTF(found, true);
  target->SetTextRTF(m_savedRtf);
  editor.SetRTF(m_savedRtf);
  PlaceSelection(editor, lengthBefore);
  m_savedRtf = std::move(found);
  view.OnChangeRichedit();
  if (m_nKind != kFormat) ExchangeTextField(*target);
  return true;
}

bool TextEditAction::ExchangeCell(DGView& view, ViewTool& tool, DGItem& item, InPlaceCells& cells) {
  DGTextCell* target = cells.GetCellAt(m_textIndex);
  if (!target) return false;
  if (DGText* editing = view.GetEditingText()) editing->EndEdit();
  if (view.GetActiveObj() != &item) tool.SelectObject(&item);
  if (!target->IsEditing()) cells.StartEditCell(m_textIndex);
  TextRichEdit& editor = cells.GetEditor();
  const long lengthBefore = editor.GetTextLength();
  std::wstring found;
  editor.GetRTF(found, true);
  target->SetCellRtf(m_savedRtf);
  editor.SetRTF(m_savedRtf);
  PlaceSelection(editor, lengthBefore);
  m_savedRtf = std::move(found);
  cells.OnCellChangeRichEdit();
  return true;
}

// Each step is skipped when its result is already there, so a pass on the text under edit does not
// end and restart that edit.
void TextEditAction::EditTarget(DGView& view, ViewTool& tool, DGText* editing, DGText& target) {
  if (editing && editing != &target) editing->EndEdit();
  if (view.GetActiveText() != &target) tool.SelectText(&target);
  if (!target.IsEditing()) target.StartEdit(true);
}

// Undo, format changes and backspace runs return to the recorded selection. A redone removal
// leaves the caret where the removed text began.
void TextEditAction::PlaceSelection(TextRichEdit& editor, long lengthBefore) const {
  if (!m_bRedo || m_nKind == kFormat || m_nKind == kBackspaceRun) {
    editor.SetSel(m_selStart, m_selEnd);
  } else if (m_nKind == kRemoval) {
    editor.SetSel(m_selStart, m_selStart);
  } else if (m_nKind == kInsertion) {
    // The caret keeps the distance that the old selection end had from the end of the text. In a
    // text of length 2 with selection 1 to 2, three typed characters make the length 4, and the
    // caret lands at 2 + 4 - 2 = 4, right behind them.
    const long caret = m_selEnd + editor.GetTextLength() - lengthBefore;
    editor.SetSel(caret, caret);
  }
}

void TextEditAction::ExchangeTextField(DGText& text) {
  FValue& field = text.GetDGTextField();
  // From here on the locals hold what goes into the field and the members what it held.
  const std::string value = std::exchange(m_fieldValue, field.ResultStringU8());
  const std::string formula = std::exchange(m_fieldFormula, field.GetFormulaU8());
  if (field.IsGuard()) return;
  bool changed = false;
  // The value first: setting it drops the formula.
  if (!value.empty() || !m_fieldValue.empty()) {
    // Also written when just the field had a value: an empty kept value then clears it.
    field.SetResultStringForceU8(value);
    changed = true;
  }
  if (!formula.empty()) {
    field.SetFormula(formula);
    field.BuildDependents();
    changed = true;
  } else if (!m_fieldFormula.empty()) {
    // Needed when both values are empty: the write above was skipped and the formula is still
    // there.
    field.ClearFormula();
    changed = true;
  }
  if (changed && text.GetParent()) UpdateFieldReaders(*text.GetParent(), field);
}
