#pragma once
// The menus the ribbon's buttons open: the items a category's table gives
// (sub-menus for items with items of their own), or a menu of the language
// library.
#include <wx/string.h>

#include <cstddef>

#include "app/frame/ribbon/RibbonTables.h"

class wxMenu;
class wxWindow;

// The items run their commands over the window (CommandMenuItem); toggle
// items are check items, and an item's one-letter key tip is its mnemonic
// (MenuTextWithKeyTip). A label
// without text is left out; an item without text shows its command id, so
// that it can still be found and chosen.
void AppendRibbonItems(wxMenu& menu, RibbonItems items, wxWindow& window);
// The text of a menu item: the label's string, else the id as a number.
wxString RibbonItemText(unsigned label, int id);
// Appends the entries of sub-menu `popup` of the language library's menu
// `resource`, each running its command over the window, a check item
// where the command's update handler checks it; false when the library
// has no such menu.
bool AppendResourceMenu(wxMenu& menu, unsigned resource, size_t popup, wxWindow& window);
