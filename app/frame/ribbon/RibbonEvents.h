#pragma once
// The events the ribbon's own elements send up to the frame.
#include <wx/event.h>

// Sent by a gallery or menu element, as its event object, just before its
// drop-down opens, so that the frame can re-render its strip and captions
// from the current selection.
wxDECLARE_EVENT(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, wxCommandEvent);
// Sent by an element whose entry under the pointer changes, with the
// element's command id as the event id. The integer is the entry's index,
// or for a colour button the colour under the pointer (0x00BBGGRR); -1 when
// the pointer has left the entries.
wxDECLARE_EVENT(EVT_RIBBON_HIGHLIGHT_ITEM, wxCommandEvent);
// Sent by a gallery whose drop-down item was clicked with the right
// button, with the gallery's command id as the event id and the item's
// index as the integer; the event object is the drop-down, over which the
// item's menu shows.
wxDECLARE_EVENT(EVT_RIBBON_ITEM_CONTEXT_MENU, wxCommandEvent);
