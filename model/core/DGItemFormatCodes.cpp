// The single parts of a line or fill that a format code names, applied to
// a bare format. What the user sets by hand is marked in the quick-style
// word, so that a quick style or theme applied later leaves it alone.
//
// Line paints and fills share the paint changes: the whole paint, its
// reference colour, direction, gradient type and stops; each family has
// its own codes and protect bits for them.
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"

namespace {

using namespace FormatCodes;

enum class PaintChange {
  kNone,
  kWhole,
  kRefColor,
  kDirection,
  kGradientType,
  kAllColors,
  kStopColor,
  kStopPosition,
  kStopOpacity
};

// The protect bits a family marks for a whole paint, its colours and its
// gradient shape.
struct PaintMarks {
  unsigned whole;
  unsigned colors;
  unsigned type;
};

constexpr PaintMarks kLineMarks = {ShapeFormat::kProtectLineFill, ShapeFormat::kProtectLineFillColors,
                                   ShapeFormat::kProtectLineFillType};
constexpr PaintMarks kFillMarks = {ShapeFormat::kProtectFill, ShapeFormat::kProtectFillColors,
                                   ShapeFormat::kProtectFillType};

// The angle of a linear gradient, the centre preset of a radial or
// rectangular one; no other shape has a direction.
void CopyDirection(Paint& target, const Paint& src, short gradientType) {
  if (gradientType == Paint::eGradientLinear)
    target.SetLinearAngle(src.GetLinearAngle());
  else if (gradientType == Paint::eGradientRadial || gradientType == Paint::eGradientRectangular)
    target.SetRadialIdx(src.GetRadialIdx());
}

// Applies one paint change (stop k where it names a stop) and returns the
// bits to mark.
unsigned ApplyPaintChange(Paint& target, const Paint& src, PaintChange change, int k, const PaintMarks& marks) {
  switch (change) {
    case PaintChange::kNone:
      return 0;
    case PaintChange::kWhole:
      target.Assign(src);
      return marks.whole;
    case PaintChange::kRefColor:
      // A paint that follows the theme's tints keeps following them.
      if (!target.IsDependTint()) return ApplyPaintChange(target, src, PaintChange::kWhole, k, marks);
      target.SetSingleRefColor(src.GetColorAt(0));
      return marks.colors;
    case PaintChange::kDirection:
      CopyDirection(target, src, src.GetGradientType());
      return marks.type;
    case PaintChange::kGradientType:
      target.SetGradientType(static_cast<Paint::GradientType>(src.GetGradientType()));
      CopyDirection(target, src, target.GetGradientType());
      return marks.type;
    case PaintChange::kAllColors:
      target.AssignColors(src);
      return marks.colors;
    case PaintChange::kStopColor:
      target.SetColorAt2(k, src.GetColorAt(k));
      return marks.colors;
    // Both accessors answer only for the eight stops there are.
    case PaintChange::kStopPosition:
      target.SetOffsetAt(k, src.GetOffsetAt(k));
      return marks.colors;
    case PaintChange::kStopOpacity:
      target.SetColorAlpha(k, src.GetColorAlpha(k));
      return marks.colors;
  }
  return 0;
}

// Ten codes per stop change, from first: stop k = code - first.
struct StopRange {
  unsigned first;
  PaintChange change;
};

// The paint change of a code among the family's stop ranges, with its stop.
PaintChange FindStopChange(unsigned code, const StopRange (&ranges)[3], int& k) {
  for (const StopRange& range : ranges)
    if (code >= range.first && code < range.first + 10) {
      k = static_cast<int>(code - range.first);
      return range.change;
    }
  return PaintChange::kNone;
}

constexpr StopRange kLineStops[3] = {
    {131, PaintChange::kStopColor}, {141, PaintChange::kStopPosition}, {151, PaintChange::kStopOpacity}};
constexpr StopRange kFillStops[3] = {
    {221, PaintChange::kStopColor}, {231, PaintChange::kStopPosition}, {241, PaintChange::kStopOpacity}};

PaintChange LinePaintChange(unsigned code, int& k) {
  switch (code) {
    case 110:
      return PaintChange::kWhole;
    case 111:
      return PaintChange::kRefColor;
    case 115:
      return PaintChange::kDirection;
    case 116:
      return PaintChange::kGradientType;
    case 117:
      return PaintChange::kAllColors;
    default:
      return FindStopChange(code, kLineStops, k);
  }
}

PaintChange FillPaintChange(unsigned code, int& k) {
  switch (code) {
    case kFill:
      return PaintChange::kWhole;
    case 201:
      return PaintChange::kRefColor;
    case 205:
    case 206:
      k = static_cast<int>(code - 205);
      return PaintChange::kStopColor;
    case 207:
    case 208:
      k = static_cast<int>(code - 207);
      return PaintChange::kStopOpacity;
    case 209:
      return PaintChange::kDirection;
    case 210:
      return PaintChange::kGradientType;
    case 211:
      return PaintChange::kAllColors;
    default:
      return FindStopChange(code, kFillStops, k);
  }
}

// Weight, pattern, cap, rounding and arrows: the codes that change one
// field of the line itself. Returns the bits to mark, 0 for another code.
unsigned ApplyLineField(LineFormat& to, const LineFormat& from, unsigned code) {
  switch (code) {
    case 101:
      to.m_weight = from.m_weight;
      return ShapeFormat::kProtectLineWeight;
    case 102:
      to.m_dash = from.m_dash;
      return ShapeFormat::kProtectDash;
    case 103:
      to.m_cap = from.m_cap;
      return ShapeFormat::kProtectLineCap;
    case 104:
      to.m_join = from.m_join;
      return ShapeFormat::kProtectLineJoin;
    case 105:
      to.m_beginMarker.SetSize(from.m_beginMarker.GetSize());
      return ShapeFormat::kProtectMarkers;
    case 106:
      to.m_beginMarker.SetID(from.m_beginMarker.GetID());
      return ShapeFormat::kProtectMarkers;
    case 107:
      to.m_endMarker.SetSize(from.m_endMarker.GetSize());
      return ShapeFormat::kProtectMarkers;
    case 108:
      to.m_endMarker.SetID(from.m_endMarker.GetID());
      return ShapeFormat::kProtectMarkers;
    case 109:
      to.m_beginMarker.SetID(from.m_beginMarker.GetID());
      to.m_endMarker.SetID(from.m_endMarker.GetID());
      return ShapeFormat::kProtectMarkers;
    default:
      return 0;
  }
}

}  // namespace

