/*
 * Overrides Enable without calling wxStaticText's, so the request ends here.
 */
#include "app/frame/ribbon/CToolbarLabel.h"

CToolbarLabel::CToolbarLabel(wxWindow* parent, int commandId, const wxString& text)
    : wxStaticText(parent, commandId, text) {}

bool CToolbarLabel::Enable(bool) { return false; }
