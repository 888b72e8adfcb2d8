/*
 * Keeps a short list of distinct colours, dropping the front one to admit another.
 */
#include "app/frame/RecentTextColors.h"

#include <algorithm>

void RecentTextColors::Add(long colorRef) {
  if (std::find(m_colors.begin(), m_colors.end(), colorRef) != m_colors.end()) return;
  if (m_colors.size() >= kMostColors) m_colors.erase(m_colors.begin());
  m_colors.push_back(colorRef);
}
