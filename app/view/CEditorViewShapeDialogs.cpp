// The dialogs of the view's current shape: what a click on it does. Each
// stores its change as one undo step and repaints the page.
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/shapedialogs/ClickEventChoice.h"
#include "app/view/shapedialogs/ClickEventDlg.h"
#include "model/core/DGItem.h"

void CEditorView::BindShapeDialogCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnClickEvent, this, CommandIds::kClickEvent);
}

void CEditorView::OnClickEvent(wxCommandEvent&) {
  DGItem* item = GetActiveObj();
  if (!item) return;
  ClickEventDlg dialog(this, item);
  if (dialog.ShowModal() != wxID_OK) return;
  if (ClickEventChoice::Apply(*item, dialog.GetChoice(), LoadResString(ClickEventDlg::kTitle)))
    ViewInvalidateClient(kRepaintPage, true, false);
}
