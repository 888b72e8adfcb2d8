// The outline exports of the drawing view: every page's topic outline
// written to a comma-separated or a text file the user names, in UTF-8
// after its byte-order mark. The file is replaced in one step, so a failed
// export leaves what was there and says so; the text file then opens on
// the desktop. The spreadsheet and word-processor exports wait for their
// writers and stay disabled.
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ResourceIds.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/support/TempFileManager.h"
#include "model/layout/mmOutline.h"
#include "model/layout/mmOutlineText.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

void CEditorView::BindMindMapExportCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnMindMapExport, this, CommandIds::kMindMapExportCsv, CommandIds::kMindMapExportText);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateMindMapOfficeExport, this, CommandIds::kMindMapExportWord,
       CommandIds::kMindMapExportSheet);
}

// The dialog proposes the export folder and the document's title with the
// export's extension.
std::wstring CEditorView::AskExportFile(const std::wstring& extension) {
  const std::wstring title = m_pChildFrame ? m_pChildFrame->GetTitle().ToStdWstring() : std::wstring();
  const std::wstring name = std::filesystem::path(title).stem().wstring() + extension;
  const std::wstring filter = L"*" + extension + L"|*" + extension;
  wxFileDialog dialog(this, wxFileSelectorPromptStr, TempFileManager::GetExportFileDirName(), name, filter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath().ToStdWstring();
}

void CEditorView::OnMindMapExport(wxCommandEvent& event) {
  ShowHelpTopic("exportdata.htm");
  if (!m_pEditorDoc) return;
  const bool csv = event.GetId() == CommandIds::kMindMapExportCsv;
  const std::vector<mmOutlinePage> outline = mmDocumentOutline(*m_pEditorDoc, false);
  const std::wstring text = csv ? mmOutlineCsv(outline) : mmOutlineLines(outline);
  const std::wstring path = AskExportFile(csv ? L".csv" : L".txt");
  if (path.empty()) return;
  std::error_code error;
  if (!Platform::ReplaceFileContent(Platform::PathFromWide(path), mmOutlineFileBytes(text), error)) {
    wxMessageBox(FormatResString(ResourceIds::kSaveFailedBecause, {path, Platform::Utf8ToWide(error.message())}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
    return;
  }
  if (!csv) OpenOnDesktop(Platform::WideToUtf8(path));
}

void CEditorView::OnUpdateMindMapOfficeExport(wxUpdateUIEvent& event) { event.Enable(false); }
