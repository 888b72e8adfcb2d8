/*
 * Runs a modal form that turns the open drawing into a file of the chosen type and sends it to an
 * FTP server. The constructor builds the controls and fills them from the connection file; OK
 * copies them into the string members, which the later steps read in place of the controls. OnOK
 * then goes through port check, temporary file, upload, result message and saving of the
 * connection, in that order. A bad port, an absent document or a file that could not be written
 * leaves the dialog open, while a failed upload still saves the connection and closes it.
 */
#include "app/view/export/CFTPSaveDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <optional>
#include <system_error>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/export/FtpConnection.h"
#include "model/core/TextIds.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/net/FtpUpload.h"

CFTPSaveDlg::CFTPSaveDlg(CEditorView* view, const std::filesystem::path& settingsFile)
    : wxDialog(view, wxID_ANY, LoadResString(TextIds::Export::kTitle)), m_pView(view), m_settingsFile(settingsFile) {
  // The controls must exist before OnInitDialog, which fills them and sets the focus.
  CreateControls();
  OnInitDialog();
}

void CFTPSaveDlg::CreateControls() {
  m_remotePath = new wxTextCtrl(this, kRemotePathEdit, wxEmptyString);
  m_fileType = new wxChoice(this, kFileTypeCombo);
  m_server = new wxTextCtrl(this, kServerEdit, wxEmptyString);
  m_port = new wxTextCtrl(this, kPortEdit, wxEmptyString);
  m_user = new wxTextCtrl(this, kUserEdit, wxEmptyString);
  m_password = new wxTextCtrl(this, kPasswordEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
  auto* grid = new wxFlexGridSizer(2, FromDIP(6), FromDIP(8));
  grid->AddGrowableCol(1);
  AddLabelledGridRow(*grid, this, TextIds::Export::kServerLabel, m_server);
  AddLabelledGridRow(*grid, this, TextIds::Export::kPortLabel, m_port);
  AddLabelledGridRow(*grid, this, TextIds::Export::kUserLabel, m_user);
  AddLabelledGridRow(*grid, this, TextIds::Export::kPasswordLabel, m_password);
  AddLabelledGridRow(*grid, this, TextIds::Export::kRemotePathLabel, m_remotePath);
  AddLabelledGridRow(*grid, this, TextIds::Export::kFileTypeLabel, m_fileType);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 1, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
  SetSizerAndFit(sizer);
  // Set after the first fit, because the minimum height is the fitted one; only the width is
  // widened to 420.
  SetMinSize(wxSize(FromDIP(420), GetSize().GetHeight()));
  Fit();
  // The handler does not skip the event, so the dialog's own handling of OK does not run and the
  // form closes only through EndModal.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// The last connection comes back with the focus in the password, which is
// typed each time.
void CFTPSaveDlg::OnInitDialog() {
  // Appended in type order, so that the selection index is the FileType number that ReadControls
  // stores and the export uses.
  for (int type = 0; type < FtpConnection::kFileTypeCount; ++type) m_fileType->Append(FtpConnection::Caption(type));
  m_fileType->SetSelection(0);
  const std::optional<FtpConnection::Settings> settings = FtpConnection::Read(m_settingsFile);
  if (settings) {
    m_strServer = settings->server;
    m_strRemotePath = settings->remotePath;
    m_strUser = settings->user;
    m_strPort = settings->port;
  }
  // Covers both a first opening without a connection file and a stored port that is empty.
  if (m_strPort.empty()) m_strPort = L"21";
  m_server->SetValue(m_strServer);
  m_port->SetValue(m_strPort);
  m_user->SetValue(m_strUser);
  m_remotePath->SetValue(m_strRemotePath);
  (settings ? m_password : m_server)->SetFocus();
}

void CFTPSaveDlg::ReadControls() {
  m_strServer = m_server->GetValue().ToStdWstring();
  m_strPort = m_port->GetValue().ToStdWstring();
  m_strUser = m_user->GetValue().ToStdWstring();
  m_strPassword = m_password->GetValue().ToStdWstring();
  m_strRemotePath = m_remotePath->GetValue().ToStdWstring();
  m_nFileType = m_fileType->GetSelection();
}

void CFTPSaveDlg::OnOK() {
  ReadControls();
  const std::optional<int> port = FtpConnection::PortOfText(m_strPort);
  if (!port) {
    ShowMessage(LoadResString(TextIds::Export::kBadPortText), wxOK | wxICON_WARNING);
    m_port->SetFocus();
    m_port->SelectAll();
    return;
  }
  if (!m_pView || !m_pView->GetEditorDoc()) return;
  const std::optional<Platform::FtpOutcome> outcome = WriteAndUpload(*port);
  // No outcome means that no file was written and so nothing was sent; the entries stay for
  // another try.
  if (!outcome) return;
  if (outcome->IsComplete())
    ShowMessage(LoadResString(TextIds::Export::kUploadedText), wxOK | wxICON_INFORMATION);
  else
    ShowMessage(FormatResString(TextIds::Export::kNotUploadedText, {Platform::Utf8ToWide(outcome->message)}),
                wxOK | wxICON_ERROR);
  SaveSettings();
  EndModal(wxID_OK);
}

// The temporary file goes once uploaded; one that stays behind goes with
// the temporary folder.
std::optional<Platform::FtpOutcome> CFTPSaveDlg::WriteAndUpload(int port) {
  const wxBusyCursor wait;
  // The type's extension goes on the temporary name as well, so the local file ends like the one
  // it is uploaded as.
  const std::wstring file = TempFileManager::GetTmpFileName(L"~dgdx") + FtpConnection::Extension(m_nFileType);
  std::optional<Platform::FtpOutcome> outcome;
  if (WriteTemporaryFile(file)) {
    // Only after the file is written, so a refused export leaves the typed path alone. With PDF
    // chosen, "/drop/plan" becomes "/drop/plan.pdf", which is then shown, uploaded to, and kept by
    // SaveSettings.
    m_strRemotePath = FtpConnection::WithExtension(m_strRemotePath, m_nFileType);
    m_remotePath->SetValue(m_strRemotePath);
    outcome = UploadFile(port, file);
  }
  // Removal is also tried after a failed write, which may have left part of a file. The error code
  // form does not throw when there is nothing to remove.
  std::error_code ignored;
  std::filesystem::remove(Platform::PathFromWide(file), ignored);
  return outcome;
}

bool CFTPSaveDlg::WriteTemporaryFile(const std::wstring& path) { return m_pView->WriteUploadCopy(m_nFileType, path); }

Platform::FtpOutcome CFTPSaveDlg::UploadFile(int port, const std::wstring& localFile) const {
  // The port is the number OnOK checked, not the typed text, which may have blanks around it.
  const Platform::FtpTarget target{Platform::WideToUtf8(m_strServer), port, Platform::WideToUtf8(m_strRemotePath),
                                   Platform::WideToUtf8(m_strUser), Platform::WideToUtf8(m_strPassword)};
  return Platform::FtpUpload(target, Platform::PathFromWide(localFile));
}

// The upload has happened either way; settings that cannot be kept are
// told, and the dialog closes all the same.
void CFTPSaveDlg::SaveSettings() {
  // The values follow the member order of Settings; three of the four are plain strings of one
  // type, so a swap would compile unnoticed.
  const FtpConnection::Settings settings{m_strServer, m_strRemotePath, m_strUser, m_strPort};
  if (!FtpConnection::Write(m_settingsFile, settings))
    ShowMessage(FormatResString(TextIds::Export::kSettingsNotSaved, {Platform::WideFromPath(m_settingsFile)}),
                wxOK | wxICON_WARNING);
}
