// The permanent tab of the page's set-up, themes and background.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/ShapeStyleItems.h"

namespace {

using enum RibbonElementKind;

// The two galleries part the buttons into a bar of one and a bar of four.
constexpr RibbonElement kPageLayoutPageSetup[] = {
    ToggleButton(4503, 4504, kNoImage, 8),   Own(kGallery, 32950, 2136, 5, 3), Own(kGallery, 33085, 2135, 4, 2),
    DropDown(30111, 2132, kNoImage, 1, 554), Button(33086, 2138, kNoImage, 4), Button(4502, 4501, kNoImage, 7),
    DropDown(8915, 8914, kNoImage, 12, 817),
};

constexpr RibbonElement kThemeItems[] = {Button(415, 2141, 7, kNoImage)};
constexpr RibbonElement kFontSetItems[] = {Button(8477, 2144, kNoImage, kNoImage)};
constexpr RibbonElement kEffectSetItems[] = {Button(8481, 65960, kNoImage, kNoImage)};

// The galleries go to layout.ownPlaces with their items; 1257 is the one element here that becomes
// a button bar button.
constexpr RibbonElement kPageLayoutThemes[] = {
    OwnGallery(414, 2140, 16, 0, kThemeItems),
    OwnGallery(8476, 2088, 0, kNoImage, kThemeColorItems),
    OwnGallery(32851, 2143, 1, kNoImage, kFontSetItems),
    OwnGallery(32852, 2145, 2, kNoImage, kEffectSetItems),
    Button(1257, 1256, kNoImage, 10),
};

constexpr RibbonElement kWatermarkButtons[] = {
    Button(30851, 2149, kNoImage, kNoImage),
    Button(30852, 2148, kNoImage, kNoImage),
};

constexpr RibbonElement kPageColorItems[] = {Button(32968, 195, 6, kNoImage)};

// These stand side by side: AddElements stacks two neighbours only when both are colour buttons.
constexpr RibbonElement kPageLayoutBackground[] = {
    OwnGallery(30850, 2147, 10, 5, kWatermarkButtons),
    OwnColourButton(32953, 2150, 11, 6, kPageColorItems),
};

constexpr RibbonElement kPageLayoutProofing[] = {Split(4467, 4468, kNoImage, 9, 689)};

// Page set-up alone names a launcher, 30815, so BuildRibbonPanels gives it the extension button
// and files an entry for it in layout.menus.
constexpr RibbonPanelSpec kPageLayoutPanels[] = {
    {2131, 10, kPageLayoutPageSetup, 30815, 0, "", "t"},
    {2139, 11, kPageLayoutThemes, 0, 0, "zt"},
    {2146, 12, kPageLayoutBackground},
    {4176, 12, kPageLayoutProofing},
};

// Panels 1 and 2 may shrink; 3 and 4 are not named and keep their buttons.
constexpr int kPageLayoutCollapseOrder[] = {2, 2, 2, 2, 1, 1};

constexpr RibbonCategorySpec kPageLayoutTab = {2130, 406, 407, kPageLayoutPanels, kPageLayoutCollapseOrder, "P"};

}  // namespace

const RibbonCategorySpec& PageLayoutCategory() { return kPageLayoutTab; }
