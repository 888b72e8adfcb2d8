#pragma once
// The name by which a formula reaches a cell of another shape of the page,
// as glue writes it: "Shape12.XTrans".
#include <string>
#include <string_view>

#include "model/core/ShapeID.h"

inline std::string ShapeCellName(ShapeID shape, std::string_view cell) {
  return "Shape" + std::to_string(shape) + "." + std::string(cell);
}
