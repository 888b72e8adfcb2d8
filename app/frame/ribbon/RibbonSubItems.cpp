/*
 * Builds the buttons a drop-down shows for its sub-items and runs the one that was chosen.
 * AddRibbonSubItemButtons ties each button, its hover events and its key to the item's position or
 * command, and reports a choice only through `choose`. The caller then passes that item to
 * RunRibbonSubItem, which works from the owner and needs nothing of the popup.
 */
#include "app/frame/ribbon/RibbonSubItems.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <cctype>

void AddRibbonSubItemButtons(wxWindow& popup, wxSizer& sizer, wxWindow& owner, const std::vector<RibbonSubItem>& items,
                             const std::function<void(size_t item)>& choose, const RibbonSubItemHover& hover) {
  std::vector<wxWindow*> buttons;
  std::vector<char> keys;
  for (size_t n = 0; n < items.size(); ++n) {
    const RibbonSubItem& item = items[n];
    // A sub-item that opens more shows it as a menu entry would.
    const wxString text = item.open ? item.text + wxString::FromUTF8(" \xe2\x96\xb8") : item.text;
    auto* button = new wxButton(&popup, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxBU_LEFT | wxBORDER_NONE);
    // The state is asked once, while the button is made. If no handler calls Enable on the event,
    // GetSetEnabled stays false and the button is enabled.
    wxUpdateUIEvent state(item.command);
    state.SetEventObject(&owner);
    owner.ProcessWindowEvent(state);
    button->Enable(!state.GetSetEnabled() || state.GetEnabled());
    button->Bind(wxEVT_BUTTON, [choose, n](wxCommandEvent&) { choose(n); });
    if (hover) {
      const int command = item.command;
      button->Bind(wxEVT_ENTER_WINDOW, [hover, command](wxMouseEvent& event) {
        // Skipping lets the button's own enter and leave handling run as well.
        event.Skip();
        hover(command, true);
      });
      button->Bind(wxEVT_LEAVE_WINDOW, [hover, command](wxMouseEvent& event) {
        event.Skip();
        hover(command, false);
      });
    }
    sizer.Add(button, 0, wxEXPAND);
    buttons.push_back(button);
    keys.push_back(item.key);
  }
  if (items.empty()) return;
  // The hook sits on the popup, so it sees a key before the focused child does. Keys that match
  // nothing are skipped on to that child.
  popup.Bind(wxEVT_CHAR_HOOK, [buttons, keys, choose](wxKeyEvent& event) {
    const int typed = wxTolower(static_cast<int>(event.GetUnicodeKey()));
    // A disabled button is passed over, so a later enabled one with the same letter can still be
    // chosen. The test of keys[n] keeps items without a key from matching a typed code of 0.
    for (size_t n = 0; n < keys.size(); ++n)
      if (keys[n] && typed == std::tolower(static_cast<unsigned char>(keys[n])) && buttons[n]->IsEnabled())
        return choose(n);
    event.Skip();
  });
}

void RunRibbonSubItem(wxWindow& owner, const RibbonSubItem& item) {
  if (item.open) return item.open(owner);
  wxCommandEvent run(wxEVT_MENU, item.command);
  run.SetEventObject(&owner);
  owner.ProcessWindowEvent(run);
}
