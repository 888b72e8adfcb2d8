#pragma once
// The timers of a view's window as the model uses them: the program's view
// hands out its window's host, which posts timer messages to the window;
// tests drive a host by hand. Setting an identifier again restarts its timer
// with the new period.
class DGTimerHost {
 public:
  virtual ~DGTimerHost() = default;
  virtual void SetTimer(unsigned id, unsigned elapseMs) = 0;
  virtual void KillTimer(unsigned id) = 0;
};
