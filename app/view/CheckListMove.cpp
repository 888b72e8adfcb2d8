/*
 * Moves an item by deleting it and inserting it again, so its text and check are read first.
 */
#include "app/view/CheckListMove.h"

#include <wx/checklst.h>

void MoveCheckListSelection(wxCheckListBox& list, int step) {
  const int item = list.GetSelection();
  const int target = item + step;
  if (item == wxNOT_FOUND || target < 0 || target >= static_cast<int>(list.GetCount())) return;
  const wxString text = list.GetString(static_cast<unsigned>(item));
  const bool checked = list.IsChecked(static_cast<unsigned>(item));
  list.Delete(static_cast<unsigned>(item));
  // The target needs no correction after the deletion: moving A down in A, B, C leaves B, C, and
  // inserting at 1 gives B, A, C.
  list.Insert(text, static_cast<unsigned>(target));
  list.Check(static_cast<unsigned>(target), checked);
  list.SetSelection(target);
}
