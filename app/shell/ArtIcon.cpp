/*
 * Fetches a stock icon, falling back to a black image of the requested size.
 */
#include "app/shell/ArtIcon.h"

#include <wx/image.h>

wxBitmap ArtIcon(const wxArtID& art, const wxArtClient& client, const wxSize& size) {
  const wxBitmap icon = wxArtProvider::GetBitmap(art, client, size);
  return icon.IsOk() ? icon : wxBitmap(wxImage(size));
}
