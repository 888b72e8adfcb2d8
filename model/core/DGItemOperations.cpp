// Item operations whose work belongs to capabilities not built yet. These
// bodies are placeholders, not the behaviour of a plain item: each is
// replaced when its capability arrives, and none is meant to stay a silent
// constant. Waiting, by capability:
// - the selection and editing tools: GetShapeByType;
// - mind maps and automatic layout: SetLayoutMode, SetFlexoStyle.
#include "model/core/DGItem.h"

Gdiplus::RectF DGItem::SetLayoutMode(int /*layout*/, int /*mode*/) { return m_outline; }
Gdiplus::RectF DGItem::SetFlexoStyle(eFlexoStyle /*style*/) { return m_outline; }
