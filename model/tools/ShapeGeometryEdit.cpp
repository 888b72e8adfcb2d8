/*
 * Shows an item's position, angle and size as text rows and turns edited rows back into undoable
 * changes. RowsOf and Apply both build their ShapeLengthFormat from the item's page, so showing
 * and reading agree on unit and scale. Apply picks a helper by row name; a length helper parses
 * the text first, so refused input returns before a step opens. The helpers and ApplyPlacement
 * then hand their change to RunWholeStep, which wraps it in one undo step and answers the dirty
 * area.
 */
#include "model/tools/ShapeGeometryEdit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/SelectionEdit.h"
#include "model/tools/ShapeLengthFormat.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A floor-plan wall: its thickness is a field of its own, not a height.
constexpr int kFloorPlanWall = 35;
// Positions closer than this to the current one count as unchanged.
constexpr float kPositionTolerance = 0.1f;
// The size and position dialog moves shapes by more than this only.
constexpr float kPlacementTolerance = 0.05f;
// Stands in for a parsed angle that is not above zero, so ParseAngle does not answer exactly 0.
constexpr double kSmallestAngle = 0.000001;
// Just below the largest finite float, so the casts to float in ApplyAngle stay finite.
constexpr double kLargestAngle = 3.4e38;

// A single item comes back as a list of one, so the callers need only one loop for both cases.
std::vector<DGItem*> MembersOf(DGItem& item) {
  std::vector<DGItem*> members;
  if (DGMulSel* selection = item.ObjToMultiSel())
    selection->GetObjectVector(members);
  else
    members.push_back(&item);
  return members;
}

ShapeDataRow TextRow(const wchar_t* name, const wchar_t* description, std::wstring text) {
  ShapeDataRow row;
  row.label = name;
  row.prompt = description;
  row.text = std::move(text);
  return row;
}

std::wstring AngleText(double angle, const std::wstring& degrees) {
  return Platform::Utf8ToWide(Platform::FormatGeneral(angle)) + L" " + degrees;
}

// One undo step of the kind around the change of the members; the area to
// repaint, line jumps included.
RectF RunWholeStep(DGItem& item, DGMessage_Type kind,
                   const std::function<void(const std::vector<DGItem*>& members)>& changeAll) {
  // Needs an item on a page, since the page is used below without a test; Apply and ApplyPlacement
  // return early for an item that has none.
  const std::vector<DGItem*> members = MembersOf(item);
  const auto change = [&] { changeAll(members); };
  RectF dirty;
  if (DGMulSel* selection = item.ObjToMultiSel()) {
    dirty = SelectionEdit::Run(*selection, kind, [&](DGMulSel&) { change(); });
  } else {
    // The order counts: the undo action and the operator are set up while the item still has its
    // old geometry, and the dirty area is read after UpdateOperateData but before FinishOperator
    // ends the operation.
    DGOpeAssist::PreUndoAction(item.GetPage(), kind);
    DGOpeAssist::StartOperator(&item, kind);
    change();
    DGOpeAssist::UpdateOperateData();
    dirty = DGOpeAssist::GetUnionDirtyRect();
    DGOpeAssist::FinishOperator();
    DGOpeAssist::AddUndoAction();
  }
  DGPage* page = item.GetPage();
  DGConnectLine::RespawnAllJumps(page, dirty);
  page->ExtendPageBreaks();
  return dirty;
}

// The step opens whether or not changeMember alters anything, so the callers' tests for unchanged
// members save work but do not suppress the step.
RectF RunStep(DGItem& item, DGMessage_Type kind, const std::function<void(DGItem&)>& changeMember) {
  return RunWholeStep(item, kind, [&](const std::vector<DGItem*>& members) {
    for (DGItem* member : members) changeMember(*member);
  });
}

// Lines keep their ends' relation to the size; other shapes scale.
void Resize(DGItem& member, float w, float h) {
  // Exact comparison is enough here: ApplySide passes a member's own width or height back for the
  // side it keeps, so an unchanged member compares equal.
  if (w == member.GetWidth() && h == member.GetHeight()) return;
  if (member.IsConnector())
    member.ScaleToSize2D(w, h);
  else
    member.ScaleToSize(w, h, 0);
}

// Moves the members along one axis so that the measured centre comes to the
// typed position.
std::optional<RectF> ApplyPosition(DGItem& item, float PointF::*axis, const ShapeLengthFormat& format,
                                   std::wstring& text) {
  const std::optional<double> target = format.Read(text);
  if (!target) return std::nullopt;
  // With the measured centre at 50, a typed 80 gives an offset of 30. Every member moves by that
  // same offset, so the spacing inside a selection is kept. A typed 50.05 gives about 0.05, which
  // is within the tolerance.
  const float offset = static_cast<float>(*target) - ShapeGeometry::MeasuredItem(item).GetCenterPt().*axis;
  const bool moves = std::abs(offset) > kPositionTolerance;
  if (moves) text = format.Show(*target);
  // A new PointF is (0, 0), so the axis that was not typed does not shift.
  PointF step;
  step.*axis = offset;
  return RunStep(item, eMsgMove, [&](DGItem& member) {
    if (moves) member.Move(step.X, step.Y, false);
  });
}

