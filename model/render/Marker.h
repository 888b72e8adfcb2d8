#pragma once
// The symbol at one end of a line: arrow heads, circles, squares, diamonds,
// cross bars and forks, chosen by number (1 to 49; 0 none) and drawn at a
// size. A line installs it as a custom cap of its pen; exporters that draw
// markers themselves read the same outline.
#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
class Pen;
}  // namespace Gdiplus

class Marker {
 public:
  static constexpr int kNone = 0;
  static constexpr int kLastShape = 49;
  static constexpr int kDefaultSize = 4;

  Marker() = default;
  void Clear() { *this = Marker(); }
  bool operator==(const Marker& other) const { return m_id == other.m_id && m_size == other.m_size; }
  bool operator!=(const Marker& other) const { return !(*this == other); }

  int GetID() const { return m_id; }
  void SetID(int id) { m_id = id; }
  int GetSize() const { return m_size; }
  void SetSize(int size) { m_size = size; }
  // Each field unless its argument is -1.
  void Set(int id, int size);
  // A symbol is drawn only with a number above 0.
  bool IsSet() const { return m_id > kNone; }

  // The place of a size value in the sizes the line pages offer (2, 3, 4,
  // 6, 9, 12, 14); 7 for any other value.
  static int GetSizeIndex(int size);

  // Installs the marker as the pen's custom start (or end) cap; no marker
  // leaves the pen's caps as they are.
  void ApplyToPen(Gdiplus::Pen& pen, bool start, float markerScale) const;
  // The outline in the cap's space, where the line ends at the origin and
  // comes in from negative y. `stroked` becomes 0 for the filled symbols and
  // `inset` takes the symbol's base inset where it has one; otherwise both
  // stay as passed. Symbols outside the table, and sizes that give no finite
  // outline, leave the path empty.
  void GetMarkerPath(Gdiplus::GraphicsPath& path, int& stroked, float& inset, float penWidth, float markerScale) const;

  // The same outline for writers that place and scale markers themselves:
  // no marker scale and no inset; `filled` tells the filled symbols from
  // the stroked ones. The simple open arrow (1) is two whole-unit strokes,
  // (1, 1)-(0, 0) and (0, 0)-(1, -1). The rectangle and point are not
  // written.
  void GetMarkerPathForSvg(Gdiplus::GraphicsPath& path, bool& filled, Gdiplus::RectF& rect, Gdiplus::PointF& point,
                           float penWidth) const;

  // The old layout's marker element: its text is the number, "size" the
  // size. False only for a null element.
  bool Parse3(const rapidxml::xml_node<>* element);

 private:
  int m_id = kNone;
  int m_size = kDefaultSize;
};
