#pragma once
// Whether an event handler's own table of bound handlers holds a command
// (menu) handler for an id: what the main window asks of itself and of the
// application to tell the commands that work without a document.
#include <wx/event.h>

template <class Entries>
bool HoldsMenuHandler(const Entries* entries, int id) {
  if (!entries) return false;
  for (const wxDynamicEventTableEntry* entry : *entries) {
    if (!entry || entry->m_eventType != wxEVT_MENU) continue;
    if (entry->m_id == wxID_ANY) return true;
    const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
    if (entry->m_id <= id && id <= last) return true;
  }
  return false;
}
