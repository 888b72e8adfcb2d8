#pragma once
// Caps made of paths: a custom cap is drawn at a line's end in its own
// space, where the end point is the origin, the line comes in from negative
// y and positive y points away from it; one unit there is the pen's width
// times the width scale. The line is shortened by the base inset (in the
// same units) so that it ends inside the cap, and the base cap is drawn at
// the shortened end. The fill path is filled with the pen's brush, the
// stroke path stroked with the pen's width.
//
// An adjustable arrow cap is a custom cap whose paths are an arrow head of
// a height and width (in pen widths), filled or drawn as two strokes, with
// its base pushed toward the tip by the middle inset.
#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {

class CustomLineCap : public LastStatus {
 public:
  // Either path may be null.
  CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap = LineCapFlat,
                REAL baseInset = 0);
  CustomLineCap(const CustomLineCap&) = default;
  CustomLineCap& operator=(const CustomLineCap&) = default;
  virtual ~CustomLineCap() = default;
  virtual CustomLineCap* Clone() const { return new CustomLineCap(*this); }
  CustomLineCapType GetCapType() const { return m_capType; }

  // The stroke path's own caps and join.
  Status SetStrokeCaps(LineCap startCap, LineCap endCap);
  Status GetStrokeCaps(LineCap* startCap, LineCap* endCap) const;
  Status SetStrokeCap(LineCap strokeCap) { return SetStrokeCaps(strokeCap, strokeCap); }
  Status SetStrokeJoin(LineJoin lineJoin);
  LineJoin GetStrokeJoin() const { return m_strokeJoin; }
  // Flat, square, round or triangle.
  Status SetBaseCap(LineCap baseCap);
  LineCap GetBaseCap() const { return m_baseCap; }
  Status SetBaseInset(REAL inset);
  REAL GetBaseInset() const { return m_baseInset; }
  Status SetWidthScale(REAL widthScale);
  REAL GetWidthScale() const { return m_widthScale; }

  const GraphicsPath& FillPath() const { return m_fillPath; }
  const GraphicsPath& StrokePath() const { return m_strokePath; }

 protected:
  explicit CustomLineCap(CustomLineCapType type) : m_capType(type) {}

  GraphicsPath m_fillPath;
  GraphicsPath m_strokePath;

 private:
  CustomLineCapType m_capType = CustomLineCapTypeDefault;
  LineCap m_baseCap = LineCapFlat;
  REAL m_baseInset = 0;
  REAL m_widthScale = 1;
  LineCap m_strokeStartCap = LineCapFlat;
  LineCap m_strokeEndCap = LineCapFlat;
  LineJoin m_strokeJoin = LineJoinMiter;
};

class AdjustableArrowCap final : public CustomLineCap {
 public:
  AdjustableArrowCap(REAL height, REAL width, bool isFilled = true);
  CustomLineCap* Clone() const override { return new AdjustableArrowCap(*this); }

  Status SetHeight(REAL height);
  REAL GetHeight() const { return m_height; }
  Status SetWidth(REAL width);
  REAL GetWidth() const { return m_width; }
  // How far the base's middle moves toward the tip.
  Status SetMiddleInset(REAL middleInset);
  REAL GetMiddleInset() const { return m_middleInset; }
  Status SetFillState(bool isFilled);
  bool IsFilled() const { return m_filled; }

 private:
  void Rebuild();

  REAL m_height;
  REAL m_width;
  REAL m_middleInset = 0;
  bool m_filled;
};

// The shape of a plain or anchor cap in cap space, filled; empty for a
// flat cap, for no anchor and for custom.
GraphicsPath BuiltInCapPath(LineCap cap);

}  // namespace Gdiplus
