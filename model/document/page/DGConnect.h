#pragma once
// One glue record of a page's connection table: which part of which item is
// glued to which part of which other item. The glue itself lives in the
// glued item's formulas; the table is the page's index of those glues.
#include <string>

#include "model/core/ShapeID.h"

struct DGConnect {
  ShapeID FromShape = 0;
  ShapeID ToShape = 0;
  std::string FromName;
  std::string ToName;
  int FromPart = 0;
  int ToPart = 0;

  bool operator==(const DGConnect& other) const = default;
};
