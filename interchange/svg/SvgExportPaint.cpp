// Fills that SVG cannot give as one colour, as definitions: linear and
// radial gradients over the shape's box, the rectangular gradient as a
// pattern of triangles each shaded across, textures and hatch tiles as
// patterns of one embedded picture. Each is written once per paint and box.
#include <cmath>
#include <memory>

#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using SvgNumbers::Fixed2;
using SvgNumbers::General;

// Side of the square tile a hatch is drawn into. It is also the width and height of the pattern,
// so one tile pixel covers one user unit.
constexpr int kHatchTile = 8;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kPngPrefix = "data:image/png;base64,";

// The stops of a gradient, as colours and positions.
struct Stops {
  Color colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops] = {};
  int count = 0;
};

// Reads the paint's stops and converts their colours. With fromCentre they also go through
// InvertColors, because SVG puts offset 0 at the centre of a radial gradient, and the triangles of
// a rectangular one start from their focus in the same way.
Stops StopsOf(const Paint& paint, bool fromCentre) {
  DGColor colors[Paint::kMaxStops];
  Stops stops;
  paint.GetPathGradient(colors, stops.offsets, stops.count);
  for (int i = 0; i < stops.count; ++i) stops.colors[i] = colors[i].ToColor();
  if (fromCentre) Paint::InvertColors(stops.colors, stops.offsets, stops.count);
  return stops;
}

// The number form of the stops' offsets and opacities differs between the
// gradients of a fill and those of a rectangular gradient's triangles.
using NumberForm = std::string (*)(double);

void AppendStops(TiXmlElement& gradient, const Stops& stops, NumberForm form) {
  for (int i = 0; i < stops.count; ++i) {
    TiXmlElement* stop = SvgElements::Append(gradient, "stop");
    SvgElements::Set(*stop, "offset", form(stops.offsets[i]));
    std::string style = "stop-color:" + ColorUtil::RGBToString(stops.colors[i]);
    // Opacity is written just for a translucent stop, since SVG takes a stop without it as opaque.
    // An alpha of 51 gives 51 / 255 = 0.2.
    if (stops.colors[i].GetA() < 255) style += ";stop-opacity:" + form(stops.colors[i].GetA() / 255.0);
    SvgElements::Set(*stop, "style", style);
  }
}

void SetPoints(TiXmlElement& gradient, PointF from, PointF to, NumberForm form) {
  SvgElements::Set(gradient, "x1", form(from.X));
  SvgElements::Set(gradient, "y1", form(from.Y));
  SvgElements::Set(gradient, "x2", form(to.X));
  SvgElements::Set(gradient, "y2", form(to.Y));
}

// The box's corners and centre.
struct BoxPoints {
  // C is computed from L, T, W and H, and members are initialised in the order they are declared,
  // so these must stay declared ahead of C.
  float L, T, R, B, W, H;
  PointF C;
  explicit BoxPoints(const Gdiplus::Rect& box)
      : L(static_cast<float>(box.X)),
        T(static_cast<float>(box.Y)),
        R(static_cast<float>(box.X + box.Width)),
        B(static_cast<float>(box.Y + box.Height)),
        W(static_cast<float>(box.Width)),
        H(static_cast<float>(box.Height)),
        C(L + W / 2, T + H / 2) {}
};

// The end points of a linear gradient at the angle: along an edge for the
// four right angles, else a quarter of the diagonal either side of the
// centre, turned clockwise on the screen.
std::pair<PointF, PointF> LinearEnds(const BoxPoints& b, float angle) {
  if (angle == 0) return {{b.L, b.T}, {b.R, b.T}};
  if (angle == 90) return {{b.L, b.T}, {b.L, b.B}};
  if (angle == 180) return {{b.R, b.T}, {b.L, b.T}};
  if (angle == 270) return {{b.L, b.B}, {b.L, b.T}};
  // For a 40 by 30 box at the origin the diagonal is 50, so r is 12.5. At 45 degrees the offset is
  // 12.5 * 0.7071 = 8.84 both ways, and the line runs from (11.16, 6.16) to (28.84, 23.84) through
  // the centre (20, 15).
  const double r = std::sqrt(static_cast<double>(b.W) * b.W + static_cast<double>(b.H) * b.H) * 0.25;
  const double a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
  const auto Turned = [&](double dx) {
    return PointF(static_cast<float>(b.C.X + dx * c), static_cast<float>(b.C.Y + dx * s));
  };
  return {Turned(-r), Turned(r)};
}

