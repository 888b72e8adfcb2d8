// The contextual tab of an organisational chart: members, layout and data.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

using enum RibbonElementKind;

constexpr RibbonElement kOrgChartMembers[] = {
    Button(4562, 4569, kNoImage, 0),
    Button(4563, 4570, kNoImage, 1),
    Button(4564, 4571, kNoImage, 2),
};

// None of these has a strip picture: unless the theme has the command's icon in both sizes, the
// caption stands beside a transparent one.
constexpr RibbonElement kOrgChartBranches[] = {
    Button(4565, 4572, kNoImage, kNoImage),
    Button(4578, 4574, kNoImage, kNoImage),
    Button(4566, 4573, kNoImage, kNoImage),
};

// The distances in two groups of two and the reset.
constexpr RibbonElement kOrgChartDistances[] = {
    Button(31213, 8827, kNoImage, 9),        Button(31214, 8828, kNoImage, 8), Separator(),
    Button(31215, 8830, kNoImage, 7),        Button(31216, 8831, kNoImage, 6), Separator(),
    Button(31217, 8829, kNoImage, kNoImage),
};

// The gallery takes a place of its own, so 31210 and 4560 begin a new bar, which the separator
// ends.
constexpr RibbonElement kOrgChartLayout[] = {
    Own(kGallery, 31189, 4575, kNoImage, 3),
    DropDown(31210, 4601, kNoImage, 4, kOrgChartDistances),
    Button(4560, 4567, kNoImage, 5),
    Separator(),
    Button(4606, 4608, 1, kNoImage),
    Button(4607, 4609, 2, kNoImage),
    Toggle(4561, 4568),
};

constexpr RibbonElement kOrgChartExports[] = {
    Button(31231, 761, kNoImage, 16),
    Button(31232, 762, kNoImage, 17),
    Button(31233, 760, kNoImage, 15),
};

// 4637 gives a picture for each size; the others give one, which StripImagesOf uses for both
// sizes. The separator puts the export drop-down in a bar of its own.
constexpr RibbonElement kOrgChartData[] = {
    Button(4653, 4652, kNoImage, 10),
    Button(4637, 4638, 6, 11),
    Button(4640, 4639, kNoImage, 19),
    Separator(),
    DropDown(31230, 4641, kNoImage, 18, kOrgChartExports),
};

// The rows stop after the elements, which leaves the launcher unset. Branches and layout share
// panel icon 36.
constexpr RibbonPanelSpec kOrgChartPanels[] = {{4576, 35, kOrgChartMembers},
                                               {4577, 36, kOrgChartBranches},
                                               {2367, 36, kOrgChartLayout},
                                               {4651, 37, kOrgChartData}};

// An empty collapse order lets all four panels shrink.
constexpr RibbonCategorySpec kOrgChartTab = {166, 4599, 4600, kOrgChartPanels, {}, "OC"};

}  // namespace

const RibbonCategorySpec& OrgChartCategory() { return kOrgChartTab; }
