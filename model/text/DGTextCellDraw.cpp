// Drawing a text cell: its fill, its border and its text, which is laid out
// only when the cell changed and otherwise replayed from the cached picture.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/RectHelpers.h"
#include "model/render/DGText_Align.h"
#include "model/render/DrawFlags.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Leaves out the fill and the borders: the owner draws only items' text.
constexpr unsigned kNoCellFill = DrawFlags::kItemsOnly;

Matrix Translation(float x, float y) {
  Matrix t;
  t.Translate(x, y);
  return t;
}

// Fills with smoothing switched to high speed, as for crisp cell edges.
class FastSmoothing {
 public:
  // The old mode is read whether or not the switch is on, so the destructor can restore it
  // unconditionally; with on false the pair leaves the graphics as it found it.
  explicit FastSmoothing(Gdiplus::Graphics& g, bool on = true) : m_g(g), m_old(g.GetSmoothingMode()) {
    if (on) g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  }
  ~FastSmoothing() { m_g.SetSmoothingMode(m_old); }
  // Not copyable: a copy would restore the mode a second time, at a moment of its own.
  FastSmoothing(const FastSmoothing&) = delete;
  FastSmoothing& operator=(const FastSmoothing&) = delete;

 private:
  Gdiplus::Graphics& m_g;
  Gdiplus::SmoothingMode m_old;
};

}  // namespace

// Rounds the two edges, not the width, so cells that share an edge meet without a gap or overlap.
// With X 10.4 and Width 20.3 the left is 10 and the width is round(30.7 - 10) = 21, which ends at
// 31; a neighbour starting at 30.7 also snaps to 31. Rounding the width by itself would give 20
// and end at 30.
Gdiplus::Rect DGTextCell::GetSnappedRect() const {
  const int left = RoundHalfAway(m_rect.X);
  const int top = RoundHalfAway(m_rect.Y);
  return {left, top, RoundHalfAway(double(m_rect.X) + m_rect.Width - left),
          RoundHalfAway(double(m_rect.Y) + m_rect.Height - top)};
}

// The page writes its preview into a copy, so m_cellFormat keeps the cell's own format and the
// preview ends with the paint that asked for it.
ShapeFormat DGTextCell::PreviewFormat(bool all) {
  ShapeFormat format = m_cellFormat;
  if (all || IsSelected() || IsEditing()) m_owner->GetPage()->SetPreShapeFmt(format, m_owner);
  return format;
}

void DGTextCell::Draw(Gdiplus::Graphics& g, unsigned flags, bool all, const Matrix* m) {
  // PreviewFormat and DrawCachedText use the owner and its page without testing them, so the test
  // has to come first.
  if (!m_owner || !m_owner->GetPage()) return;
  if (!(flags & kNoCellFill)) DrawFill(g, PreviewFormat(all), m);
  // Rtf() comes first because it also turns deferred text into RTF. While the cell is edited its
  // text is left to the editor lying over it, but the fill above has been painted already.
  if (Rtf().empty() || (flags & DrawFlags::kNoText) || IsEditing()) return;
  if (IsDirty()) RebuildCellData();
  // The rebuild drops the picture when the text has no characters, so a clean cell may still have
  // nothing to draw.
  if (m_metafile) DrawCachedText(g, flags, m);
}

