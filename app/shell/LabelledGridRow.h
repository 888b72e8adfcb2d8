#pragma once
// A row of a dialog's grid of labelled fields: the label's text from the
// language tables, centred beside its control, which fills its cell.
class wxFlexGridSizer;
class wxWindow;

void AddLabelledGridRow(wxFlexGridSizer& grid, wxWindow* parent, unsigned labelId, wxWindow* control);
