#include "app/frame/PageCommandMenu.h"

#include <array>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"

namespace {

const std::array kPageCommands = {
    CommandIds::kAddPage,    CommandIds::kDuplicatePage, CommandIds::kDuplicatePageBackground,
    CommandIds::kRenamePage, CommandIds::kRemovePage,    CommandIds::kReorderPages};

bool IsEnabled(wxWindow& window, int command) {
  wxUpdateUIEvent update(command);
  update.SetEventObject(&window);
  window.ProcessWindowEvent(update);
  return !update.GetSetEnabled() || update.GetEnabled();
}

}  // namespace

// The toolkit's menu item ids end below 0x7FFF, and several page commands
// lie above: each item has an id of the toolkit's and passes its command on
// under the command's own id.
void AppendPageCommands(wxMenu& menu, wxWindow& window) {
  for (const int command : kPageCommands) {
    wxMenuItem* item = menu.Append(wxID_ANY, LoadResString(command));
    item->Enable(IsEnabled(window, command));
    menu.Bind(
        wxEVT_MENU,
        [&window, command](wxCommandEvent&) {
          wxCommandEvent run(wxEVT_MENU, command);
          run.SetEventObject(&window);
          window.ProcessWindowEvent(run);
        },
        item->GetId());
  }
}
