/*
 * Builds a popup menu whose item ids are running numbers that lead back to commands. The
 * constructor fills it from the library and InsertAtTop puts further entries above; both number
 * their entries through the one outermost menu, so an id is unique across sub-menus. UpdateStates
 * then asks the window about each command, and Choose shows the menu and turns the picked id back
 * into a command. States are set only by UpdateStates, so it has to run after the entries are in
 * and before Choose.
 */
#include "app/view/ContextMenu.h"

#include <algorithm>
#include <utility>

#include <wx/window.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/MenuResource.h"

ContextMenu::ContextMenu(unsigned resourceId, size_t popup, std::vector<int> checkable)
    : m_checkable(std::move(checkable)) {
  if (const MenuResource* entries = LoadResMenuPopup(resourceId, popup)) Fill(m_menu, *entries);
}

void ContextMenu::Fill(wxMenu& menu, const MenuResource& popup) {
  for (const MenuResource& entry : popup.entries) {
    switch (entry.kind) {
      case MenuResource::Kind::kCommand: {
        const bool checkable = std::find(m_checkable.begin(), m_checkable.end(), entry.id) != m_checkable.end();
        menu.Append(NextItemId(entry.id), entry.text, wxString(), checkable ? wxITEM_CHECK : wxITEM_NORMAL);
        break;
      }
      case MenuResource::Kind::kSeparator:
        menu.AppendSeparator();
        break;
      case MenuResource::Kind::kPopup: {
        auto* sub = new wxMenu;
        Fill(*sub, entry);
        menu.AppendSubMenu(sub, entry.text);
        break;
      }
    }
  }
}

int ContextMenu::Shown::Number(int command, int paletteItem) {
  m_commands.push_back({command, paletteItem});
  // The size after the push is the id, so ids start at 1 and the entry sits at id - 1. Entries
  // must not be removed or reordered, or ids already given out would name other commands.
  return static_cast<int>(m_commands.size());
}

int ContextMenu::Shown::CommandOf(int itemId) const {
  const bool known = itemId >= 1 && static_cast<size_t>(itemId) <= m_commands.size();
  return known ? m_commands[static_cast<size_t>(itemId - 1)].id : 0;
}

int ContextMenu::Shown::PaletteItemOf(int itemId) const {
  const bool known = itemId >= 1 && static_cast<size_t>(itemId) <= m_commands.size();
  return known ? m_commands[static_cast<size_t>(itemId - 1)].paletteItem : -1;
}

// A sub-menu that the library lacks is left out.
void ContextMenu::InsertAtTop(const std::vector<Entry>& entries) {
  // Advances only when something is inserted, so a skipped sub-menu leaves no gap and the entries
  // keep their given order.
  size_t at = 0;
  for (const Entry& entry : entries) {
    if (entry.submenu) {
      const MenuResource* popup = LoadResMenuPopup(entry.submenu, 0);
      if (!popup) continue;
      auto* sub = new wxMenu;
      Fill(*sub, *popup);
      m_menu.Insert(at++, wxID_ANY, popup->text, sub);
    } else if (!entry.palette.empty()) {
      auto* sub = new wxMenu;
      for (size_t item = 0; item < entry.palette.size(); ++item) {
        auto* added = new wxMenuItem(sub, NextItemId(entry.command, static_cast<int>(item)), entry.palette[item]);
        // The picture list may be shorter than the palette; the items beyond it show text alone.
        if (item < entry.pictures.size() && entry.pictures[item].IsOk()) added->SetBitmap(entry.pictures[item]);
        sub->Append(added);
      }
      m_menu.Insert(at++, wxID_ANY, entry.text, sub);
    } else if (entry.command == 0) {
      m_menu.InsertSeparator(at++);
    } else {
      m_menu.Insert(at++, NextItemId(entry.command), entry.text);
    }
  }
}

void ContextMenu::UpdateStates(wxWindow& window) { UpdateStates(m_menu, window); }

void ContextMenu::UpdateStates(wxMenu& menu, wxWindow& window) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (wxMenu* sub = item->GetSubMenu()) {
      UpdateStates(*sub, window);
    } else if (!item->IsSeparator()) {
      // The event carries the command's id, not the item's, so that the window's update handlers
      // match it. The lookup uses m_menu even inside a sub-menu, because only the outermost menu
      // holds the numbers.
      wxUpdateUIEvent state(m_menu.CommandOf(item->GetId()));
      state.SetEventObject(&window);
      if (!window.ProcessWindowEvent(state)) continue;
      if (state.GetSetEnabled()) item->Enable(state.GetEnabled());
      if (item->IsCheckable() && state.GetSetChecked()) item->Check(state.GetChecked());
    }
  }
}

int ContextMenu::Choose(wxWindow& window, wxPoint at) {
  const int chosen = window.GetPopupMenuSelectionFromUser(m_menu, at);
  // A dismissed menu yields an id outside the list, which resets the palette item to -1 and
  // answers command 0.
  m_chosenItem = m_menu.PaletteItemOf(chosen);
  return m_menu.CommandOf(chosen);
}
