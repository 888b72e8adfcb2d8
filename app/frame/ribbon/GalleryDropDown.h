#pragma once
// The drop-down of a ribbon gallery: every item of its groups, each group
// under its label, drawn by the gallery. Hovering an item sends the
// gallery's hover event for it (none when the pointer leaves); a click
// selects it, sends the gallery's selected and clicked events and closes
// the drop-down; a right click asks for the item's menu
// (EVT_RIBBON_ITEM_CONTEXT_MENU).
#include <wx/window.h>

#include <vector>

class CRibbonListButton;

class GalleryDropDown : public wxWindow {
 public:
  GalleryDropDown(wxWindow* parent, CRibbonListButton& gallery);

  // Item i's rectangle in client coordinates; empty beyond the items.
  wxRect ItemRect(size_t item) const;

 private:
  void Lay();
  int ItemAt(const wxPoint& point) const;
  void Hover(int item);
  void OnPaint(wxPaintEvent&);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent&);
  void OnClick(wxMouseEvent& event);
  void OnRightClick(wxMouseEvent& event);

  CRibbonListButton& m_gallery;
  std::vector<wxRect> m_items;
  std::vector<wxRect> m_labels;
  int m_hot = -1;
};
