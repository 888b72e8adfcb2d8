#pragma once
// The column of library tabs above the active library's symbol list: one
// row per open library with a marker, filled while the library may hold
// unsaved changes (edit mode or changes made), hollow otherwise, its name
// and a close cross at its right end. A click makes a tab active, a click
// on the cross asks the owner to close the tab; a right click asks the
// owner for the tab's menu. A tab's name can be edited in place.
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
  // Where a click closes the tab: a strip near the row's right end.
  wxRect CloseCrossRect(int tab) const;
  // Whether the tab shows the filled marker.
  bool IsMarked(int tab) const;

  void SetSelectListener(std::function<void(int)> listener) { m_onSelect = std::move(listener); }
  void SetCloseListener(std::function<void(int)> listener) { m_onClose = std::move(listener); }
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
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void DrawCloseCross(wxDC& dc, int tab) const;
  int RowHeight() const;
  void EndRename(bool confirmed);
  void UnbindRenameField(wxTextCtrl& field);
  void OnRenameEnter(wxCommandEvent& event);
  void OnRenameFocusLost(wxFocusEvent& event);
  void OnRenameKey(wxKeyEvent& event);

  std::vector<Tab> m_tabs;
  int m_active = -1;
  // The tab under the pointer, whose cross is drawn darker; -1 for none.
  int m_hovered = -1;
  std::function<void(int)> m_onSelect;
  std::function<void(int)> m_onClose;
  std::function<void(int, wxPoint)> m_onMenu;
  std::function<void(int, const wxString&)> m_onRename;
  wxTextCtrl* m_renameField = nullptr;
  int m_renamedTab = -1;
};
