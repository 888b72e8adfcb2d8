// The control commands of SHAPECMD and the three that lay segments out
// along one axis: "cpSS" stacks the child segments end to end, each ending
// at its own handle; "cpCSCB" separates them by dividers placed at
// fractions of the item's size; "cpCSP" pins one child per handle. Each
// first brings the number of handles to the wanted number of segments,
// then writes the formulas that tie the segments to the handles.
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/FormulaFunctions.h"

using namespace ControlCommands;

namespace {

constexpr int kSegmentShape = 50;  // misc kind of the pinned segments

// Mode 0 works along y (Y, DynY, Height, GPinY), mode 1 along x.
struct Axis {
  bool x;

  FFloat& Along(FPoint& p) const { return x ? p.X : p.Y; }
  FFloat& Across(FPoint& p) const { return x ? p.Y : p.X; }
  FFloat& AlongBehaviour(DGControl& h) const { return x ? h.XBehaviour : h.YBehaviour; }
  FFloat& AcrossBehaviour(DGControl& h) const { return x ? h.YBehaviour : h.XBehaviour; }
  FFloat& Size(DGItem& item) const { return x ? item.GetDGWidth() : item.GetDGHeight(); }
  FFloat& Pin(DGItem& item) const { return Along(item.GetDGParentPin()); }
  const char* AlongName() const { return x ? "X" : "Y"; }
  const char* AcrossName() const { return x ? "Y" : "X"; }
  const char* DynName() const { return x ? "DynX" : "DynY"; }
  const char* SizeName() const { return x ? "Width" : "Height"; }
};

bool IsAxisMode(int mode) { return mode == 0 || mode == 1; }

std::string Parent(const std::string& reference) { return "Parent." + reference; }
std::string Guard(const std::string& formula) { return "GUARD(" + formula + ")"; }

void ForceFormula(FFloat& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  cell.RebuildDependents();
}

// --- cpSS ---

// A handle at the far edge of a new segment: it starts from the last
// handle's place (P), one item size further, and keeps the first
// handle's (H) cross coordinate.
void AddStackHandle(DGItem& item, const Axis& axis) {
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* last = handles.GetAt(handles.GetCount() - 1);
  DGControl* first = handles.GetAt(0);
  DGControl& added = AddHandle(item);
  if (last) {
    axis.AcrossBehaviour(added) = 1;
    axis.AlongBehaviour(added) = 5;
    FFloat& dyn = axis.Along(added.Anchor);
    dyn = axis.Along(last->Position).ResultFloat();
    dyn.SetFormula(HandleCell(*last, axis.AlongName()));
    axis.Along(added.Position) = dyn.ResultFloat() + axis.Size(item).ResultFloat();
    FFloat& across = axis.Across(added.Position);
    across = axis.Across(first->Position).ResultFloat();
    axis.Across(added.Anchor) = across.ResultFloat();
    across.SetFormula(Guard(HandleCell(*first, axis.AcrossName())));
  } else {
    axis.AcrossBehaviour(added) = 2;
    axis.AlongBehaviour(added) = 5;
    axis.Along(added.Anchor).SetFormula(std::string(axis.SizeName()) + "*1");
  }
  added.BuildDeps();
}

// The first segment starts at 0 and ends at its handle.
void StackFirst(DGItem& segment, DGControl& handle, const Axis& axis) {
  FFloat& end = axis.Along(handle.Position);
  end.SetFormula(axis.SizeName());
  end.RebuildDependents();
  const float size = axis.Size(segment).ResultFloat();
  end = size;
  axis.Along(handle.Anchor) = size;
  FFloat& pin = axis.Pin(segment);
  pin.ClearFormulaForce();
  pin = 0.0f;
  pin.SetFormulaForce("GUARD(0)");
  ForceFormula(axis.Size(segment), Guard(Parent(HandleCell(handle, axis.AlongName()))));
}

// Any later segment starts at the previous segment's handle.
void StackNext(DGItem& segment, DGControl& handle, DGControl* previous, const Axis& axis) {
  FFloat& end = axis.Along(handle.Position);
  end.SetFormula(HandleCell(handle, axis.DynName()) + "+" + axis.SizeName());
  end.RebuildDependents();
  end = axis.Along(handle.Anchor).ResultFloat() + axis.Size(segment).ResultFloat();
  if (!previous) return;
  const std::string start = Parent(HandleCell(*previous, axis.AlongName()));
  FFloat& pin = axis.Pin(segment);
  pin.ClearFormulaForce();
  pin = axis.Along(previous->Position).ResultFloat();
  ForceFormula(pin, Guard(start));
  pin.AddRelation(&segment.GetDGTrans());
  ForceFormula(axis.Size(segment), Guard(Parent(HandleCell(handle, axis.AlongName())) + "-" + start));
}

// Item children take the handles in turn; other children take none.
void LayStack(DGItem& item, int mode) {
  const Axis axis{mode == 1};
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* previous = nullptr;
  int k = 0;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* segment = child->ObjToItem();
    DGControl* handle = segment ? handles.GetAt(k) : nullptr;
    if (!handle) continue;
    ++k;
    if (IsAxisMode(mode)) {
      if (child == item.GetFirstChild())
        StackFirst(*segment, *handle, axis);
      else
        StackNext(*segment, *handle, previous, axis);
    }
    Refresh(*segment);
    previous = handle;
  }
}

