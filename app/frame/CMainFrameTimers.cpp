// The main frame's clocks: the autosave pass, which asks every open drawing
// to write its backup at the interval the settings give, and the status
// bar's progress bar, which runs by itself once a job has started; with
// them the backups of earlier runs found at start and the modeless
// progress dialog of longer jobs.
#include <wx/progdlg.h>

#include <algorithm>
#include <vector>

#include "app/frame/AutoSaveInterval.h"
#include "app/frame/CFileRestoreList.h"
#include "app/frame/CFileRestorePane.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/events/BackupEvent.h"
#include "app/view/events/StatusInfoEvents.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Paths.h"

namespace {

constexpr int kProgressStep = 3;
constexpr int kProgressEnd = 101;
constexpr int kProgressTick = 100;  // milliseconds
constexpr int kDialogRange = 100;
// Narrower than this, a progress bar would show nothing readable.
constexpr int kMinProgressWidth = 20;

std::chrono::milliseconds AutoSaveInterval() {
  return std::chrono::seconds(AutoSave::IntervalSeconds(GetGlobalConfig().AutoSaveElapse));
}

// Every drawing view among the window's descendants.
void CollectViews(wxWindow& window, std::vector<CEditorView*>& views) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* view = dynamic_cast<CEditorView*>(child)) views.push_back(view);
    CollectViews(*child, views);
  }
}

}  // namespace

void CMainFrame::BindTimers() {
  Bind(wxEVT_TIMER, &CMainFrame::OnAutoSaveTimer, this, kAutoSaveTimer);
  Bind(wxEVT_TIMER, &CMainFrame::OnProgressTimer, this, kProgressTimer);
  Bind(EVT_STATUS_PROGRESS, &CMainFrame::OnStartProgress, this);
}

void CMainFrame::StartTimersAndScanBackups() {
  const std::chrono::milliseconds interval = AutoSaveInterval();
  if (interval.count() != 0) m_autoSaveTimer.Start(static_cast<int>(interval.count()));
  m_backups.Scan(Platform::PathFromWide(TempFileManager::GetAutoSaveDirName()));
  // Without backups the recovery pane is not made.
  if (m_backups.GetPaths().empty()) {
    m_nPaneVisible &= ~kRestorePaneBit;
    return;
  }
  CFileRestorePane& pane = *GetRestorePane();
  pane.GetBackupPaths() = m_backups.GetPaths();
  pane.FillBackupList();
  m_paneManager.GetPane(&pane).Show();
  m_nPaneVisible |= kRestorePaneBit;
  m_paneManager.Update();
}

void CMainFrame::SetClock(const Platform::Clock& clock) {
  m_clock = &clock;
  m_lastAutoSave = clock.Now();
}

// Each tick weighs the time passed against the setting as it is now. The
// first pass starts the update check; any tick shows what it found.
void CMainFrame::OnAutoSaveTimer(wxTimerEvent& /*event*/) {
  const std::chrono::milliseconds interval = AutoSaveInterval();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock->Now() - m_lastAutoSave);
  if (interval.count() != 0 && AutoSave::IsDue(elapsed, interval)) {
    PostBackupToViews();
    m_lastAutoSave = m_clock->Now();
    if (GetGlobalConfig().CheckForUpdatesAtStart) StartUpdateCheck();
  }
  if (m_newerVersion.exchange(false)) ShowUpdateNotification();
}

void CMainFrame::PostBackupToViews() {
  std::vector<CEditorView*> views;
  CollectViews(*this, views);
  for (CEditorView* view : views) wxQueueEvent(view, new wxCommandEvent(EVT_WRITE_BACKUP, view->GetId()));
}

// A job of a view, or the refresh command, starts a bar without a known end.
void CMainFrame::OnStartProgress(wxCommandEvent& /*event*/) {
  m_infiniteProgress = true;
  ShowStatusProgress(true);
}

void CMainFrame::ShowStatusProgress(bool show) {
  if (show && m_statusBar->GetFreeWidth() < kMinProgressWidth) return;
  m_statusBar->ShowProgress(show);
  if (show) {
    m_progressPosition = 0;
    m_progressTimer.Start(kProgressTick);
  } else {
    m_progressTimer.Stop();
    m_progressPosition = -1;
  }
  m_statusBar->Refresh();
  m_statusBar->Update();
}

void CMainFrame::SetStatusProgress(int position) {
  if (m_progressPosition < 0) return;
  m_statusBar->SetProgress(position == -1 ? m_statusBar->GetProgress() + 1 : position);
  m_statusBar->Update();
}

void CMainFrame::OnProgressTimer(wxTimerEvent& /*event*/) {
  m_progressPosition += kProgressStep;
  if (m_progressPosition > kProgressEnd) {
    ShowStatusProgress(false);
    return;
  }
  if (m_infiniteProgress)
    m_statusBar->PulseProgress();
  else
    m_statusBar->SetProgress(m_progressPosition);
}

void CMainFrame::ShowProgressDialog(int position, const wxString& text) {
  if (!m_progressDialog && position != 0) return;
  if (position == 0) {
    if (m_progressDialog) m_progressDialog->Destroy();
    m_progressDialog =
        new wxGenericProgressDialog(LoadResString(TextIds::Shell::kProgressCaption),
                                    LoadResString(TextIds::Shell::kProgressMessage), kDialogRange, this, 0);
    // The dialog locks its parent while it lives; the jobs that report here
    // run between the user's own steps, so the frame stays usable.
    Enable();
  }
  m_progressDialog->Update(std::min(position, kDialogRange), text);
  if (!text.empty() && position >= kDialogRange) {
    m_progressDialog->Destroy();
    m_progressDialog = nullptr;
  }
}
