/*
 * Turns typed texts into bounded numbers and writes them to a page and its shapes. The conversions
 * put 0 in place of a result that is not finite. The setters share one order: return early when
 * nothing would change, open a step with PreUndoAction2, back up, write the cells, propagate them
 * through DGOpeAssist, and close with AddUndoAction.
 */
#include "model/tools/FloorPlanEdits.h"

#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/tools/ShapeLengthFormat.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int kDimensionKind = 38;
constexpr int kOutermost = 1;

// The precision codes of commands kFirstPrecision + 1 … kFirstPrecision + 5.
constexpr int kFirstPrecision = 31220;
constexpr const char* kPrecisionCodes[] = {"00", "0", "0.0", "0.00", "0.000"};
constexpr const char* kDefaultPrecision = "0";

FVariant* ShapeDataCell(DGItem& item, const char* name) {
  DGProperty* row = item.GetPropertySheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

void BackUpAll(const std::vector<DGItem*>& items) {
  if (DGOpeAssist::UndoActReady() && !items.empty())
    DGOpeAssist::s_pUndoAction->AddBackupItems(items, UndoBpShape::kReplaced);
}

// The items whose cells follow the page's drawing scale: each once.
std::vector<DGItem*> ItemsFollowingScale(DGPage& page) {
  std::vector<DGItem*> items;
  // One item can own several dependent cells, so owners already listed are skipped. The page
  // itself is left out; SetScale backs it up through BackPageDist.
  for (const FValue* cell : page.GetDGHpScale().GetDependents()) {
    DGItem* owner = cell ? cell->GetMaster() : nullptr;
    if (owner && owner != &page && std::find(items.begin(), items.end(), owner) == items.end()) items.push_back(owner);
  }
  return items;
}

std::vector<DGItem*> DimensionShapes(DGPage& page) {
  std::vector<DGItem*> shapes;
  // Without an active layer the list stays empty, which SetDimensionPrecision treats like a page
  // with no dimension shapes.
  if (DGLayer* layer = page.GetActiveLayer()) layer->GetShapeByType(shapes, kDimensionKind, kOutermost);
  return shapes;
}

}  // namespace