// The centre presets of radial gradients: the focus in box widths and
// heights, the radius in the larger side.
struct RadialPreset {
  double fx, fy, fr;
};
// The order is that of the preset index: bottom right, bottom left, centre, top right, top left.
// RectangularTriangles numbers its cases the same way, so a change of order here needs one there.
constexpr RadialPreset kRadialPresets[] = {{1, 1, 1}, {0, 1, 1}, {0.5, 0.5, 0.5}, {1, 0, 1}, {0, 0, 1}};

struct Triangle {
  PointF corners[3];
  PointF from, to;
};

// Cuts the box along lines through the focus and shades each triangle straight from the focus
// towards one side. Two neighbours meet on a diagonal, where the share of the width covered equals
// the share of the height covered, so their colours agree there and no seam shows.
std::vector<Triangle> RectangularTriangles(const BoxPoints& b, int preset) {
  const PointF LT(b.L, b.T), RT(b.R, b.T), RB(b.R, b.B), LB(b.L, b.B), C = b.C;
  switch (preset) {
    case 0:
      return {{{LT, RT, RB}, RB, RT}, {{LT, RB, LB}, RB, LB}};
    case 1:
      return {{{LT, RT, LB}, LB, LT}, {{LB, RT, RB}, LB, RB}};
    case 2:
      // With the focus in the centre there are four triangles. The left and top ones start from an
      // edge's midpoint instead of C, which changes nothing: a linear gradient is constant across
      // its direction, so (C.X, b.T) to LT shades like C to the left edge.
      return {{{LT, C, LB}, {C.X, b.T}, LT},
              {{LT, RT, C}, {b.L, C.Y}, LT},
              {{RB, C, RT}, C, {b.R, C.Y}},
              {{LB, RB, C}, C, {C.X, b.B}}};
    case 3:
      return {{{LT, RT, LB}, RT, LT}, {{LB, RT, RB}, RT, RB}};
    case 4:
      return {{{LT, RT, RB}, LT, RT}, {{LT, RB, LB}, LT, LB}};
    default:
      return {};
  }
}

std::string Reference(const char* kind, int id) { return std::string("url(#") + kind + std::to_string(id) + ")"; }

}  // namespace

// Returns the text that follows "fill:" or "stroke:" in a style: a colour, a url reference or
// "none". Except for solid paints, the call may also add definitions to the document.
std::string SvgExport::ExportPaint(const Paint& paint, const Gdiplus::Rect& box) {
  switch (paint.GetType()) {
    case Paint::ePaintSolid: {
      const DGColor color = paint.GetColorAt(0);
      std::string text = ColorUtil::RGBToString(color.ToColor());
      // The opacity rides along as a second property after the colour, so this result suits a fill
      // and not a stroke; ExportLineFormat handles solid lines itself for that reason.
      if (color.GetAlpha() < 255) text += ";fill-opacity:" + General(color.GetAlpha() / 255.0);
      return text;
    }
    case Paint::ePaintSingleGradient:
    case Paint::ePaintGradient:
      return ExportGradientPaint(paint, box);
    case Paint::ePaintHatch:
      return ExportHatchPaint(paint);
    case Paint::ePaintTexture:
      return ExportTexturePaint(paint);
    default:
      return "none";
  }
}

