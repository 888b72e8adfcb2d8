#include "app/view/WxTimerHost.h"

class WxTimerHost::Timer : public wxTimer {
 public:
  Timer(const Handler& handler, unsigned id) : m_handler(handler), m_id(id) {}
  void Notify() override { m_handler(m_id); }

 private:
  const Handler& m_handler;
  unsigned m_id;
};

WxTimerHost::WxTimerHost(Handler handler) : m_handler(std::move(handler)) {}

WxTimerHost::~WxTimerHost() = default;

void WxTimerHost::SetTimer(unsigned id, unsigned elapseMs) {
  std::unique_ptr<Timer>& timer = m_timers[id];
  if (!timer) timer = std::make_unique<Timer>(m_handler, id);
  timer->Start(static_cast<int>(elapseMs));
}

// The timer is only stopped, never destroyed here: a handler may kill the
// timer whose tick it is handling.
void WxTimerHost::KillTimer(unsigned id) {
  if (const auto found = m_timers.find(id); found != m_timers.end()) found->second->Stop();
}

bool WxTimerHost::IsRunning(unsigned id) const {
  const auto found = m_timers.find(id);
  return found != m_timers.end() && found->second->IsRunning();
}
