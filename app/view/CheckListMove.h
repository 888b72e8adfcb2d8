#pragma once
// Moves the selected item of a check list one place up (-1) or down (1),
// keeping its text and check and selecting it again. Nothing without a
// selection or past either end. The field lists of the org-chart dialogs
// order their fields this way.
class wxCheckListBox;

void MoveCheckListSelection(wxCheckListBox& list, int step);
