/*
 * Shows open symbol libraries as the pages of a book, with a strip of tabs above it that mirrors
 * them. The index of a tab is the index of its page, and a change is made in the book first, after
 * which RefreshTabs rebuilds the strip from it. Libraries get in as files, fetched first when they
 * are missing and a download address is known, or as the result of a search, and all of them pass
 * through AddLibraryTab. The strip reports the user's actions back through listeners, which call
 * the same methods as the menu commands. The one search result tab is remembered apart, because it
 * is replaced by the next search.
 */
#include "app/panes/library/CLibPane.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/download/CURLDownloadDlg.h"
#include "app/panes/library/CLibraryTabStrip.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/panes/library/LibraryDownload.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/ContextMenu.h"
#include "app/view/events/HelpTopicEvent.h"
#include "base/FileHelpers.h"
#include "model/core/TextIds.h"
#include "model/document/support/LocalizeUtil.h"
#include "model/document/support/ProductStrings.h"
#include "model/document/support/TempFileManager.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// The tab menu in the language library.
constexpr unsigned kTabMenu = 443;
// The help page shown while a library is renamed.
constexpr char kRenameHelpTopic[] = "renamelibrary.htm";

// Takes UTF-8; bytes that are not valid UTF-8 give an empty string, as wxString::FromUTF8 does.
std::wstring Wide(const std::string& text) { return wxString::FromUTF8(text).ToStdWstring(); }

}  // namespace

// The library list is read once here, to name libraries opened by path; Search reads the file
// again for each run.
CLibPane::CLibPane(wxWindow* parent)
    : wxPanel(parent, wxID_ANY), m_catalogue(LibraryList::MapOf(LibraryList::Read(GetLibraryXMLFilePath()))) {
  auto* tools = new wxBoxSizer(wxHORIZONTAL);
  AddToolButtons(*tools);
  m_search =
      new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxTE_PROCESS_ENTER);
  m_search->SetHint(LoadResString(TextIds::Shell::kLibrarySearchHint));
  m_search->Bind(wxEVT_TEXT_ENTER, &CLibPane::OnSearchEnter, this);
  m_tabStrip = new CLibraryTabStrip(this);
  // The listeners hold this pane by pointer. The strip is a child window of the pane, so it goes
  // when the pane goes.
  m_tabStrip->SetSelectListener([this](int tab) { SetActiveTab(tab); });
  m_tabStrip->SetMenuListener([this](int tab, wxPoint at) { ShowTabMenu(tab, at); });
  m_tabStrip->SetRenameListener([this](int tab, const wxString& name) { RenameLibraryTab(tab, name); });
  m_tabStrip->SetCloseListener([this](int tab) { CloseLibraryTab(tab); });
  m_book = new wxSimplebook(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(tools, 0, wxALL, 2);
  column->Add(m_search, 0, wxEXPAND | wxALL, 2);
  column->Add(m_tabStrip, 0, wxEXPAND);
  // The one item with a proportion above 0, so the book takes the height that the tools, the
  // search box and the strip leave over.
  column->Add(m_book, 1, wxEXPAND);
  SetSizer(column);
}

// Opens a library or brings its tab to the front when it is open already. Returns the list of the
// tab, which the book owns, or null when the library could not be fetched or read.
CSymbolListCtrl* CLibPane::LoadLibraryFile(const std::wstring& path, const std::wstring& url,
                                           const std::wstring& name) {
  // Both paths are resolved before they are compared, so a file given once relative and once in
  // full does not end up in two tabs.
  const std::wstring resolved = ResolveLibraryPath(path);
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    CSymbolListCtrl* list = GetList(tab);
    // The search result is passed over because it stands for no file. Only ASCII letters are
    // compared without regard to case.
    if (list != m_searchTab &&
        Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(ResolveLibraryPath(list->Library().path)),
                                          Platform::WideToUtf8(resolved))) {
      SetActiveTab(tab);
      return list;
    }
  }
  // A missing file is worth a download only when both the address and the name are known. The
  // order of the conditions matters: the fetch, with its dialogs, runs last and for a missing file
  // alone.
  if (!IsFileExist(resolved) && (url.empty() || name.empty() || !FetchMissingLibrary(resolved, url, name)))
    return nullptr;
  wxBusyCursor busy;
  std::string error;
  // A name given by the caller wins over the one from the library list; with neither, an empty
  // name is passed on to the reader.
  const std::wstring shown = name.empty() ? ListedNameOf(resolved) : name;
  std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(resolved, Platform::WideToUtf8(shown), error);
  if (!library) {
    ShowMessage(FormatResString(TextIds::Shell::kLibraryOpenFailed,
                                {Platform::WideFromPath(Platform::PathFromWide(resolved).filename()), Wide(error)}),
                wxOK | wxICON_WARNING);
    return nullptr;
  }
  return AddLibraryTab(std::move(library));
}

