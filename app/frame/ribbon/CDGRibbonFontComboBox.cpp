/*
 * Fills the box with the installed faces and turns its toolkit events into ribbon events, with
 * Enter and a pick both going through SendFace.
 */
#include "app/frame/ribbon/CDGRibbonFontComboBox.h"

#include <wx/fontenum.h>
#include <wx/textctrl.h>

#include "app/frame/ribbon/RibbonEvents.h"
#include "app/frame/ribbon/RibbonHoverList.h"

CDGRibbonFontComboBox::CDGRibbonFontComboBox(wxWindow* parent)
    : wxOwnerDrawnComboBox(parent, kCommandId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxTE_PROCESS_ENTER | wxCB_SORT) {
  // Set before Append, so that the faces go into this list and not into a default one the combo
  // box would create.
  SetPopupControl(new RibbonHoverList);
  Append(wxFontEnumerator::GetFacenames());
  SetValue("Arial");
  Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) {
    wxCommandEvent beforeShow(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, GetId());
    beforeShow.SetEventObject(this);
    ProcessWindowEvent(beforeShow);
  });
  Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { SendFace(); });
  Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { SendFace(); });
}

void CDGRibbonFontComboBox::SendFace() {
  wxCommandEvent command(wxEVT_MENU, kCommandId);
  command.SetEventObject(this);
  command.SetString(GetValue());
  ProcessWindowEvent(command);
}
