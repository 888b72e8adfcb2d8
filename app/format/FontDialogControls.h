#pragma once
// What the dialogs that choose a font share: the list of installed faces
// and a row of a label from the language library before its control.
class wxComboBox;
class wxSizer;
class wxWindow;

// An editable list of the installed font faces in alphabetical order.
wxComboBox* MakeFaceList(wxWindow* parent, int id);
// The label, that many pixels wide, then the control taking the rest.
wxSizer* LabelledRow(wxWindow* parent, unsigned textId, wxWindow* control, int labelWidth);
