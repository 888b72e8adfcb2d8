/*
 * Extends the toolkit's ribbon bar with tab rectangles and one extra button on the tab row.
 * SetTabRowButton reserves room in the right tab margin, and PlaceTabRowButton puts the button
 * there again after each resize and each Realize.
 */
#include "app/frame/ribbon/RibbonTabBar.h"

#include <algorithm>

wxRect RibbonTabBar::GetTabRect(size_t page) const {
  if (page >= m_pages.GetCount() || !m_pages.Item(page).shown) return {};
  return m_pages.Item(page).rect;
}

void RibbonTabBar::SetTabRowButton(wxWindow* button) {
  if (!m_tabRowButton) {
    // Saved on the first call only, so that a later button replaces the earlier one's room instead
    // of adding to it.
    m_ownRightMargin = m_tab_margin_right;
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      event.Skip();
      PlaceTabRowButton();
    });
  }
  m_tabRowButton = button;
  SetTabCtrlMargins(m_tab_margin_left, m_ownRightMargin + button->GetBestSize().x);
  PlaceTabRowButton();
}

bool RibbonTabBar::Realize() {
  const bool realized = wxRibbonBar::Realize();
  m_realized = true;
  if (m_tabRowButton) PlaceTabRowButton();
  return realized;
}

void RibbonTabBar::PlaceTabRowButton() {
  const wxSize best = m_tabRowButton->GetBestSize();
  const int height = m_tab_height > 0 ? std::min(best.y, m_tab_height) : best.y;
  const int x = GetClientSize().x - m_ownRightMargin - best.x;
  // Centres the button in the row: a tab height of 30 and a button height of 24 give y = 3.
  const int y = m_tab_height > height ? (m_tab_height - height) / 2 : 0;
  m_tabRowButton->SetSize(std::max(x, 0), y, best.x, height);
}