namespace FloorPlanEdits {

double LeadingNumber(std::string_view text) {
  // "12.5 m" gives the run "12.5". Without a foreign character, end is npos and the whole text is
  // taken; a leading sign or blank leaves an empty run, hence 0.
  const size_t end = text.find_first_not_of("0123456789.");
  const std::string_view run = text.substr(0, end);
  size_t used = 0;
  const double value = Platform::ParseDouble(run, &used).value_or(0.0);
  return std::isfinite(value) ? value : 0.0;
}

float ScaleFromText(std::string_view text) {
  // A text that reads as 0 becomes kMinScale, so the result can always serve as a divisor.
  return static_cast<float>(std::clamp(LeadingNumber(text), double{kMinScale}, double{kMaxScale}));
}

std::string RescaledThickness(std::string_view shown, float from, float to, const std::string& unit) {
  // "100 mm" going from 50 to 100 gives 100 / 50 * 100 = 200. A `from` of zero or less gives 0
  // instead of a division by zero.
  const double rescaled = from > 0 ? LeadingNumber(shown) / from * to : 0.0;
  return Platform::FormatGeneral(std::isfinite(rescaled) ? rescaled : 0.0) + " " + unit;
}

double RealThickness(const DGPage& page, const std::wstring& text) {
  const double real = DataFormat::NumberFromString2(text, ShapeLengthFormat::Of(page).parseUnit);
  return std::isfinite(real) ? real : 0.0;
}

float PageThickness(const DGPage& page, double real) {
  const double scale = page.GetHpScale();
  // A real length of 200 at scale 50 is drawn as 4. The finite test below must come before the
  // clamp, which would let a NaN through; a 0 ends as kMinThickness.
  const double thickness = scale > 0 ? real / scale : 0.0;
  return static_cast<float>(
      std::clamp(std::isfinite(thickness) ? thickness : 0.0, double{kMinThickness}, double{kMaxThickness}));
}

std::wstring ThicknessText(const DGPage& page, double real) {
  return DataFormat::NumberToString(real, ShapeLengthFormat::Of(page).code, Data_Value_Type::Number);
}

std::string WallThicknessShown(const DGPage& page, double wallThickness) {
  // The reverse of PageThickness: the drawn length is multiplied by the scale.
  const double real = PixelToUnit(static_cast<float>(wallThickness), page.GetPageUnit()) * page.GetHpScale();
  return Platform::FormatGeneral(std::isfinite(real) ? real : 0.0) + " " + page.GetPageUnitStr();
}

bool SetScale(DGPage& page, float scale, unsigned stepName) {
  FFloat& cell = page.GetDGHpScale();
  // Tested before PreUndoAction2, so a refused change opens no step.
  if (cell.IsGuard() || scale == page.GetHpScale()) return false;
  DGOpeAssist::PreUndoAction2(&page, stepName);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
  // The dependents must be backed up before the scale is written, because the propagation below
  // recalculates their cells.
  BackUpAll(ItemsFollowingScale(page));
  page.SetHpScale(scale);
  std::vector<FValue*> cells{&cell};
  DGOpeAssist::UpdateFormulaValueHS(&page, cells, true, true);
  DGOpeAssist::AddUndoAction();
  return true;
}

bool SetWallThickness(DGPage& page, const std::vector<DGItem*>& walls, float thickness) {
  std::vector<DGItem*> withRow;
  for (DGItem* wall : walls)
    if (wall && ShapeDataCell(*wall, "WallT")) withRow.push_back(wall);
  // Also guards withRow.front() below, which needs at least one wall.
  if (withRow.empty()) return false;
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kThickness);
  BackUpAll(withRow);
  std::vector<FValue*> cells;
  for (DGItem* wall : withRow) {
    // Not null here, since the first pass kept only walls with this row. The thickness is stored
    // as passed, without a clamp.
    FVariant* cell = ShapeDataCell(*wall, "WallT");
    cell->SetResultDouble(thickness);
    cells.push_back(cell);
  }
  // All cells go through one propagation after the last write.
  DGOpeAssist::UpdateFormulaValueHS(withRow.front(), cells, true, false);
  DGOpeAssist::AddUndoAction();
  return true;
}

std::string PrecisionCode(int command) {
  // 31221 gives index 0 and "00", 31225 gives index 4 and "0.000"; 31220 gives -1 and falls back
  // to the default.
  const int index = command - kFirstPrecision - 1;
  if (index < 0 || index >= static_cast<int>(std::size(kPrecisionCodes))) return kDefaultPrecision;
  return kPrecisionCodes[index];
}

Gdiplus::RectF SetDimensionPrecision(DGPage& page, const std::string& code) {
  if (page.GetHpPrecision() == code) return Gdiplus::RectF();
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kDimensionStyle);
  if (DGOpeAssist::UndoActReady() && !DGOpeAssist::s_bIgnUndo) DGOpeAssist::s_pUndoAction->BackPageDist();
  page.SetHpPrecision(code);
  const std::vector<DGItem*> shapes = DimensionShapes(page);
  if (shapes.empty()) {
    // A page without dimension shapes keeps the precision for the shapes
    // to come, without a step of its own.
    DGOpeAssist::ClearUndoAction();
    return Gdiplus::RectF();
  }
  std::vector<DGItem*> changed;
  // Only shapes whose row differs from the code are backed up and rewritten; those without the row
  // are passed over.
  for (DGItem* shape : shapes) {
    const FVariant* precision = ShapeDataCell(*shape, "Prec");
    if (precision && precision->ResultStringU8() != code) changed.push_back(shape);
  }
  BackUpAll(changed);
  std::vector<FValue*> cells;
  for (DGItem* shape : changed) {
    FVariant* precision = ShapeDataCell(*shape, "Prec");
    precision->SetResultStringU8(code);
    cells.push_back(precision);
  }
  Gdiplus::RectF area;
  // When every shape already has the code, the area stays empty, yet the step is still filed for
  // the page's own precision.
  if (!cells.empty()) area = DGOpeAssist::UpdateFormulaValue(changed.front(), cells, eMsgSize, false);
  DGOpeAssist::AddUndoAction();
  return area;
}

}  // namespace FloorPlanEdits