// Fetches the library file first and its icon archive second, and returns true when both are
// there. When the icons fail, the library file stays on disk, so a later call to LoadLibraryFile
// finds it and does not come here again.
bool CLibPane::FetchMissingLibrary(const std::wstring& resolved, const std::wstring& url, const std::wstring& name) {
  std::error_code ignored;
  const std::optional<std::string> address = LibraryDownloadAddress(url);
  // An error is not looked at here: without the folder the file cannot be stored, and the checks
  // below notice that.
  std::filesystem::create_directories(Platform::PathFromWide(resolved).parent_path(), ignored);
  if (!address || !DownloadLibraryFile(*address, resolved, name)) {
    // Takes away whatever a failed unpacking left, because a file at this path would count as the
    // library the next time.
    std::filesystem::remove(Platform::PathFromWide(resolved), ignored);
    ShowMessage(LibraryDownloadFailedText(), wxOK | wxICON_WARNING);
    return false;
  }
  // The dialog has told why nothing came.
  if (!IsFileExist(resolved)) return false;
  // The icon archive is named after the library, which must not lead it
  // out of its folder.
  if (name.find_first_of(L"/\\") != std::wstring::npos || name == L"..") return false;
  const std::filesystem::path icons =
      Platform::PathFromWide(ThumbnailArchivePath(Platform::WideToUtf8(GetDGLRefPath(name))));
  std::filesystem::create_directories(icons.parent_path(), ignored);
  // Success of the download alone proves nothing, since DownloadLibraryFile also returns true when
  // no file came; hence the second check.
  if (DownloadLibraryFile(IconArchiveAddress(*address), Platform::WideFromPath(icons), name) &&
      std::filesystem::exists(icons))
    return true;
  std::filesystem::remove(icons, ignored);
  return false;
}

// Downloads to a temporary file and unpacks it to its place. False means that a file came but
// could not be stored; when nothing came the result is true, so callers must check that the file
// exists.
bool CLibPane::DownloadLibraryFile(const std::string& address, const std::wstring& localPath,
                                   const std::wstring& /*name*/) {
  // The temporary file only reserves a name: the download puts its file
  // there only when it is complete.
  const std::filesystem::path packed = Platform::PathFromWide(TempFileManager::GetTmpFileName(L"~lib"));
  std::error_code ignored;
  // The reserved file has to go before the download, since its presence afterwards is the sign
  // that something came.
  std::filesystem::remove(packed, ignored);
  {
    // The block ends the life of the dialog before its file is looked at.
    CURLDownloadDlg dialog(address, Platform::WideFromPath(packed));
    dialog.ShowModal();
  }
  if (!std::filesystem::exists(packed)) return true;
  const bool stored = UnpackDownloadedFile(Platform::WideFromPath(packed), localPath);
  // Done whether or not the unpacking worked, so no temporary file is left behind.
  std::filesystem::remove(packed, ignored);
  return stored;
}

std::wstring CLibPane::ListedNameOf(const std::wstring& resolvedPath) const {
  for (const auto& [command, entry] : m_catalogue) {
    const std::wstring listed = ResolveLibraryPath(Platform::Utf8ToWide(entry.path));
    // The listed path may be found anywhere in the given one, and the first match in the order of
    // the map wins. The check for empty is needed because an empty text is found in any string, so
    // such an entry would give its name to each library.
    if (!listed.empty() && resolvedPath.find(listed) != std::wstring::npos)
      return LocalizeUtil::GetLocalLibName(entry.name);
  }
  return {};
}

