// "cpCPD": shapes that divide a full turn into sectors. The item's user
// section ends with one angle row per handle (Ang1 to Angc, degrees), each
// handle stands on a circle about the centre at its row's angle, and child
// segment k starts at angle k and sweeps to angle k + 1 (the last one to
// Ang1). A raised segment count adds handles and angle rows and makes room
// for each new sector by shrinking the others; a lowered one deletes them.
#include <cmath>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/functions/ControlCommands.h"

using namespace ControlCommands;

namespace {

constexpr float kRadiusRatio = 0.35f;  // of the item's width
constexpr double kNewSectorSpan = 60;
constexpr double kPi = 3.1415926;

std::string Angle(int k) { return "Var.Ang" + std::to_string(k); }

double RowValue(const DGVariant* row) { return row ? row->Value.ResultDouble() : 0; }

// The cell gets the formula naming angle row k, and that row's value when
// it exists.
void FollowAngle(FFloat& cell, int k, const DGVariant* row) {
  cell.SetFormula(Angle(k));
  cell.BuildDependents();
  if (row) cell = static_cast<float>(row->Value.ResultDouble());
}

// Turns the handle about the item's centre by minus `shift` degrees and
// writes its new place as fractions of the item's size.
void TurnHandle(DGItem& item, DGControl& handle, double shift) {
  const float cx = item.GetWidth() / 2;
  const float cy = item.GetHeight() / 2;
  const double t = -shift * kPi / 180;
  const float dx = handle.Position.X.ResultFloat() - cx;
  const float dy = handle.Position.Y.ResultFloat() - cy;
  handle.Position = Gdiplus::PointF(static_cast<float>(cx + dx * std::cos(t) - dy * std::sin(t)),
                                    static_cast<float>(cy + dx * std::sin(t) + dy * std::cos(t)));
  SetSizeRatio(handle.Position.X, "Width", item.GetWidth());
  handle.Position.X.BuildDependents();
  SetSizeRatio(handle.Position.Y, "Height", item.GetHeight());
  handle.Position.Y.BuildDependents();
}

// Sector m + 1 takes the 60 degrees before Ang1; the m existing sectors
// shrink to five sixths of their spans, measured from Ang1, and their
// handles turn with their angles.
void AddSector(DGItem& item, int m) {
  DGControlSheet& handles = item.GetControlSheet();
  DGVariantSheet& rows = item.GetUserSheet();
  DGControl& last = *handles.GetAt(handles.GetCount() - 1);
  const DGVariant* first = rows.GetAt(rows.GetCount() - m);
  DGControl& added = AddHandle(item);
  DGVariant& angle = *rows.AutoAddVariant();
  angle.SetMaster(&item);
  angle.Name = "Ang" + std::to_string(m + 1);
  angle.Value = RowValue(first) - kNewSectorSpan;
  if (angle.Value.ResultDouble() < 0) angle.Value = angle.Value.ResultDouble() + 360;

  added.XBehaviour = 0.0f;
  added.YBehaviour = 0.0f;
  added.Flags = DGControl::kNoSnap | DGControl::kDynRgAng;
  added.Anchor.X.SetFormula(Angle(m));
  added.Anchor.Y.SetFormula(Angle(1));
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  const float r = kRadiusRatio * width;
  const double a = angle.Value.ResultDouble() * kPi / 180;
  added.Position.X = static_cast<float>(width / 2 + r * std::cos(a));
  added.Position.Y = static_cast<float>(height / 2 + r * std::sin(a));
  SetSizeRatio(added.Position.X, "Width", width);
  SetSizeRatio(added.Position.Y, "Height", height);
  last.Anchor.Y.SetFormula(Angle(m + 1));
  angle.Value.SetFormula("ANG360(ATAN2(" + HandleCell(added, "Y") + "-Numbers.Y1," + HandleCell(added, "X") +
                         "-Numbers.X1))");

  // B is now Ang1, at `base`.
  const int base = rows.GetCount() - m - 1;
  const double start = RowValue(rows.GetAt(base));
  std::vector<double> shifts;
  for (int i = base + 1; i < rows.GetCount() - 1; ++i) {
    DGVariant* row = rows.GetAt(i);
    if (!row) continue;
    double d = row->Value.ResultDouble() - start;
    if (d < 0) d += 360;
    const double e = d * 5 / 6;
    row->Value = start + e;
    shifts.push_back(d - e);
  }
  const int t = handles.GetCount();
  for (int j = 1; j <= t - 2; ++j) {
    DGControl* handle = handles.GetAt(j);
    if (!handle || j - 1 >= static_cast<int>(shifts.size())) continue;
    TurnHandle(item, *handle, shifts[j - 1]);
    FollowAngle(handle->Anchor.X, j, rows.GetAt(base + j - 1));
    FollowAngle(handle->Anchor.Y, j + 2, rows.GetAt(base + j + 1));
  }
  DGControl& firstHandle = *handles.GetAt(0);
  FollowAngle(firstHandle.Anchor.X, t, rows.GetAt(base + t - 1));
  FollowAngle(firstHandle.Anchor.Y, 2, rows.GetAt(base + 1));
  FollowAngle(added.Anchor.X, t - 1, rows.GetAt(base + t - 2));
  FollowAngle(added.Anchor.Y, 1, rows.GetAt(base));

  last.Anchor.Y.BuildDependents();
  angle.Value.BuildDependents();
  angle.Prompt.BuildDependents();
  added.BuildDeps();
}

// The last `count` handles and angle rows go; the ring closes again from
// the new last handle to Ang1 and from the first handle to the last row.
void RemoveSectors(DGItem& item, int count) {
  DGControlSheet& handles = item.GetControlSheet();
  DGVariantSheet& rows = item.GetUserSheet();
  for (int i = 0; i < count; ++i) {
    handles.DeleteControl(handles.GetCount() - 1);
    rows.DeleteVariant(rows.GetCount() - 1);
  }
  if (DGControl* last = handles.GetAt(handles.GetCount() - 1))
    FollowAngle(last->Anchor.Y, 1, rows.GetByName("Ang1", true));
  DGControl* first = handles.GetAt(0);
  const DGVariant* lastRow = rows.GetAt(rows.GetCount() - 1);
  if (first && lastRow) {
    first->Anchor.X.SetFormula("Var." + lastRow->Name);
    first->Anchor.X.BuildDependents();
    first->Anchor.X = static_cast<float>(lastRow->Value.ResultDouble());
  }
}

// With two handles each range start is one degree past the other's
// angle. A formula that ends in "+1" has had it already: adding it on
// every run would grow the formula and drift the value.
void SeparateTwoHandles(DGItem& item) {
  DGControlSheet& handles = item.GetControlSheet();
  if (handles.GetCount() != 2) return;
  for (DGControl* handle : handles) {
    FFloat& start = handle->Anchor.X;
    const std::string& formula = start.GetFormulaU8();
    if (formula.empty() || formula.ends_with("+1")) continue;
    start = start.ResultFloat() + 1;
    start.SetFormula(formula + "+1");
    start.RebuildDependents();
  }
}

// Segment k (from 1) starts at angle k and sweeps to angle k + 1, the last
// one to Ang1.
void LaySectors(DGItem& item) {
  DGControlSheet& handles = item.GetControlSheet();
  DGControl* previous = handles.GetAt(0);
  int k = 0;
  for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) {
    ++k;
    DGControl* handle = handles.GetAt(k);
    DGItem* segment = child->ObjToItem();
    if (!segment || !previous) continue;
    DGVariant* start = UserRow(*segment, "SAng");
    DGVariant* sweep = UserRow(*segment, "Ang");
    if (start) {
      start->Value.SetFormula("Parent." + Angle(k));
      start->Value.BuildDependents();
    }
    if (sweep) {
      sweep->Value.SetFormula("Parent." + Angle(handle ? k + 1 : 1) + "-Var.SAng");
      sweep->Value.BuildDependents();
    }
    if (start) Propagate(start->Value, false);
    Refresh(*segment);
    previous = handle;
  }
}

}  // namespace

namespace ControlCommands {

// The angle rows are the last rows of the user section, one per handle: a
// section with fewer rows than handles has lost some of them and is
// refused (code 17) rather than taking other rows, "SegAmout" among them,
// for angles.
FormulaResult SectorAngles(DGItem& item) {
  int n = 0;
  DGControlSheet& handles = item.GetControlSheet();
  if (!SegmentCount(item, n) || handles.IsEmpty()) return FR_Done;
  if (!IsSegmentCount(n)) return FR_WrongForm;
  const int c = handles.GetCount();
  if (item.GetUserSheet().GetCount() < c) return FR_NoRow;
  const ExpSavedState saved;
  for (int m = c; m < n; ++m) AddSector(item, m);
  if (c > n) RemoveSectors(item, c - n);
  SeparateTwoHandles(item);
  LaySectors(item);
  return FR_Done;
}

}  // namespace ControlCommands
