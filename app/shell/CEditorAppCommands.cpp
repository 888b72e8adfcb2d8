// The application's own commands: new, open, the other program's drawings
// opened and converted, and the About box.
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

#include <filesystem>

#include "app/frame/CMainFrame.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CDGDocManager.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MenuHandlerTable.h"
#include "app/shell/ShowMessage.h"
#include "app/shell/VisioConversion.h"
#include "model/core/TextIds.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

constexpr const wchar_t* kNewDocumentTopic = L"select.htm";

}  // namespace

// Runs from the constructor, before the document manager exists, so code reached from these
// handlers must cope without one.
void CEditorApp::BindCommands() {
  Bind(wxEVT_MENU, &CEditorApp::OnFileNew, this, CommandIds::kFileNew);
  Bind(wxEVT_MENU, &CEditorApp::OnFileOpen, this, CommandIds::kFileOpen);
  Bind(wxEVT_MENU, &CEditorApp::OnOpenVisioDrawing, this, CommandIds::kOpenVisioDrawing);
  Bind(wxEVT_MENU, &CEditorApp::OnConvertVisioFolder, this, CommandIds::kConvertVisioFolder);
  Bind(wxEVT_MENU, &CEditorApp::OnAppAbout, this, CommandIds::kAppAbout);
  Bind(wxEVT_MENU, &CEditorApp::OnAppAbout, this, CommandIds::kHelpAbout);
}

// The search runs over the handlers that Bind added to this object, so a command bound in
// BindCommands is found without a second list of ids.
bool CEditorApp::HandlesCommand(int id) const { return HoldsMenuHandler(m_dynamicEvents, id); }

void CEditorApp::OnFileNew(wxCommandEvent& /*event*/) {
  CMainFrame* frame = CMainFrame::Get();
  // Without a template no document can be made, and without the frame there are no panes to
  // arrange, so nothing is started.
  if (!m_docManager || m_docManager->GetTemplates().empty() || !frame) return;
  // The wait cursor lasts until the method returns, so it also covers the panes and the help page.
  const wxBusyCursor wait;
  // When no document comes of it, the panes and the help page stay as they were.
  if (!m_docManager->CreateDocument(wxEmptyString, wxDOC_NEW)) return;
  frame->ShowStartPanes();
  frame->ShowHelpTopic(kNewDocumentTopic);
}

// The open commands leave the panes as they are: the frame lays a pane it
// shows out only later, and the opened page would be fitted to the room
// the pane then takes.
void CEditorApp::OnFileOpen(wxCommandEvent& /*event*/) {
  if (!m_docManager) return;
  wxString path;
  // The prompt writes the chosen file into path; when it returns false, nothing is opened.
  if (m_docManager->DoPromptFileName(path, TextIds::Shell::kOpenTitle, true)) OpenDocumentFile(path.ToStdWstring());
}

void CEditorApp::OnOpenVisioDrawing(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(GetTopWindow(), LoadResString(TextIds::Shell::kOpenTitle), wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kVisioFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  const std::filesystem::path path = Platform::PathFromWide(dialog.GetPath().ToStdWstring());
  const std::wstring extension = DrawingExtension(path);
  if (extension.empty()) return;
  // Only a binary drawing, "vsd" in upper or lower case, goes on to the conversion below; other
  // drawings are opened directly.
  if (!Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(extension), "vsd")) {
    OpenDocumentFile(Platform::WideFromPath(path));
    return;
  }
  if (!IsVisioDrawingRegistered()) {
    ShowMessage(LoadResString(TextIds::Shell::kVisioMissing), wxOK | wxICON_INFORMATION);
    return;
  }
  std::filesystem::path converted = path;
  // For example, plan.vsd gives plan.vdx in the same folder.
  converted.replace_extension(".vdx");
  const bool done = ConvertVisioDocument(Platform::WideFromPath(path), Platform::WideFromPath(converted));
  // After a failed conversion the original path is opened instead, so a failure message names the
  // file the user chose.
  OpenDocumentFile(Platform::WideFromPath(done ? converted : path));
}

void CEditorApp::OnConvertVisioFolder(wxCommandEvent& /*event*/) {
  wxDirDialog dialog(GetTopWindow(), LoadResString(TextIds::Shell::kFolderTitle), wxEmptyString,
                     wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  ConvertVisioFolderWithProgress(Platform::PathFromWide(dialog.GetPath().ToStdWstring()));
}

void CEditorApp::ConvertVisioFolderWithProgress(const std::filesystem::path& folder) {
  CMainFrame* frame = CMainFrame::Get();
  // The callback holds its own copy of the frame pointer; without a frame the folder is still
  // converted, only with no progress shown.
  ConvertVisioFolder(folder, [frame](int position, const std::wstring& text) {
    if (frame) frame->ShowProgressDialog(position, text);
  });
}

void CEditorApp::OnAppAbout(wxCommandEvent& /*event*/) {
  CAboutDlg about(GetTopWindow());
  // ShowModal returns only once the dialog is closed, so the dialog can live on the stack.
  about.ShowModal();
}
