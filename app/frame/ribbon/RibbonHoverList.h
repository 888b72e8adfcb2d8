#pragma once
// The drop-down list of the ribbon's font boxes: as the entry under the
// pointer changes, its index goes to the frame (EVT_RIBBON_HIGHLIGHT_ITEM
// from the box, -1 when the pointer leaves the list or the list closes),
// which previews it as it previews a gallery's entries.
#include <wx/odcombo.h>

class RibbonHoverList : public wxVListBoxComboPopup {
 public:
  bool Create(wxWindow* parent) override;
  void OnDismiss() override;

 private:
  void Highlight(int item);

  int m_highlighted = -1;
};
