#pragma once
// The buttons a ribbon drop-down (a gallery's or a colour button's palette)
// shows under its entries. A sub-item runs its command, or opens a
// drop-down of its own (a gallery or a palette of further choices) in the
// place of the one that offered it. Each button is enabled as its
// command's update handler says, and its key tip, a letter typed while the
// drop-down is open, chooses an enabled one as a click would.
#include <wx/string.h>

#include <functional>
#include <vector>

class wxSizer;
class wxWindow;

struct RibbonSubItem {
  int command;
  wxString text;
  char key = '\0';
  // Opens the sub-item's own drop-down under the window given; empty for
  // a sub-item that runs its command.
  std::function<void(wxWindow& anchor)> open = {};
};

// Adds a button per sub-item to the popup's sizer, their states asked of
// the owner. `choose` gets the position of the sub-item chosen; the owner
// closes its drop-down and runs it (RunRibbonSubItem) once the event that
// chose it is done. `hover`, where given, hears of the pointer entering
// (true) and leaving (false) a sub-item's button.
using RibbonSubItemHover = std::function<void(int command, bool entered)>;
void AddRibbonSubItemButtons(wxWindow& popup, wxSizer& sizer, wxWindow& owner, const std::vector<RibbonSubItem>& items,
                             const std::function<void(size_t item)>& choose, const RibbonSubItemHover& hover = {});

// Opens the sub-item's drop-down under the owner, or sends its command
// from the owner.
void RunRibbonSubItem(wxWindow& owner, const RibbonSubItem& item);
