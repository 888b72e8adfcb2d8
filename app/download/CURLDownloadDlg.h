#pragma once
// A small modal progress dialog that downloads one address into one file on
// a worker thread and closes itself when the download ends. A failed
// download is reported in a message before the dialog closes; the file then
// does not exist (or keeps what it held), as DownloadToFile.h says.
// Closing the dialog during a download stops it and waits for the worker,
// which touches the dialog only through its event queue.
#include <wx/dialog.h>

#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/HttpTransfer.h"

class wxGauge;
class wxStaticText;

class CURLDownloadDlg : public wxDialog {
 public:
  // The controls of the dialog's layout.
  static constexpr int kStatusText = 2372;
  static constexpr int kBytesText = 2373;
  static constexpr int kProgressBar = 2374;

  CURLDownloadDlg(const std::string& url, const std::wstring& fileName, wxWindow* parent = nullptr);
  ~CURLDownloadDlg() override;

  // A limit in seconds for the whole download; none by default.
  void SetTimeLimit(int seconds) { m_timeLimit = seconds; }

  // Starts the worker once the dialog is shown, as its initialisation.
  int ShowModal() override;

  // Thread-safe: shows a report of the worker in the dialog's controls.
  void ShowProgress(const wxString& line, int position);

  // Whether the last download put the whole file in place.
  bool Succeeded() const { return m_outcome && m_outcome->IsCompleteWithStatus200(); }
  const std::optional<Platform::HttpOutcome>& GetOutcome() const { return m_outcome; }

  // "Download failed.  Error = 0x%08lX\n\n%s": the number is libcurl's
  // result code, or the server's status when it answered with another
  // status than 200.
  static wxString FailureText(const Platform::HttpOutcome& outcome);

 private:
  void StartWorker();
  void RunDownload();
  // On the dialog's thread when the worker has ended: the outcome kept, a
  // failure reported, the dialog closed.
  void Finish();
  void OnClose(wxCloseEvent& event);
  void OnCancel(wxCommandEvent& event);
  // Stops a running download and waits for its worker; true when there
  // was one.
  bool StopWorker();

  std::string m_strURL;
  std::wstring m_strFileName;
  std::optional<int> m_timeLimit;
  wxGauge* m_wndProgress;
  wxStaticText* m_wndStatus;
  wxStaticText* m_wndBytes;
  std::thread m_pThread;
  // Written by the worker before it ends, read after it was joined.
  Platform::HttpOutcome m_workerOutcome;
  std::optional<Platform::HttpOutcome> m_outcome;
};
