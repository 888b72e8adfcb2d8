#pragma once
// The events the ribbon's own elements send up to the frame.
#include <wx/event.h>

// Sent by a gallery or menu element, as its event object, just before its
// drop-down opens, so that the frame can re-render its strip and captions
// from the current selection.
wxDECLARE_EVENT(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, wxCommandEvent);
