/*
 * Fills a menu with the page commands in the order of the table; each command id is also the id
 * under which the item's text is loaded.
 */
#include "app/frame/PageCommandMenu.h"

#include <array>

#include "app/frame/CommandMenuItem.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"

namespace {

const std::array kPageCommands = {
    CommandIds::kAddPage,    CommandIds::kDuplicatePage, CommandIds::kDuplicatePageBackground,
    CommandIds::kRenamePage, CommandIds::kRemovePage,    CommandIds::kReorderPages};

}  // namespace

void AppendPageCommands(wxMenu& menu, wxWindow& window) {
  for (const int command : kPageCommands) AppendCommandItem(menu, command, LoadResString(command), window);
}
