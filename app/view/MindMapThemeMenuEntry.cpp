#include "app/view/MindMapThemeMenuEntry.h"

#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "model/render/mmThemes.h"

namespace {

// The entry's text: the gallery's caption.
constexpr unsigned kMindMapThemeText = 819;

}  // namespace

std::optional<ContextMenu::Entry> MindMapThemeMenuEntry(const MindMapThemeQuery& offered) {
  if (!offered.themes || offered.themes->Count() == 0) return std::nullopt;
  ContextMenu::Entry entry{CommandIds::kMindMapThemeGallery, LoadResString(kMindMapThemeText)};
  for (int i = 0; i < offered.themes->Count(); ++i) entry.palette.push_back(std::to_wstring(i + 1));
  entry.pictures = offered.pictures;
  return entry;
}
