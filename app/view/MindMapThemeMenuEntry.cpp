/*
 * Builds the theme entry of a context menu from the themes a query offers. Captions and pictures
 * are matched by position, so the query's pictures must stand in the same order as its themes.
 */
#include "app/view/MindMapThemeMenuEntry.h"

#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "model/core/TextIds.h"
#include "model/render/mmThemes.h"

std::optional<ContextMenu::Entry> MindMapThemeMenuEntry(const MindMapThemeQuery& offered) {
  if (!offered.themes || offered.themes->Count() == 0) return std::nullopt;
  ContextMenu::Entry entry{CommandIds::kMindMapThemeGallery, LoadResString(TextIds::Steps::kMapTheme)};
  for (int i = 0; i < offered.themes->Count(); ++i) entry.palette.push_back(std::to_wstring(i + 1));
  entry.pictures = offered.pictures;
  return entry;
}
