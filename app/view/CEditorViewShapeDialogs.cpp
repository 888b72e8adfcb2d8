// The dialogs of the view's current shape: what a click on it does, its
// attached file and its note. Each stores its change as one undo step and repaints the
// page, where the shape's markers change with it.
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/shapedialogs/AttachmentNames.h"
#include "app/view/shapedialogs/CEditAttachmentDlg.h"
#include "app/view/shapedialogs/CEditNodeDlg.h"
#include "app/view/shapedialogs/ClickEventChoice.h"
#include "app/view/shapedialogs/ClickEventDlg.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/tools/operation/DGMulSel.h"

void CEditorView::BindShapeDialogCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnClickEvent, this, CommandIds::kClickEvent);
  Bind(wxEVT_MENU, &CEditorView::OnEditAttachment, this, CommandIds::kEditAttachment);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShapeDialog, this, CommandIds::kEditAttachment);
  Bind(wxEVT_MENU, &CEditorView::OnEditNote, this, CommandIds::kEditNote);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShapeDialog, this, CommandIds::kEditNote);
}

void CEditorView::OnUpdateShapeDialog(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  event.Enable(item && !item->ObjToMultiSel());
}

void CEditorView::OnClickEvent(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  ClickEventDlg dialog(this, item);
  if (dialog.ShowModal() != wxID_OK) return;
  if (ClickEventChoice::Apply(*item, dialog.GetChoice(), LoadResString(TextIds::View::kClickEventDlgTitle)))
    ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnEditAttachment(wxCommandEvent&) {
  if (DGItem* item = GetActiveObj(); item && !item->ObjToMultiSel()) EditAttachmentOf(*item);
}

void CEditorView::EditAttachmentOf(DGItem& item) {
  CEditAttachmentDlg dialog(this, &item);
  if (dialog.ShowModal() != wxID_OK) return;
  if (AttachmentNames::Apply(item, dialog.GetPath(), dialog.GetShownName()))
    ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnEditNote(wxCommandEvent&) {
  if (DGItem* item = GetActiveObj(); item && !item->ObjToMultiSel()) EditNoteOf(*item);
}

// The dialog stores the note itself, on OK and on its close box alike.
void CEditorView::EditNoteOf(DGItem& item) {
  CEditNodeDlg dialog(this, &item);
  dialog.ShowModal();
  ViewInvalidateClient(kRepaintPage, true, false);
}
