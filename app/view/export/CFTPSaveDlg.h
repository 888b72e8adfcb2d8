#pragma once
// Saves the open drawing to an FTP server: the user picks one of twelve
// file types, the server, its port, the remote path and the login; OK
// writes the document of that type to a temporary file, uploads it and
// tells how that went, with the server's reason when it failed. The
// server, remote path, user name and port are kept for the next opening
// (FtpConnection); the password is typed each time. A port that is not a
// number from 1 to 65535 is refused before anything is written.
#include <wx/dialog.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/FtpUpload.h"

class CEditorView;
class wxChoice;
class wxTextCtrl;

class CFTPSaveDlg : public wxDialog {
 public:
  // Control ids.
  enum : int {
    kRemotePathEdit = 4076,
    kFileTypeCombo = 4077,
    kServerEdit = 4078,
    kPortEdit = 4079,
    kUserEdit = 4080,
    kPasswordEdit = 4081,
  };

  // The connection file is read from and written to settingsFile.
  CFTPSaveDlg(CEditorView* view, const std::filesystem::path& settingsFile);

  // The whole save and upload, as the OK button runs it.
  void OnOK();

  // The remote path, after OK with the extension it was given.
  std::wstring GetRemotePath() const { return m_strRemotePath; }

 private:
  void CreateControls();
  void OnInitDialog();
  void ReadControls();
  // The chosen type written and uploaded; nothing when it could not be
  // written (the writer told why where it has a reason).
  std::optional<Platform::FtpOutcome> WriteAndUpload(int port);
  // The document of the chosen type in the temporary file; false when the
  // upload must not go ahead (the writer said why where it has a reason).
  bool WriteTemporaryFile(const std::wstring& path);
  // The local file put to the remote path with the typed login.
  Platform::FtpOutcome UploadFile(int port, const std::wstring& localFile) const;
  void SaveSettings();

  CEditorView* m_pView;
  std::filesystem::path m_settingsFile;
  std::wstring m_strRemotePath;
  int m_nFileType = 0;
  std::wstring m_strServer;
  std::wstring m_strPort;
  std::wstring m_strUser;
  std::wstring m_strPassword;

  wxTextCtrl* m_remotePath = nullptr;
  wxChoice* m_fileType = nullptr;
  wxTextCtrl* m_server = nullptr;
  wxTextCtrl* m_port = nullptr;
  wxTextCtrl* m_user = nullptr;
  wxTextCtrl* m_password = nullptr;
};
