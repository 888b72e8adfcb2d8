// The contextual tab of a selected table: rows and columns, merging, cell
// sizes, alignment and borders, symbols and statistics.
#include "app/frame/ribbon/RibbonCategories.h"

namespace {

using enum RibbonElementKind;

// The last two numbers of each button index the small and the large strip; here both strips use
// the same index for a command.
constexpr RibbonElement kTableRowsAndColumns[] = {
    Button(31041, 1241, 0, 0), Button(31042, 1242, 1, 1), Button(31043, 1243, 2, 2),
    Button(31044, 1244, 3, 3), Button(31047, 1247, 4, 4), Button(31048, 1248, 5, 5),
};

constexpr RibbonElement kTableMerge[] = {Button(31045, 1245, 6, 6), Button(31046, 1246, 7, 7)};

// The labels have id 0, for which MakeRibbonOwnElement uses wxID_ANY. The numbers 8 to 11 are
// small images only.
constexpr RibbonElement kTableCellSize[] = {
    Own(kLabel, 0, 4492), Own(kEditBox, 4485, 4473, 8),     Own(kEditBox, 4486, 4474, 9),
    Own(kLabel, 0, 4493), Button(4487, 4475, 10, kNoImage), Button(4488, 4476, 11, kNoImage),
};

// The alignment buttons in the order of their grid, row by row.
constexpr RibbonElement kTableAlignment[] = {
    Own(kLabel, 0, 2379),           Button(31054, 0, 12, kNoImage),    Button(31057, 0, 15, kNoImage),
    Button(31055, 0, 13, kNoImage), Button(31058, 0, 16, kNoImage),    Button(31056, 0, 14, kNoImage),
    Button(31059, 0, 17, kNoImage), DropDown(31072, 4478, 19, 9, 598), Split(31110, 4477, kNoImage, 8, 304),
};

constexpr RibbonElement kTableSymbolItems[] = {Button(2385, 2384, kNoImage, kNoImage)};
// The gallery's sub-items are held as a span, so their array has to be declared first and outlive
// the table.
constexpr RibbonElement kTableSymbols[] = {OwnGallery(30842, 2382, kNoImage, 10, kTableSymbolItems)};
constexpr RibbonElement kTableFunctions[] = {Split(33110, 4514, kNoImage, 11, 4515)};

// Each row gives title, icon and elements, then 0 and 0 for no launcher and no launcher menu,
// written out so that the panel's key tip can follow.
constexpr RibbonPanelSpec kTablePanels[] = {
    {1240, 0, kTableRowsAndColumns, 0, 0, "r"}, {1245, 1, kTableMerge, 0, 0, "r"},
    {4490, 2, kTableCellSize, 0, 0, "s"},       {4491, 3, kTableAlignment, 0, 0, "y"},
    {2381, 4, kTableSymbols, 0, 0, "s"},        {4513, 5, kTableFunctions, 0, 0, "f"},
};

// The empty braces hold the place of the collapse order before the tab's key tip; with no order
// given, every panel may shrink.
constexpr RibbonCategorySpec kTableTab = {2114, 1238, 1239, kTablePanels, {}, "TA"};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const RibbonCategorySpec& TableCategory() { return kTableTab; }
