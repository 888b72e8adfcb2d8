// The contextual tab of a selected picture: brightness, contrast,
// recolouring, replacing and resetting.
#include "app/frame/ribbon/RibbonCategories.h"
#include "model/core/TextIds.h"

namespace {

using enum RibbonElementKind;

// Shared by the galleries 30200 and 30201, so a change here shows in both.
constexpr RibbonElement kPictureOptions[] = {Button(30209, TextIds::Frame::kPictureOptionsText, 2, 2)};

// Galleries and separators end a bar, so 30206 stands alone, 30203 and 30204 share a bar, and
// 30205 stands alone again.
constexpr RibbonElement kPictureToolsAdjust[] = {
    OwnGallery(30200, 2213, 0, 0, kPictureOptions),
    OwnGallery(30201, 2215, 1, 1, kPictureOptions),
    Button(30206, 4317, 6, 6),
    Separator(),
    Own(kGallery, 30202, 2216, 2, 2),
    Button(30203, 2222, 3, 3),
    Button(30204, 2223, 4, 4),
    Separator(),
    Button(30205, 2224, 5, 5),
};

constexpr RibbonPanelSpec kPictureToolsPanels[] = {{2211, 30, kPictureToolsAdjust, 4184, 0, "", "fm"}};

// Names the tab's one panel, which may therefore shrink.
constexpr int kPictureToolsCollapseOrder[] = {1, 1, 1};

constexpr RibbonCategorySpec kPictureToolsTab = {2209, 168, 169, kPictureToolsPanels, kPictureToolsCollapseOrder, "JP"};

}  // namespace

const RibbonCategorySpec& PictureToolsCategory() { return kPictureToolsTab; }
