// The clip: rectangles, regions and the path, combined by the region
// modes, always within the caller's clip and the play box.
#include <algorithm>

#include "model/render/emf/EmfBody.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// Region data: a header (its size, type, rectangle count, data size,
// bounds), then the rectangles as corner pairs.
constexpr size_t RegionHeaderBytes = RegionDataHeaderSize;
// More rectangles than this come from damaged or hostile data; the rest
// are dropped so that building the region stays quick.
constexpr size_t MaxRegionRects = 4096;

CombineMode ModeOf(int32_t mode) {
  switch (mode) {
    case RGN_AND:
      return CombineModeIntersect;
    case RGN_OR:
      return CombineModeUnion;
    case RGN_XOR:
      return CombineModeXor;
    case RGN_DIFF:
      return CombineModeExclude;
    default:
      return CombineModeReplace;
  }
}

}  // namespace

void EmfBody::emfIntersectClipRect(const RectF& rect) { m_graphics->IntersectClip(rect); }

void EmfBody::emfExcludeClipRect(const RectF& rect) { m_graphics->ExcludeClip(rect); }

// The clip the run started with: the caller's, within the play box.
void EmfBody::emfCropToPlayBox() {
  m_graphics->SetTransform(&m_outer);
  m_graphics->SetClip(&m_outerClip);
  m_graphics->IntersectClip(m_playBox);
  ApplyTransform();
}

void EmfBody::emfSelectClipRgn(const EmfRecord& record) {
  const uint32_t size = record.U32(8);
  const int32_t mode = record.I32(12);
  if (size == 0) return emfCropToPlayBox();
  const std::unique_ptr<Region> region = emfGetHRGNFromREGIONDATA(record.Bytes(16, size));
  if (region) CombineClip(*region, mode, true);
}

void EmfBody::SelectClipPath(int32_t mode) {
  if (!m_path) return;
  const Region region(m_path.get());
  CombineClip(region, mode, false);
  m_path.reset();
}

// A region in world units, or in device units when `deviceUnits`; copying
// replaces the clip within the run's own.
void EmfBody::CombineClip(const Region& region, int32_t mode, bool deviceUnits) {
  const CombineMode combine = ModeOf(mode);
  if (combine == CombineModeReplace) emfCropToPlayBox();
  const CombineMode applied = combine == CombineModeReplace ? CombineModeIntersect : combine;
  if (deviceUnits)
    InDeviceUnits([&] { m_graphics->SetClip(&region, applied); });
  else
    m_graphics->SetClip(&region, applied);
  if (combine == CombineModeUnion || combine == CombineModeXor) {
    // Uniting can reach past the run's bounds: keep it inside them.
    Region bounds(m_outerClip);
    bounds.Intersect(m_playBox);
    m_graphics->SetTransform(&m_outer);
    m_graphics->IntersectClip(&bounds);
    ApplyTransform();
  }
}

std::unique_ptr<Region> EmfBody::emfGetHRGNFromREGIONDATA(std::span<const BYTE> data) const {
  const EmfRecord region(data);
  if (!region.Has(0, RegionHeaderBytes)) return nullptr;
  const size_t count = std::min({size_t(region.U32(8)), region.Room(RegionHeaderBytes, 16), MaxRegionRects});
  auto result = std::make_unique<Region>();
  result->MakeEmpty();
  for (size_t i = 0; i < count; ++i) {
    const RectF rect = region.Corners(RegionHeaderBytes + 16 * i);
    if (rect.Width > 0 && rect.Height > 0) result->Union(rect);
  }
  return result;
}

}  // namespace Emf
