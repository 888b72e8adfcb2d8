#include "model/tools/operation/SelectionItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/tools/operation/DGMulSel.h"

namespace {

// A selection read from a file or a text is a container of the items read
// into it, owned by its parent or by whoever asked for it: a temporary one,
// which holds no reference of its own that nothing would drop, and without
// the selection ID, so that the reader gives it a fresh one instead of
// taking the ID of the page's own selection.
DGObject* MakeReadSelection() {
  auto* selection = new DGMulSel(nullptr, true);
  selection->SetIDNoBind(0);
  return selection;
}

}  // namespace

void RegisterSelectionItemKinds() {
  ItemKinds::Add(ItemKinds::Names::kDocument, "Selection", MakeReadSelection);
  ItemKinds::Add(ItemKinds::Names::kOlder, "mulsel", MakeReadSelection);
}
