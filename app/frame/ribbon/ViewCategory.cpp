// The permanent tab of presentation, display switches, zoom and panes.
#include "app/frame/ribbon/RibbonCategories.h"
#include "model/core/TextIds.h"

namespace {

constexpr RibbonElement kViewPresentation[] = {Button(30290, 2153, 19, 17), Button(30291, 2154, 20, 18)};

constexpr RibbonElement kViewPageViews[] = {Button(32814, 2164, 1, 1), Button(32815, 2165, 0, 0)};

// Toggle gives no images, unlike ToggleButton, which the zoom panel uses with an image in both
// strips.
constexpr RibbonElement kViewShow[] = {
    Toggle(32870, 2167), Toggle(32871, 2168), Toggle(32872, 2169),
    Toggle(2377, 2378),  Toggle(2392, 2393),  Toggle(32873, 3009),
};

// Buttons with kNoImage last have an image in the small strip only.
constexpr RibbonElement kViewZoom[] = {
    Button(30310, 2171, 5, 5),         Button(30311, TextIds::Frame::kViewZoom100Caption, 10, 10),
    Button(30312, 2172, 12, kNoImage), Button(30313, 2173, 14, kNoImage),
    Button(30316, 2156, 13, kNoImage), Separator(),
    Button(4124, 2376, 16, 16),        ToggleButton(8087, 2174, 4, 4),
};

constexpr RibbonElement kViewPanes[] = {
    Button(32986, 2117, 2, kNoImage),
    Button(491, 2347, 15, kNoImage),
    Button(565, 4112, 16, kNoImage),
};

constexpr RibbonElement kViewWindow[] = {DropDown(32772, 2177, 9, 9, 135)};

// Only the last panel has a launcher, command 32807 without a menu. Its empty string means no key
// tip for the panel itself, so that "W" falls to the launcher.
constexpr RibbonPanelSpec kViewPanels[] = {
    {2152, 13, kViewPresentation}, {2163, 19, kViewPageViews}, {2166, 20, kViewShow},
    {2171, 21, kViewZoom},         {2161, 18, kViewPanes},     {2175, 22, kViewWindow, 32807, 0, "", "W"},
};

// The numbers are positions in kViewPanels, so moving a panel there means renumbering here. The
// first entry, 6, is kViewWindow; 5 is kViewPanes, 3 is kViewShow and 4 is kViewZoom. A panel may
// be listed more than once, and the first two are not listed at all.
constexpr int kViewCollapseOrder[] = {6, 5, 5, 3, 5, 5, 3, 4};

// The two numbers after the title are the small and the large image strip that the button indices
// above refer to.
constexpr RibbonCategorySpec kViewTab = {2160, 427, 428, kViewPanels, kViewCollapseOrder, "V"};

}  // namespace

const RibbonCategorySpec& ViewCategory() { return kViewTab; }
