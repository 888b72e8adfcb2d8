#pragma once
// The line of an item: its paint, weight, cap, join, miter limit, dash
// pattern and the arrow heads at both ends.
#include "model/document/support/Dash.h"
#include "model/render/Marker.h"
#include "model/render/format/Paint.h"

class LineFormat {
 public:
  LineFormat();

  void Assign(const LineFormat& other) { *this = other; }
  bool operator==(const LineFormat& other) const;
  bool operator!=(const LineFormat& other) const { return !(*this == other); }

  Paint m_paint;
  float m_weight = 1;
  int m_cap = 0;   // 0 flat, 1 square, 2 round, 3 triangle
  int m_join = 1;  // 0 miter, 1 bevel, 2 round, 3 clipped miter ("Rounding")
  float m_miterLimit = 4;
  Dash m_dash;
  Marker m_beginMarker;
  Marker m_endMarker;
};
