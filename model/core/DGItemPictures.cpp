// Pictures of an item or a page: a bitmap, a framed tile for the shape
// libraries, and a metafile in memory or in an EMF file. Each sets up a
// drawing surface of the right size and offset and lets the item draw
// itself; scaled pictures set the page's drawing scale, which the drawing
// applies, instead of transforming the graphics.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/core/DGItem.h"
#include "model/core/PictureSize.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageMath.h"
#include "model/document/support/DGUnits.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Flag words of the pictures.
constexpr unsigned kBitmapPage = 0x90000;
// Each scaled word is its plain partner with bit 0x200 added, as 0x10000 becomes 0x10200. Keep the
// pairs in step when changing one.
constexpr unsigned kScaledBitmapPage = 0x90200;
constexpr unsigned kBitmapItem = 0x10000;
constexpr unsigned kScaledBitmapItem = 0x10200;
// Has the 0x200 bit without a plain partner, because ToIcon sets a drawing scale for every item it
// draws.
constexpr unsigned kIconItem = 0x703C6;
constexpr unsigned kFileMetafile = 0x30184;
constexpr unsigned kScaledFileMetafile = 0x30384;
constexpr unsigned kMemoryMetafilePage = 0xF01C6;
constexpr unsigned kMemoryMetafileItem = 0x701C6;
constexpr unsigned kScaledMemoryMetafileItem = 0x703C6;
// Metafiles rasterise what EMF cannot express at screen resolution.
constexpr unsigned kRasterDpi = 96;
// Items of this misc object type fill the whole tile of a library.
constexpr int kStretchedIconType = 10;

// The outline that sizes the pictures: a page's own, else the item's with
// texts, line and shadow.
RectF PictureOutline(DGItem& item) {
  // A page is measured by its own outline alone, so shapes lying outside it do not enlarge the
  // picture.
  if (item.ObjToPage()) return item.GetOutline();
  return item.GetOutline2(DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineShadow);
}

// The page whose drawing scale a picture of the item sets.
DGPage* ScalePage(DGItem& item) { return item.ObjToPage() ? item.ObjToPage() : item.GetPage(); }

// A 1-pixel line under a linear gradient between two points.
void GradientLine(Graphics& g, PointF from, PointF to, PointF g1, PointF g2, Gdiplus::ARGB c1, Gdiplus::ARGB c2) {
  // The gradient runs from g1 to g2, which need not be the ends of the line.
  const Gdiplus::LinearGradientBrush brush(g1, g2, Color(c1), Color(c2));
  const Gdiplus::Pen pen(&brush, 1);
  g.DrawLine(&pen, from, to);
}

// The frame of a library tile w by h pixels.
void DrawTileFrame(Graphics& g, float w, float h) {
  // The fill leaves a strip of 3 pixels at the right and bottom. On a 64 pixel tile the border
  // lies at 61 and the two shadow lines at 62 and 63.
  const Gdiplus::LinearGradientBrush tile(PointF(0, 0), PointF(w, h), Color(0xFFFBFCFE), Color(0xFFD2E8FC));
  g.FillRectangle(&tile, RectF(0, 0, w - 3, h - 3));
  GradientLine(g, {0, 0}, {w - 3, 0}, {0, 0}, {w - 3, 0}, 0xFFAABAD3, 0xFF91A2BC);
  GradientLine(g, {1, h - 3}, {w - 3, h - 3}, {0, h - 3}, {w - 3, h - 3}, 0xFF4A5A87, 0xFF364684);
  GradientLine(g, {0, 0}, {0, h - 3}, {0, 0}, {0, h - 3}, 0xFFAABAD3, 0xFF647497);
  GradientLine(g, {w - 3, 0}, {w - 3, h - 3}, {0, h - 3}, {w, h - 3}, 0xFF7283A8, 0xFF364670);
  const struct {
    PointF from, to;
    Gdiplus::ARGB color;
  } shadows[] = {{{0, h - 2}, {w - 1, h - 2}, 0xB5D9D9D9},
                 {{0, h - 1}, {w - 1, h - 1}, 0xB5E3E3E3},
                 {{w - 2, 0}, {w - 2, h - 1}, 0xB5E3E3E3},
                 {{w - 1, 0}, {w - 1, h - 1}, 0xB5F5F5F5}};
  for (const auto& shadow : shadows) {
    const Gdiplus::Pen pen(Color(shadow.color), 1);
    g.DrawLine(&pen, shadow.from, shadow.to);
  }
}

}  // namespace