// Takes over the library and gives it to a new list window, which becomes a page of the book and
// is destroyed with it. The new tab is selected at once.
CSymbolListCtrl* CLibPane::AddLibraryTab(std::unique_ptr<SymbolLibrary> library) {
  auto* list = new CSymbolListCtrl(m_book, std::move(library));
  list->SetModifiedListener([this] { RefreshTabs(); });
  // The source is looked up at each call, so it may be set after the tab was made; until then
  // there is no active view.
  list->SetActiveViewSource([this] { return m_activeView ? m_activeView() : nullptr; });
  // The name is read from the list, as the library pointer was moved from above.
  m_book->AddPage(list, wxString::FromUTF8(list->Library().name), true);
  RefreshTabs();
  return list;
}

int CLibPane::GetTabCount() const { return static_cast<int>(m_book->GetPageCount()); }

// The book gives -1 when it has no page. GetList turns that into null, so callers can pass the
// result on unchecked.
int CLibPane::GetActiveTab() const { return m_book->GetSelection(); }

void CLibPane::SetActiveTab(int tab) {
  if (tab < 0 || tab >= GetTabCount()) return;
  m_book->SetSelection(static_cast<size_t>(tab));
  RefreshTabs();
}

CSymbolListCtrl* CLibPane::GetList(int tab) const {
  if (tab < 0 || tab >= GetTabCount()) return nullptr;
  // The cast holds because AddLibraryTab is where pages are made, and it makes them as
  // CSymbolListCtrl; a page of another kind would break it.
  return static_cast<CSymbolListCtrl*>(m_book->GetPage(static_cast<size_t>(tab)));
}

bool CLibPane::IsTabInEditMode(int tab) const {
  const CSymbolListCtrl* list = GetList(tab);
  return list && list->IsEditing();
}

// Builds the strip anew from the book, so it must run after a change to the pages, their names,
// their marks or the selection. A tab is marked while its library is being edited or has unsaved
// changes.
void CLibPane::RefreshTabs() {
  std::vector<CLibraryTabStrip::Tab> tabs;
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    const CSymbolListCtrl* list = GetList(tab);
    tabs.push_back({wxString::FromUTF8(list->Library().name), list->IsEditing() || list->IsModified()});
  }
  m_tabStrip->SetTabs(std::move(tabs), GetActiveTab());
  Layout();
}

void CLibPane::ShowTabMenu(int tab, wxPoint at) {
  ContextMenu menu(kTabMenu);
  const int command = menu.Choose(*m_tabStrip, at);
  // 0 stands for a menu closed without a choice.
  if (command) RunTabCommand(tab, command);
}

bool CLibPane::RunTabCommand(int tab, int command) {
  // The cases below rely on this check: SetEditMode and SaveLibraryAs use the list of the tab
  // without testing it.
  if (!GetList(tab)) return false;
  switch (command) {
    case kMoveTabLeft:
      // At the first tab this asks for place -1, and at the last one the next case asks for a
      // place past the end; MoveLibraryTab refuses both.
      return MoveLibraryTab(tab, tab - 1);
    case kMoveTabRight:
      return MoveLibraryTab(tab, tab + 1);
    case kSaveLibraryAs:
      return SaveLibraryAs(tab);
    case kRenameLibrary:
      ShowRenameHelp();
      m_tabStrip->StartRename(tab);
      return true;
    case kToggleEditMode:
      SetEditMode(tab, !IsTabInEditMode(tab));
      return true;
    case kCloseLibrary:
      return CloseLibraryTab(tab);
    case kCloseAllLibraries: {
      bool closedAll = true;
      // Goes from the last tab to the first, because closing a tab shifts those behind it: with
      // three tabs the order is 2, 1, 0. The call stands before closedAll in the condition so that
      // the remaining tabs are still closed after the user has kept one.
      for (int last = GetTabCount() - 1; last >= 0; --last) closedAll = CloseLibraryTab(last) && closedAll;
      return closedAll;
    }
    default:
      return false;
  }
}

