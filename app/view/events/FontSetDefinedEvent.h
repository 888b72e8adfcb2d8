#pragma once
// What the drawing view tells its top-level window when the user defined a
// font set: the main frame puts a copy at the front of its font sets and
// saves them.
#include <wx/event.h>

#include "model/render/ThemeText.h"

class FontSetDefinedEvent : public wxEvent {
 public:
  explicit FontSetDefinedEvent(const ThemeText& fontSet);
  wxEvent* Clone() const override { return new FontSetDefinedEvent(*this); }

  const ThemeText& GetFontSet() const { return m_fontSet; }

 private:
  ThemeText m_fontSet;
};

wxDECLARE_EVENT(EVT_FONT_SET_DEFINED, FontSetDefinedEvent);
