#include "app/shell/ResCursor.h"

#include <wx/log.h>

#include <system_error>

#include "app/shell/CLanguageLibrary.h"

namespace {

// The largest cursor the desktop shows at its size.
constexpr int kLargestCursor = 256;

}  // namespace

std::optional<wxImage> ReadCursorFile(const std::filesystem::path& file) {
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // A damaged file is told by the missing cursor; the toolkit's own message
  // box would stop the window that asks for it.
  wxLogNull quiet;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR)) wxImage::AddHandler(new wxCURHandler);
  wxImage image;
  if (!image.LoadFile(file.native(), wxBITMAP_TYPE_CUR) || image.GetWidth() > kLargestCursor ||
      image.GetHeight() > kLargestCursor)
    return std::nullopt;
  return image;
}

wxCursor LoadResCursor(unsigned id, wxStockCursor fallback) {
  const std::optional<wxImage> image = ReadCursorFile(ResCursorPath(id));
  return image ? wxCursor(*image) : wxCursor(fallback);
}
