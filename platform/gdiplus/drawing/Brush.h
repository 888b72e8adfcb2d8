#pragma once
// What fills an area: a solid colour, a gradient, a hatch pattern or a
// tiled picture. Every kind turns itself into a cairo pattern when a
// graphics object paints with it.
#include <cairo.h>

#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"

namespace Gdiplus {

// Where a brush paints: the matrix from the drawing's user space to device
// pixels, and the device pixel at which fixed patterns (hatches) begin.
struct PaintContext {
  cairo_matrix_t userToDevice;
  INT originX = 0;
  INT originY = 0;
};

class Brush : public LastStatus {
 public:
  virtual ~Brush() = default;
  virtual Brush* Clone() const = 0;
  BrushType GetType() const { return m_type; }

  // A new pattern in the user space of `context` (the caller destroys it),
  // or null when the brush paints nothing.
  virtual cairo_pattern_t* CreatePattern(const PaintContext& context) const = 0;

 protected:
  explicit Brush(BrushType type) : m_type(type) {}
  Brush(const Brush&) = default;
  Brush& operator=(const Brush&) = default;

 private:
  BrushType m_type;
};

}  // namespace Gdiplus
