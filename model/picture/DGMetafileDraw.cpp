// Drawing a vector-picture item: its shadow, then the metafile played onto
// the item's box, clipped to the shown geometry, then its texts.
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/PictureDrawing.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

// The shadow, then the metafile on the item's box.
void DrawPicture(DGMetafile& item, Gdiplus::Metafile& metafile, DGPage& page, Gdiplus::Graphics& g, unsigned flags) {
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(item, page, flags);
  PictureDrawing::DrawShadow(item, g, flags);
  Gdiplus::PointF points[3];
  if (!PictureDrawing::DevicePoints(m, {0, 0, item.GetWidth(), item.GetHeight()}, points)) return;
  g.SetTextRenderingHint(GetGlobalConfig().TextAntiAlias ? Gdiplus::TextRenderingHintAntiAlias
                                                         : Gdiplus::TextRenderingHintSystemDefault);
  const Gdiplus::GraphicsState state = g.Save();
  if (PictureDrawing::ShowsGeometry(item)) PictureDrawing::ClipToGeometry(item, g, m);
  g.DrawImage(&metafile, points, 3);
  g.Restore(state);
}

}  // namespace

void DGMetafile::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = PictureDrawing::DrawingPage(*this);
  Gdiplus::Metafile* metafile = GetMetafile();
  if (!page || !metafile) return;
  PictureDrawing::DrawWithTexts(*this, g, flags, [&] { DrawPicture(*this, *metafile, *page, g, flags); });
}
