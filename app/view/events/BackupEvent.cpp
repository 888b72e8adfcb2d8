/*
 * Gives EVT_WRITE_BACKUP its one definition, carried by a plain wxCommandEvent.
 */
#include "app/view/events/BackupEvent.h"

wxDEFINE_EVENT(EVT_WRITE_BACKUP, wxCommandEvent);
