#pragma once
// Any change of the document's watermark: the step keeps a whole copy of
// the watermark of the state it is not in, picture included, and each
// pass exchanges it with the document's.
//
// The creator builds the step from the document's watermark before the
// change, files it with EmptyRedoStack and AddUndoAction and then changes
// the watermark itself.
#include "model/render/DGWatermark.h"
#include "model/undo/Action.h"

class WaterMarkAction final : public Action {
 public:
  // Copies the watermark; one without a document (a view's preview) gives
  // a step whose passes fail.
  explicit WaterMarkAction(const DGWatermark& watermark);

  bool Execute() override { return UnExecute(); }
  bool UnExecute() override;

 private:
  DGWatermark m_saved;
};
