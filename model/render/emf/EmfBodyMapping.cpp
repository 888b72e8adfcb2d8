// Mapping modes, window and viewport, world transform and brush origin.
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/render/emf/EmfBody.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

REAL R(int64_t value) { return static_cast<REAL>(value); }

// A matrix from a record's six floats; none when a value is not finite.
std::optional<Matrix> ReadMatrix(const EmfRecord& record, size_t offset) {
  if (!record.Has(offset, 24)) return std::nullopt;
  float m[6];
  for (int i = 0; i < 6; ++i) {
    m[i] = record.F32(offset + 4 * size_t(i));
    if (!std::isfinite(m[i])) return std::nullopt;
  }
  return Matrix(m[0], m[1], m[2], m[3], m[4], m[5]);
}

}  // namespace

void EmfBody::ApplyTransform() {
  Matrix transform = m_dc.world;
  transform.Multiply(&m_dc.page, MatrixOrderAppend);
  transform.Multiply(&m_deviceToOuter, MatrixOrderAppend);
  // A degenerate transform (zero extents, zero scales) would collapse the
  // drawing onto a line: the records that follow draw nothing instead.
  if (!transform.IsInvertible()) transform = Matrix(0, 0, 0, 0, 0, 0);
  m_graphics->SetTransform(&transform);
}

void EmfBody::emfSETMAPMODE(int32_t mode) {
  m_dc.mapMode = mode;
  const DeviceCaps& c = m_caps;
  switch (mode) {
    case MM_TEXT:
      m_dc.windowExt = m_dc.viewportExt = PointF(1, 1);
      break;
    case MM_LOMETRIC:
    case MM_HIMETRIC: {
      const int k = mode == MM_LOMETRIC ? 1 : 10;
      m_dc.windowExt = PointF(R(int64_t(c.mmX) * k), R(int64_t(c.mmY) * k));
      m_dc.viewportExt = PointF(R(c.pixelsX / 10), R(c.pixelsY / -10));
      break;
    }
    case MM_LOENGLISH:
    case MM_HIENGLISH:
    case MM_TWIPS: {
      if (mode == MM_TWIPS)
        m_dc.windowExt = PointF(R(Platform::MulDiv(144, c.mmX, 10)), R(Platform::MulDiv(144, c.mmY, 10)));
      else
        m_dc.windowExt = PointF(R(int64_t(c.mmX) * (mode == MM_LOENGLISH ? 1 : 10)),
                                R(int64_t(c.mmY) * (mode == MM_LOENGLISH ? 1 : 10)));
      m_dc.viewportExt = PointF(R(Platform::MulDiv(254, c.pixelsX, 1000)), R(-Platform::MulDiv(254, c.pixelsY, 1000)));
      break;
    }
    case MM_ISOTROPIC: {
      m_dc.windowExt = PointF(R(c.mmX), R(c.mmY));
      const int64_t vx = c.pixelsX / 10;
      m_dc.viewportExt = PointF(R(vx), R(-(int64_t(c.mmY) * (c.aspectX * vx / c.aspectY) / c.mmX)));
      break;
    }
    case MM_ANISOTROPIC:
      return;
    default:
      break;
  }
  OnExtentChanged();
}

void EmfBody::emfSetWindowExtEx(int32_t x, int32_t y) {
  if (m_dc.mapMode == MM_TEXT) {
    m_dc.windowExt = PointF(1, 1);
  } else if (m_dc.mapMode == MM_ISOTROPIC) {
    m_dc.windowExt = PointF(R(x), R(y));
    FitIsotropic();
  } else if (m_dc.mapMode == MM_ANISOTROPIC) {
    m_dc.windowExt = PointF(R(x), R(y));
  }
  if (m_textMode) {
    // Rich-text output is centred in the play box.
    m_dc.page.Translate((m_playBox.GetRight() - R(x)) / 2, (m_playBox.GetBottom() - R(y)) / 2, MatrixOrderAppend);
    ApplyTransform();
    return;
  }
  OnExtentChanged();
}

void EmfBody::emfSetViewportExtent(int32_t x, int32_t y) {
  if (m_dc.mapMode == MM_TEXT) {
    m_dc.viewportExt = PointF(1, 1);
  } else if (m_dc.mapMode == MM_ISOTROPIC) {
    m_dc.viewportExt = PointF(R(x), R(y));
    FitIsotropic();
  } else if (m_dc.mapMode == MM_ANISOTROPIC) {
    m_dc.viewportExt = PointF(R(x), R(y));
  }
  OnExtentChanged();
}