// Returns a new bitmap that the caller must delete, or null when the item has no page or no size
// can be computed.
Gdiplus::Bitmap* DGItem::ToBitmap(Color background, float scaleX, float scaleY, unsigned flags) {
  DGPage* page = GetPage();
  if (!page) return nullptr;
  const RectF outline = PictureOutline(*this);
  PictureSize size{scaleX, scaleY};
  // From here on the scales are read from size and not from the arguments, so that the drawing
  // agrees with the computed width and height.
  if (!size.Compute(outline, true)) return nullptr;
  auto* bitmap = new Gdiplus::Bitmap(size.width, size.height, Gdiplus::PixelFormat32bppARGB);
  Graphics g(bitmap);
  g.Clear(background);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The offset is a whole number of pixels, and the 0.25 makes a fraction round up only from 0.75:
  // at scale 1 an outline starting at 10.6 shifts by -10, one at 10.8 by -11.
  g.TranslateTransform(static_cast<float>(-RoundHalfAway(outline.X * size.scaleX - 0.25)),
                       static_cast<float>(-RoundHalfAway(outline.Y * size.scaleY - 0.25)));
  const bool scaled = size.scaleX != 1 || size.scaleY != 1;
  if (DGPage* self = ObjToPage()) {
    self->SetDrawingScale(size.scaleX, size.scaleY);
    self->DrawPictureBackdrop(g, 0, size.scaleX, size.scaleY, nullptr);
    // The qualified call goes straight to the item's drawing, past any override in the page. The
    // backdrop has to come first so that it lies beneath the shapes.
    DGItem::Draw(g, flags | (scaled ? kScaledBitmapPage : kBitmapPage));
    return bitmap;
  }
  // ScalePage cannot return null here, since GetPage was checked at the top.
  if (scaled) ScalePage(*this)->SetDrawingScale(size.scaleX, size.scaleY);
  Draw(g, flags | (scaled ? kScaledBitmapItem : kBitmapItem));
  return bitmap;
}

// The two scales are independent, so the picture is stretched to the size: an outline of 200 by
// 100 in a bitmap of 100 by 100 gets 0.5 across and 1 down.
Gdiplus::Bitmap* DGItem::ToBitmap(Color background, Gdiplus::SizeF size, unsigned flags) {
  const RectF outline = PictureOutline(*this);
  return ToBitmap(background, size.Width / outline.Width, size.Height / outline.Height, flags);
}

// Returns null only for a size outside 1 to kMaxSide; the caller owns the bitmap. The frame is
// drawn before the item is measured, so an item that cannot be drawn still gives an empty tile.
Gdiplus::Bitmap* DGItem::ToIcon(Gdiplus::Size size, int /*unused*/) {
  if (size.Width <= 0 || size.Height <= 0 || size.Width > PictureSize::kMaxSide || size.Height > PictureSize::kMaxSide)
    return nullptr;
  auto* bitmap = new Gdiplus::Bitmap(size.Width, size.Height, Gdiplus::PixelFormat24bppRGB);
  Graphics g(bitmap);
  // The half-transparent shadow lines of the frame blend with this colour, because the tile's fill
  // does not reach them.
  g.Clear(Color(0xFF6C8FBE));
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  const auto w = static_cast<float>(size.Width);
  const auto h = static_cast<float>(size.Height);
  DrawTileFrame(g, w, h);
  DGPage* page = ScalePage(*this);
  const RectF outline = PictureOutline(*this);
  // Written as a negated comparison so that a width or height that is not a number is caught too.
  if (!page || !(outline.Width > 0) || !(outline.Height > 0)) return bitmap;
  // The 10 pixels are split by the shift of 4 below: on a 64 pixel tile the item gets 4 to 58,
  // inside the border at 61.
  const float inner = w - 10;
  const float innerH = h - 10;
  float sx = inner / outline.Width;
  float sy = innerH / outline.Height;
  PointF offset(static_cast<float>(RoundHalfAway(-sx * outline.X)), static_cast<float>(RoundHalfAway(-sy * outline.Y)));
  // Other types keep their proportions and are centred, and only pages may grow beyond their real
  // size. An outline of 108 by 27 at the origin in a 64 pixel tile gives 0.5 and 2, so both scales
  // become 0.5 and the item moves down by 20, then 4 more.
  if (m_miscSheet.GetShapeType() != kStretchedIconType) {
    float s = std::min(sx, sy);
    if (!ObjToPage()) s = std::min(s, 1.0f);
    sx = sy = s;
    offset = PointF(static_cast<float>(RoundHalfAway((inner - outline.Width * s) / 2 - s * outline.X)),
                    static_cast<float>(RoundHalfAway((innerH - outline.Height * s) / 2 - s * outline.Y)));
  }
  g.TranslateTransform(offset.X + 4, offset.Y + 4);
  page->SetDrawingScale(sx, sy);
  Draw(g, kIconItem);
  return bitmap;
}

