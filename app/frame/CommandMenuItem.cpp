#include "app/frame/CommandMenuItem.h"

namespace {

bool IsEnabled(wxWindow& window, int command) {
  wxUpdateUIEvent update(command);
  update.SetEventObject(&window);
  window.ProcessWindowEvent(update);
  return !update.GetSetEnabled() || update.GetEnabled();
}

}  // namespace

wxMenuItem* AppendCommandItem(wxMenu& menu, int command, const wxString& text, wxWindow& window) {
  wxMenuItem* item = menu.Append(wxID_ANY, text);
  item->Enable(IsEnabled(window, command));
  menu.Bind(
      wxEVT_MENU,
      [&window, command](wxCommandEvent&) {
        wxCommandEvent run(wxEVT_MENU, command);
        run.SetEventObject(&window);
        window.ProcessWindowEvent(run);
      },
      item->GetId());
  return item;
}