// With a matrix the cell is filled as a transformed outline, since it may no longer be an upright
// rectangle. Without one it is filled as a rectangle on whole units, with fast smoothing.
void DGTextCell::DrawFill(Gdiplus::Graphics& g, const ShapeFormat& format, const Matrix* m) {
  const Paint& fill = format.m_fill;
  // No fill paints nothing, whatever gradient it still remembers.
  if (fill.GetType() == Paint::ePaintNone) return;
  const bool pathGradient = fill.GetGradientType() == Paint::eGradientPath;
  Gdiplus::GraphicsPath outline;
  outline.AddRectangle(m_rect);
  if (m) {
    outline.Transform(m);
    // The brush is made for a box of the cell's size and needs its own placing: first the move to
    // the cell's corner, then m. Append keeps that order. With the corner at (10, 20) and an m
    // that doubles, the origin goes to (20, 40); the other order would leave it at (10, 20).
    Matrix placed = Translation(m_rect.X, m_rect.Y);
    placed.Multiply(m, Gdiplus::MatrixOrderAppend);
    const auto brush =
        pathGradient ? fill.GetPathBrush(&outline, nullptr) : fill.GetBrush(m_rect.Width, m_rect.Height, &placed);
    if (brush) g.FillPath(brush.get(), &outline);
    return;
  }
  const Gdiplus::Rect box = GetSnappedRect();
  const FastSmoothing fast(g);
  const Matrix placed = Translation(static_cast<float>(box.X), static_cast<float>(box.Y));
  const auto brush = pathGradient
                         ? fill.GetPathBrush(&outline, nullptr)
                         : fill.GetBrush(static_cast<float>(box.Width), static_cast<float>(box.Height), &placed);
  if (brush) g.FillRectangle(brush.get(), box);
}

// Only the presence of m matters here, its values are not read. With a matrix the place is worked
// out from the owner's offset and angle and from the page's scale and zoom; without one the
// picture is set into m_rect by the vertical alignment.
void DGTextCell::DrawCachedText(Gdiplus::Graphics& g, unsigned flags, const Matrix* m) {
  const float dpi = GetDPI().GetDevScale();
  if (m) {
    const Gdiplus::Point offset = OwnerOffset(m_rect);
    const CRect r(m_cachedBox.left + offset.X, m_cachedBox.top + offset.Y, m_cachedBox.right + offset.X,
                  m_cachedBox.bottom + offset.Y);
    // Whole-number division: edges 10 and 21 give the centre 15, not 15.5.
    const PointF centre(static_cast<float>((r.left + r.right) / 2), static_cast<float>((r.top + r.bottom) / 2));
    // The picture was recorded with the owner's angle, so the box it is drawn into is worked out
    // with the owner's angle too, before any scaling.
    RectF box = GetRectFOutline(RectF(static_cast<float>(r.left), static_cast<float>(r.top),
                                      static_cast<float>(r.Width()), static_cast<float>(r.Height())),
                                m_owner->GetGlobalAngle(), centre);
    const DGPage* page = m_owner->GetPage();
    if (flags & DrawFlags::kWithScale) {
      box.X *= page->GetDrawingScaleX();
      box.Width *= page->GetDrawingScaleX();
      box.Y *= page->GetDrawingScaleY();
      box.Height *= page->GetDrawingScaleY();
    }
    // The device scale is applied differently to place and size. Without zoom only the size is
    // divided by it; with zoom only the place is multiplied by it. At zoom 2 and scale 1.5, x 10
    // becomes 30 while width 100 becomes 200.
    if (flags & DrawFlags::kNoZoom) {
      box.Width /= dpi;
      box.Height /= dpi;
    } else {
      const float zoom = page->GetZoomFactor();
      box = RectF(box.X * zoom * dpi, box.Y * zoom * dpi, box.Width * zoom, box.Height * zoom);
    }
    g.DrawImage(m_metafile.get(), box);
    return;
  }
  const CRect& r = m_cachedBox;
  // The middle is the starting value, and anything that is neither top nor middle counts as
  // bottom. For a cell at Y 100 with height 50 and a text 20 high, the top is 115 for middle, 100
  // for top and 130 for bottom.
  float top = m_rect.Y + (m_rect.Height - static_cast<float>(r.Height())) * 0.5f;
  if (m_textFormat.m_vAlign == DGText_Align_Top)
    top = m_rect.Y;
  else if (m_textFormat.m_vAlign != DGText_Align_Middle)
    top = m_rect.Y + m_rect.Height - static_cast<float>(r.Height());
  // The picture's size is in device pixels, so 150 at a device scale of 1.5 is drawn 100 wide.
  const float w = static_cast<float>(m_metafile->GetWidth()) / dpi;
  const float h = static_cast<float>(m_metafile->GetHeight()) / dpi;
  g.DrawImage(m_metafile.get(),
              RectF(static_cast<float>(RoundHalfAway(m_rect.X)), static_cast<float>(RoundHalfAway(top)), w, h));
}

