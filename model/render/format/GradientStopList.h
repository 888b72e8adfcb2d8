#pragma once
// The predefined gradients offered by the fill and line colour pages and
// read by the old document layout: a table shipped beside the program in
// config/gradients/PredefinedGradients.txt, read once on first use.
#include <array>
#include <filesystem>
#include <vector>

#include "model/render/format/DGColor.h"

struct GradientStopList {
  static constexpr int kMaxStops = 8;

  std::array<float, kMaxStops> offsets{};
  std::array<DGColor, kMaxStops> colors{};
  int count = 0;
};

namespace PredefinedGradients {

// The records of a table file, one a line ("#" starts a comment line): up
// to 8 pairs of offset and "RRGGBB". A missing file or any malformed line
// gives no records at all, so that a damaged table never offers half-read
// gradients.
std::vector<GradientStopList> Load(const std::filesystem::path& file);

// The shipped table, read on first use.
const std::vector<GradientStopList>& Table();

}  // namespace PredefinedGradients
