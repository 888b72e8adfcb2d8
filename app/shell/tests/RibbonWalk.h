#pragma once
// Walks one page of the running program's ribbon as a user trying every
// element would: each drop-down and split button's arrow and each panel
// launcher with a menu, each gallery's drop-down and each colour button's
// palette, and under those each sub-item that opens a drop-down of its
// own. What every one of them showed is noted for the test to judge.
#include <string>
#include <vector>

class CMainFrame;
class wxRibbonPage;

struct WalkedElement {
  int command;
  // "menu", "gallery", "palette" or, for one offered in another drop-down,
  // "sub-gallery" and "sub-palette".
  std::string kind;
  // The menu's items, the gallery's entries and buttons, the palette's
  // colours and buttons; 0 when nothing opened.
  size_t entries;
};

// Activates the page (a contextual one must be shown) and walks it in the
// order of its category table.
std::vector<WalkedElement> WalkRibbonPage(CMainFrame& frame, wxRibbonPage& page);
