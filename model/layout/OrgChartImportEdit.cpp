/*
 * Runs the org-chart import between the creation and the completion of an undo step, and files
 * that step only if it has something to undo.
 */
#include "model/layout/OrgChartImportEdit.h"

#include <memory>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/undo/ActionManager.h"
#include "model/undo/OrgChartImportAction.h"
#include "model/undo/StepNames.h"

namespace OrgChartImportEdit {

// The step records the page before the import and takes what it added
// afterwards.
Gdiplus::RectF Import(DGDocument& document, const std::vector<std::vector<std::wstring>>& rows,
                      const std::vector<sOrgField>& columns, DGItem& templateShape, bool onePage) {
  auto step = std::make_unique<OrgChartImportAction>(&document, StepNames::Load(TextIds::Steps::kImportOrgData));
  const Gdiplus::RectF area = document.ImportOrgChartCSV(rows, columns, &templateShape, onePage);
  // Without additions the unique_ptr deletes the step on return, and the undo list stays as it
  // was.
  if (!step->Complete()) return area;
  // From here the action manager holds the step, so the pointer must let go of it.
  document.GetActionManager().FileNewStep(step.release());
  return area;
}

}  // namespace OrgChartImportEdit