// Draw leaves the borders out; they are painted only by this call, from the same previewed format
// as the fill.
void DGTextCell::DrawBorders(Gdiplus::Graphics& g, unsigned flags, bool all, const Matrix* m) {
  if (!m_owner || !m_owner->GetPage() || (flags & kNoCellFill)) return;
  const ShapeFormat format = PreviewFormat(all);
  const LineFormat& line = format.m_line;
  if (line.m_paint.GetType() == Paint::ePaintNone) return;
  if (m) {
    // The corners run round the cell, so the first and the last are neighbours; StrokeBorder
    // closes the outline between them.
    PointF corners[] = {{m_rect.X, m_rect.Y},
                        {m_rect.X + m_rect.Width, m_rect.Y},
                        {m_rect.X + m_rect.Width, m_rect.Y + m_rect.Height},
                        {m_rect.X, m_rect.Y + m_rect.Height}};
    m->TransformPoints(corners, 4);
    Matrix placed = Translation(m_rect.X, m_rect.Y);
    placed.Multiply(m, Gdiplus::MatrixOrderAppend);
    // The corners are already transformed, but the pen takes the untransformed size, because its
    // matrix carries m itself. Without a pen nothing is stroked.
    if (const auto pen = line.GetPen(m_rect.Width, m_rect.Height, &placed, 1.0f)) StrokeBorder(g, *pen, corners, false);
    return;
  }
  const Gdiplus::Rect box = GetSnappedRect();
  // On a turned owner the smoothing mode stays as it is: slanted edges would show steps in high
  // speed mode.
  const FastSmoothing fast(g, m_owner->GetGlobalAngle() == 0);
  const Matrix placed = Translation(static_cast<float>(box.X), static_cast<float>(box.Y));
  const auto pen = line.GetPen(static_cast<float>(box.Width), static_cast<float>(box.Height), &placed, 1.0f);
  if (!pen) return;
  pen->SetStartCap(Gdiplus::LineCapFlat);
  pen->SetEndCap(Gdiplus::LineCapFlat);
  const auto left = static_cast<float>(box.X);
  const auto top = static_cast<float>(box.Y);
  const auto right = static_cast<float>(box.X + box.Width);
  const auto bottom = static_cast<float>(box.Y + box.Height);
  const PointF corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  StrokeBorder(g, *pen, corners, true);
}

// An upright border uses the same snapped rectangle as the fill, so the two line up. Otherwise the
// four corners are joined as they were given.
void DGTextCell::StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const PointF (&corners)[4], bool upright) {
  if (upright) {
    g.DrawRectangle(&pen, GetSnappedRect());
    return;
  }
  g.DrawLines(&pen, corners, 4);
  // DrawLines leaves the figure open: four points make three sides, and this is the fourth.
  g.DrawLine(&pen, corners[0], corners[3]);
}

// Uses the work editor only to learn whether the RTF holds any characters, since RTF can be all
// formatting and no text. The picture itself is recorded through the shared drawer.
void DGTextCell::RebuildCellData() {
  SetState(kStateDirty, false);
  if (!m_owner) return;
  if (Rtf().empty()) {
    m_metafile.reset();
    return;
  }
  TextRichEdit& work = *GetRichEdit(true);
  work.SetRTF(m_rtf);
  if (work.GetTextLength() > 0)
    CreateCellTextMetaFile(true);
  else
    m_metafile.reset();
  // The work editor serves other texts too, so it is not left holding this one.
  work.SetWindowText(L"");
}

// Tells whether a picture was recorded. On failure m_metafile is null, which Draw takes as nothing
// to draw.
bool DGTextCell::CreateCellTextMetaFile(bool /*work*/) {
  if (!m_owner) return false;
  // Measuring readies the shared drawer; the drawer then holds this text.
  m_cachedBox = GetRichEditRect(false);
  TextFormattedDraw::Instance().SetText(m_rtf);
  m_metafile = DGText::RecordDrawerText(m_cachedBox, m_owner->GetGlobalAngle(), false);
  return m_metafile != nullptr;
}
