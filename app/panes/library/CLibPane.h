#pragma once
// The library pane: a row of buttons (the library menu, a new library, a
// library from a folder of pictures, a library file opened, the active
// library saved under a name), a search box over every listed library, the
// column of open libraries' tabs and, below it, the active library's symbol
// list. Libraries open from files (also when a document names them) and
// from the library menu, which lists the program's library list by
// category; a search's matches open as a tab of their own, and the tab
// menu moves a tab, saves a library under a name, renames it in place,
// switches its edit mode and closes tabs.
#include <wx/panel.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/library/LibraryList.h"
#include "model/library/LibrarySearch.h"

class CEditorView;
class CLibraryTabStrip;
class CSymbolListCtrl;
class DGPage;
class wxBitmap;
class wxButton;
class wxComboBox;
class wxMenu;
class wxSimplebook;
class wxSizer;
struct SymbolLibrary;

class CLibPane : public wxPanel {
 public:
  // The tab menu's commands.
  static constexpr int kMoveTabLeft = 32904;
  static constexpr int kMoveTabRight = 32905;
  static constexpr int kSaveLibraryAs = 32918;
  static constexpr int kRenameLibrary = 32919;
  static constexpr int kToggleEditMode = 32921;
  static constexpr int kCloseLibrary = 32922;
  static constexpr int kCloseAllLibraries = 32931;

  explicit CLibPane(wxWindow* parent);

  // Opens the library file as a tab, or finds the tab that already shows
  // it, and makes that tab active. A path beginning with a backslash lies
  // under the program folder. A missing file is fetched from `url` (see
  // LibraryDownload.h) with its icon archive, named after the library's
  // `name`, when both are given; a fetch that fails is told. A file that
  // cannot be read is reported with its reason. Null when nothing was
  // opened.
  // Without a name, a library whose path holds a listed library's path
  // shows under that entry's name.
  CSymbolListCtrl* LoadLibraryFile(const std::wstring& path, const std::wstring& url = {},
                                   const std::wstring& name = {});
  // Downloads the address under the download dialog into a temporary file
  // and stores it unpacked at the local path. True when it was stored, and
  // also when the download itself failed, which the dialog has told and
  // which leaves no file at the local path; false when the downloaded file
  // could not be unpacked or stored. The name is the library's, carried
  // along.
  bool DownloadLibraryFile(const std::string& address, const std::wstring& localPath, const std::wstring& name);
  // Appends the icons of the library file (a leading backslash: under the
  // program folder) as bitmaps of the size; false when the file cannot be
  // read or names an icon archive that is missing.
  static bool LoadLibraryIcons(const std::wstring& path, std::vector<wxBitmap>& icons, int size);
  // The same for the listed library behind a library menu command; false
  // for a command the list read at start does not know.
  bool LoadLibraryIconsById(int commandId, std::vector<wxBitmap>& icons, int size) const;
  // A new tab for the library, made active.
  CSymbolListCtrl* AddLibraryTab(std::unique_ptr<SymbolLibrary> library);
  // Where the symbol lists find the active drawing view (the main frame's);
  // without it the symbol menu's replace commands do nothing.
  void SetActiveViewSource(std::function<CEditorView*()> source) { m_activeView = std::move(source); }

  // The library menu: the library list (read afresh) appended to the menu,
  // one sub-menu per category with an entry per library.
  void BuildLibraryMenu(wxMenu& menu) const;
  // Whether the library of the menu entry is open as a tab; false for an
  // entry the list read at start does not know.
  bool IsLibraryOpen(int commandId) const;
  // The menu entry of an open library closes it; of another library opens
  // it as the active tab. Null when nothing opened.
  CSymbolListCtrl* OnLibraryMenu(int commandId);
  // Drops the library menu down below its button.
  void ShowLibraryMenu();
  // The commands the library menu resource's first sub-menu gives the
  // pane's menu, above the libraries by category.
  void AppendLibraryCommands(wxMenu& menu) const;
  // The shown name of the first listed library whose resolved path the
  // resolved path holds (case counts); empty when none does.
  std::wstring ListedNameOf(const std::wstring& resolvedPath) const;