FormulaResult StackSegments(DGItem& item, int mode) {
  int n = 0;
  if (!SegmentCount(item, n)) return FR_Done;
  if (!IsSegmentCount(n)) return FR_WrongForm;
  const ExpSavedState saved;
  const Axis axis{mode == 1};
  for (int c = item.GetControlSheet().GetCount(); c < n; ++c) {
    if (IsAxisMode(mode))
      AddStackHandle(item, axis);
    else
      AddHandle(item).BuildDeps();
  }
  KeepHandles(item, n);
  LayStack(item, mode);
  return FR_Done;
}

// --- cpCSCB ---

// The handle's place along the axis scaled, written as a fraction of the
// item's size; its range bounds scaled alike.
void ScaleDivider(DGItem& item, DGControl& handle, const Axis& axis, float scale) {
  FFloat& along = axis.Along(handle.Position);
  along = along.ResultFloat() * scale;
  SetSizeRatio(along, axis.SizeName(), axis.Size(item).ResultFloat());
  along.BuildDependents();
  handle.Anchor.Y = handle.Anchor.Y.ResultFloat() * scale;
  handle.Anchor.X = handle.Anchor.X.ResultFloat() * scale;
}

// A new divider at 0.8 of the item's size; the others move to 0.8 of
// their places so that the new segment gets the last fifth.
void AddDivider(DGItem& item, int mode) {
  DGControlSheet& handles = item.GetControlSheet();
  DGControl& last = *handles.GetAt(handles.GetCount() - 1);
  DGControl& added = AddHandle(item);
  if (!IsAxisMode(mode)) {
    added.BuildDeps();
    return;
  }
  const Axis axis{mode == 1};
  const float size = axis.Size(item).ResultFloat();
  axis.AcrossBehaviour(added) = 1;
  axis.AlongBehaviour(added) = 0;
  added.Flags = DGControl::kNoSnap | (axis.x ? DGControl::kDynRangeX : DGControl::kDynRangeY);
  added.Anchor.X = 0.8f * axis.Along(last.Position).ResultFloat();
  added.Anchor.X.SetFormula(HandleCell(last, axis.AlongName()));
  added.Anchor.Y = size;
  added.Anchor.Y.SetFormula(std::string(axis.SizeName()) + "*1");
  axis.Along(added.Position) = 0.8f * size;
  axis.Along(added.Position).SetFormula(std::string(axis.SizeName()) + "*0.8");
  axis.Across(added.Position) = 0.0f;
  last.Anchor.Y.SetFormula(HandleCell(added, axis.AlongName()));
  for (DGControl* handle : handles)
    if (handle != &added) ScaleDivider(item, *handle, axis, 0.8f);
  last.Anchor.Y.BuildDependents();
  added.BuildDeps();
}

// After dividers were deleted: the remaining ones are scaled so that the
// first n segments fill the item again, and the last divider's range ends
// at the item's far edge. Segments of no size leave the dividers as they
// are, as the scale would be infinite.
void RefitDividers(DGItem& item, int n, const Axis& axis) {
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* last = handles.GetAt(n - 2);
  if (!last) return;
  float total = 0;
  for (int i = 0; i < n; ++i) {
    DGObject* child = item.GetChildAt(i);
    DGItem* segment = child ? child->ObjToItem() : nullptr;
    if (segment) total = static_cast<float>(IntegerPart(total + axis.Size(*segment).ResultFloat()));
  }
  const float size = axis.Size(item).ResultFloat();
  if (total != 0)
    for (DGControl* handle : handles) ScaleDivider(item, *handle, axis, size / total);
  last->Anchor.Y = size;
  last->Anchor.Y.SetFormula(std::string(axis.SizeName()) + "*1");
  last->Anchor.Y.BuildDependents();
  if (!handles.GetAt(n - 3)) {
    last->Anchor.X = 0.0f;
    last->Anchor.X.ClearFormula();
  }
}

