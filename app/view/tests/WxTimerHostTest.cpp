// The view's timers on the toolkit: ticks reach the handler with their
// identifier until the timer is killed, also from within its own tick.
#include "app/view/WxTimerHost.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/testing/EventPump.h"

namespace {

TEST(WxTimerHostTest, TicksCarryTheirIdUntilKilled) {
  std::vector<unsigned> ticks;
  WxTimerHost* self = nullptr;
  WxTimerHost host([&](unsigned id) {
    ticks.push_back(id);
    if (id == 7) self->KillTimer(7);
  });
  self = &host;
  host.SetTimer(7, 10);
  host.SetTimer(9, 10);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return std::count(ticks.begin(), ticks.end(), 9u) >= 3; }));
  EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 7u), 1) << "killed from within its own tick";
  EXPECT_FALSE(host.IsRunning(7));
  host.KillTimer(9);
  host.KillTimer(42);
  EXPECT_FALSE(host.IsRunning(9));
}

}  // namespace
