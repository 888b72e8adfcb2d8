// The contextual tab of a selected connector: its route kind, its route
// and line jumps.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

// The two image indexes are equal here and in the route panel, running on from 0 to 5.
constexpr RibbonElement kConnectorToolsKind[] = {Button(30330, 2100, 0, 0), Button(30331, 2101, 1, 1),
                                                 Button(30332, 2102, 2, 2)};
constexpr RibbonElement kConnectorToolsRoute[] = {Button(30336, 2227, 3, 3), Button(30337, 2228, 4, 4),
                                                  Button(30338, 2229, 5, 5)};
// From here the two image indexes differ by one, 7 against 6 and 8 against 7, so they cannot be
// copied from each other.
constexpr RibbonElement kConnectorToolsJumps[] = {DropDown(30340, 2231, 7, 6, 8496), DropDown(30351, 2232, 8, 7, 8497)};

constexpr RibbonPanelSpec kConnectorToolsPanels[] = {
    {2225, 31, kConnectorToolsKind}, {2226, 32, kConnectorToolsRoute}, {2230, 33, kConnectorToolsJumps}};

// No collapse order is given for this tab.
constexpr RibbonCategorySpec kConnectorToolsTab = {2047, 501, 500, kConnectorToolsPanels, {}, "JC"};

}  // namespace

const RibbonCategorySpec& ConnectorToolsCategory() { return kConnectorToolsTab; }
