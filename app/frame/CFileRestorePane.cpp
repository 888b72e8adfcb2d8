/*
 * Shows backup files in a list and carries out the command the user picks for one. The paths are
 * collected in m_backupPaths first, then FillBackupList turns them into entries. A click in the
 * list comes back through OpenEntryMenu, which passes the chosen command to RunEntryCommand and so
 * to Restore or Delete. Both work by list index and remove the entry last, while the index still
 * fits.
 */
#include "app/frame/CFileRestorePane.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/frame/CFileRestoreList.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CPreviewWnd.h"
#include "app/shell/BackupName.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/ContextMenu.h"
#include "model/core/TextIds.h"
#include "platform/core/Paths.h"

namespace {

// The header's display mode that shows its message.
constexpr int kRestoreMessageStyle = 4;
constexpr int kRestoreHeaderHeight = 95;

std::wstring BackupFailureReason(const std::error_code& error) { return wxString(error.message()).ToStdWstring(); }

}  // namespace

CFileRestorePane::CFileRestorePane(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  m_list = new CFileRestoreList(*this, kListId);
  m_header = new CPreviewWnd(this, kHeaderId, LoadResString(TextIds::Frame::kRestoreMessage));
  m_header->SetStyleValue(kRestoreMessageStyle);
  m_header->SetText(LoadResString(TextIds::Frame::kRestoreMessage));
  Bind(wxEVT_SIZE, &CFileRestorePane::OnSize, this);
}

void CFileRestorePane::OnSize(wxSizeEvent& event) {
  const wxSize size = GetClientSize();
  // The header ends at y = 100, the list starts at 110 and 10 pixels stay free below it: a client
  // area of 300 by 400 gives a list of 280 by 280. The lower bound of 0 keeps a tiny pane from
  // asking for negative sizes.
  m_header->SetSize(10, 5, std::max(0, size.x - 30), kRestoreHeaderHeight);
  m_header->Refresh();
  m_list->SetSize(10, 110, std::max(0, size.x - 20), std::max(0, size.y - 120));
  event.Skip();
}

// The list is not cleared first, so a second call would add the same paths again.
void CFileRestorePane::FillBackupList() {
  for (const std::wstring& path : m_backupPaths) m_list->Append(path);
}

void CFileRestorePane::OpenEntryMenu(size_t entry, const wxPoint& at) {
  if (entry >= m_list->GetCount()) return;
  ContextMenu menu(kEntryMenu);
  const int command = menu.Choose(*m_list, at);
  if (command != 0) RunEntryCommand(entry, command);
}

void CFileRestorePane::RunEntryCommand(size_t entry, int command) {
  // Checked here too, because this method is public and can be called without the menu.
  if (entry >= m_list->GetCount()) return;
  if (command == kRestoreCommand) Restore(entry);
  if (command == kDeleteCommand) Delete(entry);
}

void CFileRestorePane::Restore(size_t entry) {
  // A copy, since GetPath returns a reference into the list's entries.
  const std::wstring backup = m_list->GetPath(entry);
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, BackupName::TitleOfBackup(backup),
                      LoadResString(TextIds::Frame::kBackupFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  std::filesystem::path target = Platform::PathFromWide(dialog.GetPath().ToStdWstring());
  // Only a name without any extension gets one: "plan" becomes "plan.dgdx", while "plan.v2" stays.
  if (!target.has_extension()) target += ".dgdx";
  std::error_code error;
  // Without overwrite_existing a target that exists would count as an error.
  std::filesystem::copy_file(Platform::PathFromWide(backup), target, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    ShowMessage(FormatResString(TextIds::Frame::kBackupRestoreFailed,
                                {Platform::WideFromPath(target), BackupFailureReason(error)}),
                wxOK | wxICON_ERROR);
    return;
  }
  if (CEditorApp* app = CEditorApp::Get()) app->OpenDocumentFile(Platform::WideFromPath(target));
  std::filesystem::remove(Platform::PathFromWide(backup), error);
  m_list->Remove(entry);
  if (CMainFrame* frame = CMainFrame::Get()) frame->ShowStartPanes();
}

void CFileRestorePane::Delete(size_t entry) {
  if (ShowMessage(LoadResString(TextIds::Frame::kAskToDeleteBackup), wxYES_NO | wxICON_QUESTION) != wxYES) return;
  const std::wstring backup = m_list->GetPath(entry);
  std::error_code error;
  // A file that is already gone is not an error for remove, so its entry is taken off the list as
  // well.
  std::filesystem::remove(Platform::PathFromWide(backup), error);
  if (error) {
    ShowMessage(FormatResString(TextIds::Frame::kBackupDeleteFailed, {backup, BackupFailureReason(error)}),
                wxOK | wxICON_ERROR);
    return;
  }
  m_list->Remove(entry);
}
