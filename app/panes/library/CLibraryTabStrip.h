#pragma once
// The column of library tabs above the active library's symbol list: one
// row per open library with its name and a marker, filled while the
// library's tab is in edit mode (it may hold unsaved changes), hollow
// otherwise. A click makes a tab active; a right click asks the owner for
// the tab's menu. A tab's name can be edited in place.
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

class wxTextCtrl;

class CLibraryTabStrip : public wxWindow {
 public:
  struct Tab {
    wxString name;
    bool marked = false;
  };

  explicit CLibraryTabStrip(wxWindow* parent);
  ~CLibraryTabStrip() override;

  void SetTabs(std::vector<Tab> tabs, int active);
  // The tab at the client point; -1 for none.
  int TabAt(wxPoint client) const;
  wxRect TabRect(int tab) const;
  // Whether the tab shows the filled marker.
  bool IsMarked(int tab) const;

  void SetSelectListener(std::function<void(int)> listener) { m_onSelect = std::move(listener); }
  void SetMenuListener(std::function<void(int, wxPoint)> listener) { m_onMenu = std::move(listener); }
  // Told the tab and its new name when an in-place rename is confirmed.
  void SetRenameListener(std::function<void(int, const wxString&)> listener) { m_onRename = std::move(listener); }

  // Opens a field over the tab holding its name: Enter or leaving the field
  // confirms the name, Escape keeps the old one.
  void StartRename(int tab);
  // The field of a rename under way; null without one.
  wxTextCtrl* GetRenameField() const { return m_renameField; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  int RowHeight() const;
  void EndRename(bool confirmed);
  void UnbindRenameField(wxTextCtrl& field);
  void OnRenameEnter(wxCommandEvent& event);
  void OnRenameFocusLost(wxFocusEvent& event);
  void OnRenameKey(wxKeyEvent& event);

  std::vector<Tab> m_tabs;
  int m_active = -1;
  std::function<void(int)> m_onSelect;
  std::function<void(int, wxPoint)> m_onMenu;
  std::function<void(int, const wxString&)> m_onRename;
  wxTextCtrl* m_renameField = nullptr;
  int m_renamedTab = -1;
};
