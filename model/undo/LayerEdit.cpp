#include "model/undo/LayerEdit.h"

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ChangeActiveLayerAction.h"

namespace LayerEdit {

// The step makes the layer active when it runs; a layer that is not on the
// page gives a step that fails and is not filed.
bool MakeActive(DGDocument& document, DGPage& page, DGLayer& layer) {
  if (page.GetActiveLayer() == &layer) return false;
  ActionManager& steps = document.GetActionManager();
  const int depth = steps.GetUndoDepth();
  steps.DoAction(new ChangeActiveLayerAction(&document, page.GetLayerIndex(&layer)));
  return steps.GetUndoDepth() > depth;
}

}  // namespace LayerEdit
