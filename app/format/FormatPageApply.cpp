#include "app/format/FormatPageApply.h"

#include <functional>
#include <vector>

#include "app/format/FormatTargets.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ImageFormatAction.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

namespace FormatPageApply {
namespace {

struct CodeRange {
  unsigned first;
  unsigned last;
};

// The protocol: guards, step filed unexecuted, change, repaint. `change`
// gives one item the new format.
using StepMaker = std::function<Action*(const std::vector<DGItem*>& items)>;

// The shape format step of the change: the targets' formats under the code.
StepMaker ShapeStep(FormatSheetState& sheet, unsigned code, unsigned name) {
  return [&sheet, code, name](const std::vector<DGItem*>& items) {
    return new ShapeFormatAction(items, sheet.GetWorkingFormat(), code, StepNames::Load(name));
  };
}

bool Run(FormatSheetState& sheet, unsigned code, CodeRange range, const StepMaker& record,
         const std::function<void(DGItem&)>& change) {
  DGItem* current = sheet.GetCurrentItem();
  DGView* view = sheet.GetView();
  DGDocument* document = view ? view->GetDocument() : nullptr;
  if (!current || !document || code < range.first || code > range.last) return false;
  FormatTargets targets = FindFormatTargets(*current);
  document->GetActionManager().FileNewStep(record(targets.items));
  // The members of a multiple selection take the change one by one, as
  // the step records them.
  for (DGItem* item : targets.items) change(*item);
  DGItem& painted = targets.chart ? *targets.chart : *current;
  Gdiplus::RectF::Union(targets.area, targets.area, painted.GetOutline2(kFormatTargetOutline));
  view->ViewInvalidateShapes(targets.area, true, true, false);
  return true;
}

}  // namespace

bool ApplyFill(FormatSheetState& sheet, unsigned code) {
  const Paint& fill = sheet.GetWorkingFormat().m_fill;
  return Run(sheet, code, {200, 298}, ShapeStep(sheet, code, TextIds::Steps::kFill),
             [&](DGItem& item) { item.SetFillFormat(fill, code); });
}

bool ApplyLinePaint(FormatSheetState& sheet, const Paint& paint, unsigned code) {
  LineFormat line;
  line.m_paint = paint;
  return Run(sheet, code, {100, 198}, ShapeStep(sheet, code, TextIds::Steps::kLine),
             [&](DGItem& item) { item.SetLineFormat(line, code); });
}

bool ApplyLineStyle(FormatSheetState& sheet, unsigned code) {
  const LineFormat& line = sheet.GetWorkingFormat().m_line;
  return Run(sheet, code, {100, 198}, ShapeStep(sheet, code, TextIds::Steps::kLine),
             [&](DGItem& item) { item.SetLineFormat(line, code); });
}

bool ApplyShadow(FormatSheetState& sheet, unsigned code) {
  const EffectFormat& effect = sheet.GetWorkingFormat().m_effect;
  return Run(sheet, code, {10, 98}, ShapeStep(sheet, code, TextIds::Steps::kShadow),
             [&](DGItem& item) { item.SetEffectFormat(effect, code); });
}

bool ApplyImageFormat(FormatSheetState& sheet, const ImageFormat& format, unsigned code) {
  const StepMaker record = [&](const std::vector<DGItem*>& items) {
    return new ImageFormatAction(items, format, code, StepNames::Load(TextIds::Steps::kFormatPicture));
  };
  return Run(sheet, code, {301, 309}, record, [&](DGItem& item) { item.SetImageFormat(format, nullptr, code); });
}

}  // namespace FormatPageApply
