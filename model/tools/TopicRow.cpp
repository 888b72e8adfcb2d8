/*
 * Both functions work through user cells: the sub-shape's pin follows its own Pos cell, and a row
 * change raises a number in the topic.
 */
#include "model/tools/TopicRow.h"

#include <vector>

#include "model/core/DGItem.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// Horizontal and vertical move and group format.
constexpr unsigned kLocksPlacedByTopic = 0x10000C;
// Those, and width, height, rotation and the size calculation.
constexpr unsigned kLocksSizedByTopic = 0x10003F;

}  // namespace

void AnchorInTopicRow(DGItem& item) {
  // Comes first because both pin formulas read Var.Pos.
  BindFormula(UserCellMadeIfMissing(item, "Pos"), "SHAPECMD(\"ISP\");@Parent.Var.ISize");
  FPoint& pin = item.GetDGParentPin();
  BindFormula(pin.X, "GUARD(PNTX(Var.Pos))");
  BindFormula(pin.Y, "GUARD(PNTY(Var.Pos))");
  item.UpdateTransform();
  item.UpdateOutline(false);
  // A sized shape's lock word lacks bits 0x33, which leaves out width, height and rotation.
  const bool sized = item.GetMiscSheet().IsMiscFlag(kMiscSizedIntoTopic);
  item.SetLockFlag(sized ? kLocksPlacedByTopic : kLocksSizedByTopic);
}

bool CountTopicRowChange(DGItem& topic) {
  DGVariant* changes = topic.GetUserSheet().GetByName("SegAmout", true);
  if (!changes) return false;
  // A count of 3 becomes 4 before the cell goes to the formula update.
  changes->Value.SetResultDouble(changes->Value.ResultDouble() + 1);
  std::vector<FValue*> cells{&changes->Value};
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, false, false);
  topic.UpdateOutline(true);
  return true;
}
