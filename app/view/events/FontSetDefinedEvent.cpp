/*
 * Defines the font set event, which holds its own ThemeText, as do its clones.
 */
#include "app/view/events/FontSetDefinedEvent.h"

wxDEFINE_EVENT(EVT_FONT_SET_DEFINED, FontSetDefinedEvent);

FontSetDefinedEvent::FontSetDefinedEvent(const ThemeText& fontSet)
    : wxEvent(wxID_ANY, EVT_FONT_SET_DEFINED), m_fontSet(fontSet) {}
