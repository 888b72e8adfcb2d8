#include "app/frame/ribbon/RibbonTabBar.h"

wxRect RibbonTabBar::GetTabRect(size_t page) const {
  if (page >= m_pages.GetCount() || !m_pages.Item(page).shown) return {};
  return m_pages.Item(page).rect;
}
