// The contextual tab of a mind map: topics, relationships, layout and
// export.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

using enum RibbonElementKind;

// The topic distances in two groups of two and the reset.
constexpr RibbonElement kMindMapDistances[] = {
    Button(31153, 8827, kNoImage, 29),       Button(31152, 8828, kNoImage, 28), Separator(),
    Button(31155, 8830, kNoImage, 18),       Button(31154, 8831, kNoImage, 17), Separator(),
    Button(31151, 8829, kNoImage, kNoImage),
};

// Shown in the menu of drop-down 31140, not on the ribbon itself.
constexpr RibbonElement kMindMapExports[] = {
    Button(31141, 759, kNoImage, 5),
    Button(31142, 760, kNoImage, 7),
    Button(31144, 762, kNoImage, 9),
    Button(31143, 761, kNoImage, 8),
};

// A gallery ends the current button bar just as a separator does, so the buttons fall into five
// bars: the first four, 4547 alone, 705 with 31150, 34013 alone, and 31140 with 34016. Moving a
// gallery therefore changes how its neighbours are grouped.
constexpr RibbonElement kMindMapMap[] = {
    Button(692, 695, 43, 10),
    Button(693, 696, 44, 11),
    Button(779, 778, 49, 27),
    Button(694, 697, 45, 12),
    Own(kGallery, 8921, 8922, kNoImage, 36),
    Split(4547, 4546, 61, 35, 1284),
    Separator(),
    Own(kGallery, 31159, 698, 48, 15),
    Own(kGallery, 704, 699, 47, 14),
    Own(kGallery, 818, 819, kNoImage, 37),
    Button(705, 700, 46, 13),
    DropDown(31150, 701, 51, 16, kMindMapDistances),
    Separator(),
    Button(34013, 34014, kNoImage, 32),
    Separator(),
    DropDown(31140, 702, kNoImage, 31, kMindMapExports),
    Button(34016, 34015, kNoImage, 33),
};

constexpr RibbonPanelSpec kMindMapPanels[] = {{717, 34, kMindMapMap}};

// The tab has one panel, so each entry is 1. PanelStyle needs the number just once to let the
// panel shrink; the whole list goes to RibbonCategoryPage.
constexpr int kMindMapCollapseOrder[] = {1, 1, 1, 1, 1, 1, 1, 1};

constexpr RibbonCategorySpec kMindMapTab = {717, 157, 158, kMindMapPanels, kMindMapCollapseOrder, "MM"};

}  // namespace

const RibbonCategorySpec& MindMapCategory() { return kMindMapTab; }
