// The permanent tab of help, updates and the program's web pages.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

constexpr RibbonElement kHelp[] = {Button(30270, 2200, kNoImage, 0), Button(30275, 2201, kNoImage, 1)};
constexpr RibbonElement kHelpUpdates[] = {Button(30271, 2204, kNoImage, 3)};
constexpr RibbonElement kHelpAbout[] = {
    Button(30272, 2206, kNoImage, 4),
    Button(30274, 2207, kNoImage, 5),
    Button(30280, 2208, kNoImage, 6),
};

constexpr RibbonPanelSpec kHelpPanels[] = {{2199, 24, kHelp}, {2202, 25, kHelpUpdates}, {2205, 26, kHelpAbout}};

// Numbers are places in kHelpPanels counted from 1: 3 is kHelpAbout, 1 is kHelp and 2 is
// kHelpUpdates. A panel added without its number here would keep its buttons when the window
// narrows.
constexpr int kHelpCollapseOrder[] = {3, 1, 2};

constexpr RibbonCategorySpec kHelpTab = {2199, 514, 514, kHelpPanels, kHelpCollapseOrder, "X"};

}  // namespace

const RibbonCategorySpec& HelpCategory() { return kHelpTab; }