// The caller owns the metafile. Unusable scales return null before anything is allocated.
Gdiplus::Metafile* DGItem::ToMetafile(float scaleX, float scaleY, unsigned flags) {
  const RectF outline = PictureOutline(*this);
  if (!PageMath::IsUsable(scaleX) || !PageMath::IsUsable(scaleY)) return nullptr;
  const int x = RoundHalfAway(outline.X * scaleX);
  const int y = RoundHalfAway(outline.Y * scaleY);
  auto* metafile = new Gdiplus::Metafile();
  metafile->SetDownLevelRasterizationLimit(kRasterDpi);
  Graphics g(metafile);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.TranslateTransform(static_cast<float>(x), static_cast<float>(y));
  const bool scaled = scaleX != 1 || scaleY != 1;
  if (DGPage* self = ObjToPage()) {
    self->SetDrawingScale(scaleX, scaleY);
    PictureSize size{scaleX, scaleY};
    // A failed size does not stop the export as it does in ToBitmap; the backdrop is then drawn
    // without a paper rectangle.
    const bool sized = size.Compute(outline, true);
    const RectF paper(static_cast<float>(x), static_cast<float>(y), static_cast<float>(size.width),
                      static_cast<float>(size.height));
    self->DrawPictureBackdrop(g, flags, scaleX, scaleY, sized ? &paper : nullptr);
    DGItem::Draw(g, flags | kMemoryMetafilePage);
    return metafile;
  }
  // An item without a page is still drawn, as there is no drawing scale to set.
  if (scaled)
    if (DGPage* page = ScalePage(*this)) page->SetDrawingScale(scaleX, scaleY);
  Draw(g, flags | (scaled ? kScaledMemoryMetafileItem : kMemoryMetafileItem));
  return metafile;
}

bool DGItem::SaveToMetafile(std::wstring path, float scaleX, float scaleY) {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing. Whether the file can be created shows in
  // the metafile's status below.
  std::filesystem::remove(Platform::PathFromWide(path), ignored);
  const RectF outline = PictureOutline(*this);
  if (!PageMath::IsUsable(scaleX) || !PageMath::IsUsable(scaleY)) return false;
  // The dual type records EMF+ and plain EMF side by side, so programs that read only EMF can show
  // the file too.
  Gdiplus::Metafile metafile(path.c_str(), Gdiplus::EmfTypeEmfPlusDual);
  if (metafile.GetLastStatus() != Gdiplus::Ok) return false;
  {
    // The graphics must be gone before the metafile: GDI+ ends the recording when the graphics
    // object is destroyed, hence the inner block.
    Graphics g(&metafile);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    metafile.SetDownLevelRasterizationLimit(kRasterDpi);
    g.TranslateTransform(static_cast<float>(RoundHalfAway(outline.X * scaleX)),
                         static_cast<float>(RoundHalfAway(outline.Y * scaleY)));
    // Pages and items share this path; unlike the picture in memory, no backdrop call is made for
    // a page.
    if (scaleX == 1 && scaleY == 1) {
      Draw(g, kFileMetafile);
    } else {
      if (DGPage* page = ScalePage(*this)) page->SetDrawingScale(scaleX, scaleY);
      Draw(g, kScaledFileMetafile);
    }
  }
  return true;
}

bool DGItem::SaveToMetafile(std::wstring path, Gdiplus::SizeF size) {
  const RectF outline = PictureOutline(*this);
  return SaveToMetafile(std::move(path), size.Width / outline.Width, size.Height / outline.Height);
}
