#pragma once
// The tables of the ribbon's categories, one file each: the six permanent
// ones in tab order, then the contextual ones with their context ids.
#include <optional>
#include <span>
#include <vector>

#include "app/frame/ribbon/RibbonTables.h"

const RibbonCategorySpec& HomeCategory();
const RibbonCategorySpec& InsertCategory();
const RibbonCategorySpec& PageLayoutCategory();
const RibbonCategorySpec& ViewCategory();
const RibbonCategorySpec& LibraryCategory();
const RibbonCategorySpec& HelpCategory();

const RibbonCategorySpec& DrawingToolsCategory();
const RibbonCategorySpec& TableCategory();
const RibbonCategorySpec& PictureToolsCategory();
const RibbonCategorySpec& ConnectorToolsCategory();
const RibbonCategorySpec& MindMapCategory();
const RibbonCategorySpec& OrgChartCategory();
const RibbonCategorySpec& FloorPlanCategory();
const RibbonCategorySpec& GanttCategory();
const RibbonCategorySpec& ChartToolsCategory();

// The element of the command as the first category table that places it
// gives it (panels' elements, not their drop-downs' items); none for a
// command no table places.
std::optional<RibbonElement> FindRibbonElementSpec(int commandId);

// A menu resource's sub-menu that an element of the tables opens.
struct RibbonMenuPlace {
  unsigned resource;
  size_t popup;
  int commandId;
};
// Every place, in table order: the drop-downs, split buttons and panel
// launchers with a menu of the language library.
std::vector<RibbonMenuPlace> RibbonMenuPlaces();
// The places whose sub-menu the resource source lacks or holds empty.
std::vector<RibbonMenuPlace> MissingRibbonMenus();
