/*
 * Applies fill, line, text and picture formats to shapes, files the undo step and answers an area
 * to repaint. ChangeTargets and ChangeTargetPictures share RunOnTargets, which lets
 * FindFormatTargets decide what the current item stands for. ApplyToSelection and the two colour
 * functions work on the items that the active item lists and measure them through ChangeItems.
 * ChangePictures takes its items from the caller. The actions are built before the items change,
 * because they record the state to return to.
 */
#include "model/tools/ShapeFormatEdit.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/DGColor.h"
#include "model/tools/FormatTargets.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/ImageFormatAction.h"
#include "model/undo/ShapeFormatAction.h"
#include "model/undo/StepNames.h"

namespace {

// A colour keeps the tints of a paint that follows one theme colour.
constexpr unsigned kLineColorCode = 111;
// Accompanies a fill as kLineColorCode accompanies a line; ApplyFillColor uses it on both of its
// paths.
constexpr unsigned kFillColorCode = 201;
// The miscellaneous flag of border and title shapes, whose line takes the
// colour given to their fill.
constexpr unsigned kLineFollowsFill = 0x4000;
// The step kind that records the items whole, named by its caller.
constexpr int kWholeItemsStep = 78;

using StepMaker = std::function<Action*(const std::vector<DGItem*>& items)>;

// The caller supplies two callbacks: one makes the undo action for the targets found, the other
// changes a single item. The action is made and filed before the first item changes.
Gdiplus::RectF RunOnTargets(ActionManager& steps, DGItem& current, const StepMaker& record,
                            const std::function<void(DGItem&)>& change) {
  FormatTargets targets = FindFormatTargets(current);
  steps.FileNewStep(record(targets.items));
  // The members of a multiple selection take the change one by one, as
  // the step records them.
  for (DGItem* item : targets.items) change(*item);
  // For a part of a chart the whole chart is measured, otherwise the current item. This outline is
  // taken after the change and joined to the area that was found before it, so that both the old
  // and the new place are repainted.
  DGItem& painted = targets.chart ? *targets.chart : current;
  Gdiplus::RectF::Union(targets.area, targets.area, painted.GetOutline2(kFormatTargetOutline));
  return targets.area;
}

std::vector<DGItem*> ItemsOf(DGItem& active) {
  std::vector<DGItem*> items;
  active.GetObjectVector(items);
  return items;
}

// The first outline replaces the empty start area instead of being joined to it, which would pull
// in the origin. No items give an empty area.
Gdiplus::RectF PaintedOutline(const std::vector<DGItem*>& items) {
  Gdiplus::RectF area;
  for (DGItem* item : items) {
    const Gdiplus::RectF outline = item->GetOutline2(DGItem::kOutlinePainted);
    if (area.IsEmptyArea())
      area = outline;
    else
      Gdiplus::RectF::Union(area, area, outline);
  }
  return area;
}

// The painted outlines of the items before and after the change.
Gdiplus::RectF ChangeItems(const std::vector<DGItem*>& items, const std::function<void()>& change) {
  // Has to be measured before the change runs, as a thicker line or another format can alter the
  // outline.
  Gdiplus::RectF area = PaintedOutline(items);
  change();
  Gdiplus::RectF::Union(area, area, PaintedOutline(items));
  return area;
}

}  // namespace

namespace ShapeFormatEdit {

// The recorded format goes into the undo action and is not applied here; the change callback does
// the applying, so the two have to describe the same edit.
Gdiplus::RectF ChangeTargets(ActionManager& steps, DGItem& current, const ShapeFormat& recorded, unsigned code,
                             unsigned stepName, const std::function<void(DGItem&)>& change) {
  const StepMaker record = [&](const std::vector<DGItem*>& items) {
    return new ShapeFormatAction(items, recorded, code, StepNames::Load(stepName));
  };
  return RunOnTargets(steps, current, record, change);
}

Gdiplus::RectF ChangeTargetPictures(ActionManager& steps, DGItem& current, const ImageFormat& format, unsigned code) {
  const StepMaker record = [&](const std::vector<DGItem*>& items) {
    return new ImageFormatAction(items, format, code, StepNames::Load(TextIds::Steps::kFormatPicture));
  };
  // No picture is passed, just the format; ChangePictures is the way to hand over a bitmap as
  // well.
  return RunOnTargets(steps, current, record, [&](DGItem& item) { item.SetImageFormat(format, nullptr, code); });
}

Gdiplus::RectF ApplyToSelection(ActionManager& steps, DGItem& active, const ShapeFormat& format, unsigned code,
                                unsigned stepName) {
  // Gathered once, so that the step records the same items that the loop changes.
  const std::vector<DGItem*> items = ItemsOf(active);
  return ChangeItems(items, [&] {
    steps.FileNewStep(new ShapeFormatAction(items, format, code, StepNames::Load(stepName)));
    for (DGItem* each : items) each->SetFormat(format, code);
  });
}

Gdiplus::RectF ApplyFillColor(ActionManager& steps, DGItem& active, const DGColor& color) {
  const std::vector<DGItem*> items = ItemsOf(active);
  const auto followsFill = [](DGItem* each) { return each->GetMiscSheet().IsMiscFlag(kLineFollowsFill); };
  ShapeFormat format = active.GetFormat();
  format.m_fill.SetSolidColorForce(color);
  // Without a border or title shape a fill step is enough. With one, both fill and line change,
  // and a ShapeFormatAction takes a single code, so the branch below records the items whole to
  // keep the edit one step.
  if (std::none_of(items.begin(), items.end(), followsFill))
    return ApplyToSelection(steps, active, format, kFillColorCode, TextIds::Steps::kQuickFill);
  // The line format starts from the active item's, with its paint replaced by the fill's colour.
  format.m_line.m_paint.SetSolidColorForce(color);
  return ChangeItems(items, [&] {
    DGOpeAssist::AddAction(&active, kWholeItemsStep, StepNames::Load(TextIds::Steps::kQuickFill));
    for (DGItem* each : items) {
      each->SetFillFormat(format.m_fill, kFillColorCode);
      // Tested per item, so ordinary shapes in a mixed selection get the fill and keep their own
      // line.
      if (followsFill(each)) each->SetLineFormat(format.m_line, kLineColorCode);
    }
  });
}

Gdiplus::RectF ApplyLineColor(ActionManager& steps, DGItem& active, const DGColor& color) {
  ShapeFormat format = active.GetFormat();
  format.m_line.m_paint.SetSolidColorForce(color);
  return ApplyToSelection(steps, active, format, kLineColorCode, TextIds::Steps::kLine);
}

Gdiplus::RectF ChangePictures(ActionManager& steps, const std::vector<DGItem*>& items, const ImageFormat& format,
                              unsigned code, Gdiplus::Bitmap* picture) {
  const Gdiplus::RectF before = PaintedOutline(items);
  // Built before the loop, while the items still have their old pictures, and filed after it. The
  // area returned was likewise measured before the change.
  auto* step = new ImageFormatAction(items, format, code, StepNames::Load(TextIds::Steps::kFormatPicture));
  for (DGItem* item : items) item->SetImageFormat(format, picture, code);
  steps.FileNewStep(step);
  return before;
}

}  // namespace ShapeFormatEdit
