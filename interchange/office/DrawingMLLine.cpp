#include "interchange/office/DrawingMLLine.h"

#include <algorithm>
#include <vector>

#include "interchange/office/DrawingMLNodes.h"
#include "model/document/support/Dash.h"
#include "model/render/LineFormat.h"

namespace DrawingMLLine {

namespace {

// Lines thinner than half a pixel keep a visible width at every scale.
constexpr float kThinLine = 0.5f;
constexpr double kThinLineEmu = 10000;
// The widest line DrawingML accepts, in EMU.
constexpr double kLineWidthLimit = 20116800;
// Dash and gap lengths are written in thousandths of a percent of the width.
constexpr double kDashUnit = 100000;
constexpr size_t kMaxDashLengths = 6;

}  // namespace

long long Width(float weight, int lineEmuPerPixel) {
  const double width = weight < kThinLine ? weight * kThinLineEmu : static_cast<double>(lineEmuPerPixel) * weight;
  return std::max(0LL, DrawingMLNodes::Whole(width, kLineWidthLimit));
}

void AppendDash(rapidxml::xml_node<>* line, const Dash& dash) {
  std::vector<float> lengths;
  dash.GetDashArray(lengths);
  size_t count = 0;
  while (count < lengths.size() && count < kMaxDashLengths && lengths[count] > 0) ++count;
  if (count == 0 || dash.GetID() == LineFormat::kDashSolid) return;
  rapidxml::xml_node<>* custom = DrawingMLNodes::Append(line, "a:custDash");
  for (size_t k = 0; k < count; k += 2) {
    rapidxml::xml_node<>* pair = DrawingMLNodes::Append(custom, "a:ds");
    DrawingMLNodes::SetWhole(pair, "d", DrawingMLNodes::Whole(lengths[k] * kDashUnit, DrawingMLNodes::kIntLimit));
    DrawingMLNodes::SetWhole(
        pair, "sp", DrawingMLNodes::Whole((k + 1 < count ? lengths[k + 1] : 0) * kDashUnit, DrawingMLNodes::kIntLimit));
  }
}

}  // namespace DrawingMLLine