// Segment k spans from divider k - 1 to divider k, the last one to the
// item's far edge; the first keeps its own size.
void SizeBetweenDividers(DGItem& item, DGItem& segment, int k, const Axis& axis) {
  FFloat& size = axis.Size(segment);
  if (k == 0) {
    Propagate(size, false);
    return;
  }
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* near = handles.GetAt(k - 1);
  if (!near) return;
  DGControl* far = handles.GetAt(k);
  const std::string start = Parent(HandleCell(*near, axis.AlongName()));
  const std::string end = far ? Parent(HandleCell(*far, axis.AlongName())) : Parent(axis.SizeName());
  size.SetFormula("MAX(0," + end + "-" + start + ")");
  const float endValue = far ? axis.Along(far->Position).ResultFloat() : axis.Size(item).ResultFloat();
  size = endValue - axis.Along(near->Position).ResultFloat();
  if (size.ResultFloat() < 0) size = 0.0f;
  size.BuildDependents();
  Propagate(size, true);
  Refresh(segment);
}

FormulaResult DivideSegments(DGItem& item, int mode) {
  int n = 0;
  if (!SegmentCount(item, n) || item.GetControlSheet().IsEmpty()) return FR_Done;
  if (!IsSegmentCount(n)) return FR_WrongForm;
  const ExpSavedState saved;
  const Axis axis{mode == 1};
  const int dividers = n - 1;
  const int c = item.GetControlSheet().GetCount();
  for (int added = c; added < dividers; ++added) AddDivider(item, mode);
  if (c > dividers) {
    KeepHandles(item, dividers);
    if (IsAxisMode(mode)) RefitDividers(item, n, axis);
  }
  int k = 0;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext(), ++k) {
    DGItem* segment = child->ObjToItem();
    if (!segment) continue;
    if (IsAxisMode(mode))
      SizeBetweenDividers(item, *segment, k, axis);
    else
      Refresh(*segment);
  }
  return FR_Done;
}

// --- cpCSP ---

// A handle 30 to the right of the last one (the first at (50, 50)), and the
// segment of that index pinned to it.
void AddPinHandle(DGItem& item, DGItem* segment) {
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* last = handles.GetAt(handles.GetCount() - 1);
  DGControl& added = AddHandle(item);
  added.XBehaviour = 0.0f;
  added.YBehaviour = 0.0f;
  added.Flags = DGControl::kNoSnap;
  added.Position.X = last ? last->Position.X.ResultFloat() + 30 : 50.0f;
  SetSizeRatio(added.Position.X, "Width", item.GetWidth());
  added.Position.Y = last ? last->Position.Y.ResultFloat() : 50.0f;
  SetSizeRatio(added.Position.Y, "Height", item.GetHeight());
  added.BuildDeps();
  if (!segment) return;
  FPoint& pin = segment->GetDGParentPin();
  pin.X.SetFormulaForce(Guard(Parent(HandleCell(added, "X"))));
  pin.X.BuildDependents();
  pin.Y.SetFormulaForce(Guard(Parent(HandleCell(added, "Y"))));
  pin.Y.BuildDependents();
  Propagate(pin.X, false);
  Propagate(pin.Y, false);
  segment->UpdateTransform();
  segment->UpdateOutline(true);
}

FormulaResult PinSegments(DGItem& item, const std::vector<ExpVariant>& args) {
  int n = 0;
  if (!SegmentCount(item, n)) return FR_NothingToDo;
  if (args.size() >= 2) {
    const int asked = IntegerPart(args[1].kind == ExpVariant::Text ? TextNumber(args[1].text) : args[1].x);
    if (asked != 0) n = asked;
  }
  if (!IsSegmentCount(n)) return FR_WrongForm;
  std::vector<DGItem*> segments;
  item.GetShapeByType(segments, kSegmentShape, 2);
  const ExpSavedState saved;
  for (int k = item.GetControlSheet().GetCount(); k < n; ++k)
    AddPinHandle(item, k < static_cast<int>(segments.size()) ? segments[k] : nullptr);
  KeepHandles(item, n);
  return FR_Done;
}

int ModeOf(const std::vector<ExpVariant>& args) {
  if (args.size() < 2) return 0;
  return IntegerPart(args[1].kind == ExpVariant::Text ? TextNumber(args[1].text) : args[1].x);
}

}  // namespace

int DGVurIzu::ShapeCmd_Contrl(std::string command, DGItem* item, std::vector<ExpVariant>& args) {
  if (!item) return FR_WrongForm;
  const int mode = ModeOf(args);
  if (command == "cpSS") return StackSegments(*item, mode);
  if (command == "cpCSCB") return DivideSegments(*item, mode);
  if (command == "cpCPD") return SectorAngles(*item);
  if (command == "cpCSP") return PinSegments(*item, args);
  if (command == "chLC") return ChainSegments(*item);
  if (command == "chSBC") return SurplusToCorner(*item);
  if (command == "chLS") return ShiftSurplus(*item, mode);
  if (command == "chSC") return ChainBehindChosen(*item);
  if (command == "chCL") return CopyAcrossGroups(*item, mode);
  return FR_WrongForm;
}
