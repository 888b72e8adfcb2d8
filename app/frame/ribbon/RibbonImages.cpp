#include "app/frame/ribbon/RibbonImages.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "app/frame/ribbon/CommandIconNames.h"
#include "app/shell/CLanguageLibrary.h"

namespace {

wxImage TransparentImage(int width, int height) {
  wxImage image(width, height);
  image.InitAlpha();
  std::fill_n(image.GetAlpha(), width * height, wxIMAGE_ALPHA_TRANSPARENT);
  return image;
}

wxImage TransparentImage(int size) { return TransparentImage(size, size); }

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

std::vector<wxBitmap> RibbonStripCells(unsigned strip, int cellWidth, size_t count) {
  const std::filesystem::path file = ResImageStripPath(strip);
  const wxImage* loaded = file.empty() ? nullptr : &LoadedStrip(file);
  const bool usable = loaded && loaded->IsOk() && cellWidth > 0;
  const int height = usable ? loaded->GetHeight() : kLargeImageSize;
  std::vector<wxBitmap> cells;
  for (size_t i = 0; i < count; ++i) {
    const int x = static_cast<int>(i) * cellWidth;
    const bool inside = usable && x + cellWidth <= loaded->GetWidth();
    cells.emplace_back(inside ? loaded->GetSubImage(wxRect(x, 0, cellWidth, height))
                              : TransparentImage(std::max(cellWidth, 1), height));
  }
  return cells;
}

wxBitmap CommandIcon(int commandId, int size) { return ThemeIcon(IconNameOf(commandId), size); }

wxBitmap ThemeIcon(const char* name, int size) {
  if (!name) return wxNullBitmap;
  return wxArtProvider::GetBitmap(wxArtID(name), wxART_OTHER, wxSize(size, size));
}
