// The share commands: the document sent as the attachment of a new mail,
// and saved to an FTP server through its dialog, which has the view write
// the file of the chosen type. The backstage's share pages send the same
// commands.
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/export/CFTPSaveDlg.h"
#include "app/view/export/FtpConnection.h"
#include "app/view/export/ImageExport.h"
#include "app/view/export/MailAttachment.h"
#include "interchange/html/HtmlExport.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "pdf/Folioprint.h"

void CEditorView::BindShareCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnSendByMail, this, CommandIds::kSendByMail);
  Bind(wxEVT_MENU, &CEditorView::OnSaveToFtp, this, CommandIds::kSaveToFtp);
  for (const int id : {CommandIds::kSendByMail, CommandIds::kSaveToFtp})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShareCommand, this, id);
}

void CEditorView::OnUpdateShareCommand(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc != nullptr); }

void CEditorView::OnSendByMail(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const wxBusyCursor wait;
  MailAttachment::SendDocument(*m_pEditorDoc, ExportTitle());
}

void CEditorView::OnSaveToFtp(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  CFTPSaveDlg dialog(this, FtpConnection::DefaultFile());
  dialog.ShowModal();
}

bool CEditorView::WriteActivePagePicture(int format, const std::wstring& path) {
  DGPage* page = m_pEditorDoc->GetActivePage();
  if (!page) return false;
  ImageExport::Settings settings;
  settings.format = format;
  const ImageExport::Result result = ImageExport::WritePage(*page, settings, path);
  if (result == ImageExport::Result::kFailed)
    ShowMessage(LoadResString(TextIds::View::kPictureNotSaved), wxOK | wxICON_ERROR);
  return result == ImageExport::Result::kWritten;
}

// The document's own save keeps its path and title: it writes a copy.
bool CEditorView::WriteUploadCopy(int type, const std::wstring& path) {
  if (!m_pEditorDoc) return false;
  using namespace FtpConnection;
  switch (type) {
    case kPackage:
    case kSingleFile: {
      auto* document = dynamic_cast<CEditorDoc*>(m_pEditorDoc);
      if (!document) return false;
      document->m_nSaveCopy = 1;
      const bool saved = document->OnSaveDocument(path);
      document->m_nSaveCopy = 0;
      return saved;
    }
    case kHtml:
      // The frameset goes up even when a page of the site failed; the
      // failure was told.
      SaveHtml(path);
      return true;
    case kPdf:
      return SaveWithFolioprint(
          path, [](Folioprint& writer, const char* file) { return writer.SaveDocumentToPDF(file); }, false,
          TextIds::View::kPdfNotWritten);
    case kSvg:
      return m_pEditorDoc->GetActivePage() && SaveSvg(path);
    default:
      if (type < kBmp || type >= kFileTypeCount) return false;
      return WriteActivePagePicture(ImageExport::kBmp + (type - kBmp), path);
  }
}
