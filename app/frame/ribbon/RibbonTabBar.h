#pragma once
// The ribbon bar of the main frame: the toolkit's, telling where its tabs
// stand so that key tips can be placed under them.
#include <wx/ribbon/bar.h>

class RibbonTabBar : public wxRibbonBar {
 public:
  using wxRibbonBar::wxRibbonBar;

  // The tab of the page in the bar's client coordinates; empty for a page
  // whose tab is hidden or scrolled out of the tab row.
  wxRect GetTabRect(size_t page) const;
};
