/*
 * Ties "defs" and "style" under kOlder to makers of DGDefs and DGStyle; lookups by name need this
 * to have run.
 */
#include "model/render/RenderItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/render/DGDefs.h"
#include "model/render/DGStyle.h"

void RegisterRenderItemKinds() {
  ItemKinds::Add(ItemKinds::Names::kOlder, "defs", ItemKinds::Make<DGDefs>);
  ItemKinds::Add(ItemKinds::Names::kOlder, "style", ItemKinds::Make<DGStyle>);
}
