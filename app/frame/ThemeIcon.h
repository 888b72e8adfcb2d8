#pragma once
// A small icon of the desktop's icon theme for the panes' toolbars and
// trees.
#include <wx/artprov.h>
#include <wx/bitmap.h>

// The theme's icon, or a plain square of the size where the desktop has no
// icon theme.
wxBitmap ThemeIcon(const wxArtID& art, const wxArtClient& client, wxSize size);
