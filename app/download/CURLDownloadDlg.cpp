/*
 * Runs a download on a worker thread while the dialog's own thread shows it and waits in the modal
 * loop. Showing the dialog queues the worker's start; the worker sends its progress and its end
 * back as queued calls, so the controls change on the dialog's thread. Whichever side joins the
 * worker, the queued end or a stop, copies its outcome for the caller. The process-wide stop flag
 * is cleared before a worker starts and set to make its reports stop the transfer.
 */
#include "app/download/CURLDownloadDlg.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <system_error>

#include "app/download/CCallback.h"
#include "app/download/DownloadToFile.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "platform/core/Paths.h"

namespace {

constexpr int kDownloadTextWidth = 360;

}  // namespace

CURLDownloadDlg::CURLDownloadDlg(const std::string& url, const std::wstring& fileName, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kDownloadCaption)),
      m_strURL(url),
      m_strFileName(fileName) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  m_wndStatus = new wxStaticText(this, kStatusText, wxString::FromUTF8(url), wxDefaultPosition,
                                 wxSize(kDownloadTextWidth, -1), wxST_ELLIPSIZE_MIDDLE);
  m_wndBytes = new wxStaticText(this, kBytesText, wxString());
  m_wndProgress = new wxGauge(this, kProgressBar, 100);
  column->Add(m_wndStatus, 0, wxEXPAND | wxALL, 8);
  column->Add(m_wndBytes, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  column->Add(m_wndProgress, 0, wxEXPAND | wxALL, 8);
  column->Add(CreateButtonSizer(wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(column);
  Bind(wxEVT_CLOSE_WINDOW, &CURLDownloadDlg::OnClose, this);
  Bind(wxEVT_BUTTON, &CURLDownloadDlg::OnCancel, this, wxID_CANCEL);
}

// A std::thread that is still joinable when destroyed ends the program, so a running worker is
// stopped and joined first.
CURLDownloadDlg::~CURLDownloadDlg() { StopWorker(); }

int CURLDownloadDlg::ShowModal() {
  // The toolkit runs this once the modal loop has started.
  CallAfter(&CURLDownloadDlg::StartWorker);
  return wxDialog::ShowModal();
}

void CURLDownloadDlg::StartWorker() {
  m_outcome.reset();
  // The last download may have left the flag at 1, which would stop the new one at its first
  // report, so it is cleared before the thread exists.
  CCallback::s_stopFlag.store(0);
  try {
    m_pThread = std::thread(&CURLDownloadDlg::RunDownload, this);
  } catch (const std::system_error&) {
    ShowMessage(L"Couldn't create worker thread!", wxOK | wxICON_ERROR);
  }
}

void CURLDownloadDlg::RunDownload() {
  CCallback callback(this);
  if (m_timeLimit) callback.SetDeadline(std::time(nullptr) + *m_timeLimit);
  m_workerOutcome = Download::ToFile(m_strURL, Platform::PathFromWide(m_strFileName), callback.Hook());
  if (m_workerOutcome.IsCompleteWithStatus200()) CCallback::s_stopFlag.store(1);
  CallAfter(&CURLDownloadDlg::Finish);
}

void CURLDownloadDlg::ShowProgress(const wxString& line, int position) {
  // The line and position are captured by value, because the worker goes on while the call waits
  // in the queue.
  CallAfter([this, line, position] {
    m_wndBytes->SetLabel(line);
    m_wndProgress->SetValue(position);
  });
}

wxString CURLDownloadDlg::FailureText(const Platform::HttpOutcome& outcome) {
  const bool answeredOtherwise = outcome.IsComplete() && outcome.status != 200;
  // A status of 404 shows as 0x00000194; a transfer that broke off with code 18 shows as
  // 0x00000012.
  const unsigned long number = static_cast<unsigned long>(answeredOtherwise ? outcome.status : outcome.code);
  const wxString reason = answeredOtherwise ? wxString::Format("The server answered with status %ld.", outcome.status)
                                            : wxString::FromUTF8(outcome.message);
  return wxString::Format("Download failed.  Error = 0x%08lX\n\n%s", number,
                          reason.empty() ? wxString("No message available.") : reason);
}

// A download the user stopped was joined already and is not reported.
void CURLDownloadDlg::Finish() {
  if (!m_pThread.joinable()) return;
  m_pThread.join();
  m_outcome = m_workerOutcome;
  if (!m_outcome->IsCompleteWithStatus200()) ShowMessage(FailureText(*m_outcome).ToStdWstring(), wxOK | wxICON_ERROR);
  if (IsModal()) EndModal(wxID_OK);
}

bool CURLDownloadDlg::StopWorker() {
  if (!m_pThread.joinable()) return false;
  // Every progress report from now on stops the transfer.
  CCallback::s_stopFlag.store(1);
  // The flag has to be set before this wait, or the dialog would block until the transfer ended by
  // itself.
  m_pThread.join();
  m_outcome = m_workerOutcome;
  return true;
}

void CURLDownloadDlg::OnClose(wxCloseEvent&) {
  StopWorker();
  if (IsModal()) EndModal(wxID_CANCEL);
}

void CURLDownloadDlg::OnCancel(wxCommandEvent&) {
  StopWorker();
  if (IsModal()) EndModal(wxID_CANCEL);
}
