/*
 * Files an undo step, applies a text format and answers the area to repaint, either for one text
 * block or for a list of target items.
 */
#include "model/tools/TextFormatEdit.h"

#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"
#include "model/undo/TextFormatAction.h"

namespace TextFormatEdit {

Gdiplus::RectF ApplyToBlock(ActionManager& steps, DGText& text, const TextFormat& format, unsigned code,
                            const std::wstring& name, bool relayout) {
  steps.FileNewStep(new TextFormatAction(&text, format, code, name, relayout));
  Gdiplus::RectF area = text.GetOutline();
  // The filed step holds the bare code; kChangeOutline is added only for this call. The outline is
  // read on both sides of it, so text that shrinks also has its old area repainted.
  text.SetTextFormat(format, code | DGText::kChangeOutline);
  Gdiplus::RectF::Union(area, area, text.GetOutline());
  return area;
}

// The targets come by value, so their area can serve as the running union without altering the
// caller's copy.
Gdiplus::RectF ApplyToTargets(ActionManager& steps, FormatTargets targets, const TextFormat& format, unsigned code,
                              const std::wstring& name, bool relayout) {
  steps.FileNewStep(new TextFormatAction(targets.items, format, code, name, relayout));
  for (DGItem* item : targets.items) {
    item->SetTextFormat(format, code | DGText::kChangeOutline, false);
    Gdiplus::RectF::Union(targets.area, targets.area, item->GetOutline2(kFormatTargetOutline));
  }
  return targets.area;
}

}  // namespace TextFormatEdit
