/*
 * Checks that the id's path names a regular file, then decodes it with the toolkit's log silenced,
 * adding the PNG handler if none is registered yet.
 */
#include "app/shell/ResImage.h"

#include <wx/imagpng.h>
#include <wx/log.h>

#include <filesystem>
#include <system_error>

#include "app/shell/CLanguageLibrary.h"

wxImage LoadResImage(unsigned id) {
  const std::filesystem::path file = ResImageStripPath(id);
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return {};
  const wxLogNull quiet;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image;
  return image.LoadFile(file.native(), wxBITMAP_TYPE_PNG) ? image : wxImage();
}
