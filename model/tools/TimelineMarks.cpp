/*
 * Works purely through cell formulas that name the bar by its ID, so the mark is given no pointer
 * to it.
 */
#include "model/tools/TimelineMarks.h"

#include "model/core/DGItem.h"
#include "model/tools/ItemUserCells.h"
#include "platform/core/Assert.h"

namespace TimelineMarks {

void TieMarkToBar(DGItem& mark, DGItem& bar, const std::string& middleDate) {
  const std::string b = "Shape" + std::to_string(bar.GetID());
  auto* position = mark.GetUserSheet().GetByName("SPos", true);
  QUILLO_ASSERT(position);
  FVariant& place = position->Value;
  // For bar ID 7 and Var.Date, the first argument is (Var.Date-Shape7.Var.SDate)*Shape7.Var.Dur;
  // half the height is the bar's mid-line.
  place.SetFormulaForce(b + ".PARPNT((" + middleDate + "-" + b + ".Var.SDate)*" + b + ".Var.Dur," + b + ".Height*0.5)");
  RelinkFormula(place);
  FPoint& pin = mark.GetDGParentPin();
  BindFormula(pin.X, "PNTX(Var.SPos)");
  BindFormula(pin.Y, "PNTY(Var.SPos)");
  BindFormula(mark.GetDGAngle(), b + ".Angle");
  BindFormula(mark.GetDGHeight(), b + ".Height");
}

}  // namespace TimelineMarks
