#pragma once
// Turns a category's table (RibbonTables.h) into a page of the ribbon bar:
// one wxRibbonPanel per panel, its buttons in wxRibbonButtonBars, and for
// each element wxRibbon lacks an empty place in the panel's sizer that our
// own control takes.
#include <cstddef>
#include <map>
#include <vector>

#include "app/frame/ribbon/RibbonTables.h"

class wxRibbonBar;
class wxRibbonPage;
class wxRibbonPanel;
class wxSizer;

// Where an element of our own goes: the sizer left for it in its panel,
// with the element's values and the strips its images index.
struct RibbonOwnPlace {
  wxRibbonPanel* panel;
  wxSizer* place;
  RibbonElement element;
  unsigned smallStrip;
  unsigned largeStrip;
};

// What a drop-down, split or launcher button opens: a menu resource, the
// items its table gives, or neither for a menu the frame makes itself.
struct RibbonButtonMenu {
  unsigned resource = 0;
  RibbonItems items;
  // The resource's sub-menu that the button opens.
  size_t popup = 0;
};

// What the built categories leave to the frame.
struct RibbonLayout {
  std::map<int, RibbonButtonMenu> menus;
  // The launcher's command of each panel that has one: window ids cannot
  // carry command ids above the toolkit's range.
  std::map<const wxRibbonPanel*, int> launchers;
  std::vector<RibbonOwnPlace> ownPlaces;
};

// The category's tab alone, after the ribbon's pages: creating the panels'
// widgets is what costs, so a page may wait for them until it is shown.
wxRibbonPage* AddRibbonCategoryPage(wxRibbonBar& ribbon, const RibbonCategorySpec& spec);
// Fills the page with the category's panels. Buttons send their command
// ids as wxRibbonButtonBar events and launchers as panel events, which
// reach the ribbon bar's parent.
void BuildRibbonPanels(wxRibbonPage& page, const RibbonCategorySpec& spec, RibbonLayout& layout);
// The tab and its panels at once.
wxRibbonPage* BuildRibbonCategory(wxRibbonBar& ribbon, const RibbonCategorySpec& spec, RibbonLayout& layout);
