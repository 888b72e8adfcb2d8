#pragma once
// The shadow of an item: its kind, offset, perspective scale and angle,
// colour (alpha is the opacity) and blur radius. An effect format is exactly
// a shadow.
#include "model/render/format/DGColor.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
class Matrix;
}  // namespace Gdiplus
class DGItem;
class LineFormat;

struct Shadow {
  // Kinds of shadow.
  static constexpr int kNone = 0;
  static constexpr int kOuter = 14;
  static constexpr int kInner = 15;
  static constexpr int kPerspective = 16;

  bool operator==(const Shadow& other) const {
    return Mode == other.Mode && OffsetX == other.OffsetX && OffsetY == other.OffsetY && Scale == other.Scale &&
           Angle == other.Angle && Color == other.Color && Blur == other.Blur;
  }
  bool operator!=(const Shadow& other) const { return !(*this == other); }

  DGColor GetColor() const { return Color; }
  void SetColor(DGColor color) { Color = color; }
  // Index and tint from the colour, red, green and blue from its value; the
  // shadow's alpha (its opacity) stays.
  void SetColor2(DGColor color) {
    const unsigned char alpha = Color.GetAlpha();
    Color = color;
    Color.SetAlpha(alpha);
  }
  Gdiplus::PointF GetOffset() const { return Gdiplus::PointF(OffsetX, OffsetY); }
  float GetBlur() const { return Blur; }
  float GetAngle() const { return Angle; }
  void SetAngle(float angle) { Angle = angle; }
  float GetScale() const { return Scale; }
  void SetScale(float scale) { Scale = scale; }
  void SetSingleRefColor(DGColor color) { Color.SetRefColor(color.GetColor(), color.ColorIndex()); }

  // The page rectangle covered by the item's shadow; empty without one.
  Gdiplus::RectF GetOutline(DGItem& item) const;
  // The rectangle covered by the shadow of a path, grown by the line
  // weight when a line is given.
  Gdiplus::RectF GetOutline(Gdiplus::GraphicsPath& path, const LineFormat* line) const;

  int Mode = kNone;
  float OffsetX = 0;
  float OffsetY = 0;
  float Scale = 1;
  float Angle = 0;
  DGColor Color{Gdiplus::Color(0x33000000)};
  float Blur = 5;
};

struct EffectFormat : Shadow {
  void Assign(const EffectFormat& other) { *this = other; }
};
