// Pictures (bitmaps, metafiles and embedded objects) stretched over the
// item's box through its outline, and tables drawn cell by cell: fill,
// border edges and diagonals, rich text. The pictures reach cairo as the
// image surfaces the model's bitmaps hold.
#include <algorithm>
#include <memory>

#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/render/ImageFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/imaging/MetafilePicture.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "pdf/Folioprint.h"
#include "pdf/PictureSurfaces.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::RectF;

constexpr int kOpaque = 255;

// The edges and diagonals a cell's border bits draw, in drawing order.
struct BorderSegment {
  unsigned bit;
  float x0, y0, x1, y1;  // in cell widths and heights
};
// Ends are fractions of the cell: the right edge runs from (1, 0) to (1, 1). Down goes from top
// left to bottom right, Up from bottom left to top right.
constexpr BorderSegment kBorderSegments[] = {
    {DGTableCell::kBorderLeft, 0, 0, 0, 1}, {DGTableCell::kBorderRight, 1, 0, 1, 1},
    {DGTableCell::kBorderTop, 0, 0, 1, 0},  {DGTableCell::kBorderBottom, 0, 1, 1, 1},
    {DGTableCell::kBorderDown, 0, 0, 1, 1}, {DGTableCell::kBorderUp, 0, 1, 1, 0},
};

// Appends to the current path and does not start a new one, so a path added before it stays.
void AddBox(cairo_t* cr, float width, float height) {
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, width, 0);
  cairo_line_to(cr, width, height);
  cairo_line_to(cr, 0, height);
  cairo_close_path(cr);
}

}  // namespace

// Stretches the picture over a box at the user-space origin. Whatever the result, the current path
// is gone afterwards; false means that nothing was drawn.
bool Folioprint::FillWithPicture(cairo_surface_t* picture, float width, float height, int alpha) {
  cairo_t* cr = m_context.get();
  // Written as a negated comparison so that a NaN size is turned down too.
  if (!PictureSurfaces::IsUsable(picture) || !(width > 0 && height > 0)) {
    cairo_new_path(cr);
    return false;
  }
  cairo_surface_flush(picture);
  const Gdiplus::CairoPatternPtr pattern(cairo_pattern_create_for_surface(picture));
  // A pattern in error, once set as source, would put the whole context into an error state.
  if (cairo_pattern_status(pattern.get()) != CAIRO_STATUS_SUCCESS) {
    cairo_new_path(cr);
    return false;
  }
  cairo_matrix_t stretch;
  // A pattern's matrix leads from user space to picture pixels, so the factor is pixels per unit:
  // 200 pixels over a width of 50 give 4.
  cairo_matrix_init_scale(&stretch, cairo_image_surface_get_width(picture) / width,
                          cairo_image_surface_get_height(picture) / height);
  cairo_pattern_set_matrix(pattern.get(), &stretch);
  cairo_set_source(cr, pattern.get());
  if (alpha >= kOpaque) {
    cairo_fill(cr);
  } else {
    // Painting, unlike filling, leaves the current path in place, so it is cleared by hand.
    cairo_paint_with_alpha(cr, alpha / 255.0);
    cairo_new_path(cr);
  }
  return true;
}