// Returns the reference of an earlier definition if there is one, else writes a new one and
// records it. The prefix must match what was written: "ptrn" for rectangular gradients, "grad" for
// the others.
std::string SvgExport::ExportGradientPaint(const Paint& paint, const Gdiplus::Rect& box) {
  const short subtype = paint.GetGradientType();
  // The box is part of the key because end points, radii and triangles are worked out from it. The
  // same paint on a box of another size therefore gets its own definition.
  for (const SvgPaintDef& def : m_paintDefs)
    if (def.paint == paint && def.rect.X == box.X && def.rect.Y == box.Y && def.rect.Width == box.Width &&
        def.rect.Height == box.Height)
      return Reference(subtype == Paint::eGradientRectangular ? "ptrn" : "grad", def.id);
  const Stops stops = StopsOf(paint, subtype != Paint::eGradientLinear);
  const BoxPoints b(box);
  if (subtype == Paint::eGradientRectangular)
    return ExportRectangularGradient(paint, box, stops.colors, stops.offsets, stops.count);
  // The number is taken here but the counter moves on only once the gradient is complete, so the
  // "none" branch below uses up no id. The rectangular case has already returned and counts for
  // itself.
  const int id = m_defCount + 1;
  TiXmlElement* gradient = nullptr;
  if (subtype == Paint::eGradientLinear) {
    gradient = SvgElements::Append(*m_gradients, "linearGradient");
    SvgElements::Set(*gradient, "id", "grad" + std::to_string(id));
    gradient->SetAttribute("gradientUnits", "userSpaceOnUse");
    const auto [from, to] = LinearEnds(b, paint.GetLinearAngle());
    SetPoints(*gradient, from, to, Fixed2);
  } else if (subtype == Paint::eGradientRadial || subtype == Paint::eGradientPath) {
    gradient = SvgElements::Append(*m_gradients, "radialGradient");
    SvgElements::Set(*gradient, "id", "grad" + std::to_string(id));
    gradient->SetAttribute("spreadMethod", "pad");
    if (subtype == Paint::eGradientRadial) {
      gradient->SetAttribute("gradientUnits", "userSpaceOnUse");
      const int preset = paint.GetRadialIdx();
      // An index outside the table falls back to 2, the centre. On a 200 by 100 box that gives cx
      // 100, cy 50 and r = 200 * 0.5 = 100.
      const RadialPreset p = kRadialPresets[preset >= 0 && preset <= 4 ? preset : 2];
      SvgElements::Set(*gradient, "cx", General(b.W * p.fx));
      SvgElements::Set(*gradient, "cy", General(b.H * p.fy));
      SvgElements::Set(*gradient, "r", General(std::max(b.W, b.H) * p.fr));
    } else {
      // No gradientUnits is set here, so SVG's default applies and these are fractions of the
      // bounding box of whatever is filled, not user units.
      gradient->SetAttribute("cx", "0.5");
      gradient->SetAttribute("cy", "0.5");
      gradient->SetAttribute("r", "0.5");
    }
  } else {
    return "none";
  }
  AppendStops(*gradient, stops, Fixed2);
  m_paintDefs.push_back({paint, id, box});
  m_defCount = id;
  return Reference("grad", id);
}

std::string SvgExport::ExportRectangularGradient(const Paint& paint, const Gdiplus::Rect& box,
                                                 const Gdiplus::Color* colors, const float* offsets, int count) {
  // Patterns and gradients draw their numbers from one counter. From a count of 4, a gradient with
  // its focus in a corner becomes ptrn5 with grad6 and grad7, and leaves the count at 7.
  const int patternId = ++m_defCount;
  TiXmlElement* pattern = SvgElements::Append(*m_gradients, "pattern");
  SvgElements::Set(*pattern, "id", "ptrn" + std::to_string(patternId));
  pattern->SetAttribute("patternUnits", "userSpaceOnUse");
  // A pattern tile needs a size to draw anything; one tile over the box,
  // whose view box keeps the triangles at their place in user space.
  if (box.Width > 0 && box.Height > 0) {
    SvgElements::Set(*pattern, "x", std::to_string(box.X));
    SvgElements::Set(*pattern, "y", std::to_string(box.Y));
    SvgElements::Set(*pattern, "width", std::to_string(box.Width));
    SvgElements::Set(*pattern, "height", std::to_string(box.Height));
    SvgElements::Set(*pattern, "viewBox",
                     std::to_string(box.X) + " " + std::to_string(box.Y) + " " + std::to_string(box.Width) + " " +
                         std::to_string(box.Height));
  }
  // Puts the arrays back into a Stops so that AppendStops can take them; count must not exceed
  // kMaxStops, or the copies run past the arrays.
  Stops stops;
  stops.count = count;
  std::copy_n(colors, count, stops.colors);
  std::copy_n(offsets, count, stops.offsets);
  const BoxPoints b(box);
  for (const Triangle& triangle : RectangularTriangles(b, paint.GetRadialIdx())) {
    const int id = ++m_defCount;
    TiXmlElement* gradient = SvgElements::Append(*m_gradients, "linearGradient");
    SvgElements::Set(*gradient, "id", "grad" + std::to_string(id));
    gradient->SetAttribute("gradientUnits", "userSpaceOnUse");
    SetPoints(*gradient, triangle.from, triangle.to, General);
    AppendStops(*gradient, stops, General);
    TiXmlElement* path = SvgElements::Append(*pattern, "path");
    std::string d;
    // Writes the corners as a closed path; (0,0), (10,0), (10,10) become "M0,0 L10,0 L10,10 z".
    for (int k = 0; k < 3; ++k)
      d += (k == 0 ? "M" : "L") + General(triangle.corners[k].X) + "," + General(triangle.corners[k].Y) + " ";
    SvgElements::Set(*path, "d", d + "z");
    SvgElements::Set(*path, "style", "fill:url(#grad" + std::to_string(id) + "); stroke:none;");
  }
  // The pattern alone is recorded. Its triangles' gradients are reached through it, and reuse of
  // the pattern brings them along.
  m_paintDefs.push_back({paint, patternId, box});
  return Reference("ptrn", patternId);
}

