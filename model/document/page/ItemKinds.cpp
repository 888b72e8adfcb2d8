/*
 * Maps element names to factories in one table, which the drawing kinds fill during static
 * initialisation and Find searches.
 */
#include "model/document/page/ItemKinds.h"

#include <unordered_map>

#include "base/QuarkManager.h"
#include "model/document/page/DGLayer.h"
#include "model/geometry/GeometryItemKinds.h"
#include "model/picture/PictureItemKinds.h"
#include "model/render/RenderItemKinds.h"
#include "model/text/TextItemKinds.h"
#include "model/tools/operation/SelectionItemKinds.h"

namespace {

// A local static is created on first use, so Add works whichever source file is initialised first.
std::unordered_map<std::string_view, ItemKinds::Factory>& Registry() {
  static std::unordered_map<std::string_view, ItemKinds::Factory> kinds;
  return kinds;
}

bool InVocabulary(std::string_view name) {
  return QuarkManager::QuarkFromString4(name) != QuarkManager::kDocumentUnknown;
}

// The lower model's kinds join when the library loads, so that every
// program and test that links it reads drawings.
[[maybe_unused]] const bool kDrawingKindsAdded = [] {
  ItemKinds::Add(ItemKinds::Names::kDocument, "Layer", ItemKinds::Make<DGLayer>);
  ItemKinds::Add(ItemKinds::Names::kOlder, "layer", ItemKinds::Make<DGLayer>);
  RegisterGeometryItemKinds();
  RegisterTextItemKinds();
  RegisterPictureItemKinds();
  RegisterRenderItemKinds();
  RegisterSelectionItemKinds();
  return true;
}();

}  // namespace

void ItemKinds::Add(Names names, std::string_view name, Factory make) {
  // A document name must be in the vocabulary and an older one must not be; any other pairing is
  // dropped silently.
  if (InVocabulary(name) != (names == Names::kDocument)) return;
  // The first factory added under a name stays. The table keeps only a view of the name, so its
  // text must outlive the table, as a literal does.
  Registry().emplace(name, make);
}

ItemKinds::Factory ItemKinds::Find(std::string_view name) {
  const auto& kinds = Registry();
  const auto found = kinds.find(name);
  return found == kinds.end() ? nullptr : found->second;
}
