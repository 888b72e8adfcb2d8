#include "app/frame/ribbon/CommandIconNames.h"

#include <algorithm>

namespace {

// Commands whose meaning no standard name tells (the drawing tools, the
// shape arrangement, the diagram kinds' own commands) have no row: their
// captions carry them.
constexpr CommandIconName kRows[] = {
    // Home: file and clipboard.
    {57600, "document-new"},
    {57601, "document-open"},
    {57603, "document-save"},
    {57604, "document-save-as"},
    {57602, "window-close"},
    {57637, "edit-paste"},
    {57635, "edit-cut"},
    {57634, "edit-copy"},
    {1158, "edit-delete"},
    {57643, "edit-undo"},
    {57644, "edit-redo"},
    // Home: text format, tools, arrangement and search.
    {32786, "format-text-bold"},
    {32793, "format-text-italic"},
    {32799, "format-text-underline"},
    {32795, "format-text-strikethrough"},
    {459, "insert-text"},
    {30052, "go-top"},
    {30053, "go-bottom"},
    {30108, "system-lock-screen"},
    {4665, "edit-find"},
    {2399, "edit-find-replace"},
    // Insert.
    {30833, "list-add"},
    {30838, "insert-image"},
    {4210, "insert-text"},
    {30731, "x-office-document"},
    {30732, "x-office-spreadsheet"},
    {30733, "accessories-calculator"},
    {30836, "insert-link"},
    {34090, "mail-attachment"},
    // Page layout.
    {4502, "document-page-setup"},
    {1257, "preferences-desktop-theme"},
    {4467, "tools-check-spelling"},
    // View.
    {30290, "media-playback-start"},
    {30291, "view-fullscreen"},
    {30310, "zoom-in"},
    {30312, "zoom-fit-best"},
    {565, "document-properties"},
    {32772, "preferences-system-windows"},
    // Library.
    {30320, "folder-new"},
    {30321, "folder"},
    {30322, "document-open"},
    {30324, "document-save-as"},
    {30325, "window-close"},
    // Help.
    {30270, "help-contents"},
    {30275, "help-browser"},
    {30271, "system-software-update"},
    {30272, "go-home"},
    {30274, "mail-message-new"},
    {30280, "help-about"},
    // Drawing tools: the shadow's offset steps.
    {30120, "go-up"},
    {30121, "go-previous"},
    {30123, "go-next"},
    {30124, "go-down"},
    {4113, "document-properties"},
    // Table: rows and columns, and the cells' alignment.
    {31041, "go-up"},
    {31042, "go-down"},
    {31043, "go-previous"},
    {31044, "go-next"},
    {31047, "list-remove"},
    {31048, "list-remove"},
    {31054, "format-justify-left"},
    {31055, "format-justify-center"},
    {31056, "format-justify-right"},
    {31057, "go-top"},
    {31059, "go-bottom"},
    // Picture tools.
    {30204, "insert-image"},
    {30205, "document-revert"},
    // Mind map.
    {692, "list-add"},
    {693, "format-indent-more"},
    {4547, "insert-image"},
    // Org chart.
    {4560, "view-refresh"},
    {4606, "go-up"},
    {4607, "go-down"},
    // Gantt.
    {34026, "list-add"},
    {34028, "list-remove"},
    {34024, "format-indent-more"},
    {34025, "format-indent-less"},
    {34030, "insert-link"},
    {34046, "go-next"},
    {34047, "go-previous"},
    {34048, "go-down"},
    {34049, "go-up"},
};

}  // namespace

std::span<const CommandIconName> CommandIconNames() { return kRows; }

const char* IconNameOf(int commandId) {
  const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                  [commandId](const CommandIconName& row) { return row.commandId == commandId; });
  return found == std::end(kRows) ? nullptr : found->name;
}
