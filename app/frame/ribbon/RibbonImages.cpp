#include "app/frame/ribbon/RibbonImages.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/shell/CLanguageLibrary.h"

namespace {

wxImage TransparentImage(int size) {
  wxImage image(size, size);
  image.InitAlpha();
  std::fill_n(image.GetAlpha(), size * size, wxIMAGE_ALPHA_TRANSPARENT);
  return image;
}

// The strip lays its images side by side, each as wide as the strip is high.
wxImage StripImage(const wxImage& strip, int index, int size) {
  const int side = strip.GetHeight();
  if (index < 0 || side <= 0 || (index + 1) * side > strip.GetWidth()) return TransparentImage(size);
  wxImage image = strip.GetSubImage(wxRect(index * side, 0, side, side));
  return side == size ? image : image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
}

// The strips read so far by file, an invalid image for one that cannot be
// read: a category takes many images from each strip.
const wxImage& LoadedStrip(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, wxImage> strips;
  const auto [found, added] = strips.try_emplace(file);
  std::error_code error;
  if (added && std::filesystem::is_regular_file(file, error)) {
    // A damaged file is told by the invalid image; the toolkit's own message
    // box would stop the window's construction.
    wxLogNull quiet;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    found->second.LoadFile(file.native(), wxBITMAP_TYPE_PNG);
  }
  return found->second;
}

}  // namespace

wxBitmap RibbonImage(unsigned strip, int index, int size) {
  const std::filesystem::path file = ResImageStripPath(strip);
  if (index < 0 || file.empty()) return wxBitmap(TransparentImage(size));
  const wxImage& loaded = LoadedStrip(file);
  return wxBitmap(loaded.IsOk() ? StripImage(loaded, index, size) : TransparentImage(size));
}