void Folioprint::ExportImage(DGItem* item, bool noShadow) {
  // PlaceItem makes the item's own space current, with its box starting at (0, 0). An item whose
  // matrix cannot be used is skipped, texts included.
  if (item->GetMiscSheet().IsHidden() || !PlaceItem(item)) return;
  cairo_t* cr = m_context.get();
  const float width = item->GetWidth(), height = item->GetHeight();
  const bool castsShadow = item->GetFormat().m_effect.GetMode() != Shadow::kNone && !noShadow;
  cairo_surface_t* picture = nullptr;
  int alpha = kOpaque;
  // Owns the bitmap behind picture when one is rendered here, so it must live until the fill is
  // done.
  std::unique_ptr<Gdiplus::Bitmap> rendered;
  Gdiplus::GraphicsPath outline;
  if (DGImage* image = item->ObjToImage()) {
    if (Gdiplus::Bitmap* bitmap = image->GetBitmap()) {
      // Without geometry the outline stays empty and the plain box is used below.
      if (image->GetGeomCount() > 0) image->GetPath(outline, false);
      picture = bitmap->GetCairoSurface();
      if (const ImageFormat* format = item->GetImageFormat()) alpha = format->m_transparency;
    }
  } else if (DGMetafile* metafile = item->ObjToMetafile()) {
    if (Gdiplus::Metafile* drawing = metafile->GetMetafile()) {
      if (metafile->GetGeomCount() > 0) metafile->GetPath(outline, true);
      rendered = MetafilePicture::Render(*drawing);
      picture = rendered ? rendered->GetCairoSurface() : nullptr;
    }
  } else if (DGOleObject* object = item->ObjToOle()) {
    if (Gdiplus::Bitmap* bitmap = object->GetBitmap()) picture = bitmap->GetCairoSurface();
  }
  // An item without a picture casts no shadow here but still shows its texts.
  if (picture) {
    // The shadow comes before the path is built, because ExportShadow clears the path when it
    // ends.
    if (castsShadow) ExportShadow(item, 1);
    // A picture cairo cannot take is replaced by a rendering of the item.
    if (!PictureSurfaces::IsUsable(picture)) {
      // This may free the bitmap that picture points into, so picture is taken anew straight
      // after.
      rendered.reset(item->ToBitmap(Gdiplus::Color(0), 1, 1, PictureSurfaces::kRenderFlags));
      picture = rendered ? rendered->GetCairoSurface() : nullptr;
    }
    if (item->ObjToImage() && outline.GetPointCount() > 0)
      AddPath(PointsOf(outline));
    else if (item->ObjToImage())
      AddBox(cr, width, height);
    else {
      // AddPath starts a new path, so it has to come before the box is appended.
      if (outline.GetPointCount() > 0) AddPath(PointsOf(outline));
      AddBox(cr, width, height);
    }
    // A failed fill also leaves out the item's texts.
    if (!FillWithPicture(picture, width, height, alpha)) return;
  }
  if (item->GetMiscSheet().HideText.ResultBool()) return;
  DGTextSheet& texts = item->GetTextSheet();
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i); text && !text->IsTextEmpty()) ExportText(text);
}

void Folioprint::ExportTable(DGTable* table, bool noShadow) {
  if (table->GetMiscSheet().IsHidden() || !PlaceItem(table)) return;
  cairo_t* cr = m_context.get();
  // Part 2 shadows both the fill and the outline.
  if (table->GetFormat().m_effect.GetMode() != Shadow::kNone && !noShadow) ExportShadow(table, 2);
  for (const auto& cell : table->GetCellList()) {
    if (!cell) continue;
    const RectF r = cell->GetRect();
    ShapeFormat& format = cell->GetCellFormat();
    cairo_new_path(cr);
    cairo_rectangle(cr, r.X, r.Y, r.Width, r.Height);
    // A null fill may mean that a rectangular gradient was just painted, clipped to the rectangle
    // set above.
    if (const Gdiplus::CairoPatternPtr fill = ExportPaint(&format.m_fill, r, nullptr)) {
      cairo_set_source(cr, fill.get());
      cairo_fill(cr);
    }
    // When nothing was filled the cell's rectangle is still the current path, and the first border
    // would stroke it as well.
    cairo_new_path(cr);
    for (const BorderSegment& segment : kBorderSegments) {
      if (!(cell->GetCellBorders() & segment.bit)) continue;
      // For a cell at X 10 and 40 wide, the right edge lies at 10 + 1 * 40 = 50.
      cairo_move_to(cr, r.X + segment.x0 * r.Width, r.Y + segment.y0 * r.Height);
      cairo_line_to(cr, r.X + segment.x1 * r.Width, r.Y + segment.y1 * r.Height);
      // Null data means no end markers; r is the box a patterned line is laid over. A line without
      // a dash style returns before stroking, so the segment is dropped by hand below.
      ExportLine(&format.m_line, nullptr, r);
      cairo_new_path(cr);
    }
    // Each cell is finished, text included, before the next one is filled.
    ExportCellText(cell.get(), table);
  }
}
