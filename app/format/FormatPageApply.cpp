/*
 * Turns a page's change code into an edit of the document's items. Each public function pairs its
 * code range with a setter, and Run checks the sheet and the code before it calls the edit with
 * the document's ActionManager. Fill, line and shadow share the path through RunShapeChange, while
 * picture adjustments go straight to Run with an edit of their own.
 */
#include "app/format/FormatPageApply.h"

#include <functional>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/tools/ShapeFormatEdit.h"
#include "model/undo/ActionManager.h"

namespace FormatPageApply {
namespace {

struct CodeRange {
  unsigned first;
  unsigned last;
};

// The protocol: guards, then the edit, which files its step and answers
// the area to repaint.
using Edit = std::function<Gdiplus::RectF(ActionManager& steps, DGItem& current)>;

bool Run(FormatSheetState& sheet, unsigned code, CodeRange range, const Edit& edit) {
  DGItem* current = sheet.GetCurrentItem();
  DGView* view = sheet.GetView();
  DGDocument* document = view ? view->GetDocument() : nullptr;
  // A missing view leaves the document null, so the document test covers both. Both ends of the
  // range count: ApplyFill takes 298 and refuses 299.
  if (!current || !document || code < range.first || code > range.last) return false;
  // The edit runs first, as the argument, and the area it returns is what gets invalidated.
  view->ViewInvalidateShapes(edit(document->GetActionManager(), *current), true, true, false);
  return true;
}

// The shape format step of the change: the targets' formats under the code;
// `change` gives one item the new format.
bool RunShapeChange(FormatSheetState& sheet, unsigned code, CodeRange range, unsigned name,
                    const std::function<void(DGItem&)>& change) {
  // Run calls the edit before it returns, so the locals captured by reference are still alive.
  return Run(sheet, code, range, [&](ActionManager& steps, DGItem& current) {
    return ShapeFormatEdit::ChangeTargets(steps, current, sheet.GetWorkingFormat(), code, name, change);
  });
}

}  // namespace

bool ApplyFill(FormatSheetState& sheet, unsigned code) {
  const Paint& fill = sheet.GetWorkingFormat().m_fill;
  return RunShapeChange(sheet, code, {200, 298}, TextIds::Steps::kFill,
                        [&](DGItem& item) { item.SetFillFormat(fill, code); });
}

bool ApplyLinePaint(FormatSheetState& sheet, const Paint& paint, unsigned code) {
  // Only the paint is set; the line's other fields keep their defaults.
  LineFormat line;
  line.m_paint = paint;
  return RunShapeChange(sheet, code, {100, 198}, TextIds::Steps::kLine,
                        [&](DGItem& item) { item.SetLineFormat(line, code); });
}

bool ApplyLineStyle(FormatSheetState& sheet, unsigned code) {
  const LineFormat& line = sheet.GetWorkingFormat().m_line;
  return RunShapeChange(sheet, code, {100, 198}, TextIds::Steps::kLine,
                        [&](DGItem& item) { item.SetLineFormat(line, code); });
}

bool ApplyShadow(FormatSheetState& sheet, unsigned code) {
  const EffectFormat& effect = sheet.GetWorkingFormat().m_effect;
  return RunShapeChange(sheet, code, {10, 98}, TextIds::Steps::kShadow,
                        [&](DGItem& item) { item.SetEffectFormat(effect, code); });
}

bool ApplyImageFormat(FormatSheetState& sheet, const ImageFormat& format, unsigned code) {
  return Run(sheet, code, {301, 309}, [&](ActionManager& steps, DGItem& current) {
    return ShapeFormatEdit::ChangeTargetPictures(steps, current, format, code);
  });
}

}  // namespace FormatPageApply
