#pragma once
// The page-tab control under the drawing area: one label per page, left to
// right, the active one drawn raised, and beside the labels the horizontal
// scroll bar of the drawing view. A click on a label is reported to the
// owner by its index; the labels change only through the calls below, so
// the owner keeps them in step with the document.
#include <functional>
#include <vector>

#include <wx/scrolbar.h>
#include <wx/string.h>
#include <wx/window.h>

class CPageTabCtrl : public wxWindow {
 public:
  using ClickHandler = std::function<void(int index)>;

  explicit CPageTabCtrl(wxWindow* parent);

  void SetClickHandler(ClickHandler handler) { m_onClick = std::move(handler); }

  // The index is held to 0 ... tab count.
  void InsertTab(int index, const wxString& label);
  // Nothing for an index outside the tabs.
  void RemoveTab(int index);
  int GetTabsNum() const { return static_cast<int>(m_labels.size()); }
  // Empty for an index outside the tabs.
  wxString GetTabLabel(int index) const;
  void SetTabLabel(int index, const wxString& label);
  // -1 when there is no tab.
  int GetActiveTab() const { return m_active; }
  void SetActiveTab(int index);
  // The tab under a client point; -1 for none.
  int TabFromPoint(wxPoint point) const;
  // The tab's rectangle in client pixels; empty for an index outside the tabs.
  wxRect GetTabRect(int index) const;

  wxScrollBar* GetScrollBar() const { return m_scrollBar; }

 private:
  bool IsTab(int index) const { return index >= 0 && index < GetTabsNum(); }
  // The tabs' rectangles from their labels, and the bar beside them.
  void ArrangeTabs();
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  std::vector<wxString> m_labels;
  std::vector<wxRect> m_rects;
  int m_active = -1;
  wxScrollBar* m_scrollBar = nullptr;
  ClickHandler m_onClick;
};
