// The first permanent tab: the file and clipboard commands, text
// formatting, the drawing tools, arrangement, shape styles and search.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/ShapeStyleItems.h"

namespace {

using enum RibbonElementKind;

// The block of file and clipboard commands. New's menu is the second
// sub-menu of the library menu; undo's is the frame's list of the steps to
// undo at once.
constexpr RibbonElement kHomeFileBlock[] = {
    WithMenuPopup(Split(57600, 57600, kNoImage, kNoImage, 440), 2),
    Button(57601, 57601, kNoImage, kNoImage),
    Button(57603, 57603, kNoImage, kNoImage),
    Button(57604, 57604, kNoImage, kNoImage),
    Button(57602, 57602, kNoImage, kNoImage),
    Split(57637, 57637, kNoImage, kNoImage, 134),
    Button(57635, 57635, kNoImage, kNoImage),
    Button(57634, 57634, kNoImage, kNoImage),
    Button(690, 690, kNoImage, kNoImage),
    Button(1158, 1158, kNoImage, kNoImage),
    Split(57643, 57643, kNoImage, kNoImage, 0),
    Button(57644, 57644, kNoImage, kNoImage),
};

// The text format toggles stand where the design's toolbar block does,
// each checked by the view while its text holds the format.
constexpr RibbonElement kFontColorItems[] = {Button(4231, 195, 28, kNoImage)};
constexpr RibbonElement kHighlightItems[] = {Button(4232, 2043, 27, kNoImage)};

constexpr RibbonElement kHomeFont[] = {
    Own(kFontComboBox, 1251, 0),
    Own(kComboBox, 1252, 0),
    Toggle(32786, 66100),
    Toggle(32793, 66101),
    Toggle(32799, 66102),
    Toggle(32795, 66104),
    Toggle(32797, 66105),
    Toggle(32796, 66106),
    Own(kGallery, 32951, 0),
    DropDown(30421, 0, 36, kNoImage, 148),
    Own(kGallery, 30420, 0),
    OwnColourButton(32789, 0, kNoImage, kNoImage, kFontColorItems),
    OwnColourButton(32798, 0, kNoImage, kNoImage, kHighlightItems),
};

constexpr RibbonElement kHomeTools[] = {
    Split(30251, 2045, kNoImage, 0, 488), Split(459, 2046, 4, 1, 487),        Split(462, 2047, kNoImage, 2, 486),
    ToggleButton(552, 0, 11, kNoImage),   ToggleButton(466, 0, 9, kNoImage),  ToggleButton(467, 0, 10, kNoImage),
    ToggleButton(471, 0, 41, kNoImage),   ToggleButton(465, 0, 26, kNoImage), ToggleButton(468, 0, 12, kNoImage),
};

constexpr RibbonElement kHomeArrange[] = {
    Split(30052, 2052, 16, kNoImage, 489),    Split(30053, 2053, 17, kNoImage, 490),
    Own(kGallery, 30070, 2056, 15),           DropDown(30080, 2058, 14, kNoImage, 457),
    Own(kGallery, 30060, 2065, 13),           Own(kGallery, 30041, 2066, 18),
    DropDown(30085, 2249, 53, kNoImage, 426), Button(2321, 2269, 56, kNoImage),
    DropDown(30108, 2251, 55, kNoImage, 437),
};

// The line colour's palette also offers the line's weight, dashes and
// arrow heads.
constexpr RibbonElement kHomeLineColorItems[] = {
    Button(30740, 2081, 27, kNoImage),
    Button(30738, 2082, 28, kNoImage),
    OwnGallery(30736, 2071, 30, kNoImage, kLineGradientItems),
    OwnGallery(30742, 2083, 33, kNoImage, kLineWeightItems),
    OwnGallery(30744, 2085, 34, kNoImage, kLineDashItems),
    OwnGallery(30746, 2086, 35, kNoImage, kArrowItems),
    Button(30739, 1269, 21, kNoImage),
};

constexpr RibbonElement kHomeShapeStyles[] = {
    Own(kGallery, 30160, 0, 38, 3),
    OwnColourButton(30130, 2068, 20, kNoImage, kFillColorItems),
    OwnColourButton(30735, 2080, 21, kNoImage, kHomeLineColorItems),
    OwnGallery(30125, 2243, 52, kNoImage, kShadowItems),
};

constexpr RibbonElement kHomeSearch[] = {
    Button(4665, 3052, 59, kNoImage),
    Button(2399, 3008, 60, kNoImage),
    Own(kGallery, 8919, 8918, 57),
};

constexpr RibbonPanelSpec kHomePanels[] = {
    {2002, 0, kHomeFileBlock, 0, 0, "zc"},          {2038, 1, kHomeFont, 33026, 0, "zf"},
    {2044, 2, kHomeTools, 469, 470, "bt", "t"},     {2051, 3, kHomeArrange, 2320, 396, "sz", "am"},
    {2067, 4, kHomeShapeStyles, 4184, 0, "", "fm"}, {8917, 8, kHomeSearch},
};

constexpr int kHomeCollapseOrder[] = {5, 5, 5, 4, 4, 2, 5, 5, 3, 5, 5, 1};

constexpr RibbonCategorySpec kHomeTab = {2037, 157, 158, kHomePanels, kHomeCollapseOrder, "H"};

}  // namespace

const RibbonCategorySpec& HomeCategory() { return kHomeTab; }
