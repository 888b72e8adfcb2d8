#pragma once
// The progress report of a download of the URL download dialog: it shows
// the bytes so far in the dialog and stops the transfer once the
// process-wide stop flag is set or a deadline has passed. It lives on the
// download worker's stack and runs on that thread; what it shows reaches
// the dialog's controls through the dialog's own event queue.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

#include <wx/string.h>

#include "platform/net/HttpTransfer.h"

class CURLDownloadDlg;

class CCallback {
 public:
  // Set to 1 when a download has finished (or the dialog was closed during
  // one), cleared when a worker starts; while set, every report stops the
  // transfer.
  static std::atomic<int> s_stopFlag;

  explicit CCallback(CURLDownloadDlg* dialog) : m_dialog(dialog) {}

  // From then on a report after that calendar second stops the transfer.
  void SetDeadline(std::time_t deadline) { m_deadline = deadline; }

  // One report: bytes so far and the announced total (0 when unknown);
  // false stops the transfer.
  bool OnProgress(std::uint64_t received, std::uint64_t total);
  // The report in the form the transfer calls.
  Platform::HttpProgressHook Hook();

  // "Downloaded 1.2 KB of 3.4 KB", or "Downloaded 1.2 KB (total size
  // unknown)" without a total.
  static wxString ProgressLine(std::uint64_t received, std::uint64_t total);
  // The bar's position 0 to 100: received × 100 / total truncated, 0
  // without a total.
  static int ProgressPosition(std::uint64_t received, std::uint64_t total);

 private:
  CURLDownloadDlg* m_dialog;
  std::optional<std::time_t> m_deadline;
  // Reports come many times a second; the dialog is told at most every
  // tenth of a second, and always of the last bytes.
  std::chrono::steady_clock::time_point m_lastShown{};
};
