// Rescaling an item's whole content when its page's drawing scale changes:
// every plain (formula-free) geometry value, the texts, the children, the
// line weight and the shadow offset are multiplied by one factor. Cells with
// formulas keep them and follow through evaluation.
#include <cmath>
#include <initializer_list>

#include "model/core/DGItem.h"
#include "model/text/DGText.h"

namespace {

void ZoomPlainCells(float factor, std::initializer_list<FFloat*> cells) {
  for (FFloat* cell : cells)
    if (cell->IsNoFormula()) cell->SetResultFloat(*cell * factor);
}

}  // namespace

void DGItem::Zoom3(float factor) {
  if (!std::isfinite(factor)) return;
  if (IsConnector())
    ZoomPlainCells(factor, {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y, &m_height});
  else
    ZoomPlainCells(factor, {&m_parentPin.X, &m_parentPin.Y, &m_localPin.X, &m_localPin.Y, &m_width, &m_height});
  for (DGCPoint* point : m_cpointSheet) ZoomPlainCells(factor, {&point->Position.X, &point->Position.Y});
  for (DGControl* control : m_controlSheet)
    ZoomPlainCells(factor, {&control->Position.X, &control->Position.Y, &control->Anchor.X, &control->Anchor.Y});
  for (DGVariable* row : m_variableSheet) ZoomPlainCells(factor, {&row->A, &row->B, &row->X, &row->Y});
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  for (DGText* text : m_textSheet) text->Zoom3(factor);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->Zoom3(factor);
  GetLineFormat().m_weight *= factor;
  EffectFormat& shadow = GetEffectFormat();
  shadow.OffsetX *= factor;
  shadow.OffsetY *= factor;
  UpdateOutline(false);
}
