#pragma once
// Floor-plan walls for tests: lines of shape kind 35 whose height is their
// thickness, with the four joint cells a library wall carries, and what a
// test reads of one end's joint.
#include <ostream>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGLine.h"
#include "model/tools/ItemUserCells.h"

namespace floor_plan {

constexpr int kWallKind = 35;

// A free wall from begin to end on the page's active layer.
inline DGItem& AddWall(DGPage& page, Gdiplus::PointF begin, Gdiplus::PointF end, float thickness = 10) {
  auto* wall = static_cast<DGLine*>(page.CreateObject("Line", true));
  page.GetActiveLayer()->AppendChild(wall, true);
  wall->SetLineSize(begin, end);
  wall->GetDGHeight().SetResultFloatForce(thickness);
  wall->GetMiscSheet().SetShapeType(kWallKind);
  for (const char* name : {"BXM", "BP", "EXM", "EP"}) UserCellMadeIfMissing(*wall, name).SetResultDouble(0);
  page.GetActiveLayer()->PlaceShapeIntoBSP(wall);
  return *wall;
}

// The item's shape-data row of the name, made when it has none.
inline FVariant& ShapeData(DGItem& item, const char* name) {
  if (DGProperty* row = item.GetPropertySheet().GetByName(name, true)) return row->Value;
  DGProperty* row = item.GetPropertySheet().AutoAddProperty();
  row->Name = name;
  row->SetMaster(&item);
  return row->Value;
}

// One end's joint as its two cells hold it: the code and the ID of the
// wall its formula names (0 for none).
struct Joint {
  int code = 0;
  int metId = 0;

  bool operator==(const Joint&) const = default;
};

inline Joint JointAt(DGItem& wall, bool begin) {
  const DGVariant* code = wall.GetUserSheet().GetByName(begin ? "BXM" : "EXM", true);
  const DGVariant* reference = wall.GetUserSheet().GetByName(begin ? "BP" : "EP", true);
  Joint joint;
  if (code) joint.code = static_cast<int>(code->Value.ResultDouble());
  if (reference && reference->Value.GetFormula())
    joint.metId = DGVurIzu::GetIDFromString(reference->Value.GetFormulaU8());
  return joint;
}

inline Joint JoinedTo(const DGItem& other, int code) { return {code, static_cast<int>(other.GetID())}; }
constexpr Joint kFree{};

inline std::ostream& operator<<(std::ostream& out, const Joint& joint) {
  return out << "{code " << joint.code << ", wall " << joint.metId << "}";
}

}  // namespace floor_plan