std::string SvgExport::ExportTexturePaint(const Paint& paint) {
  if (paint.GetType() != Paint::ePaintTexture) return "none";
  // The paint alone is the key, without a box: the tile takes its size from the picture, so one
  // pattern serves shapes of any size.
  for (const SvgPaintDef& def : m_paintDefs)
    if (def.paint == paint) return Reference("ptrn", def.id);
  Gdiplus::Bitmap* picture = paint.GetTextureBitmap();
  if (!picture) return "none";
  return AddPicturePattern(paint, picture, static_cast<int>(picture->GetWidth()),
                           static_cast<int>(picture->GetHeight()));
}

std::string SvgExport::ExportHatchPaint(const Paint& paint) {
  if (paint.GetType() != Paint::ePaintHatch) return "none";
  for (const SvgPaintDef& def : m_paintDefs)
    if (def.paint == paint) return Reference("ptrn", def.id);
  // The pixel format has an alpha channel, so a hatch with see-through parts can keep them in the
  // PNG.
  Gdiplus::Bitmap tile(kHatchTile, kHatchTile, Gdiplus::PixelFormat32bppARGB);
  // Without a brush nothing is painted, yet the blank tile is still written and recorded, so the
  // fill refers to a pattern that exists. The Graphics ends with this block, before the tile is
  // encoded.
  if (const std::unique_ptr<Gdiplus::Brush> brush = paint.GetBrush(kHatchTile, kHatchTile, nullptr)) {
    Gdiplus::Graphics graphics(&tile);
    (void)graphics.FillRectangle(brush.get(), Gdiplus::Rect(0, 0, kHatchTile, kHatchTile));
  }
  return AddPicturePattern(paint, &tile, kHatchTile, kHatchTile);
}

// The shared last step of textures and hatches. The picture is only read here and stays the
// caller's; its pixels go into the document as text.
std::string SvgExport::AddPicturePattern(const Paint& paint, Gdiplus::Bitmap* picture, int width, int height) {
  const int id = m_defCount + 1;
  TiXmlElement* pattern = SvgElements::Append(*m_gradients, "pattern");
  SvgElements::Set(*pattern, "id", "ptrn" + std::to_string(id));
  pattern->SetAttribute("patternUnits", "userSpaceOnUse");
  pattern->SetAttribute("width", width);
  pattern->SetAttribute("height", height);
  TiXmlElement* image = SvgElements::Append(*pattern, "image");
  image->SetAttribute("width", width);
  image->SetAttribute("height", height);
  SvgElements::Set(*image, "xlink:href", kPngPrefix + ImageUtil::SaveImageToString(picture, "image/png"));
  // The empty box is a filler, since the lookups for textures and hatches compare the paint alone.
  m_paintDefs.push_back({paint, id, Gdiplus::Rect(0, 0, 0, 0)});
  m_defCount = id;
  return Reference("ptrn", id);
}
