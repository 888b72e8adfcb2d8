// Work held until a frame's first paint: it runs after that paint, in the
// order given, and not for the paint of another window; work added once the
// frame has painted runs at the next idle time, not at once.
#include "app/frame/AfterFirstPaint.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

#include "app/testing/EventPump.h"

namespace {

struct PaintedFrame {
  explicit PaintedFrame(const char* title)
      : frame(new wxFrame(nullptr, wxID_ANY, title, wxPoint(20, 20), wxSize(300, 200))) {
    frame->Bind(wxEVT_PAINT, [painted = painted](wxPaintEvent& event) {
      *painted = true;
      event.Skip();
    });
  }
  ~PaintedFrame() { frame->Destroy(); }
  wxFrame* frame;
  // The frame paints after the test too, so its handler shares the flag.
  std::shared_ptr<bool> painted = std::make_shared<bool>(false);
};

TEST(AfterFirstPaintTest, JobsRunAfterTheFramesOwnFirstPaintInTheirOrder) {
  PaintedFrame main("main");
  PaintedFrame other("other");
  AfterFirstPaint after(*main.frame);
  std::vector<int> ran;
  // Each job tells whether the frame had painted when it ran.
  for (const int job : {1, 2}) after.Add([&, job] { ran.push_back(*main.painted ? job : -job); });

  other.frame->Show();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return *other.painted; }));
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(ran.empty()) << "another window's paint";
  EXPECT_FALSE(after.HasPainted());

  main.frame->Show();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return ran.size() == 2; }));
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(after.HasPainted());

  after.Add([&] { ran.push_back(3); });
  EXPECT_EQ(ran.size(), 2u) << "not within the caller";
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return ran.size() == 3; }));
  EXPECT_EQ(ran.back(), 3);
}

}  // namespace
