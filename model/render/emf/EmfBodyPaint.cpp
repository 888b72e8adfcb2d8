// Single pixels, flood fills, gradients, region painting and pattern fills.
#include <algorithm>

#include "model/render/emf/EmfBody.h"
#include "model/render/emf/EmfRasterOp.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/PathGradientBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

constexpr size_t VertexBytes = 16;

struct Vertex {
  PointF point;
  uint16_t channel[4];  // red, green, blue, alpha
};

BYTE Channel8(uint32_t value) { return static_cast<BYTE>(std::min(255, Platform::MulDiv(int(value), 255, 65280))); }

// A vertex alpha of 0 is opaque.
Color VertexColor(const uint32_t* channel) {
  return Color(static_cast<BYTE>(255 - Channel8(channel[3])), Channel8(channel[0]), Channel8(channel[1]),
               Channel8(channel[2]));
}

Color VertexColor(const Vertex& v) {
  const uint32_t channel[4] = {v.channel[0], v.channel[1], v.channel[2], v.channel[3]};
  return VertexColor(channel);
}

}  // namespace

void EmfBody::emfDrawPixel(const EmfRecord& record) {
  if (!record.Has(8, 12)) return;
  const PointF at = record.Point32(8);
  const SolidBrush brush(ColorFromRef(record.U32(16)));
  m_graphics->FillRectangle(&brush, at.X, at.Y, 1.0F, 1.0F);
}

// Point, colour, mode (0: up to the colour's border, 1: over the colour's
// surface), filled in the colour of a solid brush or the background of a
// hatched one; other brushes fill nothing.
//
// Only a target with pixels can be filled from. A recording (a metafile
// made by replaying this one, or a page's picture cache) keeps drawing
// calls, not pixels: the outline the fill would stop at is not there to be
// read, and where it lands depends on the resolution the recording is later
// replayed at, so the fill is left out there rather than guessed.
void EmfBody::emfExtFloodFill(const EmfRecord& record) {
  if (!record.Has(8, 16)) return;
  const Color fill(PatternColor());
  if (fill.GetA() == 0) return;
  const SolidBrush brush(fill);
  const FloodFillKind kind = record.U32(20) == FLOODFILLSURFACE ? FloodFillKind::Surface : FloodFillKind::Border;
  m_graphics->FloodFill(&brush, record.Point32(8), ColorFromRef(record.U32(16)), kind);
}

// Vertices of 16 bytes, then rectangles (two indices) or triangles (three).
void EmfBody::emfGradientFill(const EmfRecord& record) {
  if (PathOpen() || !record.Has(8, 28)) return;
  const size_t vertexCount = record.U32(24), meshCount = record.U32(28);
  const uint32_t mode = record.U32(32);
  if (vertexCount == 0 || vertexCount > record.Room(36, VertexBytes)) return;
  std::vector<Vertex> vertices(vertexCount);
  for (size_t i = 0; i < vertexCount; ++i) {
    const size_t at = 36 + i * VertexBytes;
    vertices[i].point = record.Point32(at);
    for (size_t c = 0; c < 4; ++c) vertices[i].channel[c] = record.U16(at + 8 + 2 * c);
  }
  const size_t meshAt = 36 + vertexCount * VertexBytes;
  const size_t perMesh = mode == 2 ? 3 : 2;
  if (mode > 2 || meshCount > record.Room(meshAt, 4 * perMesh)) return;
  for (size_t m = 0; m < meshCount; ++m) {
    uint32_t index[3] = {};
    for (size_t k = 0; k < perMesh; ++k) index[k] = record.U32(meshAt + (m * perMesh + k) * 4);
    if (std::any_of(index, index + perMesh, [&](uint32_t i) { return i >= vertexCount; })) continue;
    if (mode < 2) {
      const Vertex& a = vertices[index[0]];
      const Vertex& b = vertices[index[1]];
      const RectF area(a.point.X - 1, a.point.Y - 1, b.point.X - a.point.X + 2, b.point.Y - a.point.Y + 2);
      if (area.Width <= 0 || area.Height <= 0) continue;
      const LinearGradientBrush brush(area, VertexColor(a), VertexColor(b),
                                      mode == 0 ? LinearGradientModeHorizontal : LinearGradientModeVertical);
      m_graphics->FillRectangle(&brush, area);
      continue;
    }
    const PointF corners[3] = {vertices[index[0]].point, vertices[index[1]].point, vertices[index[2]].point};
    PathGradientBrush brush(corners, 3, WrapModeClamp);
    Color surround[3];
    uint32_t sum[4] = {};
    for (size_t k = 0; k < 3; ++k) {
      surround[k] = VertexColor(vertices[index[k]]);
      for (size_t c = 0; c < 4; ++c) sum[c] += vertices[index[k]].channel[c];
    }
    INT count = 3;
    brush.SetSurroundColors(surround, &count);
    for (uint32_t& s : sum) s /= 3;
    brush.SetCenterColor(VertexColor(sum));
    RectF bounds;
    brush.GetRectangle(&bounds);
    bounds.Inflate(1, 1);
    m_graphics->FillRectangle(&brush, bounds);
  }
}

// The region clips a pattern fill of its bounds.
void EmfBody::emfPaintRgn(const EmfRecord& record, uint8_t rop) {
  if (!record.Has(8, 20)) return;
  const std::unique_ptr<Region> region = emfGetHRGNFromREGIONDATA(record.Bytes(28, record.U32(24)));
  if (!region) return;
  const GraphicsState saved = m_graphics->Save();
  InDeviceUnits([&] {
    m_graphics->IntersectClip(region.get());
    RectF bounds;
    region->GetBounds(&bounds);
    emfPatBlt(bounds, rop);
  });
  m_graphics->Restore(saved);
  ApplyTransform();
}

// Blackness and whiteness fill with black and white, pattern copy with the
// brush; other operations combine the brush's colour with white paper.
void EmfBody::emfPatBlt(const RectF& rect, uint8_t rop) {
  if (rop == RopPatternCopy) {
    if (m_dc.brush) m_graphics->FillRectangle(m_dc.brush.get(), rect);
    return;
  }
  const uint32_t color = rop == RopBlackness   ? 0xFF000000
                         : rop == RopWhiteness ? 0xFFFFFFFF
                                               : ApplyRop3(rop, 0, PatternColor());
  if ((color >> 24) == 0) return;
  const SolidBrush brush{Color(color)};
  m_graphics->FillRectangle(&brush, rect);
}

}  // namespace Emf
