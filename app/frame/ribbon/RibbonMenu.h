#pragma once
// The menus the ribbon's buttons open: the items a category's table gives
// (sub-menus for items with items of their own), or a menu resource of the
// language library through the menu source.
#include <wx/string.h>

#include <functional>

#include "app/frame/ribbon/RibbonTables.h"

class wxMenu;
class wxWindow;

// Fills the menu with the resource's items; false when the library has no
// such menu. Without a source no resource menu opens.
using RibbonMenuSource = std::function<bool(unsigned resource, wxMenu& menu)>;

// The items run their commands over the window (CommandMenuItem); toggle
// items are check items, and an item's one-letter key tip is its mnemonic
// (MenuTextWithKeyTip). A label
// without text is left out; an item without text shows its command id, so
// that it can still be found and chosen.
void AppendRibbonItems(wxMenu& menu, RibbonItems items, wxWindow& window);
// The text of a menu item: the label's string, else the id as a number.
wxString RibbonItemText(unsigned label, int id);
