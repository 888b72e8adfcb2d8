#pragma once
// Points and rectangles compared within a tolerance. Each is an assertion
// result, so a failure names both values at the caller's line:
//   EXPECT_TRUE(PointNear(item.GetPinPos(), {200, 100}));
#include <gtest/gtest.h>

#include "platform/gdiplus/GdiplusTypes.h"

// Each coordinate within tolerance of the expected one.
::testing::AssertionResult PointNear(Gdiplus::PointF actual, Gdiplus::PointF expected, double tolerance = 1e-3);
// Corner, width and height each within tolerance of the expected ones.
::testing::AssertionResult RectNear(const Gdiplus::RectF& actual, const Gdiplus::RectF& expected,
                                    double tolerance = 1e-3);
