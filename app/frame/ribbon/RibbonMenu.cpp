/*
 * Fills native menus from two sources: the ribbon's element tables, whose texts get key tips as
 * mnemonics, and menu resources, whose texts are used as they are. Both walks recurse into
 * submenus and pass the same window down to the command items.
 */
#include "app/frame/ribbon/RibbonMenu.h"

#include <wx/menu.h>

#include "app/frame/CommandMenuItem.h"
#include "app/frame/ribbon/RibbonKeyTips.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/MenuResource.h"

// A label of 0 or an empty string falls back to the id's digits, so the entry never has an empty
// text.
wxString RibbonItemText(unsigned label, int id) {
  const wxString text = label ? wxString(LoadResString(label)) : wxString();
  return text.empty() ? wxString::Format("%d", id) : text;
}

namespace {

wxString EntryText(const RibbonElement& item) {
  return MenuTextWithKeyTip(RibbonItemText(item.label, item.id).ToStdWstring(), ElementKeys(item).keys);
}

void AppendMenuEntries(wxMenu& menu, const MenuResource& popup, wxWindow& window) {
  for (const MenuResource& entry : popup.entries) {
    switch (entry.kind) {
      case MenuResource::Kind::kCommand:
        AppendCommandItemAsState(menu, entry.id, entry.text, window);
        break;
      case MenuResource::Kind::kSeparator:
        menu.AppendSeparator();
        break;
      case MenuResource::Kind::kPopup: {
        auto* submenu = new wxMenu;
        AppendMenuEntries(*submenu, entry, window);
        // The parent menu takes ownership of the submenu, so nothing here deletes it.
        menu.AppendSubMenu(submenu, entry.text);
        break;
      }
    }
  }
}

}  // namespace

void AppendRibbonItems(wxMenu& menu, RibbonItems items, wxWindow& window) {
  for (const RibbonElement& item : items) {
    if (item.kind == RibbonElementKind::kSeparator) {
      menu.AppendSeparator();
    } else if (item.kind == RibbonElementKind::kLabel) {
      // Without keys the call only doubles ampersands, so the heading shows them and gets no
      // mnemonic.
      const wxString heading = MenuTextWithKeyTip(LoadResString(item.label), {});
      if (!heading.empty()) menu.Append(wxID_ANY, heading)->Enable(false);
    } else if (!item.items.empty()) {
      auto* submenu = new wxMenu;
      AppendRibbonItems(*submenu, item.items, window);
      // An element with items of its own lends the submenu its text and keys; its command is not
      // appended.
      menu.AppendSubMenu(submenu, EntryText(item));
    } else {
      AppendCommandItem(menu, item.id, EntryText(item), window,
                        item.kind == RibbonElementKind::kToggle ? wxITEM_CHECK : wxITEM_NORMAL);
    }
  }
}

bool AppendResourceMenu(wxMenu& menu, unsigned resource, size_t popup, wxWindow& window) {
  const MenuResource* entries = LoadResMenuPopup(resource, popup);
  // Leaves the menu untouched.
  if (!entries) return false;
  AppendMenuEntries(menu, *entries, window);
  return true;
}
