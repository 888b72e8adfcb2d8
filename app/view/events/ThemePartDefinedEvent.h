#pragma once
// What the drawing view tells its top-level window when the user defined
// a theme part: a font set or an effect set, which the main frame puts at
// the front of its list and saves, or a theme kept under a name, which
// joins the themes.
#include <wx/event.h>

#include "model/render/Theme.h"
#include "model/render/ThemeEffect.h"
#include "model/render/ThemeText.h"

// The event type of each kind of part.
template <typename Part>
wxEventType ThemePartEventType();

template <typename Part>
class ThemePartDefinedEvent : public wxEvent {
 public:
  explicit ThemePartDefinedEvent(const Part& part) : wxEvent(wxID_ANY, ThemePartEventType<Part>()), m_part(part) {}
  wxEvent* Clone() const override { return new ThemePartDefinedEvent(*this); }

  const Part& GetPart() const { return m_part; }

 private:
  Part m_part;
};

using FontSetDefinedEvent = ThemePartDefinedEvent<ThemeText>;
using EffectSetDefinedEvent = ThemePartDefinedEvent<ThemeEffect>;
using ThemeDefinedEvent = ThemePartDefinedEvent<Theme>;

wxDECLARE_EVENT(EVT_FONT_SET_DEFINED, FontSetDefinedEvent);
wxDECLARE_EVENT(EVT_EFFECT_SET_DEFINED, EffectSetDefinedEvent);
wxDECLARE_EVENT(EVT_THEME_DEFINED, ThemeDefinedEvent);

template <>
wxEventType ThemePartEventType<ThemeText>();
template <>
wxEventType ThemePartEventType<ThemeEffect>();
template <>
wxEventType ThemePartEventType<Theme>();
