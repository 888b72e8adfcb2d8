#include "model/library/RedrawnSymbolIcons.h"

#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/render/imaging/ImageUtil.h"

namespace {

// The finishing steps a shape taken from a library goes through before it
// is drawn.
constexpr unsigned kLibraryShapeFinish = 0x10790;

}  // namespace

size_t RedrawSymbolIcons(DGPage& page, SymbolLibrary& library) {
  size_t drawn = 0;
  for (const SymbolRecord& symbol : library.symbols) {
    if (symbol.xml.empty()) break;
    // The shape's glue records stay out of the page's table: it never
    // joins the page.
    DGItem* item = DGItem::FromString(&page, symbol.xml, XmlFlags::kConnectsToStaticList, "");
    DGPage::s_vecConnects.clear();
    if (!item) break;
    item->OnPostPageBuild(kLibraryShapeFinish);
    ClearIdsMap();
    std::unique_ptr<Gdiplus::Bitmap> icon(
        item->ToIcon(Gdiplus::Size(ImageUtil::kListIconSide, ImageUtil::kListIconSide), 0));
    item->Release();
    if (!icon) break;
    if (library.icons.size() <= drawn) library.icons.resize(drawn + 1);
    library.icons[drawn] = std::move(icon);
    ++drawn;
  }
  return drawn;
}
