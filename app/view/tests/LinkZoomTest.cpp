/*
 * Checks LinkZoom::FromText against a table of texts, each with the kind and factor it must give.
 * A percentage that is read becomes its number over 100, as "150%" becomes 1.5, and the other
 * kinds carry a factor of 1.
 */
#include "app/view/LinkZoom.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkZoom, ReadsThePercentagesAndTheFitsAndKeepsTheZoomForAnythingElse) {
  const struct {
    const wchar_t* text;
    LinkZoom::Kind kind;
    float factor;
  } cases[] = {
      {L"400%", LinkZoom::Kind::kFactor, 4},
      {L"150%", LinkZoom::Kind::kFactor, 1.5f},
      {L"75%", LinkZoom::Kind::kFactor, 0.75f},
      {L"50%", LinkZoom::Kind::kFactor, 0.5f},
      {LinkZoom::kPageWidthText, LinkZoom::Kind::kPageWidth, 1},
      {LinkZoom::kDrawingText, LinkZoom::Kind::kDrawing, 1},
      {LinkZoom::kWholePageText, LinkZoom::Kind::kWholePage, 1},
      {LinkZoom::kKeepText, LinkZoom::Kind::kKeep, 1},
      {L"", LinkZoom::Kind::kKeep, 1},
      {L"300%", LinkZoom::Kind::kKeep, 1},
      {L"100", LinkZoom::Kind::kKeep, 1},
  };
  // "300%" and "100" fall back to keeping the zoom, so a number with a percent sign is not enough,
  // nor is a number alone.
  for (const auto& c : cases) {
    const LinkZoom zoom = LinkZoom::FromText(c.text);
    EXPECT_EQ(zoom.kind, c.kind) << c.text;
    EXPECT_FLOAT_EQ(zoom.factor, c.factor) << c.text;
  }
}

}  // namespace
