// The drawing of an item without geometry of its own, and the marks of
// connection points that the view shows while connectors are drawn.
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::PointF;

namespace {

// Kinds of connection point that show a mark.
constexpr int kInwardMarker = 0;
constexpr int kOutwardMarker = 1;
constexpr int kInwardOutward = 2;
// The alpha of 0xB4 is 180 of 255, so the drawing shows faintly through the white halo, while the
// blue is fully opaque.
constexpr Gdiplus::ARGB kMarkHalo = 0xB4FFFFFF;
constexpr Gdiplus::ARGB kMarkBlue = 0xFF0000FF;

// The halo goes down first and reaches one pixel further at each end, which keeps the blue visible
// on dark ground. With x = 10 the halo runs from 7 to 13 and the blue from 8 to 12.
void DrawCross(Graphics& g, const Gdiplus::Pen& halo, const Gdiplus::Pen& blue, int x, int y) {
  g.DrawLine(&halo, x - 3, y - 3, x + 3, y + 3);
  g.DrawLine(&halo, x + 3, y - 3, x - 3, y + 3);
  g.DrawLine(&blue, x - 2, y - 2, x + 2, y + 2);
  g.DrawLine(&blue, x + 2, y - 2, x - 2, y + 2);
}

}  // namespace

// A hidden item takes its whole subtree with it. Children come before the item's own text, so the
// text lies on top of them.
void DGItem::Draw(Graphics& g, unsigned flags) {
  if (m_miscSheet.IsHidden() || !GetPage()) return;
  ForEachChildItem(*this, [&](DGItem& child) {
    if (!child.IsSelFlag(kSelHiddenWhileChanged)) child.Draw(g, flags);
  });
  DrawTextSheet(g, flags);
}

void DGItem::DrawTextSheet(Graphics& g, unsigned flags) {
  if (m_miscSheet.HideText.ResultBool() || (flags & DrawFlags::kNoText)) return;
  m_textSheet.Draw(g, flags);
}

// HideShape returns before the recursion, so it also suppresses the marks of all children.
void DGItem::DrawCPoints(Graphics& g, unsigned flags) {
  const DGPage* page = GetPage();
  if (!page || m_miscSheet.HideShape.ResultBool()) return;
  if (m_cpointSheet.GetCount() > 0) {
    const float c = (flags & DrawFlags::kNoZoom) ? 1.0f : page->GetDZFactor();
    Gdiplus::Matrix global;
    GetGlobalTransformWithoutScale(global);
    const Gdiplus::Pen halo(Color(kMarkHalo), 3);
    const Gdiplus::Pen blue(Color(kMarkBlue), 1);
    const Gdiplus::SolidBrush square{Color(kMarkBlue)};
    for (const DGCPoint* point : m_cpointSheet) {
      // A copy is transformed, so the stored position stays in local units.
      PointF at = *point;
      global.TransformPoints(&at, 1);
      // Zoom scales the position only; the marks keep their pixel size. A page x of 10.4 at factor
      // 2 gives 20.8, drawn at 21.
      const int x = RoundHalfAway(at.X * c);
      const int y = RoundHalfAway(at.Y * c);
      // Type 0 gets the cross, type 1 the square, and type 2 passes both tests, with the square
      // over the centre of the cross.
      if (point->Type == kInwardMarker || point->Type == kInwardOutward) DrawCross(g, halo, blue, x, y);
      if (point->Type == kOutwardMarker || point->Type == kInwardOutward) g.FillRectangle(&square, x - 2, y - 2, 4, 4);
    }
  }
  ForEachChildItem(*this, [&](DGItem& child) { child.DrawCPoints(g, flags); });
}
