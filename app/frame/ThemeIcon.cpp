/*
 * Fetches an icon, or makes a black image of the given size when none is found.
 */
#include "app/frame/ThemeIcon.h"

#include <wx/image.h>

wxBitmap ThemeIcon(const wxArtID& art, const wxArtClient& client, wxSize size) {
  const wxBitmap icon = wxArtProvider::GetBitmap(art, client, size);
  return icon.IsOk() ? icon : wxBitmap(wxImage(size));
}
