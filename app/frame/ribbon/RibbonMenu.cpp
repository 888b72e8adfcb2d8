#include "app/frame/ribbon/RibbonMenu.h"

#include <wx/menu.h>

#include "app/shell/CLanguageLibrary.h"

namespace {

wxString ItemText(const RibbonElement& item) {
  const wxString text = item.label ? wxString(LoadResString(item.label)) : wxString();
  return text.empty() ? wxString::Format("%d", item.id) : text;
}

}  // namespace

void AppendRibbonItems(wxMenu& menu, RibbonItems items) {
  for (const RibbonElement& item : items) {
    if (item.kind == RibbonElementKind::kSeparator) {
      menu.AppendSeparator();
    } else if (item.kind == RibbonElementKind::kLabel) {
      const wxString heading = LoadResString(item.label);
      if (!heading.empty()) menu.Append(wxID_ANY, heading)->Enable(false);
    } else if (!item.items.empty()) {
      auto* submenu = new wxMenu;
      AppendRibbonItems(*submenu, item.items);
      menu.AppendSubMenu(submenu, ItemText(item));
    } else {
      menu.Append(item.id, ItemText(item));
    }
  }
}
