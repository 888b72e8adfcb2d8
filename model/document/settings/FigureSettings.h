#pragma once
// The ranges of the drawing mode's figure settings (the sizes and counts
// of its lines, arcs, helices, rectangles, ellipses, polygons and stars),
// as the figure dialogs accept them, and the hold that brings a settings
// record into them: a damaged settings file must not make an unbounded or
// degenerate figure. Lengths are drawing pixels.
class Config;

namespace FigureSettings {

inline constexpr float kLongestLength = 10000;
inline constexpr int kFewestQuarterTurns = 2;
inline constexpr int kFewestCorners = 3;
inline constexpr int kMostCount = 100;
// While typing, the helix count box takes more than OK accepts.
inline constexpr int kMostTypedQuarterTurns = 1000;
// The helix's decrease per quarter turn, in percent.
inline constexpr float kLeastDecreasePercent = 5;
inline constexpr float kMostDecreasePercent = 150;

// Every figure setting of the record held to its range; a value that is no
// number takes the setting's default. A corner radius is held to half the
// smaller side of its rounded rectangle.
void Hold(Config& config);

}  // namespace FigureSettings
