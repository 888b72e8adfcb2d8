#include "app/shell/CDGDocManager.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

#include <algorithm>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/RecentFileList.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDGDocManager, wxDocManager);

namespace {

// Saving offers the two forms the program writes; opening offers every form
// it reads, from the language table.
constexpr char kSaveFilter[] = "Quillo Diagram Files (*.dgdx)|*.dgdx|Quillo XML Files (*.dgx)|*.dgx";
constexpr char kDefaultExtension[] = "dgdx";
// The settings allow up to this many recent files; the history keeps one
// at least.
constexpr int kMostRecentFiles = 32;

CEditorView* ActiveEditorView() {
  const CMainFrame* frame = CMainFrame::Get();
  const auto* child = frame ? dynamic_cast<const CChildFrame*>(frame->GetActiveChild()) : nullptr;
  return child ? child->GetDocumentContent()->GetEditorView() : nullptr;
}

}  // namespace

// Save As (57604) is the drawing view's export as, whose dialog offers the
// document's own formats beside the exports; it reaches the active view.
// The history is made once the manager is whole, so that it is the
// program's own.
CDGDocManager::CDGDocManager() : wxDocManager(0, false) {
  Initialize();
  // New and Open are the application's commands (CEditorApp).
  Bind(wxEVT_MENU, &wxDocManager::OnFileClose, this, CommandIds::kFileClose);
  Bind(wxEVT_MENU, &wxDocManager::OnFileSave, this, CommandIds::kFileSave);
  Bind(wxEVT_UPDATE_UI, &wxDocManager::OnUpdateDisableIfNoDoc, this, CommandIds::kFileClose);
  Bind(wxEVT_UPDATE_UI, &wxDocManager::OnUpdateFileSave, this, CommandIds::kFileSave);
}

wxString CDGDocManager::ProposedFileName(const wxString& fileName) {
  const size_t slash = fileName.rfind('/');
  const size_t start = slash == wxString::npos ? 0 : slash + 1;
  const size_t dot = fileName.rfind('.');
  return dot == wxString::npos || dot <= start ? fileName : fileName.substr(0, dot);
}

bool CDGDocManager::DoPromptFileName(wxString& fileName, unsigned titleId, bool open) {
  // The toolkit's save dialog adds no extension of its own: the name shows
  // the form it is saved in.
  const wxString stem = ProposedFileName(fileName);
  const wxFileName proposed(open ? stem : stem + "." + kDefaultExtension);
  const long style = open ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
  wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, LoadResString(titleId), proposed.GetPath(),
                      proposed.GetFullName(), open ? wxString(LoadResString(TextIds::Shell::kOpenFilter)) : kSaveFilter,
                      style);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return false;
  wxFileName chosen(dialog.GetPath());
  if (!open && !chosen.HasExt()) chosen.SetExt(kDefaultExtension);
  fileName = chosen.GetFullPath();
  return true;
}

wxFileHistory* CDGDocManager::OnCreateFileHistory() {
  return new wxFileHistory(static_cast<size_t>(std::clamp(GetGlobalConfig().RecentFiles, 1, kMostRecentFiles)));
}

std::vector<std::wstring> CDGDocManager::GetRecentFiles() const {
  std::vector<std::wstring> files;
  if (const wxFileHistory* history = GetFileHistory())
    for (size_t i = 0; i < history->GetCount(); ++i) files.push_back(history->GetHistoryFile(i).ToStdWstring());
  return files;
}

void CDGDocManager::SetPinned(const std::wstring& path, bool pinned) {
  const auto found = std::find(m_pinnedFiles.begin(), m_pinnedFiles.end(), path);
  if (pinned && found == m_pinnedFiles.end()) m_pinnedFiles.push_back(path);
  if (!pinned && found != m_pinnedFiles.end()) m_pinnedFiles.erase(found);
}

void CDGDocManager::LoadRecentFiles(const CRegistryFile& registry) {
  const std::vector<std::wstring> files = RecentFileList::Read(registry, RecentFileList::kFilePrefix);
  // Added oldest first, the most recent file ends up first.
  for (auto file = files.rbegin(); file != files.rend(); ++file) AddFileToHistory(*file);
  m_pinnedFiles = RecentFileList::Read(registry, RecentFileList::kPinnedPrefix);
}

void CDGDocManager::SaveRecentFiles(CRegistryFile& registry) const {
  RecentFileList::Write(registry, RecentFileList::kFilePrefix, GetRecentFiles());
  RecentFileList::Write(registry, RecentFileList::kPinnedPrefix, m_pinnedFiles);
}

wxDocument* CDGDocManager::CreateDocument(const wxString& path, long flags) {
  m_viewBeforeOpen = ActiveEditorView();
  wxDocument* document = wxDocManager::CreateDocument(path, flags);
  m_viewBeforeOpen = nullptr;
  // Whatever form the file had, it can be opened again from the recent
  // list.
  if (document && !(flags & wxDOC_NEW) && !path.empty()) AddFileToHistory(path);
  // The new document's window is what the user wants to see, however the
  // document came (a key, a command, a file dropped on the program).
  if (CMainFrame* frame = CMainFrame::Get(); frame && document) frame->ShowBackStage(false);
  return document;
}

wxDocTemplate* CDGDocManager::FindTemplateForPath(const wxString& /*path*/) {
  wxList& templates = GetTemplates();
  return templates.empty() ? nullptr : static_cast<wxDocTemplate*>(templates.GetFirst()->GetData());
}

wxDocTemplate* CDGDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path,
                                                 long /*flags*/, bool save) {
  if (noTemplates <= 0 ||
      !DoPromptFileName(path, save ? TextIds::Shell::kSaveAsTitle : TextIds::Shell::kOpenTitle, !save))
    return nullptr;
  return templates[0];
}
