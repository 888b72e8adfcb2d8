/*
 * Copies what a shown window's client area holds out of its GDK window into a wxImage.
 * CaptureWindow first makes sure there is something to read, and each failure ends in an invalid
 * image; ImageFromPixbuf then repacks GDK's rows as the tight RGB that wxImage keeps.
 */
#include "app/testing/WindowCapture.h"

#include <gtk/gtk.h>

#include <cstring>
#include <memory>

#include "platform/core/CFree.h"

namespace QuilloGuiTest {

namespace {

wxImage ImageFromPixbuf(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
  // The false skips clearing the new image, since the loops below write every pixel.
  wxImage image(width, height, false);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < height; ++y) {
    // Rows start a stride apart, as a pixbuf may pad them. Copying three bytes per pixel leaves
    // out an alpha channel.
    const guchar* row = pixels + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < width; ++x)
      std::memcpy(rgb + (static_cast<std::size_t>(y) * width + x) * 3, row + x * channels, 3);
  }
  return image;
}

}  // namespace

wxImage CaptureWindow(wxWindow& window) {
  GdkWindow* drawing = window.GTKGetDrawingWindow();
  if (!drawing || !window.IsShownOnScreen()) return wxImage();
  const wxSize size = window.GetClientSize();
  if (size.x <= 0 || size.y <= 0) return wxImage();
  const std::unique_ptr<GdkPixbuf, Platform::CFree<g_object_unref>> pixbuf(
      gdk_pixbuf_get_from_window(drawing, 0, 0, size.x, size.y));
  if (!pixbuf) return wxImage();
  return ImageFromPixbuf(pixbuf.get());
}

}  // namespace QuilloGuiTest
