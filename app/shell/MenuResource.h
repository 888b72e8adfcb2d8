#pragma once
// A menu of the language library: a tree of entries, each a command with
// its text, a separator, or a sub-menu with its caption and entries. The
// string table holds menus beside its strings, by the ids the program
// loads them by:
//   <Menu Id="202"><Popup Text="Page"><Item Id="32977" Text="Paste Here"/>
//   <Separator/><Popup Text="More">...</Popup></Popup></Menu>
// A menu's first sub-menu is the one a context menu shows.
#include <string>
#include <vector>

struct MenuResource {
  enum class Kind { kCommand, kSeparator, kPopup };
  Kind kind = Kind::kPopup;
  // The command of a command entry.
  int id = 0;
  std::wstring text;
  // The entries of a sub-menu, top to bottom.
  std::vector<MenuResource> entries;
};
