/*
 * Reports the entry under the pointer as the combo box's own event: motion, leaving and closing
 * all pass through Highlight, which drops repeats of the last index.
 */
#include "app/frame/ribbon/RibbonHoverList.h"

#include "app/frame/ribbon/RibbonEvents.h"

bool RibbonHoverList::Create(wxWindow* parent) {
  if (!wxVListBoxComboPopup::Create(parent)) return false;
  Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    event.Skip();
    Highlight(VirtualHitTest(event.GetY()));
  });
  Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
    event.Skip();
    Highlight(wxNOT_FOUND);
  });
  return true;
}

void RibbonHoverList::OnDismiss() {
  // Resets the index too, so the next opening reports its first hovered entry even if it is the
  // same one.
  Highlight(wxNOT_FOUND);
  wxVListBoxComboPopup::OnDismiss();
}

void RibbonHoverList::Highlight(int item) {
  if (item == m_highlighted) return;
  m_highlighted = item;
  wxComboCtrl* box = GetComboCtrl();
  wxCommandEvent highlight(EVT_RIBBON_HIGHLIGHT_ITEM, box->GetId());
  highlight.SetEventObject(box);
  highlight.SetInt(item);
  box->ProcessWindowEvent(highlight);
}
