#pragma once
// The running frame's autosave pass on a clock the test moves on: a pass
// runs when the test says so, not after waiting for the timer's ticks. The
// timer keeps ticking, but while the clock stands still no tick is due.
#include <chrono>

#include "app/frame/CMainFrame.h"
#include "platform/testing/ManualClock.h"

class SteppedAutoSave {
 public:
  SteppedAutoSave() { CMainFrame::Get()->SetClock(m_clock); }
  ~SteppedAutoSave() {
    if (CMainFrame* frame = CMainFrame::Get()) frame->SetClock(Platform::Clock::System());
  }
  SteppedAutoSave(const SteppedAutoSave&) = delete;
  SteppedAutoSave& operator=(const SteppedAutoSave&) = delete;

  // Moves the clock on by the span and runs one tick at once.
  void Tick(std::chrono::steady_clock::duration span) {
    m_clock.Advance(span);
    CMainFrame::Get()->GetAutoSaveTimer().Notify();
  }

 private:
  ManualClock m_clock;
};