bool CLibPane::MoveLibraryTab(int tab, int to) {
  if (!GetList(tab) || !GetList(to)) return false;
  // Remembered as a window and not as an index, since the indexes change with the move.
  CSymbolListCtrl* active = GetList(GetActiveTab());
  CSymbolListCtrl* moved = GetList(tab);
  const wxString label = m_book->GetPageText(static_cast<size_t>(tab));
  // RemovePage takes the page out without destroying its window, unlike DeletePage, so the same
  // list can be put back. The target counts after the removal: moving 0 to 2 in A B C leaves B C
  // and then gives B C A.
  m_book->RemovePage(static_cast<size_t>(tab));
  m_book->InsertPage(static_cast<size_t>(to), moved, label);
  // Taking a page out moves the book's selection; the library shown stays.
  m_book->ChangeSelection(static_cast<size_t>(m_book->FindPage(active)));
  RefreshTabs();
  return true;
}

// The name is kept in the library, in the page text and in the strip, and all three are set here.
// The page text matters too, as MoveLibraryTab takes the label from it. An empty name is refused.
bool CLibPane::RenameLibraryTab(int tab, const wxString& name) {
  CSymbolListCtrl* list = GetList(tab);
  if (!list || name.empty()) return false;
  list->RenameLibrary(name.utf8_string());
  m_book->SetPageText(static_cast<size_t>(tab), name);
  RefreshTabs();
  return true;
}

void CLibPane::ShowRenameHelp() {
  wxWindow* main = wxGetTopLevelParent(this);
  if (!main) return;
  wxCommandEvent shown(EVT_HELP_TOPIC, GetId());
  shown.SetString(kRenameHelpTopic);
  shown.SetEventObject(this);
  // The event goes straight to the main window, which is handled before this returns; whether
  // anything answered it makes no difference to the renaming.
  main->GetEventHandler()->ProcessEvent(shown);
}

// The tab must exist, as the list is used without a check.
void CLibPane::SetEditMode(int tab, bool editing) {
  GetList(tab)->SetEditing(editing);
  RefreshTabs();
}

