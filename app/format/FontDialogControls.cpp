/*
 * Makes the face list and the label-and-control row that a dialog places in its own layout.
 */
#include "app/format/FontDialogControls.h"

#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/shell/CLanguageLibrary.h"

wxComboBox* MakeFaceList(wxWindow* parent, int id) {
  wxArrayString faces = wxFontEnumerator::GetFacenames();
  faces.Sort();
  return new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, faces);
}

wxSizer* LabelledRow(wxWindow* parent, unsigned textId, wxWindow* control, int labelWidth) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // A height of -1 leaves the label its default height; rows given the same width line up their
  // controls.
  row->Add(new wxStaticText(parent, wxID_ANY, LoadResString(textId), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
           wxALIGN_CENTER_VERTICAL);
  row->Add(control, 1, wxEXPAND);
  return row;
}
