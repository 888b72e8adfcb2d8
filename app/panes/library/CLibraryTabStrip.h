#pragma once
// The column of library tabs above the active library's symbol list: one
// row per open library with its name and a marker, filled while the
// library's tab is in edit mode (it may hold unsaved changes), hollow
// otherwise. A click makes a tab active; a right click asks the owner for
// the tab's menu.
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

class CLibraryTabStrip : public wxWindow {
 public:
  struct Tab {
    wxString name;
    bool marked = false;
  };

  explicit CLibraryTabStrip(wxWindow* parent);

  void SetTabs(std::vector<Tab> tabs, int active);
  // The tab at the client point; -1 for none.
  int TabAt(wxPoint client) const;
  wxRect TabRect(int tab) const;

  void SetSelectListener(std::function<void(int)> listener) { m_onSelect = std::move(listener); }
  void SetMenuListener(std::function<void(int, wxPoint)> listener) { m_onMenu = std::move(listener); }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  int RowHeight() const;

  std::vector<Tab> m_tabs;
  int m_active = -1;
  std::function<void(int)> m_onSelect;
  std::function<void(int, wxPoint)> m_onMenu;
};