bool CLibPane::SaveLibraryAs(int tab) {
  CSymbolListCtrl* list = GetList(tab);
  // The dialog starts in the folder and with the file name of the library as it is now.
  const std::filesystem::path current = Platform::PathFromWide(list->Library().path);
  wxFileDialog dialog(this, wxEmptyString, Platform::WideFromPath(current.parent_path()),
                      Platform::WideFromPath(current.filename()), LoadResString(TextIds::Shell::kLibraryFileFilter),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  std::string error;
  // A library that could not be written keeps its edit mode and mark, so
  // that its changes are neither lost from sight nor taken for saved.
  if (!list->SaveAs(dialog.GetPath().ToStdWstring(), error)) {
    ShowMessage(FormatResString(TextIds::Shell::kLibrarySaveFailed,
                                {wxString::FromUTF8(list->Library().name).ToStdWstring(), Wide(error)}),
                wxOK | wxICON_WARNING);
    return false;
  }
  // Reached only after a successful save; ends the editing and refreshes the mark on the tab.
  SetEditMode(tab, false);
  return true;
}

// Returns false when the tab does not exist or the user chose to keep it, which the command that
// closes all libraries passes on.
bool CLibPane::CloseLibraryTab(int tab) {
  CSymbolListCtrl* list = GetList(tab);
  if (!list) return false;
  // The question comes up only for a library in edit mode or with unsaved changes; any answer
  // other than yes keeps the tab.
  if ((list->IsEditing() || list->IsModified()) &&
      ShowMessage(
          FormatResString(TextIds::Shell::kLibraryAskClose, {wxString::FromUTF8(list->Library().name).ToStdWstring()}),
          wxYES_NO | wxICON_QUESTION) != wxYES)
    return false;
  // Has to be cleared before the page is deleted, or the pointer would lead to a destroyed window
  // and Search could take a later tab at that address for its own.
  if (list == m_searchTab) m_searchTab = nullptr;
  m_book->DeletePage(static_cast<size_t>(tab));
  RefreshTabs();
  return true;
}

bool CLibPane::RedrawActiveLibraryIcons(DGPage& page) {
  CSymbolListCtrl* list = GetList(GetActiveTab());
  if (!list) return false;
  wxBusyCursor busy;
  return list->RedrawIcons(page);
}

bool CLibPane::AddActiveLibraryFloorPlanDimensions(DGPage& page) {
  CSymbolListCtrl* list = GetList(GetActiveTab());
  if (!list) return false;
  wxBusyCursor busy;
  return list->AddFloorPlanDimensions(page);
}

void CLibPane::OnSearchEnter(wxCommandEvent& /*event*/) { Search(m_search->GetValue().utf8_string()); }

// Shows the symbols found for the text in a tab of their own, in place of the previous result.
// Returns null for an empty text or no match, and then an earlier result stays open.
CSymbolListCtrl* CLibPane::Search(const std::string& text) {
  if (text.empty()) return nullptr;
  // The text is remembered before the search runs, so texts without a match are listed too.
  m_history.Add(text);
  wxArrayString texts;
  for (const std::string& earlier : m_history.Texts()) texts.Add(wxString::FromUTF8(earlier));
  m_search->Set(texts);
  // Puts the text back after the choices were replaced; ChangeValue does so without sending a text
  // event.
  m_search->ChangeValue(wxString::FromUTF8(text));
  auto result = std::make_unique<SymbolLibrary>();
  result->name = wxString(LoadResString(TextIds::Shell::kLibrarySearchResults)).utf8_string();
  if (!LibrarySearch::Run(text, LibraryList::MapOf(LibraryList::Read(GetLibraryXMLFilePath())), *result) ||
      result->symbols.empty()) {
    ShowMessage(FormatResString(TextIds::Shell::kLibrarySearchNoMatch, {wxString::FromUTF8(text).ToStdWstring()}),
                wxOK | wxICON_INFORMATION);
    return nullptr;
  }
  // The old result is removed only now that there is a new one to show. The loop asks for the
  // number of tabs in each round, so it stays in range after the deletion.
  if (m_searchTab) {
    for (int tab = 0; tab < GetTabCount(); ++tab)
      if (GetList(tab) == m_searchTab) m_book->DeletePage(static_cast<size_t>(tab));
    m_searchTab = nullptr;
  }
  m_searchTab = AddLibraryTab(std::move(result));
  return m_searchTab;
}

// Looks through all open libraries, not just the active one, and copies the first symbol that
// fits. The file name is compared without its folder and with exact letter case. When a library of
// that name lacks the symbol, the search goes on to the next tab; without a match xml stays as it
// was.
bool CLibPane::FindSymbol(const std::string& fileName, const std::string& symbolName, std::string& xml) const {
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    const SymbolLibrary& library = GetList(tab)->Library();
    // Libraries without a path, such as a search result, have no file name to compare.
    if (library.path.empty() || Platform::PathFromWide(library.path).filename().string() != fileName) continue;
    for (const SymbolRecord& symbol : library.symbols)
      if (symbol.name == symbolName) {
        xml = symbol.xml;
        return true;
      }
  }
  return false;
}

// Reads a symbol of the active library by its place in the list. Both texts are cleared first, so
// after a false result they are empty and hold nothing of an earlier call.
bool CLibPane::GetSymbolData(int index, std::string& xml, std::string& name) const {
  xml.clear();
  name.clear();
  const CSymbolListCtrl* list = GetList(GetActiveTab());
  // The negative case is tested before the cast, which would turn -1 into a huge unsigned number.
  if (!list || index < 0 || static_cast<size_t>(index) >= list->Library().symbols.size()) return false;
  const SymbolRecord& symbol = list->Library().symbols[static_cast<size_t>(index)];
  xml = symbol.xml;
  name = symbol.name;
  return true;
}
