#pragma once
// Points and rectangles compared within a tolerance. Each is an assertion
// result, so a failure names both values at the caller's line:
//   EXPECT_TRUE(PointNear(item.GetPinPos(), {200, 100}));
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

// Each coordinate within tolerance of the expected one.
::testing::AssertionResult PointNear(Gdiplus::PointF actual, Gdiplus::PointF expected, double tolerance = 1e-3);
// As many points, each within tolerance of the expected one at its place.
::testing::AssertionResult PointsNear(const std::vector<Gdiplus::PointF>& actual,
                                      const std::vector<Gdiplus::PointF>& expected, double tolerance = 1e-3);
// Corner, width and height each within tolerance of the expected ones.
::testing::AssertionResult RectNear(const Gdiplus::RectF& actual, const Gdiplus::RectF& expected,
                                    double tolerance = 1e-3);
