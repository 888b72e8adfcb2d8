/*
 * Shows a message box at once or, while a hold is current, queues one that asks nothing. Holds
 * form a chain through m_outer with the newest in s_hold, so they must end in the reverse order of
 * their making.
 */
#include "app/shell/ShowMessage.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <utility>

namespace {

MessageHold* s_hold = nullptr;

int ShowMessageNow(const std::wstring& text, long style) {
  wxWindow* owner = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quillo");
  return wxMessageBox(text, caption, style, owner);
}

bool OnlyInforms(long style) { return (style & (wxYES_NO | wxCANCEL)) == 0; }

}  // namespace

int ShowMessage(const std::wstring& text, long style) {
  if (!s_hold || !OnlyInforms(style)) return ShowMessageNow(text, style);
  s_hold->m_held.push_back({text, style});
  return wxOK;
}

MessageHold::MessageHold() : m_outer(s_hold) { s_hold = this; }

MessageHold::~MessageHold() {
  Release();
  s_hold = m_outer;
}

void MessageHold::Release() {
  // Shown with the hold lifted, so that what they lead to is not held.
  MessageHold* const kept = s_hold;
  s_hold = m_outer;
  // The exchange empties m_held before the first box opens, so a nested Release cannot show these
  // messages again.
  for (const Held& message : std::exchange(m_held, {})) ShowMessageNow(message.text, message.style);
  s_hold = kept;
}
