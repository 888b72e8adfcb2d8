#pragma once
// A context menu of the drawing view built from a menu of the language
// library. The toolkit takes menu item ids below 0x7fff only, while many
// of the program's commands lie above, so the menu numbers its entries
// itself and answers the command of the entry chosen.
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/menu.h>

struct MenuResource;
class wxWindow;

class ContextMenu {
 public:
  // The toolkit's menu shown, which knows the command each of its entries
  // (and of its sub-menus') stands for.
  class Shown : public wxMenu {
   public:
    // The command of the entry with the item id; 0 for an id of no entry.
    int CommandOf(int itemId) const;
    // The palette item of the entry with the item id; -1 for none.
    int PaletteItemOf(int itemId) const;
    // Numbers an entry of the command (and palette item) and answers its id.
    int Number(int command, int paletteItem);

   private:
    struct Command {
      int id;
      int paletteItem;
    };
    // The command of each entry, by item id - 1.
    std::vector<Command> m_commands;
  };

  // An entry added above the library's; a zero command stands for a
  // separator, unless the entry names a menu of the library: then it opens
  // that menu's first sub-menu, under its caption. An entry with a palette
  // opens a sub-menu of the palette's items under its text: item i chooses
  // the command with the item i, as the command's gallery does, and shows
  // picture i beside its text when there is one.
  struct Entry {
    int command;
    std::wstring text;
    unsigned submenu = 0;
    std::vector<std::wstring> palette = {};
    std::vector<wxBitmap> pictures = {};
  };

  // The sub-menu of the library's menu of the id at the place given among
  // its sub-menus (the first by default); empty when the library has no
  // such menu, so that the entries the view adds still show. The commands
  // listed as checkable get entries with a check mark.
  explicit ContextMenu(unsigned resourceId, size_t popup = 0, std::vector<int> checkable = {});

  void InsertAtTop(const std::vector<Entry>& entries);
  // Each entry enabled, and a checkable one checked, as the window's update
  // handler of its command says.
  void UpdateStates(wxWindow& window);
  // Shows the menu at the client point of the window and answers the
  // command of the entry chosen; 0 when none was.
  int Choose(wxWindow& window, wxPoint at);
  // The palette item of the entry chosen last; -1 for an entry of no
  // palette, or none.
  int ChosenItem() const { return m_chosenItem; }

 private:
  void Fill(wxMenu& menu, const MenuResource& popup);
  // The item's id, which names the command and palette item in m_menu.
  int NextItemId(int command, int paletteItem = -1) { return m_menu.Number(command, paletteItem); }
  void UpdateStates(wxMenu& menu, wxWindow& window);

  Shown m_menu;
  std::vector<int> m_checkable;
  int m_chosenItem = -1;
};
