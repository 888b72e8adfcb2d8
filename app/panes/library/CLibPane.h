#pragma once
// The library pane: a search box over every listed library, the column of
// open libraries' tabs and, below it, the active library's symbol list.
// Libraries open from files (also when a document names them), a search's
// matches open as a tab of their own, and the tab menu moves a tab, saves
// a library under a name, renames it in place, switches its edit mode and
// closes tabs.
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>

#include "model/library/LibrarySearch.h"

class CEditorView;
class CLibraryTabStrip;
class CSymbolListCtrl;
class DGPage;
class wxComboBox;
class wxSimplebook;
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
  // under the program folder. A missing file opens nothing: `url` and
  // `name` say where it would be fetched from, which the program does not
  // do yet. A file that cannot be read is reported with its reason. Null
  // when nothing was opened.
  CSymbolListCtrl* LoadLibraryFile(const std::wstring& path, const std::wstring& url = {},
                                   const std::wstring& name = {});
  // A new tab for the library, made active.
  CSymbolListCtrl* AddLibraryTab(std::unique_ptr<SymbolLibrary> library);
  // Where the symbol lists find the active drawing view (the main frame's);
  // without it the symbol menu's replace commands do nothing.
  void SetActiveViewSource(std::function<CEditorView*()> source) { m_activeView = std::move(source); }

  int GetTabCount() const;
  int GetActiveTab() const;
  void SetActiveTab(int tab);
  CSymbolListCtrl* GetList(int tab) const;
  bool IsTabInEditMode(int tab) const;
  const CLibraryTabStrip& GetTabStrip() const { return *m_tabStrip; }

  // Runs a command of the tab menu on the tab; false when the tab or the
  // command is unknown or the command did not complete.
  bool RunTabCommand(int tab, int command);
  // Closes the tab, asking first while it is in edit mode; false when it
  // stays.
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
  void RefreshTabs();
  void ShowTabMenu(int tab, wxPoint at);
  void OnSearchEnter(wxCommandEvent& event);
  bool SaveLibraryAs(int tab);
  void ShowRenameHelp();
  void SetEditMode(int tab, bool editing);

  std::function<CEditorView*()> m_activeView;
  wxComboBox* m_search = nullptr;
  CLibraryTabStrip* m_tabStrip = nullptr;
  wxSimplebook* m_book = nullptr;
  SearchHistory m_history;
  // The tab that shows the last search's matches; null without one.
  CSymbolListCtrl* m_searchTab = nullptr;
};
