#pragma once
// A text block's picture: its content laid out w × h pixels, turned by an
// angle about the box's centre and framed by the turned box. The view
// draws it straight from the kept layout, so painting a changed block lays
// it out once and draws it once; the recorded metafile, which exporters
// and the clipboard read, is made only when asked for.
#include <cairo.h>

#include <memory>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class Metafile;
}  // namespace Gdiplus

namespace RichText {
class RichTextLayout;
}

class TextPicture {
 public:
  TextPicture(std::shared_ptr<const RichText::RichTextLayout> layout, int width, int height, float angle,
              bool clearType);

  // The frame, in pixels at 96 dpi: the turned box out to whole pixels.
  float FrameWidth() const { return m_frame.Width; }
  float FrameHeight() const { return m_frame.Height; }
  // The frame drawn onto the destination rectangle of the graphics' world,
  // clipped to it.
  void Draw(Gdiplus::Graphics& graphics, const Gdiplus::RectF& destination) const;
  // A recording of the frame; upright text is grid-fitted, with ClearType
  // when asked. Null when it cannot be made.
  std::unique_ptr<Gdiplus::Metafile> Record() const;

 private:
  void DrawOnto(cairo_t* cr, const Gdiplus::RectF& destination) const;

  std::shared_ptr<const RichText::RichTextLayout> m_layout;
  int m_width;
  int m_height;
  float m_angle;
  bool m_clearType;
  Gdiplus::RectF m_frame;
};
