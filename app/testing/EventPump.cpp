/*
 * Every wait here repeats one round of event handling, HandleQueuedEvents: HandlePendingEvents
 * until nothing is pending or its rounds run out, PumpEventsUntil until its condition holds or the
 * time is up. PumpEvents is the latter with a condition that never holds, so its whole span
 * passes.
 */
#include "app/testing/EventPump.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/utils.h>

#include <thread>

namespace QuilloGuiTest {

namespace {

void HandleQueuedEvents() {
  wxYield();
  if (wxTheApp) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// More rounds than any chain of events queuing events needs; a handler that
// queues itself on every round stops here.
constexpr int kMostPendingRounds = 20;

}  // namespace

void HandlePendingEvents() {
  for (int round = 0; round < kMostPendingRounds; ++round) {
    HandleQueuedEvents();
    if (!wxTheApp || !wxTheApp->HasPendingEvents()) return;
  }
}

void PumpEvents(std::chrono::milliseconds span) {
  PumpEventsUntil([] { return false; }, span);
}

bool PumpEventsUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    HandleQueuedEvents();
    // Tested after a round and before the deadline, so even a timeout of zero handles events once
    // and can succeed.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void PressButton(wxButton& button) {
  wxCommandEvent event(wxEVT_BUTTON, button.GetId());
  event.SetEventObject(&button);
  button.ProcessWindowEvent(event);
  PumpEvents();
}

}  // namespace QuilloGuiTest
