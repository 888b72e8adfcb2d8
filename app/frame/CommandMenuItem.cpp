#include "app/frame/CommandMenuItem.h"

namespace {

wxUpdateUIEvent StateOf(wxWindow& window, int command) {
  wxUpdateUIEvent update(command);
  update.SetEventObject(&window);
  window.ProcessWindowEvent(update);
  return update;
}

}  // namespace

wxMenuItem* AppendCommandItem(wxMenu& menu, int command, const wxString& text, wxWindow& window, wxItemKind kind) {
  wxMenuItem* item = menu.Append(wxID_ANY, text, wxString(), kind);
  const wxUpdateUIEvent state = StateOf(window, command);
  item->Enable(!state.GetSetEnabled() || state.GetEnabled());
  if (item->IsCheckable()) item->Check(state.GetSetChecked() && state.GetChecked());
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
