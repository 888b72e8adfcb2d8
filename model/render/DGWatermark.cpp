/*
 * Paints a document's faded picture or text across the active page, and keeps the picture as a
 * private copy. Draw takes the page from the owner, sets up scale and clip, and passes the page
 * outline to DrawPicture or DrawText according to the type. The picture and the text kept for an
 * undecoded one are cleared or replaced together, so the two never describe different pictures.
 * Setting a type drops the picture, so the type has to be set before the image.
 */
#include "model/render/DGWatermark.h"

#include <algorithm>
#include <cmath>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"
#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::Graphics;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Text size when the watermark's own size does not say.
constexpr float kDefaultTextSize = 72;
// The text keeps this far from the page's edges.
constexpr float kTextMargin = 50;
// Measured from each page edge when the text is scaled to fit, so the usable width is the page
// width less 200.
constexpr float kFitMargin = 100;

// Turns a missing or failed bitmap into null, so callers need only a null test before drawing.
std::unique_ptr<Gdiplus::Bitmap> CopyOf(const Gdiplus::Bitmap* picture) {
  if (!picture || picture->GetLastStatus() != Gdiplus::Ok) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> copy(picture->Clone());
  if (!copy || copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return copy;
}

// Alpha scaled by the transparency; colours either kept or turned to the
// grey of their luminance.
Gdiplus::ColorMatrix FadeMatrix(bool gray, int transparency) {
  Gdiplus::ColorMatrix m;
  constexpr float kLuma[3] = {0.3f, 0.59f, 0.11f};
  // Rows are source channels and columns are targets. For grey, all three targets get the same
  // weighted sum: pure red at 255 becomes about 76 in each.
  for (int source = 0; source < 3; ++source)
    for (int target = 0; target < 3; ++target)
      m.m[source][target] = gray ? kLuma[source] : (source == target ? 1.0f : 0.0f);
  // Multiplies the picture's own alpha: 128 gives about 0.5, and pixels that were already clear
  // stay clear.
  m.m[3][3] = static_cast<float>(transparency) / 255;
  m.m[4][4] = 1;
  return m;
}

}  // namespace

DGWatermark::DGWatermark() = default;
DGWatermark::~DGWatermark() = default;

void DGWatermark::Assign(const DGWatermark& other) {
  m_type = other.m_type;
  m_gray = other.m_gray;
  m_zoom = other.m_zoom;
  m_text = other.m_text;
  m_fontName = other.m_fontName;
  m_fontSize = other.m_fontSize;
  m_transparency = other.m_transparency;
  m_color = other.m_color;
  m_mode = other.m_mode;
  m_picture = CopyOf(other.m_picture.get());
  m_pictureText = other.m_pictureText;
  // The copy draws nothing until SetOwner gives it a document.
  m_owner = nullptr;
}

void DGWatermark::SetImage(const std::wstring& path) {
  const Gdiplus::Bitmap file(path.c_str());
  SetImage(&file);
}

void DGWatermark::SetImage(const Gdiplus::Bitmap* picture) {
  // The copy is complete before the old picture is freed, so passing this watermark's own
  // GetImage() works.
  m_picture = CopyOf(picture);
  m_pictureText.clear();
}

void DGWatermark::SetTransparency(int transparency) { m_transparency = std::clamp(transparency, 0, 255); }

void DGWatermark::SetType(int type) {
  // Happens even when the type stays the same.
  m_picture.reset();
  m_pictureText.clear();
  m_type = type;
}

