#pragma once
// The timers of a view's window over the toolkit's timers: each identifier
// the model sets runs one repeating timer, and every tick is handed to the
// window's handler with that identifier.
#include <functional>
#include <map>
#include <memory>

#include <wx/timer.h>

#include "model/render/DGTimerHost.h"

class WxTimerHost : public DGTimerHost {
 public:
  using Handler = std::function<void(unsigned id)>;

  explicit WxTimerHost(Handler handler);
  ~WxTimerHost() override;

  void SetTimer(unsigned id, unsigned elapseMs) override;
  void KillTimer(unsigned id) override;
  bool IsRunning(unsigned id) const;

 private:
  class Timer;
  Handler m_handler;
  std::map<unsigned, std::unique_ptr<Timer>> m_timers;
};
