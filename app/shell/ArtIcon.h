#pragma once
// The icons of the program's small toolbars and trees: the desktop theme's
// icon of a stock kind, or a plain square of the same size where the
// desktop has no icon theme, so that a toolbar is built either way.
#include <wx/artprov.h>
#include <wx/bitmap.h>

wxBitmap ArtIcon(const wxArtID& art, const wxArtClient& client, const wxSize& size);
