// The update check: once per run on a worker started by the first
// autosave pass, and on request under the wait cursor. The service is the
// user's setting "ServiceAddress" in the registry's "Update" section;
// while it is empty no request is made.
#include <sys/resource.h>
#include <unistd.h>
#include <wx/artprov.h>
#include <wx/utils.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/DGPopupWindow.h"
#include "app/frame/UpdateCheck.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Utf.h"

namespace {

constexpr wchar_t kUpdateSection[] = L"Update";
constexpr wchar_t kServiceValue[] = L"ServiceAddress";
// The lowest scheduling priority a thread of a user's process can take.
constexpr int kLowestNice = 19;

std::string UpdateServiceAddress() {
  CEditorApp* app = CEditorApp::Get();
  return app ? Platform::WideToUtf8(app->GetRegistry().GetProfileString(kUpdateSection, kServiceValue, L""))
             : std::string();
}

}  // namespace

void CMainFrame::BindUpdateCheck() {
  Bind(wxEVT_MENU, &CMainFrame::OnCheckForUpdates, this, CommandIds::kCheckForUpdates);
}

void CMainFrame::CheckForUpdateThread(CMainFrame* frame) {
  // On Linux a thread's nice value is its own.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestNice);
  const std::string address = UpdateCheck::RequestAddress(frame->m_updateService, GetProductName());
  if (UpdateCheck::ServiceReportsNewerVersion(address, UpdateCheck::kAutomaticTimeout, &frame->m_stopUpdateCheck))
    frame->m_newerVersion.store(true);
}

void CMainFrame::StartUpdateCheck() {
  if (m_updateCheck.joinable()) return;
  m_updateService = UpdateServiceAddress();
  if (m_updateService.empty()) return;
  m_updateCheck = std::thread(&CMainFrame::CheckForUpdateThread, this);
}

void CMainFrame::StopUpdateCheck() {
  if (!m_updateCheck.joinable()) return;
  m_stopUpdateCheck.store(true);
  m_updateCheck.join();
}

void CMainFrame::ShowUpdateNotification() {
  if (m_updateNotice) m_updateNotice->Destroy();
  m_updateNotice =
      new DGPopupWindow(this, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX), m_programTitle,
                        LoadResString(TextIds::Frame::kNoticeText), LoadResString(TextIds::Frame::kNoticeLink));
  m_updateNotice->ShowAtDefaultPosition();
}

void CMainFrame::OnCheckForUpdates(wxCommandEvent&) {
  if (!m_newerVersion.load()) {
    const std::string service = UpdateServiceAddress();
    if (service.empty()) {
      ShowMessage(LoadResString(TextIds::Frame::kNoUpdateService), wxOK | wxICON_INFORMATION);
      return;
    }
    bool newer = false;
    {
      wxBusyCursor wait;
      newer = UpdateCheck::ServiceReportsNewerVersion(service, UpdateCheck::kManualTimeout);
    }
    if (!newer) {
      ShowMessage(LoadResString(TextIds::Frame::kLatestVersion), wxOK | wxICON_INFORMATION);
      return;
    }
    m_newerVersion.store(true);
  }
  if (ShowMessage(LoadResString(TextIds::Frame::kOfferDownload), wxYES_NO | wxICON_QUESTION) == wxYES)
    OpenOnDesktop(Platform::WideToUtf8(LoadResString(TextIds::Frame::kDownloadPage)));
}
