// The application's own commands: the other program's drawings opened and
// converted.
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include <filesystem>

#include "app/frame/CMainFrame.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/ShowMessage.h"
#include "app/shell/VisioConversion.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

constexpr unsigned kVisioFilter = 8267;
constexpr unsigned kVisioMissing = 4457;
constexpr unsigned kFolderTitle = 30194;

}  // namespace

void CEditorApp::BindCommands() {
  Bind(wxEVT_MENU, &CEditorApp::OnOpenVisioDrawing, this, CommandIds::kOpenVisioDrawing);
  Bind(wxEVT_MENU, &CEditorApp::OnConvertVisioFolder, this, CommandIds::kConvertVisioFolder);
}

void CEditorApp::OnOpenVisioDrawing(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(GetTopWindow(), LoadResString(ResourceIds::kOpenTitle), wxEmptyString, wxEmptyString,
                      LoadResString(kVisioFilter), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  const std::filesystem::path path = Platform::PathFromWide(dialog.GetPath().ToStdWstring());
  const std::wstring extension = DrawingExtension(path);
  if (extension.empty()) return;
  if (!Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(extension), "vsd")) {
    OpenDocumentFile(Platform::WideFromPath(path));
    return;
  }
  if (!IsVisioDrawingRegistered()) {
    ShowMessage(LoadResString(kVisioMissing), wxOK | wxICON_INFORMATION);
    return;
  }
  std::filesystem::path converted = path;
  converted.replace_extension(".vdx");
  const bool done = ConvertVisioDocument(Platform::WideFromPath(path), Platform::WideFromPath(converted));
  OpenDocumentFile(Platform::WideFromPath(done ? converted : path));
}

void CEditorApp::OnConvertVisioFolder(wxCommandEvent& /*event*/) {
  wxDirDialog dialog(GetTopWindow(), LoadResString(kFolderTitle), wxEmptyString,
                     wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  ConvertVisioFolderWithProgress(Platform::PathFromWide(dialog.GetPath().ToStdWstring()));
}

void CEditorApp::ConvertVisioFolderWithProgress(const std::filesystem::path& folder) {
  CMainFrame* frame = CMainFrame::Get();
  ConvertVisioFolder(folder, [frame](int position, const std::wstring& text) {
    if (frame) frame->ShowProgressDialog(position, text);
  });
}
