#pragma once
// The user cells in which a floor-plan wall keeps its joints: at each end a
// joint code ("BXM" at the begin, "EXM" at the end) and a formula naming the
// wall met ("BP", "EP"). The formula refers to the other wall's thickness
// and transform, so the wall's own geometry follows the other wall.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/core/DGItem.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/sheet/DGVariantSheet.h"

namespace WallJoints {

// Joint codes: free; meeting the other wall's opposite-named end (begin to
// end); meeting its same-named end; ending on its side.
constexpr int kFree = 0;
constexpr int kToOppositeEnd = 1;
constexpr int kToSameEnd = 2;
constexpr int kToSide = 3;

// The names of one end's two cells. Inline, so that every file sees one
// record of each end and may compare their addresses.
struct EndCells {
  const char* code;
  const char* wall;
};
inline constexpr EndCells kBegin{"BXM", "BP"};
inline constexpr EndCells kEnd{"EXM", "EP"};

// The end of the other wall that a joint of the code meets, seen from one
// end of a wall; null for a joint to the side, which the other wall does
// not record.
inline const EndCells* MetEnd(bool atBegin, int code) {
  if (code == kToOppositeEnd) return atBegin ? &kEnd : &kBegin;
  if (code == kToSameEnd) return atBegin ? &kBegin : &kEnd;
  return nullptr;
}

inline FVariant* Cell(DGItem& wall, const char* name) {
  DGVariant* row = wall.GetUserSheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

// The code's integer part; a missing cell counts as free.
inline int CodeOf(const FVariant* cell) {
  if (!cell) return kFree;
  // A damaged cell may hold any number: anything beyond the codes is no
  // code, so the clamp only keeps the conversion defined.
  constexpr double kBeyondCodes = 1e6;
  const double code = cell->ResultDouble();
  return std::isfinite(code) ? static_cast<int>(std::clamp(std::trunc(code), -kBeyondCodes, kBeyondCodes)) : kFree;
}

// The ID of the wall that the cell's formula names; 0 for none.
inline int MetWallId(const FVariant* cell) {
  return cell && cell->GetFormula() ? DGVurIzu::GetIDFromString(cell->GetFormulaU8()) : 0;
}

// Whether either end of the wall already names the other wall.
inline bool NamesWall(DGItem& wall, const DGItem& other) {
  for (const EndCells& end : {kBegin, kEnd})
    if (MetWallId(Cell(wall, end.wall)) == static_cast<int>(other.GetID())) return true;
  return false;
}

inline std::string ReferenceTo(const DGItem& other) {
  const std::string id = std::to_string(other.GetID());
  return "Shape" + id + ".Height;@Shape" + id + ".XTrans";
}

// The cell forgets the wall it named (a guarded formula stays) and reads 0.
inline void Forget(FVariant& cell) {
  cell.ClearFormula();
  cell.SetResultIntForce(kFree);
}

}  // namespace WallJoints
