// The cached placement of a text block following its owner: moves shift the
// caches without a new layout, zooming scales the plain placing cells.
#include <cmath>
#include <initializer_list>

#include "model/text/DGText.h"

namespace {

// Page offsets become whole editor-box units, halves away from zero.
int RoundOffset(float d) { return static_cast<int>(std::lround(d)); }

}  // namespace

void DGText::OffsetOutline(float dx, float dy) {
  m_outline.X += dx;
  m_outline.Y += dy;
}

void DGText::MoveUpdateText(float dx, float dy) {
  OffsetOutline(dx, dy);
  const int x = RoundOffset(dx);
  const int y = RoundOffset(dy);
  m_editLeft += x;
  m_editRight += x;
  m_editTop += y;
  m_editBottom += y;
}

void DGText::Zoom3(float factor) {
  for (FFloat* cell : {&m_parentPin.X, &m_parentPin.Y, &m_localPin.X, &m_localPin.Y, &m_width, &m_height})
    if (cell->IsNoFormula()) *cell *= factor;
  EvaluateFormula();
}