// Gives the members the typed width (or height), keeping the other side. A
// side of zero or less would fold the shapes up, so it is refused.
std::optional<RectF> ApplySide(DGItem& item, bool width, const ShapeLengthFormat& format, std::wstring& text) {
  const std::optional<double> typed = format.Read(text);
  if (!typed || !(*typed > 0)) return std::nullopt;
  const auto side = static_cast<float>(*typed);
  text = format.Show(*typed);
  // The other side is taken from each member, not from the measured one: a typed width of 40 asks
  // for 40 by 10 and 40 by 15 from members of 20 by 10 and 30 by 15.
  return RunStep(item, eMsgSize, [&](DGItem& member) {
    Resize(member, width ? side : member.GetWidth(), width ? member.GetHeight() : side);
  });
}

// No text is refused here, because ParseAngle answers a number for whatever was typed. The angle
// is absolute: each member turns to it, not by the difference from the measured member, and one
// already there is left alone.
RectF ApplyAngle(DGItem& item, std::wstring& text, const std::wstring& degrees) {
  const double angle = ShapeGeometry::ParseAngle(text);
  text = AngleText(angle, degrees);
  return RunStep(item, eMsgRotate, [angle](DGItem& member) {
    if (member.GetGlobalAngle() != static_cast<float>(angle)) member.RotateTo(static_cast<float>(angle));
  });
}

}  // namespace

namespace ShapeGeometry {

DGItem& MeasuredItem(DGItem& item) {
  DGMulSel* selection = item.ObjToMultiSel();
  DGItem* reference = selection ? selection->GetRefObj() : nullptr;
  return reference ? *reference : item;
}

// The labels are the same constants that Apply compares row names with, so a label can be passed
// back to it unchanged.
std::vector<ShapeDataRow> RowsOf(DGItem& item, const std::wstring& degrees) {
  const DGPage* page = item.GetPage();
  if (!page) return {};
  const ShapeLengthFormat format = ShapeLengthFormat::Of(*page);
  DGItem& measured = MeasuredItem(item);
  const PointF centre = measured.GetCenterPt();
  std::vector<ShapeDataRow> rows = {
      TextRow(kXPos, L"Specifies the shape's horizontal position", format.Show(centre.X)),
      TextRow(kYPos, L"Specifies the shape's vertical position", format.Show(centre.Y)),
      TextRow(kAngle, L"To determine the target angle that the shape should be at",
              AngleText(measured.GetGlobalAngle(), degrees)),
      TextRow(kWidth, L"Specifies the shape's width", format.Show(measured.GetWidth())),
  };
  if (ShapeKinds::Of(measured) != kFloorPlanWall)
    rows.push_back(TextRow(kHeight, L"Specifies the shape's height", format.Show(measured.GetHeight())));
  return rows;
}

// Row names must match exactly, case included; an unknown one falls through to the last return
// before any step is opened.
std::optional<RectF> Apply(DGItem& item, const std::wstring& row, std::wstring& text, const std::wstring& degrees) {
  const DGPage* page = item.GetPage();
  if (!page) return std::nullopt;
  const ShapeLengthFormat format = ShapeLengthFormat::Of(*page);
  if (row == kXPos) return ApplyPosition(item, &PointF::X, format, text);
  if (row == kYPos) return ApplyPosition(item, &PointF::Y, format, text);
  if (row == kAngle) return ApplyAngle(item, text, degrees);
  if (row == kWidth) return ApplySide(item, true, format, text);
  if (row == kHeight) return ApplySide(item, false, format, text);
  return std::nullopt;
}

std::optional<RectF> ApplyPlacement(DGItem& item, const Placement& placement) {
  // Written as !(side > 0) rather than side <= 0, so that a NaN side is refused too.
  if (!item.GetPage() || !(placement.width > 0) || !(placement.height > 0)) return std::nullopt;
  return RunWholeStep(item, eMsgSize, [&](const std::vector<DGItem*>& members) {
    for (DGItem* member : members) {
      Resize(*member, placement.width, placement.height);
      if (member->GetGlobalAngle() != placement.angle) member->RotateTo(placement.angle);
    }
    // The cells follow the new sizes before the centre is measured.
    DGOpeAssist::UpdateOperateData();
    // Measured only after all members are resized and turned, since the reference member is
    // usually one of them and its centre may have shifted.
    const PointF centre = MeasuredItem(item).GetCenterPt();
    // If the typed centre is (100, 50) and the resized shape's centre lies at (104, 50), every
    // member moves by (-4, 0).
    const PointF offset(placement.centre.X - centre.X, placement.centre.Y - centre.Y);
    // One axis beyond the tolerance is enough to apply both offsets, the small one included.
    if (std::abs(offset.X) > kPlacementTolerance || std::abs(offset.Y) > kPlacementTolerance)
      for (DGItem* member : members) member->Move(offset.X, offset.Y, false);
  });
}

// For "12.5 deg" the run ends at the space and 12.5 is parsed. For "-30" it ends at once, leaving
// no digits, so the result is the smallest angle. A text of digits and points alone is taken
// whole, since find_first_not_of then gives npos.
double ParseAngle(const std::wstring& text) {
  const size_t run = text.find_first_not_of(L"0123456789.");
  const std::string digits = Platform::WideToUtf8(text.substr(0, run));
  const double angle = Platform::ParseDouble(digits).value_or(0);
  if (!(angle > 0)) return kSmallestAngle;
  return std::min(angle, kLargestAngle);
}

}  // namespace ShapeGeometry
