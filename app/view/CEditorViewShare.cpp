// The share commands: the document sent as the attachment of a new mail.
// The backstage's share pages send the same commands.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/export/MailAttachment.h"
#include "model/document/DGDocument.h"

void CEditorView::BindShareCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnSendByMail, this, CommandIds::kSendByMail);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShareCommand, this, CommandIds::kSendByMail);
}

void CEditorView::OnUpdateShareCommand(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc != nullptr); }

void CEditorView::OnSendByMail(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const wxBusyCursor wait;
  MailAttachment::SendDocument(*m_pEditorDoc, ExportTitle());
}
