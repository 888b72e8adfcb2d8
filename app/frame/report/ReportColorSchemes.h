#pragma once
// The report grid's colour schemes: three fixed sets and the desktop's own
// colours. A part a scheme leaves unset keeps the grid's default colour.
// Rows are counted from 1 as the user sees them, so the even rows are the
// second, the fourth and so on. The grid's lines keep their own colours.
#include <optional>

struct ReportRgb {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  bool operator==(const ReportRgb&) const = default;
};

struct ReportPartColors {
  std::optional<ReportRgb> background;
  std::optional<ReportRgb> text;
  // With a gradient colour the part shades from it into the background
  // along the angle in degrees: 0 from left to right, 90 from top to
  // bottom, 45 from the top left corner to the bottom right one.
  std::optional<ReportRgb> gradient;
  int gradientAngle = 90;
  // A line around the part.
  std::optional<ReportRgb> border;
  bool operator==(const ReportPartColors&) const = default;
};

struct ReportColorScheme {
  ReportPartColors cells;
  ReportPartColors evenRows;
  ReportPartColors oddRows;
  ReportPartColors groupRows;
  ReportPartColors selectedGroupRows;
  ReportPartColors selectedRows;
  // The column headings, and those of selected columns.
  ReportPartColors headings;
  ReportPartColors selectedHeadings;
  // The row headings at the left.
  ReportPartColors rowHeadings;
};

// The schemes the user picks from, in the order of the picker's entries.
constexpr int kReportColorSchemes = 4;
// The scheme of the desktop's colours: every part its default.
constexpr int kReportDesktopScheme = 3;

// The scheme of that index; none outside 0 to 3.
std::optional<ReportColorScheme> ReportColorSchemeAt(int index);
