#pragma once
// What strokes a line: a brush (a plain colour for most pens), a width in
// the drawing's units (0 draws one device pixel wide), the caps of both
// ends and of every dash, custom caps, the join of segments and its miter
// limit, the alignment to the outline, a dash pattern in multiples of the
// width with an offset, and a transform of the nib.
#include <vector>

#include "platform/gdiplus/ClonePtr.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/drawing/LineCaps.h"
#include "platform/gdiplus/geometry/Transformable.h"

namespace Gdiplus {

class Pen final : public Transformable<LastStatus> {
 public:
  explicit Pen(const Color& color, REAL width = 1);
  // A null brush gives an invalid pen that draws nothing.
  explicit Pen(const Brush* brush, REAL width = 1);

  Pen* Clone() const { return new Pen(*this); }
  PenType GetPenType() const;

  // Negative and non-finite widths are refused.
  Status SetWidth(REAL width);
  REAL GetWidth() const { return m_width; }
  // The pen becomes a plain colour pen.
  Status SetColor(const Color& color);
  // InvalidParameter unless the pen paints a plain colour.
  Status GetColor(Color* color) const;
  Status SetBrush(const Brush* brush);
  // A new copy of the pen's brush, owned by the caller.
  Brush* GetBrush() const;
  const Brush* BrushValue() const { return m_brush.get(); }

  Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
  Status SetStartCap(LineCap startCap);
  Status SetEndCap(LineCap endCap);
  Status SetDashCap(DashCap dashCap);
  LineCap GetStartCap() const { return m_startCap; }
  LineCap GetEndCap() const { return m_endCap; }
  DashCap GetDashCap() const { return m_dashCap; }
  // The pen keeps a copy; the end's cap becomes LineCapCustom. A null cap
  // is refused.
  Status SetCustomStartCap(const CustomLineCap* customCap);
  Status SetCustomEndCap(const CustomLineCap* customCap);
  // Copies the pen's custom cap into `customCap`; InvalidParameter when it
  // has none.
  Status GetCustomStartCap(CustomLineCap* customCap) const;
  Status GetCustomEndCap(CustomLineCap* customCap) const;
  const CustomLineCap* CustomStartCap() const { return m_startCap == LineCapCustom ? m_customStart.get() : nullptr; }
  const CustomLineCap* CustomEndCap() const { return m_endCap == LineCapCustom ? m_customEnd.get() : nullptr; }

  Status SetLineJoin(LineJoin lineJoin);
  LineJoin GetLineJoin() const { return m_lineJoin; }
  // The longest mitre, in widths, before a join is bevelled; at least 1.
  Status SetMiterLimit(REAL miterLimit);
  REAL GetMiterLimit() const { return m_miterLimit; }
  Status SetAlignment(PenAlignment penAlignment);
  PenAlignment GetAlignment() const { return m_alignment; }

  // Dash and dot lengths of the standard styles: dash 3, dot 1, gaps 1,
  // all in widths. DashStyleCustom keeps the last custom pattern.
  Status SetDashStyle(DashStyle dashStyle);
  DashStyle GetDashStyle() const { return m_dashStyle; }
  Status SetDashOffset(REAL dashOffset);
  REAL GetDashOffset() const { return m_dashOffset; }
  // Alternating dash and gap lengths in widths, each positive; the style
  // becomes custom.
  Status SetDashPattern(const REAL* dashArray, INT count);
  INT GetDashPatternCount() const { return static_cast<INT>(DashLengths().size()); }
  Status GetDashPattern(REAL* dashArray, INT count) const;
  // The pattern in effect: empty for a solid line.
  std::vector<REAL> DashLengths() const;

 private:
  Status SetCap(LineCap cap, LineCap& field);
  Status SetCustomCap(const CustomLineCap* customCap, ClonePtr<CustomLineCap>& field, LineCap& cap);
  Status GetCustomCap(const ClonePtr<CustomLineCap>& field, LineCap cap, CustomLineCap* customCap) const;

  ClonePtr<Brush> m_brush;
  REAL m_width;
  LineCap m_startCap = LineCapFlat;
  LineCap m_endCap = LineCapFlat;
  DashCap m_dashCap = DashCapFlat;
  ClonePtr<CustomLineCap> m_customStart;
  ClonePtr<CustomLineCap> m_customEnd;
  LineJoin m_lineJoin = LineJoinMiter;
  REAL m_miterLimit = 10;
  PenAlignment m_alignment = PenAlignmentCenter;
  DashStyle m_dashStyle = DashStyleSolid;
  REAL m_dashOffset = 0;
  std::vector<REAL> m_customDashes;
};

}  // namespace Gdiplus