void DGItem::SetLineFormat(ShapeFormat& target, const LineFormat& line, unsigned code) {
  LineFormat& own = target.m_line;
  if (IsWhole(code)) {
    own.Assign(line);
    return;
  }
  if (code == kLine) {
    own.Assign(line);
    target.AddQuickMask(ShapeFormat::kProtectLine);
    return;
  }
  if (code >= 101 && code <= 109) {
    // Weight, pattern or arrows given to no line make a black one.
    if (own.m_paint.GetType() == Paint::ePaintNone) {
      own.m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF000000)));
      target.AddQuickMask(ShapeFormat::kProtectLineFill);
    }
    target.AddQuickMask(ApplyLineField(own, line, code));
    return;
  }
  int k = 0;
  const PaintChange change = LinePaintChange(code, k);
  target.AddQuickMask(ApplyPaintChange(own.m_paint, line.m_paint, change, k, kLineMarks));
}

void DGItem::SetFillFormat(ShapeFormat& target, const Paint& fill, unsigned code) {
  Paint& own = target.m_fill;
  unsigned mark = kFillMarks.whole;
  switch (code) {
    case kWhole:
    case kWholeToo:
      own.Assign(fill);
      return;
    case 202:
      own.SetTextureBitmap(fill.GetTextureBitmap());
      own.SetTextureIdx(fill.GetTextureIdx());  // a texture only
      break;
    case 203:
      own.SetTextureAlpha(fill.GetTextureAlpha());
      break;
    case 204:
      own.SetHatchIdx(fill.GetHatchIdx());
      break;  // a hatch only
    case 251:
      own.SetSolidForce();
      break;
    default: {
      int k = 0;
      const PaintChange change = FillPaintChange(code, k);
      mark = ApplyPaintChange(own, fill, change, k, kFillMarks);
      // A stop's position moves the gradient's shape as well as its colours.
      if (change == PaintChange::kStopPosition) mark |= kFillMarks.type;
    }
  }
  target.AddQuickMask(mark);
}
