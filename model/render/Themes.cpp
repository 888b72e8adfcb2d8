/*
 * Finds a fallback theme by position first, then by default flag.
 */
#include "model/render/Themes.h"

const Theme* Themes::GetDefaultTheme(int i) const {
  if (const Theme* theme = At(i == -1 ? 0 : i)) return theme;
  for (const Theme& theme : m_schemes)
    if (theme.IsDefault()) return &theme;
  return nullptr;
}
