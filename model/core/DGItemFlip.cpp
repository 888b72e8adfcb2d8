// Mirroring items. A box toggles its flip cell and mirrors its angle; a line
// toggles the flip cell and mirrors its free ends about its page pin, and a
// line glued at both ends stays as it is.
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"

using Gdiplus::PointF;

namespace {

// Mirrors one coordinate of a point about the pin's.
using Axis = float PointF::*;

void MirrorLineEnds(DGItem& item, FBool& flip, Axis axis) {
  const bool beginGlued = item.IsConnected(DGConnectTo::kPartBegin);
  const bool endGlued = item.IsConnected(DGConnectTo::kPartEnd);
  if (beginGlued && endGlued) return;
  flip.InvertBool();
  PointF begin = item.GetBeginPt(true);
  PointF end = item.GetEndPt(true);
  const float pin = item.GetGlobalPin().*axis;
  begin.*axis = 2 * pin - begin.*axis;
  end.*axis = 2 * pin - end.*axis;
  if (!beginGlued) item.SetBeginPt(begin);
  if (!endGlued) item.SetEndPt(end);
}

// A mirrored box turns the other way: its page angle changes sign.
void MirrorAngle(DGItem& item) {
  if (item.IsGrouped())
    item.SetGlobalAngle(-item.GetGlobalAngle());
  else
    item.GetDGAngle().SetResultFloat(-item.GetDGAngle());
}

}  // namespace

void DGItem::FlipX() {
  if (IsConnector()) {
    MirrorLineEnds(*this, m_flipX, &PointF::X);
    return;
  }
  m_flipX.InvertBool();
  MirrorAngle(*this);
}

void DGItem::FlipY() {
  if (IsConnector()) {
    MirrorLineEnds(*this, m_flipY, &PointF::Y);
    return;
  }
  m_flipY.InvertBool();
  MirrorAngle(*this);
}
