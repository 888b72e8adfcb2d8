// The permanent tab of the shape libraries and the free drawing tools.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

// Buttons alone, with no separator, so the panel holds a single bar and needs no sizer.
constexpr RibbonElement kLibraryLibraries[] = {
    Button(30320, 2178, 1, 1), Button(30321, 4454, 24, 24), WithMenuPopup(Split(30322, 2179, 18, 18, 440), 1),
    Button(30324, 2180, 0, 0), Button(30325, 2181, 3, 3),
};

// Two separators split the tools into bars of three, four and eight. The first is a split button,
// which PressedSplitButtonArt draws pressed while its command is checked.
constexpr RibbonElement kLibraryDrawingTools[] = {
    Split(30251, 2045, 23, 23, 488),
    ToggleButton(30802, 2184, 5, 5),
    ToggleButton(30801, 2183, 4, 4),
    Separator(),
    ToggleButton(30803, 2185, 6, 6),
    ToggleButton(30804, 2186, 7, 7),
    ToggleButton(30805, 2187, 8, 8),
    ToggleButton(30806, 2188, 9, 9),
    Separator(),
    ToggleButton(30807, 2048, 10, 10),
    ToggleButton(30808, 2190, 11, 11),
    ToggleButton(30814, 2191, 12, 12),
    ToggleButton(30809, 2192, 13, 13),
    ToggleButton(30810, 2193, 14, 14),
    ToggleButton(30811, 2050, 15, 15),
    ToggleButton(30812, 2194, 16, 16),
    ToggleButton(30813, 2195, 17, 17),
};

// 433 and 434 are menu numbers, given in place of a table of items.
constexpr RibbonElement kLibraryShapeSetup[] = {
    Button(30260, 2197, 20, 20), Separator(), DropDown(30263, 2098, 22, 22, 433), DropDown(30268, 2331, 21, 21, 434),
    Button(32801, 2198, 19, 19),
};

constexpr RibbonPanelSpec kLibraryPanels[] = {
    {4617, 18, kLibraryLibraries}, {2182, 16, kLibraryDrawingTools}, {2196, 17, kLibraryShapeSetup}};

// Panel 2 is named four times and panel 1 once. Panel 3 is not named, so PanelStyle keeps it from
// shrinking.
constexpr int kLibraryCollapseOrder[] = {1, 2, 2, 2, 2};

constexpr RibbonCategorySpec kLibraryTab = {4617, 430, 431, kLibraryPanels, kLibraryCollapseOrder, "L"};

}  // namespace

const RibbonCategorySpec& LibraryCategory() { return kLibraryTab; }
