/*
 * Adds two cells, label then control, so the grid needs two columns for them to share a row.
 */
#include "app/shell/LabelledGridRow.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/shell/CLanguageLibrary.h"

void AddLabelledGridRow(wxFlexGridSizer& grid, wxWindow* parent, unsigned labelId, wxWindow* control) {
  grid.Add(new wxStaticText(parent, wxID_ANY, LoadResString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(control, 0, wxEXPAND);
}
