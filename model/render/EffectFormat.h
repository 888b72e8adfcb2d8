#pragma once
// The shadow of an item: its kind, offset, perspective scale and angle,
// colour (alpha is the opacity) and blur radius. An effect format is exactly
// a shadow, written inside its own element.
//
// Items draw their shadow in passes around their own drawing: the outer
// pass before the fill or stroke, the inner pass after the fill, and a
// group's pass once for all its members.
#include <rapidxml/rapidxml.hpp>

#include "model/render/format/DGColor.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Matrix;
}  // namespace Gdiplus
class DGItem;
class LineFormat;
class Paint;

struct Shadow {
  // Kinds of shadow.
  static constexpr int kNone = 0;
  static constexpr int kOuter = 14;
  static constexpr int kInner = 15;
  static constexpr int kPerspective = 16;

  // Flags of the item drawing that the passes read.
  static constexpr unsigned kDrawNoZoom = 0x100;           // leave the page's display zoom out
  static constexpr unsigned kDrawWithScale = 0x200;        // apply the page's drawing scale too
  static constexpr unsigned kDrawFilled = 0x400;           // outer pass of a filled outline
  static constexpr unsigned kDrawInner = 0x800;            // the inner pass
  static constexpr unsigned kDrawGroup = 0x1000;           // the shadow of a whole group
  static constexpr unsigned kDrawExactPlacement = 0x2000;  // blurred image at its fractional rectangle
  static constexpr unsigned kDrawNoShadow = 0x4000;

  // The presets of the format dialogs: 1 to 9 outer, 10 to 18 inner and
  // 19 to 23 perspective shadows; 0 turns the shadow off.
  static constexpr int kPresetCount = 24;

  // Mode, blur and offsets exactly; scale and angle within 0.00001.
  bool operator==(const Shadow& other) const;
  bool operator!=(const Shadow& other) const { return !(*this == other); }

  void Assign(const Shadow& other) { *this = other; }
  // Everything but the colour.
  void AssignEffect(const Shadow& other);

  int GetMode() const { return Mode; }
  void SetMode(int mode) { Mode = mode; }
  Gdiplus::PointF GetOffset() const { return Gdiplus::PointF(OffsetX, OffsetY); }
  void SetOffset(float x, float y) {
    OffsetX = x;
    OffsetY = y;
  }
  void SetOffset(Gdiplus::PointF offset) { SetOffset(offset.X, offset.Y); }
  float GetScale() const { return Scale; }
  void SetScale(float scale) { Scale = scale; }
  float GetAngle() const { return Angle; }
  void SetAngle(float angle) { Angle = angle; }
  float GetBlur() const { return Blur; }
  void SetBlur(float blur) { Blur = blur; }

  DGColor GetColor() const { return Color; }
  void SetColor(DGColor color) { Color = color; }
  // Index and tint from the colour, red, green and blue from its value; the
  // shadow's alpha (its opacity) stays.
  void SetColor2(DGColor color) { Color.AssignNoAlpha(color); }
  // The colour re-derived from a theme reference with the stored tint.
  void SetSingleRefColor(DGColor color) { Color.SetRefColor(color.GetColor(), color.ColorIndex()); }
  unsigned char GetAlpha() const { return Color.GetAlpha(); }
  void SetAlpha(unsigned char alpha) { Color.SetAlpha(alpha); }

  // Applies a preset; numbers outside the table change nothing. No preset
  // sets the colour; the inner ones set its alpha.
  void SetPreShadow(int preset);

  // The page rectangle covered by the item's shadow; empty without one.
  Gdiplus::RectF GetOutline(DGItem& item) const;
  // The rectangle covered by the shadow of a path, grown by the line
  // weight when a line is given.
  Gdiplus::RectF GetOutline(Gdiplus::GraphicsPath& path, const LineFormat* line) const;
  // Appends the outer shadow's scale and offset; other kinds leave m alone.
  void GetShadowMatrix(Gdiplus::Matrix& m) const;
  // Appends the shadow's transform about the pivot, the bottom centre of
  // what casts it: perspective shadows are flattened and sheared, others
  // scaled, then all are moved by the offset.
  void AppendTransform(Gdiplus::Matrix& m, Gdiplus::PointF pivot) const;

  // One pass of the item's shadow, chosen by the drawing flags above.
  void Draw(DGItem* item, Gdiplus::Graphics& g, unsigned flags) const;
  // The shadow of a path outside the model: an inner shadow under a fill,
  // or an outer or perspective shadow of the fill and the line.
  void Draw(Gdiplus::GraphicsPath& path, Gdiplus::Graphics& g, const LineFormat* line, const Paint* fill,
            const Gdiplus::Matrix* m) const;

  // A "Shadow" element: "Mode", and for a shadow that is on its geometry
  // and a "Color" child. Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads what the element holds; missing, empty, unreadable or
  // non-finite values keep the field, an unknown mode reads as none. False
  // only for a null element.
  bool Parse(const rapidxml::xml_node<>* element);
  // The old lower-case layout, whose colour is an old fill; false, the
  // shadow unchanged, when that fill cannot be read.
  bool Parse3(const rapidxml::xml_node<>* element);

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
  // An "EffectFormat" element holding the shadow.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Every "Shadow" child in turn; false only for a null element.
  bool Parse(const rapidxml::xml_node<>* element);
};
