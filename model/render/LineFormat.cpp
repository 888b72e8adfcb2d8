/*
 * Compares, resets and copies an item's line and turns it into GDI+ pens. GetPenNoMarker chooses a
 * colour or a brush from the paint and sets the caps; GetPen then adds markers, join, miter limit
 * and dash. ApplyStroke runs the same two steps on a pen the caller already has, leaving its
 * colour alone.
 */
#include "model/render/LineFormat.h"

#include <cmath>

#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

constexpr Gdiplus::ARGB kDefaultLineColor = 0xFF3C5C74;
constexpr float kDefaultMiterLimit = 4;

// Protection bits of the quick-style word for the line's own fields.
constexpr unsigned kProtectLine = 0x80000;
constexpr unsigned kProtectWeight = 0x4000;
constexpr unsigned kProtectDash = 0x8000;
constexpr unsigned kProtectMarkers = 0x10000;
constexpr unsigned kProtectCap = 0x20000;
constexpr unsigned kProtectJoin = 0x40000;

// GDI+ has no square dash cap, so a square line cap gets flat dash ends, as a flat one does.
Gdiplus::DashCap DashCapOf(int cap) {
  if (cap == LineFormat::kCapRound) return Gdiplus::DashCapRound;
  if (cap == LineFormat::kCapTriangle) return Gdiplus::DashCapTriangle;
  return Gdiplus::DashCapFlat;
}

}  // namespace

// The fields start at Clear's values but for the dash and the colour; every
// item makes one, so the paint is set once instead of cleared and set again.
LineFormat::LineFormat() {
  m_dash.SetID(kDashSolid);
  m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(kDefaultLineColor)));
}

void LineFormat::Clear() {
  m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF000000)));
  m_weight = 1;
  m_cap = kCapFlat;
  m_join = kJoinBevel;
  m_miterLimit = kDefaultMiterLimit;
  m_dash.SetID(kDashSolid);
  m_beginMarker.Clear();
  m_endMarker.Clear();
}

bool LineFormat::operator==(const LineFormat& other) const {
  // The tolerance makes equality non-transitive: 1 equals 1.000008 and that equals 1.000016, but
  // the first and last differ. The miter limit is compared exactly.
  return std::fabs(m_weight - other.m_weight) < 0.00001f && m_cap == other.m_cap && m_join == other.m_join &&
         m_miterLimit == other.m_miterLimit && m_dash == other.m_dash && m_beginMarker == other.m_beginMarker &&
         m_endMarker == other.m_endMarker && m_paint == other.m_paint;
}

// A set bit keeps the item's own value. With a mask of 0xC000 (kProtectWeight | kProtectDash) the
// weight and dash stay, while cap, join, both markers and miter limit come from the source.
void LineFormat::AssignQuickLine(const LineFormat& src, unsigned mask) {
  if (mask & kProtectLine) return;
  if (!(mask & kProtectWeight)) m_weight = src.m_weight;
  if (!(mask & kProtectCap)) m_cap = src.m_cap;
  if (!(mask & kProtectJoin)) m_join = src.m_join;
  if (!(mask & kProtectDash)) m_dash = src.m_dash;
  if (!(mask & kProtectMarkers)) {
    m_beginMarker = src.m_beginMarker;
    m_endMarker = src.m_endMarker;
  }
  // The miter limit has no bit of its own, so it is copied even when the join is protected; only
  // kProtectLine keeps it.
  m_miterLimit = src.m_miterLimit;
}

std::unique_ptr<Gdiplus::Pen> LineFormat::GetPenNoMarker(float width, float height,
                                                         const Gdiplus::Matrix* transform) const {
  std::unique_ptr<Gdiplus::Pen> pen;
  if (m_paint.GetType() == Paint::ePaintNone) return pen;
  // A solid paint needs no brush, so the box size and the transform have no effect on it.
  if (m_paint.GetType() == Paint::ePaintSolid) {
    pen = std::make_unique<Gdiplus::Pen>(m_paint.GetColorAt(0).ToColor(), m_weight);
  } else {
    const std::unique_ptr<Gdiplus::Brush> brush = m_paint.GetBrush(width, height, transform);
    if (!brush) return pen;
    pen = std::make_unique<Gdiplus::Pen>(brush.get(), m_weight);
  }
  ApplyCaps(*pen);
  return pen;
}

std::unique_ptr<Gdiplus::Pen> LineFormat::GetPen(float width, float height, const Gdiplus::Matrix* transform,
                                                 float markerScale) const {
  std::unique_ptr<Gdiplus::Pen> pen = GetPenNoMarker(width, height, transform);
  if (pen) ApplyAfterCaps(*pen, markerScale);
  return pen;
}

void LineFormat::ApplyStroke(Gdiplus::Pen& pen, float markerScale) const {
  // SetLineCap sets both ends at once, so the caps must go first; run after the markers, it would
  // put plain caps back over them.
  ApplyCaps(pen);
  ApplyAfterCaps(pen, markerScale);
}

void LineFormat::ApplyCaps(Gdiplus::Pen& pen) const {
  // The cast relies on the kCap constants having the numbers of the GDI+ line caps. They are also
  // the numbers saved in documents, so they cannot be renumbered freely.
  const auto cap = static_cast<Gdiplus::LineCap>(m_cap);
  pen.SetLineCap(cap, cap, DashCapOf(m_cap));
}

// Markers replace the caps of their ends; a marker of 0 keeps the cap.
void LineFormat::ApplyAfterCaps(Gdiplus::Pen& pen, float markerScale) const {
  m_beginMarker.ApplyToPen(pen, true, markerScale);
  m_endMarker.ApplyToPen(pen, false, markerScale);
  pen.SetLineJoin(static_cast<Gdiplus::LineJoin>(m_join));
  pen.SetMiterLimit(m_miterLimit);
  m_dash.ApplyToPen(pen);
  pen.SetDashOffset(0);
}
