#pragma once
// Lets the toolkit handle what is queued (sizes, paints, timers, posted
// events), as the program's event loop would, for tests without one.
#include <chrono>
#include <functional>

class wxButton;

namespace QuilloGuiTest {

// Handles events for the given span.
void PumpEvents(std::chrono::milliseconds span = std::chrono::milliseconds(50));

// Handles what is queued now, and what that queues in turn, without waiting
// for anything later (timers, answers of the X server): for a test that sends
// events itself and needs only what they queued handled before it goes on.
void HandlePendingEvents();

// Handles events until the condition holds; false when the timeout came first.
bool PumpEventsUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Presses the button as a click does (its event, then what that queued).
void PressButton(wxButton& button);

}  // namespace QuilloGuiTest
