// The display settings and field list of a document's org charts changed
// as one undo step holding copies of the chart shapes and the settings.
#include "model/layout/OrgChartFieldCommands.h"

#include <cmath>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGPageShapesAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace OrgChartFieldCommands {

namespace {

// ApplyOrgChartDisplay's flags.
constexpr unsigned kLayOutAgain = 0x1;
constexpr unsigned kWidthChanged = 0x2;
constexpr unsigned kHeightChanged = 0x4;
// Sizes closer than this count as unchanged.
constexpr float kSizeRounding = 0.4f;

// A step copying every chart shape and line of the document with the
// settings as they are now.
DGPageShapesAction* BeginFieldStep(DGDocument& document, unsigned name) {
  auto* step = new DGPageShapesAction(&document, StepNames::Load(name), true, true);
  step->BackupOrgFields(document.GetOrgFieldDisplay());
  return step;
}

void File(DGDocument& document, DGPageShapesAction* step) { document.GetActionManager().FileNewStep(step); }

}  // namespace

unsigned SizeChanges(const sOrgFieldDisplay& before, const sOrgFieldDisplay& after) {
  unsigned changes = 0;
  if (std::fabs(after.m_fWidth - before.m_fWidth) > kSizeRounding) changes |= kWidthChanged;
  if (std::fabs(after.m_fHeight - before.m_fHeight) > kSizeRounding) changes |= kHeightChanged;
  return changes;
}

RectF ApplyDisplay(DGDocument& document, const sOrgFieldDisplay& chosen, bool layOut) {
  const unsigned flags = SizeChanges(document.GetOrgFieldDisplay(), chosen) | (layOut ? kLayOutAgain : 0);
  DGPageShapesAction* step = BeginFieldStep(document, TextIds::Steps::kShowFields);
  document.GetOrgFieldDisplay().Assign(chosen);
  // The layout is part of this step: it files none of its own.
  DGOpeAssist::s_bIgnUndo = true;
  const RectF area = document.ApplyOrgChartDisplay(flags, true);
  DGOpeAssist::s_bIgnUndo = false;
  File(document, step);
  return area;
}

RectF ApplyFields(DGDocument& document, const std::vector<DGProperty>& rows, const std::vector<std::wstring>& removed) {
  DGPageShapesAction* step = BeginFieldStep(document, TextIds::Steps::kFields);
  document.GetOrgFieldDisplay().SetProperties(rows, removed);
  document.ApplyOrgFields(removed, true);
  const RectF area = document.ApplyOrgChartDisplay(0, false);
  File(document, step);
  return area;
}

}  // namespace OrgChartFieldCommands
