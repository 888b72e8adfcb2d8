#pragma once
// The sub-items that the Home, Page Layout and Drawing Tools tabs share:
// the fill colour button's fills and galleries, the line galleries'
// further options, the shadow gallery's colour and options, and the
// colour-set gallery's commands.
#include "app/frame/ribbon/RibbonTables.h"

inline constexpr RibbonElement kFillGradientItems[] = {Button(30133, 2074, 30, kNoImage)};
inline constexpr RibbonElement kTextureItems[] = {Button(30136, 2077, 31, kNoImage)};
inline constexpr RibbonElement kHatchItems[] = {Button(30137, 2079, 32, kNoImage)};

inline constexpr RibbonElement kFillColorItems[] = {
    Button(30139, 2069, 28, kNoImage),
    Button(30142, 295, 27, kNoImage),
    Button(30141, 3010, 40, kNoImage),
    Button(30138, 2119, 29, kNoImage),
    OwnGallery(30131, 2071, 30, kNoImage, kFillGradientItems),
    OwnGallery(30134, 2075, 31, kNoImage, kTextureItems),
    OwnGallery(30135, 2078, 32, kNoImage, kHatchItems),
    Button(30140, 1268, 20, kNoImage),
};

inline constexpr RibbonElement kLineGradientItems[] = {Button(30737, 2074, 20, kNoImage)};
inline constexpr RibbonElement kLineWeightItems[] = {Button(30743, 2084, 33, kNoImage)};
inline constexpr RibbonElement kLineDashItems[] = {Button(30745, 2084, 34, kNoImage)};
inline constexpr RibbonElement kArrowItems[] = {Button(30747, 2087, 35, kNoImage)};

inline constexpr RibbonElement kShadowColorItems[] = {Button(30127, 195, 28, kNoImage)};
inline constexpr RibbonElement kShadowItems[] = {
    OwnColourButton(30126, 2247, 28, kNoImage, kShadowColorItems),
    Button(30128, 2248, 52, kNoImage),
};

// The colour-set gallery's commands on the Page Layout and Drawing Tools
// tabs: a new set, the chosen set edited or deleted.
inline constexpr RibbonElement kThemeColorItems[] = {
    Button(8474, 2090, kNoImage, kNoImage),
    Button(8471, 2142, kNoImage, kNoImage),
    Button(8475, 2091, kNoImage, kNoImage),
};
