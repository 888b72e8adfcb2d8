// The view writes its document's automatic backup when the autosave pass
// asks, under the status bar's progress bar and a wait cursor.
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/events/BackupEvent.h"
#include "app/view/events/StatusInfoEvents.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"

void CEditorView::BindBackupCommand() { Bind(EVT_WRITE_BACKUP, &CEditorView::OnWriteBackup, this); }

void CEditorView::OnWriteBackup(wxCommandEvent& /*event*/) {
  // A document that is never written (the reserved title) has no backup name.
  if (!m_pEditorDoc || m_pEditorDoc->GetBackupPath().empty()) return;
  wxCommandEvent progress(EVT_STATUS_PROGRESS, GetId());
  TellTopLevelWindow(progress);
  const wxBusyCursor wait;
  // A backup that cannot be written leaves the last good one in place; the
  // user hears of it and the next pass tries again.
  if (!m_pEditorDoc->SaveBackup())
    ShowMessage(FormatResString(TextIds::Shell::kBackupFailed, {m_pEditorDoc->GetBackupPath()}), wxOK | wxICON_WARNING);
}
