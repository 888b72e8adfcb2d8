// Item operations whose work belongs to capabilities not built yet. These
// bodies are placeholders, not the behaviour of a plain item: each is
// replaced when its capability arrives, and none is meant to stay a silent
// constant. Waiting, by capability:
// - the selection and editing tools: GetShapeByType;
// - the collapse and drill of hierarchies: GetToggleCloud.
#include "model/core/DGItem.h"

DGMulSel* DGItem::GetToggleCloud(bool /*create*/) { return nullptr; }
