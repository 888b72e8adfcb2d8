/*
 * Builds the fixed colour schemes of the report grid and hands them out by index. Each set is
 * assembled from Part calls whose arguments default to unset, so a part names only the colours it
 * changes and the painting code falls back to the grid's own for the rest. The schemes are built
 * once, on the first lookup, and the caller gets a copy, so changing it leaves the table as it
 * was.
 */
#include "app/frame/report/ReportColorSchemes.h"

#include <array>

namespace {

constexpr ReportRgb Rgb(unsigned char red, unsigned char green, unsigned char blue) { return {red, green, blue}; }
constexpr std::nullopt_t kNone = std::nullopt;
// Gradient angles: top to bottom, left to right, top left to bottom right.
constexpr int kDownwards = 90;
constexpr int kAcross = 0;
constexpr int kDiagonal = 45;

// A part's colours, in the order of the colour table: a background, a text,
// a gradient and a border colour, and the gradient's angle.
ReportPartColors Part(std::optional<ReportRgb> background = kNone, std::optional<ReportRgb> text = kNone,
                      std::optional<ReportRgb> gradient = kNone, std::optional<ReportRgb> border = kNone,
                      int gradientAngle = kDownwards) {
  // Passing kNone skips a colour in the middle: the blue set's selected rows have a background of
  // 255, 229, 153 and a grey border, with text and gradient left unset. The angle is stored even
  // without a gradient; it then has no effect on painting but still counts when two parts are
  // compared.
  ReportPartColors part;
  part.background = background;
  part.text = text;
  part.gradient = gradient;
  part.gradientAngle = gradientAngle;
  part.border = border;
  return part;
}

// The blue set.
ReportColorScheme BlueScheme() {
  // The initialisers must stay in the order in which ReportColorScheme declares its members. The
  // selected headings are unset here, which makes the headings provider paint them like the
  // unselected ones.
  return {
      .cells = Part(),
      .evenRows = Part(Rgb(246, 250, 253)),
      .oddRows = Part(),
      .groupRows = Part(Rgb(210, 230, 249), Rgb(16, 37, 127), Rgb(228, 241, 251)),
      .selectedGroupRows = Part(Rgb(250, 199, 97), Rgb(0, 0, 0), kNone, Rgb(192, 192, 192)),
      .selectedRows = Part(Rgb(255, 229, 153), kNone, kNone, Rgb(192, 192, 192)),
      .headings = Part(Rgb(154, 194, 237), Rgb(16, 37, 127), Rgb(189, 214, 242), Rgb(136, 176, 228)),
      .selectedHeadings = Part(),
      .rowHeadings = Part(Rgb(207, 221, 240), kNone, Rgb(227, 234, 244), Rgb(136, 176, 228)),
  };
}

// The silver set.
ReportColorScheme SilverScheme() {
  // A gradient runs from the third colour to the first: a selected row starts at 222, 230, 240 at
  // its top and ends at 175, 194, 217 at its bottom.
  return {
      .cells = Part(kNone, Rgb(50, 50, 50)),
      .evenRows = Part(Rgb(238, 238, 238)),
      .oddRows = Part(),
      .groupRows = Part(Rgb(222, 230, 240), Rgb(72, 105, 148), Rgb(255, 255, 255)),
      .selectedGroupRows = Part(Rgb(117, 150, 188), Rgb(249, 250, 252), Rgb(183, 200, 220)),
      .selectedRows = Part(Rgb(175, 194, 217), Rgb(52, 77, 108), Rgb(222, 230, 240), Rgb(175, 194, 217)),
      .headings = Part(Rgb(215, 218, 227), kNone, Rgb(244, 245, 248), Rgb(173, 183, 205)),
      .selectedHeadings = Part(Rgb(251, 157, 105), kNone, Rgb(254, 204, 153), Rgb(173, 183, 205)),
      .rowHeadings = Part(Rgb(215, 218, 227), kNone, Rgb(244, 245, 248), Rgb(173, 183, 205), kAcross),
  };
}

// The olive set.
ReportColorScheme OliveScheme() {
  return {
      .cells = Part(Rgb(241, 242, 229), Rgb(10, 72, 0)),
      .evenRows = Part(Rgb(218, 222, 185)),
      .oddRows = Part(Rgb(241, 242, 229)),
      .groupRows = Part(Rgb(163, 173, 81), Rgb(76, 80, 38), Rgb(218, 222, 185), Rgb(163, 173, 81)),
      .selectedGroupRows = Part(Rgb(112, 163, 106), Rgb(0, 0, 0), Rgb(154, 190, 149), Rgb(112, 163, 106)),
      .selectedRows = Part(Rgb(233, 207, 181), Rgb(76, 9, 0), kNone, Rgb(214, 141, 32)),
      .headings = Part(Rgb(205, 180, 163), Rgb(128, 37, 0), Rgb(217, 198, 186), Rgb(199, 171, 153)),
      .selectedHeadings = Part(Rgb(233, 207, 181), Rgb(128, 37, 0), Rgb(234, 223, 216), Rgb(150, 155, 102)),
      .rowHeadings = Part(Rgb(196, 165, 145), kNone, Rgb(220, 202, 191), Rgb(150, 155, 102), kDiagonal),
  };
}

}  // namespace

std::optional<ReportColorScheme> ReportColorSchemeAt(int index) {
  // The blue, silver and olive sets; the desktop's set has no entries.
  static const std::array<ReportColorScheme, kReportColorSchemes> schemes = {BlueScheme(), SilverScheme(),
                                                                             OliveScheme(), ReportColorScheme{}};
  // The range is checked before the indexing, which std::array does not check itself: -1 and 4
  // give no scheme, while 3 gives the one with every part unset.
  if (index < 0 || index >= kReportColorSchemes) return std::nullopt;
  return schemes[index];
}
