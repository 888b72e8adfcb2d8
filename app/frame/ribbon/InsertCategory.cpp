// The permanent tab of things to insert: pages, tables, pictures and
// symbols, embedded objects, links and notes.
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"

namespace {

using enum RibbonElementKind;

// The new-page button's menu is the frame's menu of the page commands.
constexpr RibbonElement kInsertPages[] = {Split(30833, 8402, 0, 0, 0)};

constexpr RibbonElement kInsertTables[] = {Own(kTablePicker, 30843, 2114, 3, 3)};

constexpr RibbonElement kSymbolItems[] = {Button(2385, 2384, kNoImage, kNoImage)};

constexpr RibbonElement kInsertIllustrations[] = {
    WithMenuPopup(Split(33996, 2116, 2, 2, 440), 1),
    Button(30838, 2070, 4, 4),
    Button(CommandIds::kInsertSampleChart, TextIds::Frame::kChartText, kNoImage, kNoImage),
    Button(4210, 2120, 17, 17),
    OwnGallery(30842, 2121, 20, 20, kSymbolItems),
};

// Embedded objects of other programs cannot be made here: these stay
// disabled, and the button that would offer a list of object kinds is left
// out.
constexpr RibbonElement kInsertObjects[] = {
    Button(30731, 2123, 10, 10),
    Button(30732, 2124, 12, 12),
    Button(30730, 2125, 8, 8),
    Button(30733, 2126, 19, 19),
};

constexpr RibbonElement kInsertLinks[] = {
    Split(30836, 2129, 9, 9, 1283),
    Button(34075, 8912, 6, 7),
    Button(34090, 8913, 13, 13),
};

constexpr RibbonPanelSpec kInsertPanels[] = {
    {2112, 5, kInsertPages, 0, 0, "zp"},         {2113, 6, kInsertTables, 0, 0, "zt"},
    {2115, 7, kInsertIllustrations, 0, 0, "zi"}, {2122, 8, kInsertObjects},
    {2128, 9, kInsertLinks, 0, 0, "zl"},
};

constexpr int kInsertCollapseOrder[] = {3, 3, 1, 1, 3, 3, 5, 3};

constexpr RibbonCategorySpec kInsertTab = {2111, 396, 397, kInsertPanels, kInsertCollapseOrder, "N"};

}  // namespace

const RibbonCategorySpec& InsertCategory() { return kInsertTab; }
