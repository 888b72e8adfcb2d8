/*
 * Defines one event type per kind of theme part and maps each part class to its own, which
 * ThemePartDefinedEvent's constructor looks up.
 */
#include "app/view/events/ThemePartDefinedEvent.h"

wxDEFINE_EVENT(EVT_FONT_SET_DEFINED, FontSetDefinedEvent);
wxDEFINE_EVENT(EVT_EFFECT_SET_DEFINED, EffectSetDefinedEvent);
wxDEFINE_EVENT(EVT_THEME_DEFINED, ThemeDefinedEvent);

template <>
wxEventType ThemePartEventType<ThemeText>() {
  return EVT_FONT_SET_DEFINED;
}
template <>
wxEventType ThemePartEventType<ThemeEffect>() {
  return EVT_EFFECT_SET_DEFINED;
}
template <>
wxEventType ThemePartEventType<Theme>() {
  return EVT_THEME_DEFINED;
}
