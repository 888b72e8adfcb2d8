/*
 * Turns the byte counts a transfer reports into dialog updates and into the answer that lets it
 * run on or stops it; both stop tests come first, so a refused report shows nothing.
 */
#include "app/download/CCallback.h"

#include <wx/filename.h>

#include <algorithm>

#include "app/download/CURLDownloadDlg.h"

std::atomic<int> CCallback::s_stopFlag{0};

namespace {

constexpr std::chrono::milliseconds kShowEvery{100};

wxString ByteSize(std::uint64_t bytes) { return wxFileName::GetHumanReadableSize(wxULongLong(bytes), "0 B"); }

}  // namespace

bool CCallback::OnProgress(std::uint64_t received, std::uint64_t total) {
  if (s_stopFlag.load() != 0) return false;
  // The comparison is strict: with a deadline of 100, a report during second 100 passes and one in
  // second 101 stops the transfer.
  if (m_deadline && std::time(nullptr) > *m_deadline) return false;
  const auto now = std::chrono::steady_clock::now();
  // Without the zero test an unknown total would make every report the last one and bypass the
  // throttle.
  const bool last = total != 0 && received >= total;
  if (m_dialog && (last || now - m_lastShown >= kShowEvery)) {
    m_lastShown = now;
    m_dialog->ShowProgress(ProgressLine(received, total), ProgressPosition(received, total));
  }
  return true;
}

Platform::HttpProgressHook CCallback::Hook() {
  return [this](std::uint64_t received, std::uint64_t total) { return OnProgress(received, total); };
}

wxString CCallback::ProgressLine(std::uint64_t received, std::uint64_t total) {
  if (total == 0) return wxString::Format("Downloaded %s (total size unknown)", ByteSize(received));
  return wxString::Format("Downloaded %s of %s", ByteSize(received), ByteSize(total));
}

int CCallback::ProgressPosition(std::uint64_t received, std::uint64_t total) {
  return total == 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(received, total) * 100 / total);
}
