#pragma once
// A style record of the older document layout (format versions below 4):
// an SVG-like "style" element whose children carry the fill, the stroke,
// its width, caps, joins and dashes, the line-end markers and the shadow.
// The current layout no longer writes styles; items read from older files
// copy a style's values into their own formats (ShapeFormat and
// LineFormat AssignFromStyle), and a page's "defs" element (DGDefs) keeps
// the styles it lists under their IDs.
#include <memory>
#include <string>

#include "model/core/DGObject.h"
#include "model/document/support/Dash.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/Marker.h"
#include "model/render/format/Paint.h"

namespace Gdiplus {
class Brush;
class Matrix;
class Pen;
}  // namespace Gdiplus

class DGStyle : public DGObject {
 public:
  static constexpr int kFillEvenOdd = 0;
  static constexpr int kFillNonZero = 1;

  // Both paints in their default state, dash 0, both markers 0 at size 4,
  // no shadow; the stroke as a new line has it (width 1, flat caps, bevel
  // joins, miter limit 4), the non-zero fill rule and dash offset 0.
  DGStyle();
  ~DGStyle() override;

  // True for another style with the same drawing values (widths within
  // 0.00001); the tree part (type, children, ID) is not compared.
  bool operator==(const DGObject& other) const override;
  // A new style with this one's drawing values and, by the flags, its tree
  // part.
  DGObject* Clone(int flags) override;
  // Each child element is one value (ParseAttribute).
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;

  // The fill's brush for that size and transform; null when it has none.
  std::unique_ptr<Gdiplus::Brush> GetBrush(float width, float height, const Gdiplus::Matrix* matrix) const;
  // A pen of the stroke's brush with the style's width, caps, markers,
  // join, miter limit and dash; null when the stroke gives no brush.
  std::unique_ptr<Gdiplus::Pen> GetPen(float width, float height, const Gdiplus::Matrix* matrix) const;

  // The style of a text whose first node is a "style" element, made by the
  // page's factory with a fresh ID; null without a page and for any other
  // text, including one that is not well formed.
  static DGStyle* FromString(DGPage* page, const std::string& text);

  // A new colour scheme for the document: styles of the older layout hold
  // plain colours with no part in any scheme, so they stay as they are.
  void ModifyColorScheme(unsigned long, unsigned long, unsigned long, unsigned long, unsigned long, unsigned long) {}

  Paint m_fill;
  int m_fillRule = kFillNonZero;
  Paint m_stroke;
  float m_strokeWidth = 1;
  int m_lineCap = LineFormat::kCapFlat;
  int m_lineJoin = LineFormat::kJoinBevel;
  float m_miterLimit = 4;
  Dash m_dash;
  float m_dashOffset = 0;
  Marker m_startMarker;
  Marker m_endMarker;
  Shadow m_shadow;

 protected:
  // Reads one child element by its name (the old layout's names);
  // false for a null element and for a name it does not read.
  bool ParseAttribute(const rapidxml::xml_node<>* element);

 private:
  void CopyDrawing(const DGStyle& other);
};
