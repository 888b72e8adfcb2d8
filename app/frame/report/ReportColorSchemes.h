#pragma once
// The report grid's colour schemes: three fixed sets and the desktop's own
// colours. A part a scheme leaves unset keeps the grid's default colour.
// Rows are counted from 1 as the user sees them, so the even rows are the
// second, the fourth and so on.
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
};

struct ReportColorScheme {
  ReportPartColors cells;
  ReportPartColors evenRows;
  ReportPartColors oddRows;
  ReportPartColors groupRows;
  ReportPartColors selectedRows;
  ReportPartColors headings;
};

// The schemes the user picks from, in the order of the picker's entries.
constexpr int kReportColorSchemes = 4;
// The scheme of the desktop's colours: every part its default.
constexpr int kReportDesktopScheme = 3;

// The scheme of that index; none outside 0 to 3.
std::optional<ReportColorScheme> ReportColorSchemeAt(int index);
