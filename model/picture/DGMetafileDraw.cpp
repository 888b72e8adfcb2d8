// Drawing a vector-picture item: its shadow, then the metafile played onto
// the item's box, clipped to the shown geometry.
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/PictureDrawing.h"
#include "platform/gdiplus/Graphics.h"

void DGMetafile::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = PictureDrawing::DrawingPage(*this, flags);
  Gdiplus::Metafile* metafile = GetMetafile();
  if (!page || !metafile) return;
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  PictureDrawing::DrawShadow(*this, g, flags);
  Gdiplus::PointF points[3];
  if (!PictureDrawing::DevicePoints(m, {0, 0, GetWidth(), GetHeight()}, points)) return;
  g.SetTextRenderingHint(GetGlobalConfig().TextAntiAlias ? Gdiplus::TextRenderingHintAntiAlias
                                                         : Gdiplus::TextRenderingHintSystemDefault);
  const Gdiplus::GraphicsState state = g.Save();
  if (PictureDrawing::ShowsGeometry(*this)) PictureDrawing::ClipToGeometry(*this, g, m);
  g.DrawImage(metafile, points, 3);
  g.Restore(state);
}
