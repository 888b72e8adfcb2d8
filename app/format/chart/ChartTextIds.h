#pragma once
// The language-library texts of the Format Chart sheet and its pages.
namespace ChartTextIds {

constexpr unsigned kOk = 2033;
constexpr unsigned kAxisSheetCaption = 4288;
constexpr unsigned kSeriesSheetCaption = 4311;
// Tick-mark kinds: none, inside, outside, cross.
constexpr unsigned kTickKinds[] = {8623, 8624, 8625, 8626};
// Crossing: automatic, at the minimum, at the maximum, at the value.
constexpr unsigned kCrossings[] = {8627, 8630, 8628, 8629};
// Page titles and captions of the pages' controls.
constexpr unsigned kAxisOptionsPage = 65300;
constexpr unsigned kNumberPage = 65301;
constexpr unsigned kSeriesOptionsPage = 65302;
constexpr unsigned kDataLabelsPage = 65303;
constexpr unsigned kRotationPage = 65304;
constexpr unsigned kMajorTickType = 65305;
constexpr unsigned kMinorTickType = 65306;
constexpr unsigned kAxisCrosses = 65307;
constexpr unsigned kCrossingValue = 65308;
constexpr unsigned kTickInterval = 65309;
constexpr unsigned kReverseCategories = 65310;
constexpr unsigned kReverseValues = 65311;
constexpr unsigned kInterlaced = 65312;
constexpr unsigned kBandColor = 65313;
constexpr unsigned kOnTickMarks = 65314;
constexpr unsigned kBetweenTickMarks = 65315;
constexpr unsigned kMargins = 65316;
constexpr unsigned kAuto = 65317;
constexpr unsigned kFixed = 65318;
// Minimum, maximum, major unit, minor unit.
constexpr unsigned kLimits[] = {65319, 65320, 65321, 65322};

// The 3-D rotation page: X, Y, perspective; depth, height; the switch.
constexpr unsigned kRotationAngles[] = {65323, 65324, 65325};
constexpr unsigned kRotationPercents[] = {65326, 65327};
constexpr unsigned kRightAngleAxes = 65328;

// The data label page: series name, category name, value, percentage.
constexpr unsigned kLabelItems[] = {65329, 65330, 65331, 65332};
constexpr unsigned kLabelPosition = 65333;

// The number format page's captions.
constexpr unsigned kFormatCode = 65334;
constexpr unsigned kDecimalPlaces = 65335;
constexpr unsigned kThousands = 65336;
constexpr unsigned kFormatType = 65337;
constexpr unsigned kSymbol = 65338;
constexpr unsigned kLocale = 65339;

}  // namespace ChartTextIds
