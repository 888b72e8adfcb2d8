#pragma once
// Notes the texts and states of the items of every menu that opens (the
// checked ones also apart), runs
// the command of the item with the text asked for (also an item of one of
// its sub-menus), and closes the menu with Escape, as the user would.
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

class OpenedMenus : public wxEventFilter {
 public:
  OpenedMenus() { wxEvtHandler::AddFilter(this); }
  ~OpenedMenus() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU_OPEN) return Event_Skip;
    wxMenu& menu = *static_cast<wxMenuEvent&>(event).GetMenu();
    std::vector<std::wstring> texts;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
      texts.push_back(item->GetItemLabelText().ToStdWstring() + (item->IsEnabled() ? L"" : L" (disabled)"));
      if (item->IsCheckable() && item->IsChecked()) checked.push_back(item->GetItemLabelText().ToStdWstring());
      if (item->GetItemLabelText() == run) menu.SendEvent(item->GetId());
      if (const wxMenu* sub = item->GetSubMenu())
        for (const wxMenuItem* subItem : sub->GetMenuItems())
          if (subItem->GetItemLabelText() == run) menu.SendEvent(subItem->GetId());
    }
    items.push_back(texts);
    wxUIActionSimulator().Char(WXK_ESCAPE);
    return Event_Skip;
  }
  wxString run;
  std::vector<std::vector<std::wstring>> items;
  std::vector<std::wstring> checked;
};
