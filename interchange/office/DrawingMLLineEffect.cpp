// Outlines and shadows: a line format becomes "a:ln" with its width, cap,
// fill, dash pattern, join and arrow heads; a shadow becomes an outer,
// inner or perspective shadow in "a:effectLst".
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "interchange/office/DrawingMLLine.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

// Any cap other than square or round is written as flat, so the attribute is set for every line.
const char* CapName(int cap) {
  switch (cap) {
    case LineFormat::kCapSquare:
      return "sq";
    case LineFormat::kCapRound:
      return "rnd";
    default:
      return "flat";
  }
}

// DrawingML has few head shapes, so many marker ids share one name, and an id not listed becomes
// the open "arrow". Id 0 means no marker and is turned away by AppendArrow before it gets here.
const char* ArrowType(int marker) {
  switch (marker) {
    case 2:
    case 4:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 47:
      return "triangle";
    case 5:
    case 7:
    case 8:
    case 14:
      return "stealth";
    case 18:
    case 19:
    case 26:
    case 27:
    case 28:
    case 29:
      return "oval";
    case 20:
    case 21:
    case 22:
    case 30:
    case 31:
      return "diamond";
    default:
      return "arrow";
  }
}

// Sizes up to 2 are small, 3 to 5 medium, and 6 or more large.
const char* ArrowSize(int size) { return size < 3 ? "sm" : size < 6 ? "med" : "lg"; }

// The marker's single size sets both width and length, so a head keeps its proportions. Without a
// marker no element is written.
void AppendArrow(Node* line, const char* name, const Marker& marker) {
  if (marker.GetID() == 0) return;
  Node* end = Append(line, name);
  Set(end, "type", ArrowType(marker.GetID()));
  Set(end, "w", ArrowSize(marker.GetSize()));
  Set(end, "len", ArrowSize(marker.GetSize()));
}

double Cosine(double degrees) { return std::cos(degrees * std::numbers::pi / 180); }

// The shadow's direction, from the origin towards the point.
double DirectionOf(Gdiplus::PointF point) { return dg_atan2(point, Gdiplus::PointF()); }
// Swapping the arguments of DirectionOf turns the result by half a circle.
double DirectionTo(Gdiplus::PointF point) { return dg_atan2(Gdiplus::PointF(), point); }

}  // namespace

// The schema fixes the order of the children of "a:ln": fill, dash, join, head end, tail end.
// Moving one of the calls below makes the slide part invalid.
void DrawingMLWriter::ExportLineFmt(const LineFormat* pLine, XmlNode* pParent) {
  if (!pLine) return;
  Node* line = Append(pParent, "a:ln");
  if (!line) return;
  // Line weights use a scale of their own, not the one positions use. Below half a pixel the scale
  // is ignored: a weight of 0.25 gives 2500 EMU.
  SetWhole(line, "w", DrawingMLLine::Width(pLine->m_weight, m_nLineEmuPerPixel));
  Set(line, "cap", CapName(pLine->m_cap));
  // A line holds no picture fill.
  if (pLine->m_paint.GetType() != Paint::ePaintTexture) ExportPaint(&pLine->m_paint, line, nullptr);
  DrawingMLLine::AppendDash(line, pLine->m_dash);
  // Any other join writes no element and leaves the choice to the reader.
  if (pLine->m_join == LineFormat::kJoinMiter)
    Set(Append(line, "a:miter"), "lim", "800000");
  else if (pLine->m_join == LineFormat::kJoinBevel)
    Append(line, "a:bevel");
  AppendArrow(line, "a:headEnd", pLine->m_beginMarker);
  AppendArrow(line, "a:tailEnd", pLine->m_endMarker);
}

