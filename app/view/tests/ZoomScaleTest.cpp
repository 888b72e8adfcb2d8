// The zoom factors of the wheel's steps and of the status bar's slider.
#include "app/view/ZoomScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> Walk(float from, int direction, int turns) {
  std::vector<float> seen;
  float z = from;
  for (int i = 0; i < turns; ++i) {
    if (const std::optional<float> next = ZoomScale::NextWheelStep(z, direction)) z = *next;
    seen.push_back(z);
  }
  return seen;
}

TEST(ZoomScaleTest, WheelWalksTheStepsAndStopsAtTheEnds) {
  EXPECT_EQ(Walk(1, 1, 6), (std::vector<float>{1.25f, 1.5f, 2, 3, 4, 4}));
  EXPECT_EQ(Walk(1, -1, 7), (std::vector<float>{0.75f, 0.66f, 0.5f, 0.33f, 0.25f, 0.1f, 0.1f}));
}

TEST(ZoomScaleTest, WheelFromBetweenStepsOrOutsideThem) {
  struct Case {
    float z;
    int direction;
    std::optional<float> next;
  };
  const Case cases[] = {
      {0.8f, 1, 1.0f},          {0.8f, -1, 0.75f},    {4.5f, 1, std::nullopt},  {4.5f, -1, std::nullopt},
      {0.05f, 1, std::nullopt}, {1, 0, std::nullopt}, {0.1f, -1, std::nullopt}, {4, 1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoomScale::NextWheelStep(c.z, c.direction), c.next) << c.z << " direction " << c.direction;
}

TEST(ZoomScaleTest, SliderPositionsAndPercentages) {
  const std::pair<int, std::optional<int>> percents[] = {{-3, 10},  {0, 10},   {1, 10},   {5, 50},
                                                         {10, 100}, {11, 130}, {20, 400}, {21, std::nullopt}};
  for (const auto& [position, percent] : percents) EXPECT_EQ(ZoomScale::SliderPercent(position), percent) << position;
  const std::pair<float, int> positions[] = {{0.07f, 1}, {0.66f, 7}, {1, 10}, {1.3f, 11}, {4, 20}};
  for (const auto& [z, position] : positions) EXPECT_EQ(ZoomScale::SliderPosition(z), position) << z;
  EXPECT_EQ(ZoomScale::Percent(1.25f), 125);
  EXPECT_EQ(ZoomScale::Percent(0.333f), 33);
}

// The tighter side decides: a page twice as wide as the screen fits its
// width less 20 pixels, a tall page its height; a screen of a larger device
// scale needs less zoom for the same pixels.
TEST(ZoomScaleTest, AFittedPageFillsTheTighterSideLessTwentyPixels) {
  struct Case {
    const char* name;
    int width, height;
    float pageWidth, pageHeight, scale, zoom;
  };
  const Case cases[] = {
      {"wide page", 1020, 780, 2000, 500, 1, 0.5f},
      {"tall page", 1020, 780, 300, 1520, 1, 0.5f},
      {"page of the screen's shape", 1020, 780, 1000, 760, 1, 1},
      {"double scale", 1020, 780, 2000, 500, 2, 0.25f},
      {"small page", 420, 320, 100, 100, 1, 3},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ZoomScale::FitPage(c.width, c.height, c.pageWidth, c.pageHeight, c.scale), c.zoom) << c.name;
}

// The edit keeps its leading run of digits and points; a run that reads as
// no zoom above 0 and below 10 (1000 %) changes nothing.
TEST(ZoomScaleTest, ATypedPercentIsCutToItsNumberAndBounded) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* text;
    float zoom;
  };
  const Case taken[] = {{L"150%", L"150", 1.5f},
                        {L"66", L"66", 0.66f},
                        {L"12.5 pc", L"12.5", 0.125f},
                        {L"999.9", L"999.9", 9.999f},
                        {L"1.2.3", L"1.2.3", 0.012f}};
  for (const Case& c : taken) {
    const std::optional<ZoomScale::TypedZoom> typed = ZoomScale::ParseTypedPercent(c.typed);
    ASSERT_TRUE(typed) << c.typed;
    EXPECT_EQ(typed->text, c.text);
    EXPECT_FLOAT_EQ(typed->zoom, c.zoom) << c.typed;
  }
  for (const wchar_t* refused : {L"", L"%50", L"-50", L"0", L"0.0", L"1000", L"5000", L".", L"abc"})
    EXPECT_FALSE(ZoomScale::ParseTypedPercent(refused)) << refused;
}

}  // namespace
