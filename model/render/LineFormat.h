#pragma once
// The line of an item: its paint, weight, cap, join, miter limit, dash
// pattern and the markers at both ends. A plain value record that makes
// the pens drawing it; pens belong to the caller.
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "model/document/support/Dash.h"
#include "model/render/Marker.h"
#include "model/render/format/Paint.h"

namespace Gdiplus {
class Matrix;
class Pen;
}  // namespace Gdiplus
class DGStyle;

class LineFormat {
 public:
  // Caps of both ends (GDI+ line caps).
  static constexpr int kCapFlat = 0;
  static constexpr int kCapSquare = 1;
  static constexpr int kCapRound = 2;
  static constexpr int kCapTriangle = 3;
  // Joins (GDI+ line joins).
  static constexpr int kJoinMiter = 0;
  static constexpr int kJoinBevel = 1;
  static constexpr int kJoinRound = 2;
  static constexpr int kJoinMiterClipped = 3;
  static constexpr int kDashSolid = 1;

  // A 1-unit solid line of 0xFF3C5C74, flat caps, bevel joins, no markers.
  LineFormat();

  void Assign(const LineFormat& other) { *this = other; }
  // Opaque black (a single-colour gradient stays one, re-based on black),
  // weight 1, flat caps, bevel joins, miter limit 4, solid, no markers.
  void Clear();
  // Weights closer than 0.00001 count as equal.
  bool operator==(const LineFormat& other) const;
  bool operator!=(const LineFormat& other) const { return !(*this == other); }

  // A quick style's line fields that the item's quick-style word does not
  // protect; the paint is left to Paint::AssignQuickLineFill.
  void AssignQuickLine(const LineFormat& src, unsigned mask);
  // The line of an old file's style: paint, weight, cap, join, miter limit,
  // dash and both markers. Null does nothing.
  void AssignFromStyle(const DGStyle* style);

  // A pen of the paint (laid over the box width x height, the transform
  // appended for non-solid paints) with weight, caps, markers, join, miter
  // limit and dash. Null for no line and for a paint that gives no brush.
  std::unique_ptr<Gdiplus::Pen> GetPen(float width, float height, const Gdiplus::Matrix* transform,
                                       float markerScale) const;
  // The same pen with only its paint, weight and caps.
  std::unique_ptr<Gdiplus::Pen> GetPenNoMarker(float width, float height, const Gdiplus::Matrix* transform) const;
  // Gives a pen of any colour this line's caps, markers, join, miter limit
  // and dash, as shadows of the line need.
  void ApplyStroke(Gdiplus::Pen& pen, float markerScale) const;

  // Appends "LineFormat"; nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads the "LineFormat" element itself; flags carry the document version
  // for the paint. Missing or empty values keep their fields, and values no
  // line can have (unknown caps, joins, patterns and markers, negative or
  // non-finite weights) take the defaults. False only for a null element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

  Paint m_paint;
  float m_weight = 1;
  int m_cap = kCapFlat;
  int m_join = kJoinBevel;  // written as "Rounding"
  float m_miterLimit = 4;
  Dash m_dash;
  Marker m_beginMarker;
  Marker m_endMarker;

 private:
  void ApplyCaps(Gdiplus::Pen& pen) const;
  void ApplyAfterCaps(Gdiplus::Pen& pen, float markerScale) const;
};