  // A new empty library, its tab active and marked as holding changes.
  CSymbolListCtrl* NewLibrary();
  // Asks for a library file and opens it; null when cancelled or when
  // nothing opened.
  CSymbolListCtrl* OpenLibraryFromDialog();
  // Asks for a folder of pictures and makes a library of them.
  CSymbolListCtrl* CreateLibraryFromFolderDialog();
  // A new library named after the folder, its tab active and marked, with
  // a symbol per picture or metafile in it, made on the active drawing
  // view's page; without a drawing view the tab stays empty.
  CSymbolListCtrl* CreateLibraryFromFolder(const std::wstring& folder);
  // Asks for a file and saves the active library there; false without an
  // active library, when cancelled or when it could not be written.
  bool SaveActiveLibraryAs();
  // Closes the active library, asking first while it holds changes.
  bool CloseActiveLibrary();
  // The button of the pane's row for the command; null for none.
  wxButton* GetToolButton(int command) const;
  // Runs one of the row's commands, also when a menu sends it; false for
  // any other command.
  bool RunToolCommand(int command);

  int GetTabCount() const;
  int GetActiveTab() const;
  void SetActiveTab(int tab);
  CSymbolListCtrl* GetList(int tab) const;
  bool IsTabInEditMode(int tab) const;
  const CLibraryTabStrip& GetTabStrip() const { return *m_tabStrip; }

  // Runs a command of the tab menu on the tab; false when the tab or the
  // command is unknown or the command did not complete.
  bool RunTabCommand(int tab, int command);
  // Closes the tab, asking first while it is in edit mode or holds changes;
  // false when it stays.
  bool CloseLibraryTab(int tab);
  // Moves the tab to the place `to`, keeping the active library active;
  // false when either is outside the tabs.
  bool MoveLibraryTab(int tab, int to);
  // Shows the library under the new name. Its universal name follows when
  // it was the same as the shown one; a local name keeps its universal one.
  // An empty name changes nothing.
  bool RenameLibraryTab(int tab, const wxString& name);

  // Draws the active library's icons anew from its shapes, built on the
  // page and dropped again. The library is neither marked nor saved. False
  // without an active library or when a symbol stopped it early.
  bool RedrawActiveLibraryIcons(DGPage& page);
  // Gives the active library's floor-plan symbols dimension texts, their
  // shapes built on the page and dropped again. The library is neither
  // marked nor saved. False without an active library or when a symbol
  // stopped it early.
  bool AddActiveLibraryFloorPlanDimensions(DGPage& page);

  // Searches every listed library for symbols whose names hold the text
  // and shows the matches as the search tab; the text joins the history.
  // Null when nothing matched.
  CSymbolListCtrl* Search(const std::string& text);
  const SearchHistory& GetSearchHistory() const { return m_history; }

  // The symbol text of the named symbol in the open library whose file is
  // named `fileName` (no folder); false when there is none.
  bool FindSymbol(const std::string& fileName, const std::string& symbolName, std::string& xml) const;
  // The item text and the shown name of the symbol at the index of the
  // active tab's list; false, with both left empty, for an index outside
  // it or without an active tab.
  bool GetSymbolData(int index, std::string& xml, std::string& name) const;

 private:
  // Fetches the missing library file and its icon archive; false, the
  // failure told, when the library cannot be opened from them.
  bool FetchMissingLibrary(const std::wstring& resolved, const std::wstring& url, const std::wstring& name);
  void AddToolButtons(wxSizer& row);
  // The tab whose library file is the listed library's; -1 for none.
  int TabOfListedLibrary(const LibraryListEntry& entry) const;
  void RefreshTabs();
  void ShowTabMenu(int tab, wxPoint at);
  void OnSearchEnter(wxCommandEvent& event);
  bool SaveLibraryAs(int tab);
  void ShowRenameHelp();
  void SetEditMode(int tab, bool editing);

  std::function<CEditorView*()> m_activeView;
  // The listed libraries by their menu command, as the list was at start.
  std::map<int, LibraryListEntry> m_catalogue;
  // The row's buttons with their commands.
  std::vector<std::pair<int, wxButton*>> m_toolButtons;
  wxComboBox* m_search = nullptr;
  CLibraryTabStrip* m_tabStrip = nullptr;
  wxSimplebook* m_book = nullptr;
  SearchHistory m_history;
  // The tab that shows the last search's matches; null without one.
  CSymbolListCtrl* m_searchTab = nullptr;
};
