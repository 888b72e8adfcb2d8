// The page drivers: a vector page with its background and page number, a
// page as pictures (one bitmap, or 960-unit tiles for large pages) with its
// link areas, and the items of a page or a selection alone.
#include <cmath>
#include <memory>

#include "base/StringConversions.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "pdf/Folioprint.h"
#include "pdf/PageSizing.h"
#include "pdf/PicturePdf.h"
#include "pdf/PictureSurfaces.h"
#include "pdf/TextRun.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The page number: "Arial" at 13.33 units, 30 units above the bottom edge
// and 50 in from the side.
constexpr double kPageNumberSize = 13.333333333333334;
constexpr double kPageNumberBottom = 30;
constexpr double kPageNumberSide = 50;

// Visits the layers in child order and the items within each. Children of the page that are not
// layers are passed over.
template <class Each>
void ForEachPageItem(DGPage& page, Each each) {
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) ForEachChildItem(*layer, each);
}

// A rendering cairo can take.
bool IsUsable(const std::unique_ptr<Gdiplus::Bitmap>& picture) {
  return picture && PictureSurfaces::IsUsable(picture->GetCairoSurface());
}

}  // namespace

void Folioprint::ExportPage(DGPage* page) {
  if (!page) return;
  const auto geometry = PageSizing::GeometryOf(*page);
  if (!geometry) return;
  // Set before anything is drawn, because the background, the page number and the link areas all
  // multiply by it.
  m_scale = PageSizing::ScaleOf(*geometry, PageSizing::FitFactor(geometry->paper));
  if (!PageSizing::IsUsableScale(m_scale)) return;
  cairo_t* cr = m_context.get();
  const Gdiplus::Color back(page->GetPageBackColor());
  // White is not painted, as it would look the same on white paper.
  if (back.GetR() != 255 || back.GetG() != 255 || back.GetB() != 255) {
    cairo_save(cr);
    // The rectangle is given in output units, so the current matrix must not scale it again. A
    // page 1000 units wide at a scale of 0.75 fills 750, and the restore brings the matrix back
    // for the items.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, back.GetR() / 255.0, back.GetG() / 255.0, back.GetB() / 255.0);
    cairo_rectangle(cr, 0, 0, geometry->units.Width * m_scale, geometry->units.Height * m_scale);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  ForEachPageItem(*page, [&](DGItem& item) { ExportItem(&item, false); });
  // Comes after the last item, to draw texts still waiting, and before the page number, which
  // changes the matrix for good.
  DrawPendingTexts();
  DrawPageNumber(page);
}

void Folioprint::DrawPageNumber(DGPage* page) {
  if (!m_document || m_document->GetPageNumberStyle() == 0) return;
  cairo_t* cr = m_context.get();
  cairo_matrix_t scale;
  cairo_matrix_init_scale(&scale, m_scale, m_scale);
  // Replaces the matrix whatever the items have left in it, and does not put it back.
  cairo_set_matrix(cr, &scale);
  const TextRun number(L"Arial", false, false, kPageNumberSize, WCSToUTF8(m_document->GetPageNumberStr(page)));
  // The position is a baseline, so the text's height is added. On a page 1000 high with text 12
  // high, y is 982.
  const double y = page->GetHeight() - kPageNumberBottom + number.Height();
  // The right side is the default, position 1 means left and 2 the centre. On a page 800 wide with
  // text 20 wide, x is 730, 50 or 390.
  double x = page->GetWidth() - kPageNumberSide - number.Width();
  if (m_document->GetPageNumberPos() == 1)
    x = kPageNumberSide;
  else if (m_document->GetPageNumberPos() == 2)
    x = page->GetWidth() * 0.5 - number.Width() * 0.5;
  cairo_set_source_rgb(cr, 0, 0, 0);
  number.ShowAtBaseline(cr, x, y);
}

// Returns false when the page has no usable geometry or scale, or when its pictures fail, and then
// adds no links. The items are painted as part of the pictures, so the walk at the end serves just
// the link areas.
bool Folioprint::ExportPageImg(DGPage* page, PicturePdf& pdf) {
  const auto geometry = page ? PageSizing::GeometryOf(*page) : std::nullopt;
  if (!geometry) return false;
  const float fit = PageSizing::FitFactor(geometry->paper);
  m_scale = PageSizing::ScaleOf(*geometry, fit);
  if (!PageSizing::IsUsableScale(m_scale)) return false;
  // Both sides must be within the limit for one picture. A page too long in one direction is
  // already tiled.
  const bool single = geometry->paper.Width <= PageSizing::kLargestSinglePicture &&
                      geometry->paper.Height <= PageSizing::kLargestSinglePicture;
  const bool drawn = single ? DrawPagePicture(page, *geometry, pdf) : DrawPageTiles(page, *geometry, fit, pdf);
  if (!drawn) return false;
  ForEachPageItem(*page, [&](DGItem& item) {
    if (!item.GetMiscSheet().IsHidden()) AddPictureLinks(&item);
  });
  return true;
}

bool Folioprint::DrawPagePicture(DGPage* page, const PageSizing::PageGeometry& geometry, PicturePdf& pdf) {
  // The size on the output page, apart from the pixel size of the rendering, so a finer picture
  // still covers the same area.
  const Gdiplus::SizeF points(geometry.paper.Width * PageSizing::kPointsPerPixel,
                              geometry.paper.Height * PageSizing::kPointsPerPixel);
  const Gdiplus::Color back(page->GetPageBackColor());
  std::unique_ptr<Gdiplus::Bitmap> picture(
      page->ToBitmap(back,
                     Gdiplus::SizeF(geometry.paper.Width * PageSizing::kPicturePixelsPerUnit,
                                    geometry.paper.Height * PageSizing::kPicturePixelsPerUnit),
                     PictureSurfaces::kRenderFlags));
  // No picture leaves the page empty, with its links; a picture cairo
  // cannot take is made once more at the output's size.
  if (!picture) return true;
  if (!IsUsable(picture)) picture.reset(page->ToBitmap(back, points, PictureSurfaces::kRenderFlags));
  // After the second try a missing picture counts as a failure, unlike after the first.
  return IsUsable(picture) && pdf.DrawPicture(picture->GetCairoSurface(), 0, 0, points.Width, points.Height);
}

// Each tile is written out and released before the next is rendered, so a
// page of any number of tiles holds one at a time.
bool Folioprint::DrawPageTiles(DGPage* page, const PageSizing::PageGeometry& geometry, float fit, PicturePdf& pdf) {
  const PageSizing::TileGrid grid = PageSizing::TilesOf(geometry.units);
  if (grid.columns * grid.rows > PageSizing::kMostTiles) {
    // Lets the caller tell this failure from the others. It is checked before the first tile is
    // rendered, so nothing has been written by then.
    m_failure = Failure::kPageTooLarge;
    return false;
  }
  // The smaller ratio is used for both directions, so the page keeps its shape and fits the paper.
  // Paper of 500 by 400 for 1000 by 1000 units gives 0.4, before the two factors are applied.
  const float tileScale =
      std::min(geometry.paper.Width / geometry.units.Width, geometry.paper.Height / geometry.units.Height) *
      PageSizing::kPointsPerPixel * fit;
  for (long row = 0; row < grid.rows; ++row) {
    const float y0 = PageSizing::kTileUnits * row;
    const int height = PageSizing::TileExtent(y0, geometry.units.Height);
    for (long column = 0; column < grid.columns; ++column) {
      const float x0 = PageSizing::kTileUnits * column;
      const int width = PageSizing::TileExtent(x0, geometry.units.Width);
      // An empty tile has nothing to render and is no failure.
      if (width == 0 || height == 0) continue;
      const int x = static_cast<int>(x0), y = static_cast<int>(y0);
      std::unique_ptr<Gdiplus::Bitmap> tile(
          page->RegionToBitmap(x, y, width, height, PageSizing::kPicturePixelsPerUnit));
      // A tile that comes back as null leaves a gap and the rest of the page goes on. One that
      // cairo cannot take is rendered again at the output scale, and if that fails too the whole
      // page fails, though earlier tiles are already written.
      if (!tile) continue;
      if (!IsUsable(tile)) tile.reset(page->RegionToBitmap(x, y, width, height, tileScale));
      // Position and size share one factor, so neighbouring tiles meet without a gap. At 0.5 a
      // tile 960 wide covers 480, and the next column starts at 480.
      if (!IsUsable(tile) || !pdf.DrawPicture(tile->GetCairoSurface(), x0 * tileScale, y0 * tileScale,
                                              width * tileScale, height * tileScale))
        return false;
    }
  }
  return true;
}

// Draws items alone, without background or page number. Kind 1 takes the selected items of the
// active layer, 2 the layer with index 1, and 3 the whole page. Other kinds add no items.
void Folioprint::ExportPage2(DGPage* page, int kind) {
  if (!page) return;
  const auto draw = [&](DGItem& item) { ExportItem(&item, false); };
  switch (kind) {
    case 1:
      if (DGLayer* layer = page->GetActiveLayer())
        ForEachChildItem(*layer, [&](DGItem& item) {
          // Only the flag of the item itself is asked. A selected group is still drawn whole,
          // since ExportItem goes down to its children without looking at the flag.
          if (item.IsSelFlag(DGItem::kSelSelected)) draw(item);
        });
      break;
    case 2:
      if (DGLayer* layer = page->GetLayerByIndex(1)) ForEachChildItem(*layer, draw);
      break;
    case 3:
      ForEachPageItem(*page, draw);
      break;
    default:
      break;
  }
  // Without this call, texts put off while the items were drawn would be missing.
  DrawPendingTexts();
}
