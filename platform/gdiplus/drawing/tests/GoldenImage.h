#pragma once
// Pixel comparison of drawn scenes with small PNG pictures under
// tests/data/golden. A channel may differ by `tolerance`; on a mismatch
// the actual picture and a difference picture (red where pixels differ)
// are written into "golden-failures" beside the test program (in the
// build folder) and their paths reported. With QUILLO_UPDATE_GOLDEN set in
// the environment a missing or differing golden picture is written
// instead, to be checked by eye before it is committed.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

::testing::AssertionResult MatchesGolden(cairo_surface_t* actual, const std::string& name, int tolerance = 2);
