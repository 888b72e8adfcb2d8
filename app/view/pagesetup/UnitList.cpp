/*
 * Converts between units and list positions by searching one fixed table, so Fill must start with
 * an empty list for the positions to agree with IndexOf and UnitAt.
 */
#include "app/view/pagesetup/UnitList.h"

#include <wx/ctrlsub.h>

#include "app/shell/CLanguageLibrary.h"

namespace UnitList {

int IndexOf(int unit) {
  for (size_t i = 0; i < kEntries.size(); ++i)
    if (kEntries[i].unit == unit) return static_cast<int>(i);
  return 0;
}

int UnitAt(int index) {
  if (index < 0 || index >= static_cast<int>(kEntries.size())) return kEntries.front().unit;
  return kEntries[static_cast<size_t>(index)].unit;
}

void Fill(wxItemContainer& list) {
  for (const Entry& entry : kEntries) list.Append(LoadResString(entry.text));
}

}  // namespace UnitList
