// The contextual tab of a floor plan: its scale, walls, dimensions and
// display.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

using enum RibbonElementKind;

// The command id comes first and the text id second. In this tab's edit boxes, buttons and toggles
// the command is the text id plus one, as 4586 and 4585, which makes the two easy to swap.
constexpr RibbonElement kFloorPlanScale[] = {Own(kEditBox, 4586, 4585), Button(4588, 4587, 0, kNoImage)};
constexpr RibbonElement kFloorPlanWalls[] = {
    Own(kEditBox, 4591, 4590),
    Button(4593, 4592, 1, kNoImage),
    Button(4595, 4594, 2, kNoImage),
};
// The drop-downs do not follow that numbering.
constexpr RibbonElement kFloorPlanDimensions[] = {
    DropDown(30111, 2132, kNoImage, 1, 554),
    DropDown(31220, 4611, kNoImage, 0, 4610),
};
constexpr RibbonElement kFloorPlanShow[] = {Toggle(141, 140), Toggle(139, 138)};

// The two zeros only fill the positions before the string.
constexpr RibbonPanelSpec kFloorPlanPanels[] = {{4584, 0, kFloorPlanScale, 0, 0, "s"},
                                                {4589, 1, kFloorPlanWalls, 0, 0, "w"},
                                                {4596, 2, kFloorPlanDimensions, 0, 0, "d"},
                                                {2166, 3, kFloorPlanShow, 0, 0, "s"}};

constexpr RibbonCategorySpec kFloorPlanTab = {4580, 4582, 4583, kFloorPlanPanels, {}, "FP"};

}  // namespace

const RibbonCategorySpec& FloorPlanCategory() { return kFloorPlanTab; }
