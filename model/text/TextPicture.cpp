#include "model/text/TextPicture.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/richtext/RichTextLayout.h"

namespace {

// The bounding box of (0, 0, w, h) turned by angle about its centre,
// rounded to whole pixels.
Gdiplus::RectF TurnedBox(int w, int h, float angle) {
  const Gdiplus::RectF box = DGText::GetImageRealOutline(CRect(0, 0, w, h), angle, Gdiplus::PointF(w / 2.f, h / 2.f));
  const float x0 = std::round(box.X);
  const float y0 = std::round(box.Y);
  return {x0, y0, std::round(box.X + box.Width) - x0, std::round(box.Y + box.Height) - y0};
}

bool IsUprightAngle(float angle) {
  const double rounded = std::round(angle);
  return rounded == angle && std::fmod(std::fabs(rounded), 90.0) == 0;
}

// An angle within half a degree of a right angle draws at the right angle.
float SnappedAngle(float angle) {
  for (const float right : {0.f, 90.f, 180.f, 270.f, 360.f})
    if (std::fabs(angle - right) < 0.5f) return right;
  return angle;
}

}  // namespace

TextPicture::TextPicture(std::shared_ptr<const RichText::RichTextLayout> layout, int width, int height, float angle,
                         bool clearType)
    : m_layout(std::move(layout)),
      m_width(width),
      m_height(height),
      m_angle(angle),
      m_clearType(clearType),
      m_frame(TurnedBox(width, height, angle)) {}

void TextPicture::Draw(Gdiplus::Graphics& g, const Gdiplus::RectF& destination) const {
  g.DrawWithContext([&](cairo_t* cr) { DrawOnto(cr, destination); });
}

std::unique_ptr<Gdiplus::Metafile> TextPicture::Record() const {
  const Gdiplus::RectF frame(0, 0, m_frame.Width, m_frame.Height);
  auto picture =
      std::make_unique<Gdiplus::Metafile>(frame, Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfPlusDual);
  if (picture->GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Gdiplus::Graphics g(picture.get());
    if (IsUprightAngle(m_angle)) {
      g.SetTextRenderingHint(m_clearType ? Gdiplus::TextRenderingHintClearTypeGridFit
                                         : Gdiplus::TextRenderingHintAntiAliasGridFit);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    } else {
      g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    }
    Draw(g, frame);
  }
  return picture;
}

void TextPicture::DrawOnto(cairo_t* cr, const Gdiplus::RectF& destination) const {
  // Nothing reaches beyond the frame; an upright picture's edges fall on
  // whole pixels, as its recording's replay puts them.
  cairo_set_antialias(cr, IsUprightAngle(m_angle) ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  cairo_rectangle(cr, destination.X, destination.Y, destination.Width, destination.Height);
  cairo_clip(cr);
  cairo_translate(cr, destination.X, destination.Y);
  cairo_scale(cr, static_cast<double>(destination.Width) / m_frame.Width,
              static_cast<double>(destination.Height) / m_frame.Height);
  // The box turned about its centre (in whole pixels), the frame's top
  // left at the origin.
  const auto cx = static_cast<double>(m_width / 2);
  const auto cy = static_cast<double>(m_height / 2);
  cairo_translate(cr, cx - m_frame.X, cy - m_frame.Y);
  cairo_rotate(cr, SnappedAngle(m_angle) * std::numbers::pi / 180);
  cairo_translate(cr, -cx, -cy);
  // Underlines and strike-outs as on a fresh context, whatever the
  // destination's smoothing.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  m_layout->Draw(cr, Gdiplus::PointF(0, 0));
}