void EmfBody::SetWindowOrg(int32_t x, int32_t y) {
  if (m_textMode) {
    m_dc.page.Translate(-R(x), -R(y));
    ApplyTransform();
    return;
  }
  m_dc.windowOrg = PointF(R(x), R(y));
  OnExtentChanged();
}

void EmfBody::emfSetViewportOrg(int32_t x, int32_t y) {
  m_dc.viewportOrg = PointF(R(x), R(y));
  OnExtentChanged();
}

void EmfBody::emfScaleViewport(const EmfRecord& record) { ScaleExtent(record, &m_dc.viewportExt); }

void EmfBody::emfScaleWindow(const EmfRecord& record) { ScaleExtent(record, &m_dc.windowExt); }

// x numerator, x denominator, y numerator, y denominator; only the two
// scalable modes change their extents.
void EmfBody::ScaleExtent(const EmfRecord& record, PointF* extent) {
  if (!record.Has(8, 16)) return;
  const int32_t xNum = record.I32(8), xDen = record.I32(12), yNum = record.I32(16), yDen = record.I32(20);
  if (xDen == 0 || yDen == 0) return;
  if (m_dc.mapMode == MM_ISOTROPIC || m_dc.mapMode == MM_ANISOTROPIC)
    *extent = PointF(R(Platform::MulDiv(int(extent->X), xNum, xDen)), R(Platform::MulDiv(int(extent->Y), yNum, yDen)));
  OnExtentChanged();
}

// Equal units along both axes: the viewport extent shrinks on the axis
// that would scale more, keeping the signs it was given.
void EmfBody::FitIsotropic() {
  const float wx = std::abs(m_dc.windowExt.X), wy = std::abs(m_dc.windowExt.Y);
  if (wx == 0 || wy == 0) return;
  const float scale = std::min(std::abs(m_dc.viewportExt.X) / wx, std::abs(m_dc.viewportExt.Y) / wy);
  m_dc.viewportExt =
      PointF(std::copysign(scale * wx, m_dc.viewportExt.X), std::copysign(scale * wy, m_dc.viewportExt.Y));
}

// A logical point p lands at (p - window origin) * viewport extent /
// window extent + viewport origin in device units.
void EmfBody::OnExtentChanged() {
  if (m_textMode) return;
  if (m_dc.windowExt.X == 0 || m_dc.windowExt.Y == 0) return;  // the extent is refused
  m_dc.page.Reset();
  m_dc.page.Translate(m_dc.viewportOrg.X, m_dc.viewportOrg.Y);
  m_dc.page.Scale(m_dc.viewportExt.X / m_dc.windowExt.X, m_dc.viewportExt.Y / m_dc.windowExt.Y);
  m_dc.page.Translate(-m_dc.windowOrg.X, -m_dc.windowOrg.Y);
  ApplyTransform();
}

void EmfBody::emfSetWorldTransform(const EmfRecord& record) {
  const std::optional<Matrix> matrix = ReadMatrix(record, 8);
  if (!matrix) return;
  m_dc.world = *matrix;
  ApplyTransform();
}

void EmfBody::emfModifyWorldTransform(const EmfRecord& record) {
  const std::optional<Matrix> matrix = ReadMatrix(record, 8);
  if (!matrix || !record.Has(32, 4)) return;
  switch (record.U32(32)) {
    case 1:
      m_dc.world.Reset();
      break;
    case 2:
      m_dc.world.Multiply(&*matrix, MatrixOrderPrepend);
      break;
    case 3:
      m_dc.world.Multiply(&*matrix, MatrixOrderAppend);
      break;
    case 4:
      m_dc.world = *matrix;
      break;
    default:
      return;
  }
  ApplyTransform();
}

// The brush origin is a device point: where the frame places it.
void EmfBody::emfSetBrushOrg(const PointF& origin) {
  const PointF at = m_deviceToOuter.Transform(origin);
  if (!std::isfinite(at.X) || !std::isfinite(at.Y) || std::abs(at.X) > 1e9F || std::abs(at.Y) > 1e9F) return;
  m_graphics->SetRenderingOrigin(static_cast<INT>(std::lround(at.X)), static_cast<INT>(std::lround(at.Y)));
}

}  // namespace Emf
