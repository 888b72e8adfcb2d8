// Fills and strokes as EMF paths with brushes and pens.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfWriter.h"
#include "platform/gdiplus/emf/MetafileCommand.h"

namespace Gdiplus {

using namespace Emf;

namespace {

// Packs red in the low byte, then green and blue: R=255, G=128, B=0 gives 0x000080FF. Alpha is
// dropped, which is why Expressible takes opaque colors only.
uint32_t ColorRef(const Color& color) {
  return static_cast<uint32_t>(color.GetR()) | static_cast<uint32_t>(color.GetG()) << 8 |
         static_cast<uint32_t>(color.GetB()) << 16;
}

bool IsOpaqueColor(const Color& color) { return color.GetA() == 255; }

// Expressible(Pen) admits flat, square and round caps, so for such a pen the default branch means
// flat.
uint32_t EndCapStyle(LineCap cap) {
  switch (cap) {
    case LineCapSquare:
      return PS_ENDCAP_SQUARE;
    case LineCapRound:
      return PS_ENDCAP_ROUND;
    default:
      return PS_ENDCAP_FLAT;
  }
}

uint32_t JoinStyle(LineJoin join) {
  switch (join) {
    case LineJoinBevel:
      return PS_JOIN_BEVEL;
    case LineJoinRound:
      return PS_JOIN_ROUND;
    default:
      return PS_JOIN_MITER;
  }
}

bool IsLine(BYTE type) { return (type & PathPointTypePathTypeMask) == PathPointTypeLine; }

// A start and at least two lines, and no other start.
bool IsOnePolygon(std::span<const BYTE> types) {
  // The size test comes first, so begin() + 1 stays in range. IsLine masks off the close flag, so
  // Start, Line, Line|Close passes, while a Bezier or a second start fails.
  return types.size() >= 3 && std::all_of(types.begin() + 1, types.end(), IsLine);
}

}  // namespace

// Has to hold before UseBrush, which treats whatever is not solid as a hatch without checking.
bool EmfWriter::Expressible(const Brush& brush) {
  if (brush.GetType() == BrushTypeSolidColor)
    return IsOpaqueColor(static_cast<const SolidBrush&>(brush).GetColorValue());
  if (brush.GetType() != BrushTypeHatchFill) return false;
  const auto& hatch = static_cast<const HatchBrush&>(brush);
  Color fore, back;
  hatch.GetForegroundColor(&fore);
  hatch.GetBackgroundColor(&back);
  // The unsigned cast makes a negative style fail too. UseBrush writes the style number unchanged,
  // so it has to be one that GDI knows.
  return static_cast<uint32_t>(hatch.GetHatchStyle()) <= HS_LAST && IsOpaqueColor(fore) && IsOpaqueColor(back);
}

// EMF pens have one cap for both ends and every dash.
bool EmfWriter::Expressible(const Pen& pen) {
  const Brush* brush = pen.BrushValue();
  // UsePen casts this brush to SolidBrush and dereferences it without a test, so null and other
  // kinds have to be refused here.
  if (brush == nullptr || brush->GetType() != BrushTypeSolidColor || !Expressible(*brush)) return false;
  const LineCap cap = pen.GetStartCap();
  if (cap != pen.GetEndCap() || (cap != LineCapFlat && cap != LineCapSquare && cap != LineCapRound)) return false;
  if (pen.GetAlignment() != PenAlignmentCenter) return false;
  if (pen.GetDashStyle() == DashStyleSolid) return true;
  const bool roundDashes = pen.GetDashCap() == DashCapRound;
  // A pen record has no place for a dash offset, and its one cap style also shapes each dash. Flat
  // line ends with round dashes are therefore refused, and so are square caps, which would
  // lengthen every dash.
  return pen.GetDashOffset() == 0 && (cap == LineCapRound) == roundDashes && cap != LineCapSquare;
}

void EmfWriter::UseBrush(const Brush& brush) {
  if (brush.GetType() == BrushTypeSolidColor) {
    UseObject(EMR_CREATEBRUSHINDIRECT, {BS_SOLID, ColorRef(static_cast<const SolidBrush&>(brush).GetColorValue()), 0},
              BrushObject);
    return;
  }
  const auto& hatch = static_cast<const HatchBrush&>(brush);
  Color fore, back;
  hatch.GetForegroundColor(&fore);
  hatch.GetBackgroundColor(&back);
  // The gaps between hatch lines show the background color in OPAQUE mode only. UseTextColor sets
  // TRANSPARENT through the same m_backMode, so each hatch has to ask for OPAQUE again.
  UseSetting(EMR_SETBKMODE, OPAQUE, m_backMode);
  UseSetting(EMR_SETBKCOLOR, ColorRef(back), m_backColor);
  UseObject(EMR_CREATEBRUSHINDIRECT, {BS_HATCHED, ColorRef(fore), static_cast<uint32_t>(hatch.GetHatchStyle())},
            BrushObject);
}

// Widths and dashes in logical units, so that the world transform shapes
// them as it shapes the path.
void EmfWriter::UsePen(const Pen& pen) {
  const Color color = static_cast<const SolidBrush*>(pen.BrushValue())->GetColorValue();
  const REAL width = pen.GetWidth();
  std::vector<uint32_t> dashes;
  // Dash lengths are multiples of the pen width: length 3 at width 2 becomes Logical(6). The floor
  // of 1 keeps a short dash from rounding to nothing.
  for (REAL length : pen.DashLengths()) dashes.push_back(static_cast<uint32_t>(std::max(1, Logical(length * width))));
  uint32_t style = PS_GEOMETRIC | EndCapStyle(pen.GetStartCap()) | JoinStyle(pen.GetLineJoin()) |
                   (dashes.empty() ? PS_SOLID : PS_USERSTYLE);
  // A pen of no width draws one device pixel whatever the transform.
  uint32_t logicalWidth = static_cast<uint32_t>(std::max(1, Logical(width)));
  // Replaces the whole style, cap and join bits included. The dashes have to go before the
  // description below counts and appends them.
  if (width == 0) style = PS_COSMETIC | PS_SOLID, logicalWidth = 1, dashes.clear();
  // The four leading zeros are the offsets and sizes of a pattern bitmap, which a solid pen does
  // not have.
  std::vector<uint32_t> description = {
      0, 0, 0, 0, style, logicalWidth, BS_SOLID, ColorRef(color), 0, static_cast<uint32_t>(dashes.size())};
  description.insert(description.end(), dashes.begin(), dashes.end());
  UseObject(EMR_EXTCREATEPEN, description, PenObject);
  // The limit is stored as a whole number: 2.9 becomes 2, and anything below 1 becomes 1.
  UseSetting(EMR_SETMITERLIMIT, static_cast<uint32_t>(std::max(1.0F, pen.GetMiterLimit())), m_miterLimit);
}

// One figure of straight lines (rectangles, polygons) is a polygon drawn
// without a pen; anything else a filled path.
void EmfWriter::WriteFill(const FillCommand& fill) {
  UseBrush(*fill.brush);
  // Set ahead of the branch because both the polygon and the filled path obey it.
  UseSetting(EMR_SETPOLYFILLMODE, fill.path.GetFillMode() == FillModeWinding ? WINDING : ALTERNATE, m_fillMode);
  const auto points = fill.path.PathPoints();
  if (!IsOnePolygon(fill.path.PathTypes())) {
    WritePath(fill.path);
    Simple(EMR_FILLPATH, {0, 0, 0xFFFFFFFF, 0xFFFFFFFF});
    return;
  }
  // EMR_POLYGON outlines with the current pen as well as filling, so a pen left from an earlier
  // stroke would draw an edge around the shape.
  UseNullPen();
  const size_t start = Begin(EMR_POLYGON);
  PutRect(0, 0, -1, -1);  // bounds not computed
  Put(static_cast<uint32_t>(points.size()));
  for (const PointF& point : points) {
    PutInt(Logical(point.X));
    PutInt(Logical(point.Y));
  }
  End(start);
}

void EmfWriter::WriteStroke(const StrokeCommand& stroke) {
  // EMR_STROKEPATH uses the pen and miter limit current at that moment; choosing them first also
  // keeps their records out of the path bracket.
  UsePen(*stroke.pen);
  WritePath(stroke.path);
  Simple(EMR_STROKEPATH, {0, 0, 0xFFFFFFFF, 0xFFFFFFFF});
}

// A path bracket: each figure a move, then runs of lines and Beziers.
void EmfWriter::WritePath(const GraphicsPath& path) {
  const auto points = path.PathPoints();
  const auto types = path.PathTypes();
  Simple(EMR_BEGINPATH, {});
  size_t i = 0;
  // Start, Line, Line, Line|Close comes out as one move, one EMR_POLYLINETO of three points and
  // one EMR_CLOSEFIGURE.
  while (i < points.size()) {
    const BYTE kind = types[i] & PathPointTypePathTypeMask;
    if (kind == PathPointTypeStart) {
      Simple(EMR_MOVETOEX, {static_cast<uint32_t>(Logical(points[i].X)), static_cast<uint32_t>(Logical(points[i].Y))});
      if (types[i] & PathPointTypeCloseSubpath) Simple(EMR_CLOSEFIGURE, {});
      ++i;
      continue;
    }
    size_t end = i;
    bool closes = false;
    // A run ends at a change of kind or just after a closing point, so that the close record can
    // follow the point it belongs to.
    while (end < points.size() && (types[end] & PathPointTypePathTypeMask) == kind) {
      closes = (types[end++] & PathPointTypeCloseSubpath) != 0;
      if (closes) break;
    }
    // A segment takes three points. Of 7 in a row 6 are written; the seventh then forms an empty
    // run, and the ++i below steps over it so that the loop moves on.
    if (kind == PathPointTypeBezier) end = i + (end - i) / 3 * 3;  // whole segments only
    if (end == i) {
      ++i;
      continue;
    }
    // Both record kinds continue from the current position, so the point before the run is not
    // repeated in it.
    const size_t start = Begin(kind == PathPointTypeBezier ? EMR_POLYBEZIERTO : EMR_POLYLINETO);
    PutRect(0, 0, -1, -1);  // bounds not computed
    Put(static_cast<uint32_t>(end - i));
    for (size_t p = i; p < end; ++p) {
      PutInt(Logical(points[p].X));
      PutInt(Logical(points[p].Y));
    }
    End(start);
    if (types[end - 1] & PathPointTypeCloseSubpath) Simple(EMR_CLOSEFIGURE, {});
    i = end;
  }
  Simple(EMR_ENDPATH, {});
}

}  // namespace Gdiplus
