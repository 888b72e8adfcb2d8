#pragma once
// The step filed when another layer of the shown page becomes active. Every
// execution makes the layer at the stored position active and keeps the
// position of the layer it replaced, so undo and redo alternate without
// limit. The layer is named by its position among the page's layers.
#include "model/undo/LayerAction.h"

class ChangeActiveLayerAction : public LayerAction {
 public:
  // The position of the layer the first execution makes active.
  ChangeActiveLayerAction(DGDocument* document, int layerIndex);

  bool Execute() override { return UnExecute(); }
  // False, changing nothing, without the page or when the stored position
  // is not one of its layers.
  bool UnExecute() override;

  int GetLayerIndex() const { return m_layerIndex; }

 private:
  // -1: the page had no active layer.
  int m_layerIndex;
};
