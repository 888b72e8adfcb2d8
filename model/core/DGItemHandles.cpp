// Control handles of an item: a dragged handle writes its position back
// into its X and Y cells by the behaviour codes of its row, or glues to a
// connection point of another shape when it may glue.
#include <cmath>
#include <string>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Numbers.h"

using Gdiplus::PointF;

namespace {

// Behaviour codes of the XBehaviour and YBehaviour cells.
enum HandleBehaviour {
  kProportional = 0,
  kUnchanged = 1,
  kPlain = 2,
  kFromMiddle = 3,
  kFromFarSide = 4,
  kFromAnchor = 5,
};

// An offset appended to a formula: a negative one brings its own minus
// sign, anything else gets a plus (Width+0).
std::string SignedOffset(float d) {
  if (d == 0) d = 0;  // no "-0"
  const std::string number = Platform::FormatGeneral(d);
  return d < 0 ? number : "+" + number;
}

// What one axis of a handle needs: its cell, the item's size along the
// axis and that size's name, and the anchor cell's name and value.
struct HandleAxis {
  FFloat& cell;
  int behaviour;
  float size;
  const char* sizeName;
  std::string anchorName;
  float anchor;
  bool horizontal;
};

// Writes v into the axis's cell by its behaviour; false when the code
// leaves the coordinate unchanged.
bool PlaceHandleAxis(const HandleAxis& axis, float v) {
  FFloat& cell = axis.cell;
  switch (axis.behaviour) {
    case kProportional:
      if (std::fabs(axis.size) < 1) {
        cell.SetResultFloat(v);
        break;
      }
      if (axis.horizontal)
        cell.SetWidthFormula(v / axis.size, false);
      else
        cell.SetHeightFormula(v / axis.size, false);
      cell = v;
      break;
    case kPlain:
      cell.SetResultFloat(v);
      break;
    case kFromMiddle:
      cell.SetFormula(std::string(axis.sizeName) + "*0.5" + SignedOffset(v - axis.size / 2));
      cell = v;
      break;
    case kFromFarSide:
      cell.SetFormula(axis.sizeName + SignedOffset(v - axis.size));
      cell = v;
      break;
    case kFromAnchor:
      cell.SetFormula(axis.anchorName + SignedOffset(v - axis.anchor));
      cell = v;
      break;
    default:
      return false;
  }
  cell.RebuildDependents();
  return true;
}

}  // namespace

void DGItem::SetControlPos(int index, PointF pt, bool toLocal) {
  DGControl* row = m_controlSheet.GetAt(index);
  if (!row) return;
  if (toLocal) ToLocal(pt);
  const std::string anchor = "Controls." + row->Name + ".Dyn";
  const HandleAxis x{row->Position.X, row->XBehaviour.ResultInt(), GetWidth(), "Width",
                     anchor + "X",    row->Anchor.X.ResultFloat(), true};
  const HandleAxis y{row->Position.Y, row->YBehaviour.ResultInt(), GetHeight(), "Height",
                     anchor + "Y",    row->Anchor.Y.ResultFloat(), false};
  PlaceHandleAxis(x, pt.X);
  PlaceHandleAxis(y, pt.Y);
}

void DGItem::MoveControlTo(int index, PointF pt, unsigned long toShape, int toPart) {
  DGControl* row = m_controlSheet.GetAt(index);
  if (!row) return;
  if (row->CanGlue.ResultBool()) {
    const int part = row->ID + DGConnectTo::kPartInwardBase;
    RemoveConnect(part);
    if (toShape != 0) {
      DGConnect record;
      record.FromShape = GetID();
      record.ToShape = static_cast<unsigned>(toShape);
      record.FromPart = part;
      record.ToPart = toPart;
      ConnectTo(record, true);
      return;
    }
  }
  SetControlPos(index, pt, true);
}

void DGItem::MoveControlToByID(int id, PointF pt, unsigned long toShape, int toPart) {
  const int index = m_controlSheet.GetIndexByID(id);
  if (index >= 0) MoveControlTo(index, pt, toShape, toPart);
}

void DGItem::DeleteControl(int index) {
  const DGControl* row = m_controlSheet.GetAt(index);
  if (!row) return;
  const int part = row->ID + DGConnectTo::kPartInwardBase;
  if (m_controlSheet.DeleteControl(index) && GetPage()) GetPage()->RemoveConnect(GetID(), part);
}