// The effect list comes after the fill and the outline in the shape's properties, so callers must
// have appended those first.
void DrawingMLWriter::ExportEffect(const EffectFormat* pEffect, XmlNode* pParent) {
  if (!pEffect) return;
  const int mode = pEffect->GetMode();
  // Only the three shadow kinds are written; anything else writes nothing.
  if (mode != Shadow::kOuter && mode != Shadow::kInner && mode != Shadow::kPerspective) return;
  // A null parent passes through both Append calls and ends at the check below.
  Node* shadow = Append(Append(pParent, "a:effectLst"), mode == Shadow::kInner ? "a:innerShdw" : "a:outerShdw");
  if (!shadow) return;
  const Gdiplus::PointF offset = pEffect->GetOffset();
  const double blur = static_cast<double>(pEffect->GetBlur()) * 10000;
  // The blur is cut to whole EMU, not rounded: a blur of 4 gives 40000. A value that is not finite
  // has to become 0 before the conversion to an integer, which would be undefined for it.
  SetWhole(shadow, "blurRad",
           std::isfinite(blur) ? std::clamp(std::trunc(blur), 0.0, DrawingMLNodes::kCoordinateLimit) : 0);
  // The distance is the length of the offset, so (3, 4) lies 5 pixels away.
  const long long distance = std::max(0LL, Whole(m_nEmuPerPixel * std::hypot(double(offset.X), double(offset.Y))));
  // A perspective shadow is thrown by its y offset alone; upwards its
  // direction says so, as no distance may be negative.
  const long long downwards = Whole(m_nEmuPerPixel * std::fabs(static_cast<double>(offset.Y)));
  const double scale = pEffect->GetScale();
  if (mode == Shadow::kOuter) {
    SetWhole(shadow, "dist", distance);
    SetWhole(shadow, "dir", DrawingMLNodes::Direction(DirectionOf(offset)));
    // At scale 1 the size attributes are left out, which means full size; a scale of 1.5 gives
    // 150000 for both.
    if (scale != 1) {
      SetWhole(shadow, "sx", Whole(scale * 100000, DrawingMLNodes::kIntLimit));
      SetWhole(shadow, "sy", Whole(scale * 100000, DrawingMLNodes::kIntLimit));
    }
    Set(shadow, "algn", "tl");
  } else if (mode == Shadow::kInner) {
    SetWhole(shadow, "dist", distance);
    // The direction is half a turn away from the one an outer shadow with the same offset gets.
    SetWhole(shadow, "dir", DrawingMLNodes::Direction(DirectionTo(offset)));
  } else {
    const double angle = pEffect->GetAngle();
    double cosine = std::fabs(Cosine(angle));
    // Between 90 and 270 degrees the height factor turns negative, which flips the shadow. With
    // scale 1, an angle of 60 gives 50000 and 120 gives -50000.
    if (angle > 90 && angle < 270) cosine = -cosine;
    const long long squeeze = Whole(scale * cosine * 100000, DrawingMLNodes::kIntLimit);
    // At these angles the shadow leans to neither side, so it is only squeezed in height and its
    // skew is 0.
    if (angle == 0 || angle == 180 || angle == 270 || angle == 360) {
      SetWhole(shadow, "dist", downwards);
      // Taking off half a turn undoes the swap in DirectionTo; Direction brings a negative result
      // back into range.
      SetWhole(shadow, "dir", DrawingMLNodes::Direction(DirectionTo(offset) - 180));
      Set(shadow, "algn", "br");
      Set(shadow, "kx", "0");
      SetWhole(shadow, "sy", squeeze);
    } else {
      SetWhole(shadow, "dir", DrawingMLNodes::Direction(angle));
      Set(shadow, "algn", angle < 180 ? "bl" : "br");
      SetWhole(shadow, "dist", downwards);
      SetWhole(shadow, "sy", squeeze);
      // The lean is measured from the nearer horizontal, so it stays within 90 degrees either way:
      // 60 and 120 both give 60, 200 gives -20 and 300 gives -60.
      const double skew = angle < 90 ? angle : angle < 270 ? 180 - angle : angle - 360;
      // Only four tenths of the lean are written, with the sign reversed: 60 becomes -1440000,
      // which is -24 degrees, and -20 becomes 480000.
      SetWhole(shadow, "kx", Whole(-0.4 * skew * 60000, DrawingMLNodes::kIntLimit));
    }
  }
  DrawingMLNodes::AppendColor(shadow, pEffect->GetColor());
}
