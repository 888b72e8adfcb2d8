#pragma once
// The ribbon bar of the main frame: the toolkit's, telling where its tabs
// stand so that key tips can be placed under them, and holding a button of
// its own on the tab row.
#include <wx/ribbon/bar.h>

#include "app/frame/ribbon/WithKeptAttributes.h"

class RibbonTabBar : public WithKeptAttributes<wxRibbonBar> {
 public:
  using WithKeptAttributes::WithKeptAttributes;

  // The tab of the page in the bar's client coordinates; empty for a page
  // whose tab is hidden or scrolled out of the tab row.
  wxRect GetTabRect(size_t page) const;

  // A button (a child of the bar) at the right end of the tab row, before
  // the bar's own buttons there: the tabs keep clear of it and it follows
  // the bar's size.
  void SetTabRowButton(wxWindow* button);
  wxWindow* GetTabRowButton() const { return m_tabRowButton; }

  bool Realize() override;
  // Until the first Realize, pages added or filled need no layout of their
  // own: that Realize lays out every page.
  bool IsRealized() const { return m_realized; }

 private:
  void PlaceTabRowButton();

  wxWindow* m_tabRowButton = nullptr;
  // The room the bar keeps right of the tabs for its own buttons.
  int m_ownRightMargin = 0;
  bool m_realized = false;
};
