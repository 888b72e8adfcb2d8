// The outline exports of the drawing view: every page's topic outline
// written to a comma-separated or a text file the user names, in UTF-8
// after its byte-order mark, to a workbook whose rows continue the row of
// a topic's parent, or to a Word document of numbered headings by level.
// The file is replaced in one step, so a failed export leaves what was
// there and says so; every file but the comma-separated one then opens on
// the desktop.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/view/CEditorView.h"
#include "app/view/export/ExcelWorkbookExport.h"
#include "app/view/export/WordDocumentExport.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/support/TempFileManager.h"
#include "model/layout/mmOutline.h"
#include "model/layout/mmOutlineOffice.h"
#include "model/layout/mmOutlineText.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// Writes the outline as the export of that id asks; false with the reason
// when the file could not be replaced.
bool WriteOutline(int id, DGDocument& document, const std::vector<mmOutlinePage>& outline, const std::wstring& path,
                  std::string& reason) {
  if (id == CommandIds::kMindMapExportWord)
    return WordDocumentExport::ExportOutline(document, mmOutlineParagraphs(outline), path, reason);
  if (id == CommandIds::kMindMapExportSheet)
    return ExcelWorkbookExport::ExportRows(mmOutlineSheetRows(outline), path, reason);
  const std::wstring text = id == CommandIds::kMindMapExportCsv ? mmOutlineCsv(outline) : mmOutlineLines(outline);
  std::error_code error;
  if (Platform::ReplaceFileContent(Platform::PathFromWide(path), mmOutlineFileBytes(text), error)) return true;
  reason = error.message();
  return false;
}

const wchar_t* ExtensionOf(int id) {
  if (id == CommandIds::kMindMapExportWord) return L".docx";
  if (id == CommandIds::kMindMapExportSheet) return L".xlsx";
  return id == CommandIds::kMindMapExportCsv ? L".csv" : L".txt";
}

}  // namespace

void CEditorView::BindMindMapExportCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnMindMapExport, this, CommandIds::kMindMapExportWord, CommandIds::kMindMapExportText);
}

// The dialog proposes the export folder and the document's title with the
// export's extension.
std::wstring CEditorView::AskExportFile(const std::wstring& extension) {
  const std::wstring title = m_pChildFrame ? m_pChildFrame->GetTitle().ToStdWstring() : std::wstring();
  const std::wstring name = Platform::WideFromPath(Platform::PathFromWide(title).stem()) + extension;
  const std::wstring filter = L"*" + extension + L"|*" + extension;
  wxFileDialog dialog(this, wxFileSelectorPromptStr, TempFileManager::GetExportFileDirName(), name, filter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath().ToStdWstring();
}

void CEditorView::OnMindMapExport(wxCommandEvent& event) {
  ShowHelpTopic("exportdata.htm");
  if (!m_pEditorDoc) return;
  const int id = event.GetId();
  // The word-processor document numbers its headings.
  const std::vector<mmOutlinePage> outline = mmDocumentOutline(*m_pEditorDoc, id == CommandIds::kMindMapExportWord);
  const std::wstring path = AskExportFile(ExtensionOf(id));
  if (path.empty()) return;
  std::string reason;
  if (!WriteOutline(id, *m_pEditorDoc, outline, path, reason)) {
    wxMessageBox(FormatResString(TextIds::Shell::kSaveFailedBecause, {path, Platform::Utf8ToWide(reason)}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_ERROR, this);
    return;
  }
  if (id != CommandIds::kMindMapExportCsv) OpenOnDesktop(Platform::WideToUtf8(path));
}
