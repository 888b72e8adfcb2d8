/*
 * Builds menu items that stand in for a window's commands: StateOf asks the window for the
 * command's state once, and a handler bound to the menu later forwards the click.
 */
#include "app/frame/CommandMenuItem.h"

namespace {

wxUpdateUIEvent StateOf(wxWindow& window, int command) {
  wxUpdateUIEvent update(command);
  update.SetEventObject(&window);
  window.ProcessWindowEvent(update);
  return update;
}

wxMenuItem* AppendItemOfState(wxMenu& menu, int command, const wxString& text, wxWindow& window, wxItemKind kind,
                              const wxUpdateUIEvent& state) {
  wxMenuItem* item = menu.Append(wxID_ANY, text, wxString(), kind);
  // A command no handler enables or disables stays enabled; only an explicit disable greys the
  // item.
  item->Enable(!state.GetSetEnabled() || state.GetEnabled());
  if (item->IsCheckable()) item->Check(state.GetSetChecked() && state.GetChecked());
  menu.Bind(
      wxEVT_MENU,
      [&window, command](wxCommandEvent&) {
        // The handler keeps a reference to the window, so the window must outlive the menu. The
        // forwarded event carries the command's id, not the item's generated one.
        wxCommandEvent run(wxEVT_MENU, command);
        run.SetEventObject(&window);
        window.ProcessWindowEvent(run);
      },
      item->GetId());
  return item;
}

}  // namespace

wxMenuItem* AppendCommandItem(wxMenu& menu, int command, const wxString& text, wxWindow& window, wxItemKind kind) {
  return AppendItemOfState(menu, command, text, window, kind, StateOf(window, command));
}

wxMenuItem* AppendCommandItemAsState(wxMenu& menu, int command, const wxString& text, wxWindow& window) {
  const wxUpdateUIEvent state = StateOf(window, command);
  return AppendItemOfState(menu, command, text, window, state.GetSetChecked() ? wxITEM_CHECK : wxITEM_NORMAL, state);
}
