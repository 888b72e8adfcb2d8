#include "app/frame/PageCommandMenu.h"

#include <array>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"

namespace {

const std::array kPageCommands = {
    CommandIds::kAddPage,    CommandIds::kDuplicatePage, CommandIds::kDuplicatePageBackground,
    CommandIds::kRenamePage, CommandIds::kRemovePage,    CommandIds::kReorderPages};

}  // namespace

void AppendPageCommands(wxMenu& menu) {
  for (const int id : kPageCommands) menu.Append(id, LoadResString(id));
}
