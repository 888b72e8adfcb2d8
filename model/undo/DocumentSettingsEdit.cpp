/*
 * Changes the watermark, page numbering and default quick style so that each change can be undone.
 * Each function builds a step, hands it to the document's action manager and only then makes the
 * change; the steps for numbering and quick style copy the current values when built, so the
 * reverse order would record the new ones.
 */
#include "model/undo/DocumentSettingsEdit.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGWatermark.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DocAction.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/WaterMarkAction.h"

namespace {

void FileSettingStep(DGDocument& document, Action* step) { document.GetActionManager().FileNewStep(step); }

}  // namespace

namespace DocumentSettingsEdit {

void ChangeWatermark(DGDocument& document, const std::function<void(DGWatermark&)>& change) {
  DGWatermark& watermark = document.GetWatermark();
  FileSettingStep(document, new WaterMarkAction(watermark));
  change(watermark);
}

void RemoveWatermark(DGDocument& document) {
  ChangeWatermark(document, [](DGWatermark& watermark) { watermark.SetWatermarkNone(); });
}

void SetPageNumbering(DGDocument& document, int style, int position) {
  FileSettingStep(document, new DocAction(&document, StepNames::Load(TextIds::Steps::kPageNumbers), {}));
  document.SetPageNumbering(style, position);
}

bool SetDefaultQuickStyle(DGDocument& document, int style) {
  // Valid styles run from 0 to kQuickStyleCells - 1; the test comes first so that a refused style
  // files no step.
  if (style < 0 || style >= gallery::kQuickStyleCells) return false;
  FileSettingStep(document, new DocConfigAction(&document, StepNames::Load(TextIds::Steps::kDefaultQuickStyle),
                                                DocConfigAction::eDocConfigSettingsOnly));
  document.GetDocConfig().DefaultQuickFmt = style;
  return true;
}

}  // namespace DocumentSettingsEdit
