// Shapes pasted as a foreign drawing's XML text: each "<Shape" after the
// "Shapes>" tag becomes a shape of the active page's active layer, read by
// the shape's own tag reader, in the page's default formats.
#include <string_view>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

}  // namespace

void DGDocument::ReadForeignXml(const char* text) {
  DGPage* page = GetActivePage();
  // A page without layers has nowhere to keep the shapes.
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!text || !layer) return;
  const std::string_view all(text);
  const size_t shapes = all.find("Shapes>");
  if (shapes == kNone) return;
  for (size_t open = all.find("<Shape", shapes); open != kNone; open = all.find("<Shape", open)) {
    DGShape* shape = page->Create<DGShape>("Shape").release();
    if (!shape) return;
    shape->ReadFromForeignXml(all.substr(open));
    layer->AppendChild(shape, true);
    shape->SetDefaultFormats();
    open = all.find("</Shape>", open);
    if (open == kNone) return;
  }
}
