// The path records: the open path collects figures between its begin and
// end records, then is filled, stroked, flattened, widened or made clip.
#include "model/render/emf/EmfBody.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

constexpr REAL PathFlatness = 0.25F;

}  // namespace

void EmfBody::DrawPathRecord(uint32_t type) {
  if (type == EMR_BEGINPATH) {
    m_path = std::make_unique<GraphicsPath>(CurrentFillMode());
    m_pathEnded = false;
    return;
  }
  if (!m_path) return;
  switch (type) {
    case EMR_ENDPATH:
      m_pathEnded = true;
      return;
    case EMR_CLOSEFIGURE:
      m_path->CloseFigure();
      return;
    case EMR_FILLPATH:
    case EMR_STROKEANDFILLPATH:
    case EMR_STROKEPATH: {
      m_path->SetFillMode(CurrentFillMode());
      if (type != EMR_STROKEPATH && m_dc.brush) m_graphics->FillPath(m_dc.brush.get(), m_path.get());
      if (type != EMR_FILLPATH && m_dc.pen) m_graphics->DrawPath(m_dc.pen.get(), m_path.get());
      // Drawing a path uses it up.
      m_path.reset();
      return;
    }
    case EMR_FLATTENPATH:
      m_path->Flatten(nullptr, PathFlatness);
      return;
    case EMR_WIDENPATH:
      if (m_dc.pen) m_path->Widen(m_dc.pen.get(), nullptr, PathFlatness);
      return;
    default:
      return;
  }
}

}  // namespace Emf
