// Recording into a metafile and playing a recording back. A graphics
// object on a metafile keeps each drawing call as a command beside
// drawing it; playing the commands makes the same calls again under the
// recorded transform, modes and clip, each mapped into the destination,
// so a replay is the direct drawing itself rather than a copy of it.
#include <cmath>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/emf/MetafileCommand.h"

namespace Gdiplus {

// The clip is shared by every call made while it stays the same; changing
// it drops the shared copy (see ApplyClip).
RecordedState Graphics::RecordedNow() {
  if (!m_recordedClip) {
    auto clip = std::make_shared<RecordedClip>();
    clip->region = m_state.outerClip.region;
    clip->region.Intersect(&m_state.clip.region);
    clip->exact = m_state.outerClip.exact && m_state.clip.exact;
    if (clip->exact) {
      clip->shapes = m_state.outerClip.shapes;
      clip->shapes.insert(clip->shapes.end(), m_state.clip.shapes.begin(), m_state.clip.shapes.end());
    }
    m_recordedClip = std::move(clip);
  }
  return RecordedState{WorldToDevice(),     m_state.smoothing,     m_state.pixelOffset,
                       m_state.compositing, m_state.interpolation, m_state.textHint,
                       m_state.originX,     m_state.originY,       m_recordedClip};
}

void Graphics::Record(MetafileCommand&& command) { m_recorder->Append(std::move(command)); }

void Graphics::RecordRegionFill(const Brush& brush, const Rect* scans, INT count) {
  GraphicsPath pixels(FillModeWinding);
  for (INT i = 0; i < count; ++i) pixels.AddRectangle(ToRectF(scans[i]));
  RecordedState state = RecordedNow();
  // The rectangles are device pixels already, filled whole.
  cairo_matrix_init_identity(&state.worldToDevice);
  state.smoothing = SmoothingModeNone;
  state.pixelOffset = PixelOffsetModeHalf;
  Record({std::move(state), FillCommand{std::move(pixels), std::shared_ptr<const Brush>(brush.Clone())}});
}

void Graphics::IntersectRecordedClip(const RecordedClip& clip, const cairo_matrix_t& toDevice) {
  if (clip.region.IsInfinite()) return;
  const Matrix map = FromCairo(toDevice);
  Region mapped(clip.region);
  mapped.Transform(&map);
  m_state.clip.region.Intersect(&mapped);
  if (!clip.exact) {
    m_state.clip.exact = false;
    return;
  }
  for (const GraphicsPath& shape : clip.shapes) {
    GraphicsPath mappedShape(shape);
    mappedShape.Transform(&map);
    m_state.clip.shapes.push_back(std::move(mappedShape));
  }
}

Status Graphics::PlayCommands(const MetafileCommand* commands, size_t count, const cairo_matrix_t& deviceToWorld,
                              const RectF& frame) {
  if (m_cr == nullptr) return SetStatus(WrongState);
  if (commands == nullptr && count > 0) return SetStatus(InvalidParameter);
  const State outside = m_state;
  const cairo_matrix_t toWorld = Then(deviceToWorld, ToCairo(outside.world));
  // Recording device units to this object's device units.
  const cairo_matrix_t toDevice = Then(deviceToWorld, WorldToDevice());
  const RecordedClip* clipInEffect = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const MetafileCommand& command = commands[i];
    const bool offsetChanged = i == 0 || command.state.pixelOffset != m_state.pixelOffset;
    SetRecordedModes(command.state, toWorld, toDevice);
    if (command.state.clip.get() != clipInEffect || i == 0) {
      clipInEffect = command.state.clip.get();
      m_state.clip = outside.clip;
      if (clipInEffect != nullptr) IntersectRecordedClip(*clipInEffect, toDevice);
      ApplyClip();
    } else if (offsetChanged) {
      ApplyClip();  // the clip's pixels follow the offset
    }
    PlayCommand(command, toWorld, frame);
  }
  m_state = outside;
  ApplyClip();
  return Ok;
}

namespace {

// A recorded rendering origin, moved as the recording's device units move.
void MapOrigin(const cairo_matrix_t& toDevice, INT* x, INT* y) {
  double ox = *x, oy = *y;
  cairo_matrix_transform_point(&toDevice, &ox, &oy);
  *x = static_cast<INT>(std::lround(ox));
  *y = static_cast<INT>(std::lround(oy));
}

}  // namespace

void Graphics::SetRecordedModes(const RecordedState& recorded, const cairo_matrix_t& toWorld,
                                const cairo_matrix_t& toDevice) {
  m_state.world = FromCairo(Then(recorded.worldToDevice, toWorld));
  m_state.smoothing = recorded.smoothing;
  m_state.pixelOffset = recorded.pixelOffset;
  m_state.compositing = recorded.compositing;
  m_state.interpolation = recorded.interpolation;
  m_state.textHint = recorded.textHint;
  m_state.originX = recorded.originX;
  m_state.originY = recorded.originY;
  MapOrigin(toDevice, &m_state.originX, &m_state.originY);
}

void Graphics::PlayCommand(const MetafileCommand& command, const cairo_matrix_t& toWorld, const RectF& frame) {
  struct Player {
    Graphics& g;
    const cairo_matrix_t& toWorld;
    const RectF& frame;
    void operator()(const FillCommand& c) const { g.FillShape(c.brush.get(), c.path, Ok); }
    void operator()(const StrokeCommand& c) const { g.StrokeShape(c.pen.get(), c.path, Ok); }
    void operator()(const TextCommand& c) const {
      g.DrawLaidOutText(c.text, *c.font, c.emSize, c.layoutRect, *c.format, *c.brush);
    }
    void operator()(const GlyphCommand& c) const {
      g.DrawGlyphs(c.text, *c.font, c.emSize, c.positions.data(), c.flags, c.matrix ? &*c.matrix : nullptr, *c.brush);
    }
    void operator()(const PictureCommand& c) const {
      if (!g.Prepare()) return;
      const CairoPatternPtr pattern(cairo_pattern_create_for_surface(c.surface.get()));
      cairo_pattern_set_extend(pattern.get(), c.extend);
      cairo_pattern_set_filter(pattern.get(), ImageFilter(g.m_state.interpolation));
      g.FillParallelogram(pattern.get(), c.area, c.destination.data(), Then(g.WorldToDevice(), g.m_base));
    }
    // Within the frame only: a replay never paints beyond the picture.
    void operator()(const ClearCommand& c) const {
      g.m_state.world = FromCairo(toWorld);
      g.m_state.smoothing = SmoothingModeNone;
      g.m_state.compositing = CompositingModeSourceCopy;
      GraphicsPath area;
      area.AddRectangle(frame);
      const SolidBrush paint(c.color);
      g.FillShape(&paint, area, Ok);
    }
  };
  std::visit(Player{*this, toWorld, frame}, command.action);
}

}  // namespace Gdiplus
