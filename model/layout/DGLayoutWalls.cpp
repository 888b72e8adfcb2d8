// Floor-plan wall joints recorded and erased in the walls' joint cells. The
// cells of one wall are written first and then re-evaluated together, so
// that the wall's geometry formulas see both cells of a joint at once.
#include <vector>

#include "model/core/DGItem.h"
#include "model/layout/DGLayout.h"
#include "model/layout/WallJointCells.h"
#include "model/tools/RepaintArea.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

using WallJoints::EndCells;

// Kinds up to this join the first wall's begin; the end's are 10 higher.
constexpr int kEndKindOffset = 10;

void BackUpWall(DGItem& wall) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&wall, UndoBpShape::kReplaced);
}

// Writes one end's joint on the wall: the wall met and the code. Returns
// the cells written, to be re-evaluated once the wall is done.
std::vector<FValue*> WriteJoint(DGItem& wall, const EndCells& end, const DGItem& met, int code) {
  std::vector<FValue*> written;
  if (FVariant* reference = WallJoints::Cell(wall, end.wall)) {
    reference->SetFormulaForce(WallJoints::ReferenceTo(met));
    reference->ClearPresRelation();
    reference->BuildDependents();
    written.push_back(reference);
  }
  if (FVariant* mode = WallJoints::Cell(wall, end.code)) {
    mode->SetResultIntForce(code);
    written.push_back(mode);
  }
  return written;
}

void Reevaluate(DGItem& wall, std::vector<FValue*>& cells) {
  if (!cells.empty()) DGOpeAssist::UpdateFormulaValueHS(&wall, cells, false, true);
}

// The cells that point back at a wall whose end is freed: those of the
// other wall's end that the joint met, or, for a joint to the side, the
// freed end's own cells (already cleared).
struct PointingBack {
  DGItem* owner;
  FVariant* code;
  FVariant* reference;
};

PointingBack CellsPointingBack(DGItem& wall, DGItem& other, bool atBegin, int code) {
  const EndCells* met = WallJoints::MetEnd(atBegin, code);
  if (!met) {
    const EndCells& own = atBegin ? WallJoints::kBegin : WallJoints::kEnd;
    return {&wall, WallJoints::Cell(wall, own.code), WallJoints::Cell(wall, own.wall)};
  }
  return {&other, WallJoints::Cell(other, met->code), WallJoints::Cell(other, met->wall)};
}

// Frees one end of the wall and what points back at it; returns the other
// wall's outline, empty when there is none.
RectF FreeEnd(DGPage& page, DGItem& wall, bool atBegin) {
  const EndCells& end = atBegin ? WallJoints::kBegin : WallJoints::kEnd;
  FVariant* mode = WallJoints::Cell(wall, end.code);
  const int code = WallJoints::CodeOf(mode);
  if (code == WallJoints::kFree) return RectF();
  DGItem* other = nullptr;
  std::vector<FValue*> changed;
  if (FVariant* reference = WallJoints::Cell(wall, end.wall)) {
    const int id = WallJoints::MetWallId(reference);
    if (id != 0) other = DGItem::LookUpShape(page, id);
    WallJoints::Forget(*reference);
    changed.push_back(reference);
  }
  mode->SetResultIntForce(WallJoints::kFree);
  changed.push_back(mode);
  DGOpeAssist::UpdateFormulaValueHS(&wall, changed, true, true);
  if (!other) return RectF();
  BackUpWall(*other);
  const PointingBack back = CellsPointingBack(wall, *other, atBegin, code);
  if (back.reference) WallJoints::Forget(*back.reference);
  if (!back.code) return RectF();
  back.code->SetResultIntForce(WallJoints::kFree);
  const RectF area = other->GetOutline2(DGItem::kOutlinePainted);
  std::vector<FValue*> cells{back.code};
  DGOpeAssist::UpdateFormulaValueHS(back.owner, cells, true, true);
  other->UpdateOutline(false);
  return area;
}

}  // namespace

RectF DGLayout::hpFillWallEPSI(DGItem* first, DGItem* second, int kind) {
  if (!first || !second) return RectF();
  const bool atBegin = kind < kEndKindOffset;
  const int code = atBegin ? kind : kind - kEndKindOffset;
  if (code < WallJoints::kToOppositeEnd || code > WallJoints::kToSide) return RectF();
  BackUpWall(*second);
  std::vector<FValue*> firstCells = WriteJoint(*first, atBegin ? WallJoints::kBegin : WallJoints::kEnd, *second, code);
  Reevaluate(*first, firstCells);
  const EndCells* met = WallJoints::MetEnd(atBegin, code);
  if (!met) return RectF();
  std::vector<FValue*> secondCells = WriteJoint(*second, *met, *first, code);
  const RectF area = second->GetOutline2(DGItem::kOutlinePainted);
  Reevaluate(*second, secondCells);
  return area;
}

RectF DGLayout::hpClearWallEPSI(DGPage* page, DGItem* wall, bool clearBegin, bool clearEnd) {
  if (!page || !wall) return RectF();
  BackUpWall(*wall);
  RectF area;
  if (clearBegin) area = JoinedUnlessEmpty(area, FreeEnd(*page, *wall, true));
  if (clearEnd) area = JoinedUnlessEmpty(area, FreeEnd(*page, *wall, false));
  return area;
}
