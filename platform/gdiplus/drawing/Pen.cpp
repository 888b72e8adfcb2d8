/*
 * Holds the settings a line is drawn with and checks them as they come in, answering a bad value
 * with InvalidParameter. The pen keeps its own clones of the brush and the custom caps. Some
 * settings work in pairs: a custom cap counts only while its cap field is LineCapCustom, and
 * custom dash lengths only while the dash style is DashStyleCustom. Switching either away keeps
 * the stored object or lengths, so switching back brings them into use again.
 */
#include "platform/gdiplus/drawing/Pen.h"

#include <algorithm>
#include <cmath>

#include "platform/gdiplus/drawing/SolidBrush.h"

namespace Gdiplus {
namespace {

// Zero is a valid width; NaN and infinities fail the finite test.
bool ValidWidth(REAL width) { return std::isfinite(width) && width >= 0; }

// The plain caps and the anchors form two separate ranges, with custom on its own; values between
// them, and LineCapAnchorMask, are refused.
bool ValidCap(LineCap cap) {
  return (cap >= LineCapFlat && cap <= LineCapTriangle) || (cap >= LineCapNoAnchor && cap <= LineCapArrowAnchor) ||
         cap == LineCapCustom;
}

}  // namespace

// A bad width is replaced by 1 as well as reported, so m_width satisfies ValidWidth in every case.
Pen::Pen(const Color& color, REAL width) : m_brush(new SolidBrush(color)), m_width(width) {
  if (!ValidWidth(width)) {
    SetStatus(InvalidParameter);
    m_width = 1;
  }
}

// A null brush leaves m_brush empty, which the getters allow for: the type is then PenTypeUnknown
// and GetBrush returns null.
Pen::Pen(const Brush* brush, REAL width) : m_width(width) {
  if (brush != nullptr) m_brush.reset(brush->Clone());
  if (brush == nullptr || !ValidWidth(width)) SetStatus(InvalidParameter);
  if (!ValidWidth(width)) m_width = 1;
}

// The cast relies on PenType numbering its kinds as the brush types are numbered.
PenType Pen::GetPenType() const { return m_brush ? static_cast<PenType>(m_brush->GetType()) : PenTypeUnknown; }

Status Pen::SetWidth(REAL width) {
  if (!ValidWidth(width)) return SetStatus(InvalidParameter);
  m_width = width;
  return Ok;
}

// Replaces whatever brush the pen had, a gradient included, with a solid one.
Status Pen::SetColor(const Color& color) {
  m_brush.reset(new SolidBrush(color));
  return Ok;
}

Status Pen::GetColor(Color* color) const {
  // The cast gives null both for a missing brush and for one that is not solid, so one test covers
  // both.
  const auto* solid = dynamic_cast<const SolidBrush*>(m_brush.get());
  if (color == nullptr || solid == nullptr) return SetStatus(InvalidParameter);
  *color = solid->GetColorValue();
  return Ok;
}

Status Pen::SetBrush(const Brush* brush) {
  if (brush == nullptr) return SetStatus(InvalidParameter);
  // The clone is made before the old brush is let go, so the order holds even if `brush` is the
  // pen's own.
  m_brush.reset(brush->Clone());
  return Ok;
}

// The caller owns the returned clone; changing it does not change the pen.
Brush* Pen::GetBrush() const { return m_brush ? m_brush->Clone() : nullptr; }

Status Pen::SetCap(LineCap cap, LineCap& field) {
  if (!ValidCap(cap)) return SetStatus(InvalidParameter);
  field = cap;
  return Ok;
}

Status Pen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap) {
  // Both line caps are checked before either is stored, so a bad end cap does not leave a new
  // start cap behind.
  if (!ValidCap(startCap) || !ValidCap(endCap)) return SetStatus(InvalidParameter);
  m_startCap = startCap;
  m_endCap = endCap;
  return SetDashCap(dashCap);
}

Status Pen::SetStartCap(LineCap startCap) { return SetCap(startCap, m_startCap); }
Status Pen::SetEndCap(LineCap endCap) { return SetCap(endCap, m_endCap); }

Status Pen::SetDashCap(DashCap dashCap) {
  if (dashCap != DashCapFlat && dashCap != DashCapRound && dashCap != DashCapTriangle)
    return SetStatus(InvalidParameter);
  m_dashCap = dashCap;
  return Ok;
}

