#pragma once
// One drawing call made on a graphics object that records into a metafile,
// kept with everything it depends on: the world-to-device transform, the
// modes and the clip in effect, and copies of the pen, brush, font and
// pixels it used (so later changes to those objects do not reach the
// recording). Playing a command makes the same call again; the EMF writer
// turns it into EMF records. Internal to the drawing layer.
#include <cairo.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/Region.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Gdiplus {

// The clip of a recorded call in the recording's device units. While it is
// an intersection of shapes (`exact`), those shapes clip exactly;
// otherwise the region's whole pixels do.
struct RecordedClip {
  Region region;
  std::vector<GraphicsPath> shapes;
  bool exact = true;
};

struct RecordedState {
  cairo_matrix_t worldToDevice;
  SmoothingMode smoothing = SmoothingModeDefault;
  PixelOffsetMode pixelOffset = PixelOffsetModeDefault;
  CompositingMode compositing = CompositingModeSourceOver;
  InterpolationMode interpolation = InterpolationModeDefault;
  TextRenderingHint textHint = TextRenderingHintSystemDefault;
  INT originX = 0;
  INT originY = 0;
  // Shared by the calls made under one clip.
  std::shared_ptr<const RecordedClip> clip;
};

struct FillCommand {
  GraphicsPath path;
  std::shared_ptr<const Brush> brush;
};

struct StrokeCommand {
  GraphicsPath path;
  std::shared_ptr<const Pen> pen;
};

// A string laid out in a box; `emSize` in world units.
struct TextCommand {
  std::wstring text;
  std::shared_ptr<const Font> font;
  REAL emSize;
  RectF layoutRect;
  std::shared_ptr<const StringFormat> format;
  std::shared_ptr<const Brush> brush;
};

// Characters or glyph indices at their own positions.
struct GlyphCommand {
  std::wstring text;
  std::shared_ptr<const Font> font;
  REAL emSize;
  std::vector<PointF> positions;
  INT flags;
  std::optional<Matrix> matrix;
  std::shared_ptr<const Brush> brush;
};

// Pixels (an image surface) or drawing calls kept by cairo (a recording
// surface) whose `area` lands on the parallelogram of `destination` (top
// left, top right and bottom left corners in world units).
struct PictureCommand {
  std::shared_ptr<cairo_surface_t> surface;
  RectF area;
  std::array<PointF, 3> destination;
  cairo_extend_t extend;
};

// Every pixel inside the clip (within the picture's frame) set to a colour.
struct ClearCommand {
  Color color;
};

struct MetafileCommand {
  RecordedState state;
  std::variant<FillCommand, StrokeCommand, TextCommand, GlyphCommand, PictureCommand, ClearCommand> action;
};

}  // namespace Gdiplus
