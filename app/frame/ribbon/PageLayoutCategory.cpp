// The permanent tab of the page's set-up, themes and background.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

using enum RibbonElementKind;

constexpr RibbonElement kPageLayoutPageSetup[] = {
    ToggleButton(4503, 4504, kNoImage, 8),   Own(kGallery, 32950, 2136, 5, 3), Own(kGallery, 33085, 2135, 4, 2),
    DropDown(30111, 2132, kNoImage, 1, 554), Button(33086, 2138, kNoImage, 4), Button(4502, 4501, kNoImage, 7),
    DropDown(8915, 8914, kNoImage, 12, 817),
};

constexpr RibbonElement kPageLayoutThemes[] = {
    Own(kGallery, 414, 2140, 16, 0), Own(kGallery, 8476, 2088, 0),     Own(kGallery, 32851, 2143, 1),
    Own(kGallery, 32852, 2145, 2),   Button(1257, 1256, kNoImage, 10),
};

constexpr RibbonElement kWatermarkButtons[] = {
    Button(30851, 2149, kNoImage, kNoImage),
    Button(30852, 2148, kNoImage, kNoImage),
};

constexpr RibbonElement kPageLayoutBackground[] = {
    OwnGallery(30850, 2147, 10, 5, kWatermarkButtons),
    Own(kColourButton, 32953, 2150, 11, 6),
};

constexpr RibbonElement kPageLayoutProofing[] = {Split(4467, 4468, kNoImage, 9, 689)};

constexpr RibbonPanelSpec kPageLayoutPanels[] = {
    {2131, 10, kPageLayoutPageSetup, 30815, 0, "", "t"},
    {2139, 11, kPageLayoutThemes, 0, 0, "zt"},
    {2146, 12, kPageLayoutBackground},
    {4176, 12, kPageLayoutProofing},
};

constexpr int kPageLayoutCollapseOrder[] = {2, 2, 2, 2, 1, 1};

constexpr RibbonCategorySpec kPageLayoutTab = {2130, 406, 407, kPageLayoutPanels, kPageLayoutCollapseOrder, "P"};

}  // namespace

const RibbonCategorySpec& PageLayoutCategory() { return kPageLayoutTab; }