// Stores the clone and switches the matching cap field together, since GetCustomCap needs both.
Status Pen::SetCustomCap(const CustomLineCap* customCap, ClonePtr<CustomLineCap>& field, LineCap& cap) {
  if (customCap == nullptr) return SetStatus(InvalidParameter);
  field.reset(customCap->Clone());
  cap = LineCapCustom;
  return Ok;
}

Status Pen::SetCustomStartCap(const CustomLineCap* customCap) {
  return SetCustomCap(customCap, m_customStart, m_startCap);
}

Status Pen::SetCustomEndCap(const CustomLineCap* customCap) { return SetCustomCap(customCap, m_customEnd, m_endCap); }

// LineCapCustom can be set through SetStartCap or SetEndCap without a cap object, hence the
// separate test of `field`. The copy goes through CustomLineCap's assignment, which carries the
// paths, base cap, inset and stroke settings.
Status Pen::GetCustomCap(const ClonePtr<CustomLineCap>& field, LineCap cap, CustomLineCap* customCap) const {
  if (customCap == nullptr || cap != LineCapCustom || !field) return SetStatus(InvalidParameter);
  *customCap = *field;
  return Ok;
}

Status Pen::GetCustomStartCap(CustomLineCap* customCap) const {
  return GetCustomCap(m_customStart, m_startCap, customCap);
}

Status Pen::GetCustomEndCap(CustomLineCap* customCap) const { return GetCustomCap(m_customEnd, m_endCap, customCap); }

Status Pen::SetLineJoin(LineJoin lineJoin) {
  if (lineJoin < LineJoinMiter || lineJoin > LineJoinMiterClipped) return SetStatus(InvalidParameter);
  m_lineJoin = lineJoin;
  return Ok;
}

Status Pen::SetMiterLimit(REAL miterLimit) {
  if (!std::isfinite(miterLimit)) return SetStatus(InvalidParameter);
  // Limits below 1 are raised, not refused: 0.5 is stored as 1 and returns Ok.
  m_miterLimit = std::max(miterLimit, 1.0F);
  return Ok;
}

Status Pen::SetAlignment(PenAlignment penAlignment) {
  if (penAlignment != PenAlignmentCenter && penAlignment != PenAlignmentInset) return SetStatus(InvalidParameter);
  m_alignment = penAlignment;
  return Ok;
}

Status Pen::SetDashStyle(DashStyle dashStyle) {
  if (dashStyle < DashStyleSolid || dashStyle > DashStyleCustom) return SetStatus(InvalidParameter);
  m_dashStyle = dashStyle;
  return Ok;
}

Status Pen::SetDashOffset(REAL dashOffset) {
  if (!std::isfinite(dashOffset)) return SetStatus(InvalidParameter);
  m_dashOffset = dashOffset;
  return Ok;
}

Status Pen::SetDashPattern(const REAL* dashArray, INT count) {
  if (dashArray == nullptr || count <= 0) return SetStatus(InvalidParameter);
  // Every length is checked before any is stored, so a refused array leaves the old pattern and
  // style in place.
  for (INT i = 0; i < count; ++i)
    if (!std::isfinite(dashArray[i]) || dashArray[i] <= 0) return SetStatus(InvalidParameter);
  m_customDashes.assign(dashArray, dashArray + count);
  m_dashStyle = DashStyleCustom;
  return Ok;
}

// A solid pen has no lengths and gets InvalidParameter. Otherwise `count` is the room available: a
// dash-dot pen needs at least 4, and extra elements stay untouched.
Status Pen::GetDashPattern(REAL* dashArray, INT count) const {
  const std::vector<REAL> dashes = DashLengths();
  if (dashArray == nullptr || dashes.empty()) return SetStatus(InvalidParameter);
  if (count < static_cast<INT>(dashes.size())) return SetStatus(InsufficientBuffer);
  std::copy(dashes.begin(), dashes.end(), dashArray);
  return Ok;
}

// Lengths alternate dash and gap, starting with a dash: {3, 1, 1, 1} is a dash of 3, a gap of 1, a
// dot of 1 and a gap of 1. An empty result means an unbroken line, or a custom style with no
// pattern stored.
std::vector<REAL> Pen::DashLengths() const {
  switch (m_dashStyle) {
    case DashStyleDash:
      return {3, 1};
    case DashStyleDot:
      return {1, 1};
    case DashStyleDashDot:
      return {3, 1, 1, 1};
    case DashStyleDashDotDot:
      return {3, 1, 1, 1, 1, 1};
    case DashStyleCustom:
      return m_customDashes;
    case DashStyleSolid:
      break;
  }
  return {};
}

}  // namespace Gdiplus
