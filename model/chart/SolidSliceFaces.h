#pragma once
// Which faces a 3-D pie or doughnut slice draws at each visit of the
// painter's order, in drawing order. Nearer faces come later so that they
// cover farther ones; rim bands are clipped to what can be seen (the outer
// rim between 0 and 180, the hole's wall between 180 and 360).
#include <vector>

#include "model/chart/SliceSolid3D.h"

namespace chart3d {

enum class FaceKind { kTop, kBottom, kStartWall, kEndWall, kOuterBand, kInnerBand };

struct SolidFace {
  FaceKind kind = FaceKind::kTop;
  float from = 0;  // bands only: arc angles
  float to = 0;
  bool filled = true;  // bottoms and the end wall of a left-side slice are only outlined
  bool operator==(const SolidFace&) const = default;
};

std::vector<SolidFace> PieFaces(SliceVisit visit, const SliceSolid& slice);
std::vector<SolidFace> RingFaces(SliceVisit visit, const SliceSolid& slice);

}  // namespace chart3d
