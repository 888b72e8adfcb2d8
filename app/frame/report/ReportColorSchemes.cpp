#include "app/frame/report/ReportColorSchemes.h"

#include <array>

namespace {

// The blue, silver and olive sets; the desktop's set has no entries.
const std::array<ReportColorScheme, kReportColorSchemes>& Schemes() {
  // Each set: cells, even rows, odd rows, group rows, selected rows and
  // headings, each a background and a text colour.
  static const std::array<ReportColorScheme, kReportColorSchemes> schemes = {{
      {{},
       {ReportRgb{246, 250, 253}, {}},
       {},
       {ReportRgb{210, 230, 249}, ReportRgb{16, 37, 127}},
       {ReportRgb{255, 229, 153}, {}},
       {ReportRgb{154, 194, 237}, ReportRgb{16, 37, 127}}},
      {{{}, ReportRgb{50, 50, 50}},
       {ReportRgb{238, 238, 238}, {}},
       {},
       {ReportRgb{222, 230, 240}, ReportRgb{72, 105, 148}},
       {ReportRgb{175, 194, 217}, ReportRgb{52, 77, 108}},
       {ReportRgb{215, 218, 227}, {}}},
      {{ReportRgb{241, 242, 229}, ReportRgb{10, 72, 0}},
       {ReportRgb{218, 222, 185}, {}},
       {ReportRgb{241, 242, 229}, {}},
       {ReportRgb{163, 173, 81}, ReportRgb{76, 80, 38}},
       {ReportRgb{233, 207, 181}, ReportRgb{76, 9, 0}},
       {ReportRgb{205, 180, 163}, ReportRgb{128, 37, 0}}},
      {},
  }};
  return schemes;
}

}  // namespace

std::optional<ReportColorScheme> ReportColorSchemeAt(int index) {
  if (index < 0 || index >= kReportColorSchemes) return std::nullopt;
  return Schemes()[index];
}
