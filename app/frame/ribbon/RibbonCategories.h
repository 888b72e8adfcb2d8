#pragma once
// The tables of the ribbon's categories, one file each: the six permanent
// ones in tab order, then the contextual ones with their context ids.
#include <span>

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
