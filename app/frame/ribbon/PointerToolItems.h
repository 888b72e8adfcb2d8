#pragma once
// The menu of the pointer tool's button, which the Home and Library tabs
// both hold: the pointer tool, checked while it is the active tool, and
// the ways of selecting.
#include "app/frame/ribbon/RibbonTables.h"

inline constexpr RibbonElement kPointerToolItems[] = {
    Toggle(30251, 2045),
    Button(30253, 67696, kNoImage, kNoImage),
    Button(30254, 67713, kNoImage, kNoImage),
    Button(30255, 65600, kNoImage, kNoImage),
};
