// The contextual tab of a Gantt chart: tasks, columns, the time scale,
// import and export, options.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

// The separators make AddElements start a new button bar each time, giving bars of three, two and
// two buttons. The last two buttons have no strip picture, so they rely on the theme's icon or
// show a transparent one.
constexpr RibbonElement kGanttTasks[] = {
    Button(34026, 3011, kNoImage, 0),
    Button(34027, 3012, kNoImage, 1),
    Button(34028, 3013, kNoImage, 4),
    Separator(),
    Button(34024, 3014, kNoImage, 2),
    Button(34025, 3015, kNoImage, 3),
    Separator(),
    Button(34030, 3016, kNoImage, kNoImage),
    Button(34029, 3017, kNoImage, kNoImage),
};

constexpr RibbonElement kGanttColumns[] = {Button(34038, 3018, kNoImage, 5), Button(34039, 3019, kNoImage, 6)};

constexpr RibbonElement kGanttNavigate[] = {
    Button(34046, 34050, 2, kNoImage), Button(34047, 34051, 1, kNoImage), Separator(),
    Button(34048, 34052, 3, kNoImage), Button(34049, 34053, 4, kNoImage),
};

// The items of drop-down 34066, which AddButton files under that id in layout.menus.
constexpr RibbonElement kGanttExports[] = {Button(34067, 760, kNoImage, 9), Button(34068, 762, kNoImage, 10)};

constexpr RibbonElement kGanttExchange[] = {
    Button(34065, 34018, kNoImage, 8),
    DropDown(34066, 702, kNoImage, kNoImage, kGanttExports),
    Button(34042, 34056, kNoImage, kNoImage),
    Button(34043, 34057, kNoImage, kNoImage),
};

constexpr RibbonElement kGanttOptions[] = {Button(34037, 3020, kNoImage, 7)};

// No panel here names a launcher, so none gets an extension button.
constexpr RibbonPanelSpec kGanttPanels[] = {
    {4693, 37, kGanttTasks, 0, 0, "t"},     {34058, 17, kGanttColumns, 0, 0, "c"},
    {34054, 38, kGanttNavigate, 0, 0, "n"}, {34055, 39, kGanttExchange, 0, 0, "e"},
    {2276, 39, kGanttOptions, 0, 0, "o"},
};

// With the collapse order empty, PanelStyle lets every panel shrink.
constexpr RibbonCategorySpec kGanttTab = {4691, 4690, 4689, kGanttPanels, {}, "FG"};

}  // namespace

const RibbonCategorySpec& GanttCategory() { return kGanttTab; }
