#include "model/library/SymbolItems.h"

#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"

namespace {

// The finishing steps a shape taken from a library goes through.
constexpr unsigned kLibraryShapeFinish = 0x10790;

}  // namespace

size_t ForEachSymbolItem(DGPage& page, SymbolLibrary& library,
                         const std::function<bool(SymbolRecord&, size_t, DGItem&)>& use) {
  size_t done = 0;
  for (SymbolRecord& symbol : library.symbols) {
    if (symbol.xml.empty()) break;
    // The shape's glue records stay out of the page's table: it never
    // joins the page.
    const RefPtr<DGItem> item(DGItem::FromString(&page, symbol.xml, XmlFlags::kConnectsToStaticList, ""));
    DGPage::s_vecConnects.clear();
    if (!item) break;
    item->OnPostPageBuild(kLibraryShapeFinish);
    ClearIdsMap();
    if (!use(symbol, done, *item)) break;
    ++done;
  }
  return done;
}
