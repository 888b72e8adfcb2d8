/*
 * Looks up elements by command in the category tables, and gathers the sub-menus those tables open
 * to check them against the language library. Each walk follows kCategories, so its order decides
 * which table answers for a command placed in several.
 */
#include <array>

#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CLanguageLibrary.h"

namespace {

using Category = const RibbonCategorySpec& (*)();
constexpr std::array<Category, 15> kCategories = {
    HomeCategory,    InsertCategory,       PageLayoutCategory, ViewCategory,         LibraryCategory,
    HelpCategory,    DrawingToolsCategory, TableCategory,      PictureToolsCategory, ConnectorToolsCategory,
    MindMapCategory, OrgChartCategory,     FloorPlanCategory,  GanttCategory,        ChartToolsCategory,
};

// An element's own menu is listed before those of its items, at any depth; a menu of 0 names no
// resource and adds no place.
void AddMenusOf(RibbonItems elements, std::vector<RibbonMenuPlace>& places) {
  for (const RibbonElement& element : elements) {
    if (element.menu) places.push_back({element.menu, static_cast<size_t>(element.menuPopup), element.id});
    AddMenusOf(element.items, places);
  }
}

}  // namespace

std::optional<RibbonElement> FindRibbonElementSpec(int commandId) {
  // Separators are passed over even when their id matches.
  for (const Category category : kCategories)
    for (const RibbonPanelSpec& panel : category().panels)
      for (const RibbonElement& element : panel.elements)
        if (element.id == commandId && element.kind != RibbonElementKind::kSeparator) return element;
  return std::nullopt;
}

std::vector<RibbonMenuPlace> RibbonMenuPlaces() {
  std::vector<RibbonMenuPlace> places;
  for (const Category category : kCategories)
    for (const RibbonPanelSpec& panel : category().panels) {
      // The tables give launchers no sub-menu number, so theirs is the resource's first, position
      // 0.
      if (panel.launcherMenu) places.push_back({panel.launcherMenu, 0, panel.launcher});
      AddMenusOf(panel.elements, places);
    }
  return places;
}

std::vector<RibbonMenuPlace> MissingRibbonMenus() {
  std::vector<RibbonMenuPlace> missing = RibbonMenuPlaces();
  std::erase_if(missing, [](const RibbonMenuPlace& place) {
    // A null result counts as missing, so it is tested before the entries are read.
    const MenuResource* popup = LoadResMenuPopup(place.resource, place.popup);
    return popup && !popup->entries.empty();
  });
  return missing;
}
