/*
 * Copies the icon pixel by pixel into an image without transparency, then stretches it to the
 * square, whatever its proportions.
 */
#include "app/shell/SymbolIcon.h"

#include <wx/image.h>

wxBitmap SymbolIconBitmap(const Gdiplus::Bitmap& icon, int size) {
  const int width = static_cast<int>(icon.GetWidth());
  const int height = static_cast<int>(icon.GetHeight());
  if (width <= 0 || height <= 0) return wxBitmap(wxImage(size, size));
  wxImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Gdiplus::Color color;
      icon.GetPixel(x, y, &color);
      // Blends over white, as the list's background shows through.
      const auto over = [&color](int channel) {
        // At alpha 128 a channel of 0 gives 255 * 127 / 255 = 127; alpha 255 keeps the channel and
        // alpha 0 gives 255.
        return static_cast<unsigned char>((channel * color.GetA() + 255 * (255 - color.GetA())) / 255);
      };
      image.SetRGB(x, y, over(color.GetR()), over(color.GetG()), over(color.GetB()));
    }
  // Scaling after the blend keeps the hidden colours of transparent pixels out of the smoothed
  // edges.
  if (width != size || height != size) image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
  return wxBitmap(image);
}
