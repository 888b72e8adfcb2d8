#pragma once
// The ribbon's format controls follow the selected shape: the fill and
// line colour buttons show its colours, the line weight and dash galleries
// its weight and dash.
#include <wx/window.h>

class DGItem;

// Every control of those ids inside `ribbon` (one id may sit in several
// categories) takes the item's value. Nothing changes for no item or a
// multiple selection, and the weight gallery keeps its selection for a
// weight that is none of its entries.
void UpdateRibbonFormatControls(DGItem* item, wxWindow& ribbon);
