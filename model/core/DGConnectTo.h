#pragma once
// One end of a connection: a glue target that an item offers while a
// connector end, a control handle or a wall is dragged, or that a caller
// builds: where it lies on the page, which connection part of which item it
// is, and the connection point's name when it is one. A plain record,
// copied by value.
//
// Connection parts: 1 to 6 the alignment cells, 3 also the whole shape, 5 a
// connection point still to be added, 9 and 12 the begin and end point, row
// ID + 100 a control handle or an inward connection point, row ID + 50000 an
// outward connection point, 99 every part when records are removed, 0 none.
#include <string>

#include "model/core/ShapeID.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGConnectTo {
 public:
  static constexpr int kPartNone = 0;
  static constexpr int kPartWholeShape = 3;
  static constexpr int kPartBegin = 9;
  static constexpr int kPartEnd = 12;
  static constexpr int kPartInwardBase = 100;
  static constexpr int kPartOutwardBase = 50000;

  void Reset() { *this = DGConnectTo(); }

  Gdiplus::PointF m_pt;
  int m_nPart = kPartNone;
  std::string m_strName;  // UTF-8
  ShapeID m_nShapeID = 0;
  int m_nShapeType = 0;  // the target's misc ObjectType
};
