#include "model/text/TextPicture.h"

#include <cairo.h>

#include <cmath>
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

void SetTextModes(Gdiplus::Graphics& g, float angle, bool clearType) {
  if (IsUprightAngle(angle)) {
    g.SetTextRenderingHint(clearType ? Gdiplus::TextRenderingHintClearTypeGridFit
                                     : Gdiplus::TextRenderingHintAntiAliasGridFit);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  } else {
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  }
}

// The content's box (0, 0, w, h) turned about its centre, with the frame's
// top left at the world's origin. An angle within half a degree of a
// right angle snaps to it.
void DrawTurned(Gdiplus::Graphics& g, const Gdiplus::RectF& frame, int w, int h, float angle,
                const TextPicture::Content& content) {
  for (const float right : {0.f, 90.f, 180.f, 270.f, 360.f})
    if (std::fabs(angle - right) < 0.5f) angle = right;
  const auto cx = static_cast<float>(w / 2);
  const auto cy = static_cast<float>(h / 2);
  g.TranslateTransform(-frame.X, -frame.Y);
  g.TranslateTransform(cx, cy);
  g.RotateTransform(angle);
  g.TranslateTransform(-cx, -cy);
  content(g, CRect(0, 0, w, h));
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
  const Gdiplus::GraphicsState outside = g.Save();
  g.IntersectClip(destination);
  g.TranslateTransform(destination.X, destination.Y);
  g.ScaleTransform(destination.Width / m_frame.Width, destination.Height / m_frame.Height);
  SetTextModes(g, m_angle, m_clearType);
  DrawTurned(g, m_frame, m_width, m_height, m_angle,
             [this](Gdiplus::Graphics& on, const CRect& box) { DrawLayout(on, box); });
  g.Restore(outside);
}

std::unique_ptr<Gdiplus::Metafile> TextPicture::Record() const {
  return Record(m_width, m_height, m_angle, m_clearType,
                [this](Gdiplus::Graphics& on, const CRect& box) { DrawLayout(on, box); });
}

std::unique_ptr<Gdiplus::Metafile> TextPicture::Record(int width, int height, float angle, bool clearType,
                                                       const Content& content) {
  const Gdiplus::RectF frame = TurnedBox(width, height, angle);
  auto picture = std::make_unique<Gdiplus::Metafile>(Gdiplus::RectF(0, 0, frame.Width, frame.Height),
                                                     Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfPlusDual);
  if (picture->GetLastStatus() != Gdiplus::Ok) return nullptr;
  {
    Gdiplus::Graphics g(picture.get());
    SetTextModes(g, angle, clearType);
    DrawTurned(g, frame, width, height, angle, content);
  }
  return picture;
}

void TextPicture::DrawLayout(Gdiplus::Graphics& g, const CRect& box) const {
  const Gdiplus::PointF origin(static_cast<Gdiplus::REAL>(box.left), static_cast<Gdiplus::REAL>(box.top));
  g.DrawWithContext([&](cairo_t* cr) {
    // As on the fresh context a recording draws on, whatever the
    // destination's smoothing: underlines and strike-outs look alike.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    m_layout->Draw(cr, origin);
  });
}
