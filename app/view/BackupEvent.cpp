/*
 * Defines the event type EVT_WRITE_BACKUP, which travels as a wxCommandEvent.
 */
#include "app/view/BackupEvent.h"

wxDEFINE_EVENT(EVT_WRITE_BACKUP, wxCommandEvent);
