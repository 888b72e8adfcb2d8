#include <array>

#include "app/frame/ribbon/RibbonCategories.h"

std::optional<RibbonElement> FindRibbonElementSpec(int commandId) {
  using Category = const RibbonCategorySpec& (*)();
  static constexpr std::array<Category, 15> kCategories = {
      HomeCategory,    InsertCategory,       PageLayoutCategory, ViewCategory,         LibraryCategory,
      HelpCategory,    DrawingToolsCategory, TableCategory,      PictureToolsCategory, ConnectorToolsCategory,
      MindMapCategory, OrgChartCategory,     FloorPlanCategory,  GanttCategory,        ChartToolsCategory,
  };
  for (const Category category : kCategories)
    for (const RibbonPanelSpec& panel : category().panels)
      for (const RibbonElement& element : panel.elements)
        if (element.id == commandId && element.kind != RibbonElementKind::kSeparator) return element;
  return std::nullopt;
}
