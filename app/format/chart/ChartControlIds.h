#pragma once
// The control ids of the Format Chart sheet's pages.
namespace ChartControlIds {

// Both axis pages.
constexpr int kMajorTick = 1187;
constexpr int kMinorTick = 1171;
constexpr int kCrossing = 1168;
constexpr int kReversed = 8611;
constexpr int kInterColor = 1142;
// The category axis page.
constexpr int kCategoryCrossingValue = 1144;
constexpr int kTickInterval = 1132;
constexpr int kCategoryInterlaced = 8732;
constexpr int kOnTickMarks = 8621;
constexpr int kBetweenTickMarks = 8622;
constexpr int kMargins = 8736;
// The value axis page: per limit the automatic and fixed buttons and the
// edit, in the order minimum, maximum, major unit, minor unit.
constexpr int kLimitAuto[] = {8613, 8615, 4508, 4140};
constexpr int kLimitFixed[] = {4142, 4144, 4146, 4148};
constexpr int kLimitEdit[] = {1234, 1129, 1131, 1134};
constexpr int kValueCrossingValue = 1236;
constexpr int kValueInterlaced = 8752;

}  // namespace ChartControlIds
