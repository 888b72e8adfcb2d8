// The contextual tab of selected shapes: styles, fill and line, shadow,
// arrangement, protection and shape data.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/ShapeStyleItems.h"

namespace {

using enum RibbonElementKind;

// Nested in the line colour button of the styles panel, so it has to be declared before that
// panel's elements.
constexpr RibbonElement kDrawingToolsLineColorItems[] = {
    Button(30740, 2043, 2, kNoImage),
    Button(30738, 2082, 36, kNoImage),
    OwnGallery(30736, 2071, 20, kNoImage, kLineGradientItems),
    Button(30739, 1269, 21, kNoImage),
};

constexpr RibbonElement kDrawingToolsStyles[] = {
    Own(kGallery, 30160, 0, 0, 4),
    OwnGallery(8476, 2088, 18, kNoImage, kThemeColorItems),
    OwnColourButton(30130, 2068, 1, kNoImage, kFillColorItems),
    OwnColourButton(30735, 2233, 3, kNoImage, kDrawingToolsLineColorItems),
    OwnGallery(30742, 2083, 4, kNoImage, kLineWeightItems),
    OwnGallery(30744, 2085, 5, kNoImage, kLineDashItems),
    OwnGallery(30746, 2086, 6, kNoImage, kArrowItems),
};

// The shadow's offset steps, one button per direction.
constexpr RibbonElement kDrawingToolsShadow[] = {
    OwnGallery(30125, 2243, 23, 0, kShadowItems),
    Separator(),
    Button(30121, 0, 31, kNoImage),
    Button(30120, 0, 30, kNoImage),
    Button(30122, 0, 34, kNoImage),
    Button(30124, 0, 33, kNoImage),
    Button(30123, 0, 32, kNoImage),
};

// CommandIconNames.cpp gives 30052 and 30053 their themed icons by id, so a changed id here loses
// its icon there. The same holds for 30108 and 4113 in the next two panels.
constexpr RibbonElement kDrawingToolsArrange[] = {
    Split(30052, 2052, 7, kNoImage, 489),  Split(30053, 2053, 8, kNoImage, 490),    Own(kGallery, 30070, 2056, 11),
    Split(30081, 2058, 10, kNoImage, 457), Own(kGallery, 30060, 2065, 9),           Own(kGallery, 30041, 2066, 14),
    Button(510, 2250, kNoImage, 2),        DropDown(30085, 2252, kNoImage, 1, 426), Button(2321, 2269, 27, 6),
};

constexpr RibbonElement kDrawingToolsProtection[] = {DropDown(30108, 2251, 26, 3, 437)};
// Only the second image is given here, the reverse of the styles panel, where the buttons have
// only the first.
constexpr RibbonElement kDrawingToolsShapeData[] = {Button(4113, 4112, kNoImage, 5)};

// The fields are positional: the styles panel passes an empty string only to reach the one after
// it. The other panels leave everything after their elements at its default.
constexpr RibbonPanelSpec kDrawingToolsPanels[] = {
    {2067, 4, kDrawingToolsStyles, 4184, 0, "", "fm"},
    {2243, 27, kDrawingToolsShadow},
    {2051, 3, kDrawingToolsArrange},
    {2251, 28, kDrawingToolsProtection},
    {4112, 29, kDrawingToolsShapeData},
};

// Ten entries for five panels, with 1 occurring six times, so this is a sequence in which values
// recur and not one entry per panel.
constexpr int kDrawingToolsCollapseOrder[] = {1, 1, 1, 3, 3, 1, 1, 3, 2, 1};

constexpr RibbonCategorySpec kDrawingToolsTab = {2242, 421, 420, kDrawingToolsPanels, kDrawingToolsCollapseOrder, "JD"};

}  // namespace

const RibbonCategorySpec& DrawingToolsCategory() { return kDrawingToolsTab; }