void DGWatermark::Draw(Graphics& g, unsigned flags) const {
  const DGPage* page = m_owner ? m_owner->GetActivePage() : nullptr;
  if (!page || (flags & DrawFlags::kItemsOnly)) return;
  const Gdiplus::GraphicsState state = g.Save();
  Matrix scale;
  const float s = page->GetDZFactor();
  if (!(flags & DrawFlags::kNoZoom) && s != 1) scale.Scale(s, s);
  if (flags & DrawFlags::kWithScale) scale.Scale(page->GetDrawingScaleX(), page->GetDrawingScaleY());
  // Prepended to the caller's transform, so page units are scaled first. With a zoom of 1.5 and a
  // drawing scale of 2, 100 page units become 300.
  g.MultiplyTransform(&scale);
  const RectF outline = page->GetOutline();
  // The clip is read in the current coordinates, so it has to follow the scaling to match the
  // page.
  g.SetClip(outline);
  if (m_type == kTypePicture && m_picture)
    DrawPicture(g, outline);
  else if (m_type == kTypeText && !m_text.empty())
    DrawText(g, outline);
  g.ResetClip();
  // Brings back both the transform and the clip the caller had.
  g.Restore(state);
}

void DGWatermark::DrawPicture(Graphics& g, const RectF& page) const {
  const auto w = static_cast<float>(m_picture->GetWidth());
  const auto h = static_cast<float>(m_picture->GetHeight());
  RectF target = page;
  if (m_zoom > 0) {
    target.Width = w * m_zoom;
    target.Height = h * m_zoom;
    // A 200 by 100 picture at zoom 0.5 on an 800 by 600 page at the origin becomes 100 by 50 at
    // (350, 275). One larger than the page gets a negative offset and is cut by the clip.
    target.X = page.X + (page.Width - target.Width) / 2;
    target.Y = page.Y + (page.Height - target.Height) / 2;
  }
  Gdiplus::ImageAttributes attributes;
  const Gdiplus::ColorMatrix fade = FadeMatrix(m_gray, m_transparency);
  attributes.SetColorMatrix(&fade);
  g.DrawImage(m_picture.get(), target, 0, 0, w, h, Gdiplus::UnitPixel, &attributes);
}

void DGWatermark::DrawText(Graphics& g, const RectF& page) const {
  const Gdiplus::FontFamily family(m_fontName.c_str());
  if (!family.IsAvailable()) return;
  const float size = m_fontSize > 0 ? static_cast<float>(m_fontSize) : kDefaultTextSize;
  const RectF layout(page.X + kTextMargin, page.Y + kTextMargin, page.Width - 2 * kTextMargin,
                     page.Height - 2 * kTextMargin);
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  // As an outline the text can be turned, measured and scaled before it is filled.
  Gdiplus::GraphicsPath path;
  path.AddString(m_text.c_str(), static_cast<Gdiplus::INT>(m_text.size()), &family, Gdiplus::FontStyleBold, size,
                 layout, &format);
  // The turn comes before the measuring below, so the fit applies to the slanted text.
  if (m_mode == kModeDiagonal) {
    Matrix turn;
    turn.RotateAt(-45, PointF(page.X + page.Width / 2, page.Y + page.Height / 2));
    path.Transform(&turn);
  }
  if (m_fontSize <= 0) {
    RectF bounds;
    path.GetBounds(&bounds);
    // The tighter direction wins: on an 800 by 1000 page, bounds of 300 by 200 allow 2 across and
    // 4 down, so the text is doubled. Empty bounds divide by zero, which the finite test below
    // catches.
    const float fit =
        std::min((page.Width - 2 * kFitMargin) / bounds.Width, (page.Height - 2 * kFitMargin) / bounds.Height);
    // A page too small to hold the text within its margins shows none.
    if (!(fit > 0) || !std::isfinite(fit)) return;
    const PointF centre(bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2);
    Matrix fitting;
    // Each call is prepended, so the last one acts first: centre to the origin, scale, then back.
    // The text grows or shrinks in place.
    fitting.Translate(centre.X, centre.Y);
    fitting.Scale(fit, fit);
    fitting.Translate(-centre.X, -centre.Y);
    path.Transform(&fitting);
  }
  const Gdiplus::Color color(m_color);
  // The alpha in m_color is ignored; the transparency takes its place.
  const Gdiplus::SolidBrush brush(
      Gdiplus::Color(static_cast<Gdiplus::BYTE>(m_transparency), color.GetR(), color.GetG(), color.GetB()));
  g.FillPath(&brush, &path);
}
