// The page-size model: paper and orientation, the page unit, the tile
// extents and their automatic growth, the scrollable area around the page,
// and the grid and ruler spacing.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/HeldRoutes.h"
#include "model/document/page/PageMath.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/RectHelpers.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ItemStepHelpers.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;
using PageMath::IsUsable;

namespace {

// Drawings may reach this far past a page edge before a tile is added.
constexpr float kEdgeTolerance = 2;
// A drawing without extent counts as this wide (or high).
constexpr float kPointDrawingExtent = 4;
// Items whose places moved by the same step within this moved as one.
constexpr float kSameStep = 0.01f;

// An item and its pin on the page.
using ItemPlace = std::pair<DGItem*, PointF>;

// Where every item of the parent stands, members of groups included.
void CollectPlaces(DGObject& parent, std::vector<ItemPlace>& places) {
  // Adds an item before its members and keeps plain pointers, so the list is good only while no
  // item is deleted.
  ForEachChildItem(parent, [&places](DGItem& item) {
    places.emplace_back(&item, item.GetGlobalPin());
    CollectPlaces(item, places);
  });
}

// True when every item now stands by the step from where it stood: no
// formula held one back or sent one elsewhere.
bool MovedAsOne(const std::vector<ItemPlace>& places, PointF step) {
  // Both axes must agree within 0.01: for a step of 100, a pin that went from 20 to 120.005 passes
  // and one at 120.02 does not. The negated comparison makes a NaN position count as not moved
  // along. An empty list counts as moved as one.
  for (const auto& [item, before] : places) {
    const PointF now = item->GetGlobalPin();
    if (!(std::fabs(now.X - before.X - step.X) <= kSameStep && std::fabs(now.Y - before.Y - step.Y) <= kSameStep))
      return false;
  }
  return true;
}

// The space left around a page that is smaller than the view.
constexpr float kPageSurround = 500;
constexpr unsigned kDrawingOutline = DGItem::kOutlineTexts | DGItem::kOutlineSkipIgnoreExtend;
// Read by GetOutline2, which leaves out the page's first child unless this bit is set.
constexpr unsigned kWithBackground = 0x10;

// Ruler ticks to a step: 8 for the inch, 10 otherwise.
float TicksPerStep(int unit) { return unit == DGUnit_IN ? 8.0f : 10.0f; }

// Ticks to a grid tile: 8 for yards, feet and inches, 10 otherwise.
float GridTicks(int unit) { return IsImperial(unit) ? 8.0f : 10.0f; }

}  // namespace

// The size of one sheet in pixels at the zoom. Custom paper is measured in ruler ticks so that it
// agrees with the ruler: if a step of 10 millimetres has 10 ticks of 4 pixels, 210 millimetres
// come to 4 * 210 * 10 / 10 = 840 pixels.
SizeF DGPage::PaperPixels(float zoom) const {
  const int unit = GetPageUnit();
  DGPaperSize paper{0, 0};
  if (m_preDefinedPaper == kCustomPaper) {
    int tick = 0;
    float step = 1;
    GetUnitSpaceInZoom(unit, zoom, tick, step);
    paper = {tick * m_paperInUnits.Width * TicksPerStep(unit) / step,
             tick * m_paperInUnits.Height * TicksPerStep(unit) / step};
  } else {
    paper = GetPrintPaperSize(static_cast<unsigned>(m_preDefinedPaper), zoom);
  }
  // Ruler ticks round to whole pixels and vanish at tiny zooms, and a unit
  // without ruler steps gives none: the exact size stands in then.
  if (!IsUsable(paper.width) || !IsUsable(paper.height)) {
    // A standard paper has no second way to its size, so an unusable one is handed back as it is
    // and the caller has to check it.
    if (m_preDefinedPaper != kCustomPaper) return {paper.width, paper.height};
    return {GetPixelValue(m_paperInUnits.Width, unit) * zoom, GetPixelValue(m_paperInUnits.Height, unit) * zoom};
  }
  return {paper.width, paper.height};
}

void DGPage::SetPreDefinedPaper(int index) {
  // An index outside the table falls back to A4, so the lookup in PaperPixels gets a valid one.
  // The index must be stored before that call, which reads it from the member.
  if (index != kCustomPaper && (index < 0 || index >= kPreDefinedPaperCount)) index = kPaperA4;
  m_preDefinedPaper = index;
  const SizeF tile = PaperPixels(1);
  if (!IsUsable(tile.Width) || !IsUsable(tile.Height)) return;
  m_tileSize = tile;
  if (index != kCustomPaper) {
    // For a standard paper the size in page units follows from the tile: 840 pixels at 4 pixels to
    // the unit are 210 units. Custom paper goes the other way, its units being the source of the
    // tile.
    const float unitPixels = GetPixelValue(1, GetPageUnit());
    m_paperInUnits = {tile.Width / unitPixels, tile.Height / unitPixels};
  }
  ResizeToTiles();
  PlaceLayerShapes();
}

bool DGPage::SetCustomPageSize(float width, float height) {
  // Everything is checked before the first member is written, so a refused size leaves the page as
  // it was.
  if (!IsUsable(GetWidth()) || !IsUsable(GetHeight())) return false;
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  const SizeF tile{width * unitPixels, height * unitPixels};
  if (!IsUsable(width) || !IsUsable(height) || !IsUsable(tile.Width) || !IsUsable(tile.Height)) return false;
  m_preDefinedPaper = kCustomPaper;
  m_paperInUnits = {width, height};
  m_tileSize = tile;
  ResizeToTiles();
  PlaceLayerShapes();
  return true;
}

void DGPage::SetPortrait(bool portrait) {
  // Sorts the sides instead of swapping them, so asking twice for the same orientation changes
  // nothing: 210 by 297 becomes 297 by 210 for landscape and stays so. Tile and paper must turn
  // together, as each is derived from the other elsewhere.
  const auto orient = [portrait](SizeF& size) {
    const float shorter = std::min(size.Width, size.Height);
    const float longer = std::max(size.Width, size.Height);
    size = portrait ? SizeF(shorter, longer) : SizeF(longer, shorter);
  };
  orient(m_tileSize);
  orient(m_paperInUnits);
  ResizeToTiles();
  PlaceLayerShapes();
}

// Covers the sheets of the whole page: paper of 210 by 297 units on a page two tiles wide and one
// high counts as 420 by 297.
SizeF DGPage::GetRealPagePaperSize() const {
  const float perUnit = GetRealPixelValue(1, GetPageUnit());
  return {perUnit * m_paperInUnits.Width * GetHPageBreaks(), perUnit * m_paperInUnits.Height * GetVPageBreaks()};
}

// The corner is the one GetPageTotalSize works out, so that has to run after a change of page
// size, zoom or window for this to be current.
RectF DGPage::GetPagePos() const { return {m_pageZero.X, m_pageZero.Y, GetWidth(), GetHeight()}; }

void DGPage::SetPageUnit(int unit, bool refresh) {
  if (unit == 0) unit = DGUnit_MM;
  const int oldUnit = GetPageUnit();
  // Keeps the paper's physical size while its unit changes: from millimetres to centimetres the
  // factor is 0.1, and 210 becomes 21. The old unit must be read before the cell is overwritten
  // below.
  const float factor = GetPixelValue(1, oldUnit) / GetPixelValue(1, unit);
  m_paperInUnits = {m_paperInUnits.Width * factor, m_paperInUnits.Height * factor};
  m_pageUnit.SetResultFloat(static_cast<float>(unit));

  std::vector<FValue*> changed{&m_pageUnit};
  const int scale = static_cast<int>(GetHpScale());
  int newScale = scale;
  // Round scales are swapped for the other system's: 100 becomes 96 for imperial units and 96
  // becomes 100 for metric ones. A scale such as 75, a multiple of neither 50 nor 48, stays.
  if (IsImperial(GetPageUnit()) && scale % 50 == 0)
    newScale = scale / 50 * 48;
  else if (!IsImperial(GetPageUnit()) && scale % 48 == 0)
    newScale = scale / 48 * 50;
  if (newScale != scale) {
    m_hpScale.SetResultFloat(static_cast<float>(newScale));
    changed.push_back(&m_hpScale);
  }
  // Unit and scale are passed on in one update, after both are set, so dependent formulas do not
  // see a new unit with an old scale.
  const RectF dirty = DGOpeAssist::UpdateFormulaValue(this, changed, eMsgSize, true);
  if (DGView* view = GetView(); view && !dirty.IsEmptyArea()) view->ViewInvalidateShapes(dirty, true, true, false);
  if (refresh) Zoom(m_zoom);
}

// Tile size and page breaks must be set before this call. It updates the page's width and height
// and the formulas that use them; keeping the shapes in place on the paper is left to the caller.
void DGPage::ResizeToTiles() {
  m_width.SetResultFloat(m_tileSize.Width * GetHPageBreaks());
  m_height.SetResultFloat(m_tileSize.Height * GetVPageBreaks());
  std::vector<FValue*> cells{&m_width, &m_height};
  DGOpeAssist::UpdateFormulaValue(this, cells, eMsgSize, true);
}

bool DGPage::RepairPageBreaks() {
  // One bad axis resets both, leaving a page of a single tile. The result is true only when a
  // repair was made.
  if (m_breakRight > m_breakLeft && m_breakBottom > m_breakTop) return false;
  m_breakLeft = 0;
  m_breakRight = 1;
  m_breakTop = 0;
  m_breakBottom = 1;
  ResizeToTiles();
  return true;
}

bool DGPage::SetPageBreaks(int left, int top, int right, int bottom) {
  // Breaks are tile edges and may be negative; a page needs at least one tile each way. Breaks
  // equal to the present ones succeed without any work.
  if (right <= left || bottom <= top) return false;
  if (left == m_breakLeft && top == m_breakTop && right == m_breakRight && bottom == m_breakBottom) return true;
  const int oldLeft = m_breakLeft;
  const int oldTop = m_breakTop;
  m_breakLeft = left;
  m_breakTop = top;
  m_breakRight = right;
  m_breakBottom = bottom;
  ResizeToTiles();
  FollowTileChange(oldLeft, oldTop);
  RefreshPageInfo();
  return true;
}

void DGPage::FollowTileChange(int oldLeft, int oldTop) {
  if (oldLeft == m_breakLeft && oldTop == m_breakTop) {
    PlaceLayerShapes();
    return;
  }
  // Page coordinates start at the first tile, so moving the left or top break moves the origin. If
  // the left break goes from 0 to -1 with tiles 800 wide, the shapes move by (0 - -1) * 800 = 800
  // to stay on the same spot of the paper. Changes at the right or bottom leave the origin alone.
  MovePageShapes((oldLeft - m_breakLeft) * m_tileSize.Width, (oldTop - m_breakTop) * m_tileSize.Height);
  // The shapes keep their place on the paper but not on the page: the
  // handles go with them.
  ItemSteps::RefreshSelection(GetView());
}

void DGPage::MovePageShapes(float dx, float dy) {
  // Each item passes its move on by itself, and a connector hears of it
  // from both its ends and from itself: it is routed once, after all, and
  // not at all when the whole drawing moved as one, since every route then
  // runs as it ran, carried along with its begin point.
  HeldRoutes held(*this);
  // Taken before the first move, and with group members included although only the layers' direct
  // children are moved below: a member should travel with its group, and this list shows whether
  // it did.
  std::vector<ItemPlace> places;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) CollectPlaces(*layer, places);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer) continue;
    // Every item moves before any change is passed on, so that a connector
    // is routed between its ends where they end up, not across the page
    // to an end still waiting to move, around every shape on the way.
    ForEachChildItem(*layer, [dx, dy](DGItem& item) { item.Move(dx, dy, true); });
    ForEachChildItem(*layer, [](DGItem& item) {
      std::vector<FValue*> cells{&item.GetDGParentPin().X, &item.GetDGParentPin().Y, &item.GetDGBeginPt().X,
                                 &item.GetDGBeginPt().Y,   &item.GetDGEndPt().X,     &item.GetDGEndPt().Y};
      DGOpeAssist::UpdateFormulaValue(&item, cells, eMsgMove, true);
    });
    layer->PlaceAllShapes();
  }
  if (!MovedAsOne(places, PointF(dx, dy))) held.RouteHeld();
}

void DGPage::RefreshPageInfo() {
  // Called for its side effect of setting the page's corner, which must be up to date before the
  // view refreshes; the returned size is not needed.
  GetPageTotalSize();
  if (DGView* view = GetView()) view->RefreshPageInfo(DGView::kRefreshPageSize);
}

// Fits the tiles to the drawing: first adds tiles where it sticks out, then drops empty ones at
// the edges, keeping at least one each way. Returns true only if the breaks changed. Nothing
// happens while a background layer is active or automatic sizing is off.
bool DGPage::ExtendPageBreaks() {
  if ((m_activeLayer && m_activeLayer->IsBackground()) || !GetDocConfig().AutoPageSize) return false;
  RectF r = GetOutline2(kDrawingOutline);
  // With no drawing the outline is zero and becomes 4 by 4 at the origin, so the steps below
  // shrink the page to its first tile.
  if (r.Width == 0) r.Width = kPointDrawingExtent;
  if (r.Height == 0) r.Height = kPointDrawingExtent;
  const float w = GetWidth();
  const float h = GetHeight();
  const float tw = m_tileSize.Width;
  const float th = m_tileSize.Height;
  if (!IsUsable(tw) || !IsUsable(th)) return false;
  const int oldLeft = m_breakLeft;
  const int oldTop = m_breakTop;
  const int oldRight = m_breakRight;
  const int oldBottom = m_breakBottom;
  const auto trunc = [](float v) { return static_cast<int>(std::trunc(v)); };
  const int scrollTileX = RoundHalfAway(tw * m_zoom);
  const int scrollTileY = RoundHalfAway(th * m_zoom);

  const bool inside = r.X >= 0 && r.Y >= 0 && r.GetRight() <= w && r.GetBottom() <= h;
  if (!inside) {
    if (r.X < -kEdgeTolerance) {
      // The part sticking out is counted in whole tiles plus one for the rest: with tiles 800
      // wide, X = -50 adds one tile and X = -850 adds two.
      m_breakLeft -= trunc(-r.X / tw) + 1;
      m_scrollPoint.X += scrollTileX;
    }
    if (r.GetRight() > w + kEdgeTolerance) m_breakRight += trunc((r.GetRight() - w) / tw) + 1;
    if (r.Y < -kEdgeTolerance) {
      m_breakTop -= trunc(-r.Y / th) + 1;
      m_scrollPoint.Y += scrollTileY;
    }
    if (r.GetBottom() > h + kEdgeTolerance) m_breakBottom += trunc((r.GetBottom() - h) / th) + 1;
  }
  if (r.X + kEdgeTolerance > tw) {
    // Drops the tiles wholly left of the drawing: X = 1650 with tiles 800 wide gives trunc(1652 /
    // 800) = 2. The limit keeps one tile before the right break.
    m_breakLeft = std::min(m_breakRight - 1, m_breakLeft + trunc((r.X + kEdgeTolerance) / tw));
    m_scrollPoint.X -= scrollTileX;
  }
  // The same tolerance serves growing and shrinking, so the page does not flip between two sizes.
  // With tiles 800 wide and a page of 1600, a drawing ending at 801 loses the second tile, and on
  // the page of 800 it is still within the 802 that would add one.
  if (r.GetRight() - kEdgeTolerance < w - tw)
    m_breakRight = std::max(m_breakLeft + 1, m_breakRight - trunc((w - r.GetRight() + kEdgeTolerance) / tw));
  if (r.Y + kEdgeTolerance > th) {
    m_breakTop = std::min(m_breakBottom - 1, m_breakTop + trunc((r.Y + kEdgeTolerance) / th));
    m_scrollPoint.Y -= scrollTileY;
  }
  if (r.GetBottom() - kEdgeTolerance < h - th)
    m_breakBottom = std::max(m_breakTop + 1, m_breakBottom - trunc((h - r.GetBottom() + kEdgeTolerance) / th));

  if (m_breakLeft == oldLeft && m_breakTop == oldTop && m_breakRight == oldRight && m_breakBottom == oldBottom)
    return false;
  ResizeToTiles();
  FollowTileChange(oldLeft, oldTop);
  RefreshPageInfo();
  return true;
}

void DGPage::PageFittoDrawings() {
  const DocConfig& config = GetDocConfig();
  const RectF r = GetOutline2(DGItem::kOutlinePainted);
  const float mu = GetPixelValue(1, static_cast<int>(config.PageMarginUnit));
  const float width = config.PageMarginLeft * mu + r.Width + config.PageMarginRight * mu;
  const float height = config.PageMarginTop * mu + r.Height + config.PageMarginBottom * mu;
  // The breaks go back to a single tile before the size is set, because SetCustomPageSize
  // multiplies the tile by them. If it refuses the size, the page is still resized to its one
  // tile.
  m_breakLeft = 0;
  m_breakRight = 1;
  m_breakTop = 0;
  m_breakBottom = 1;
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  if (!SetCustomPageSize(width / unitPixels, height / unitPixels)) ResizeToTiles();
  // Measured again because the resize places the layers' shapes and updates formulas, which can
  // shift the outline. The move then centres it: on a page 600 wide, a drawing 400 wide at X = 50
  // moves by 300 - 50 - 200 = 50.
  const RectF drawing = GetOutline2(DGItem::kOutlinePainted);
  MovePageShapes(width / 2 - drawing.X - drawing.Width / 2, height / 2 - drawing.Y - drawing.Height / 2);
  RefreshPageInfo();
}

// A positive factor takes the margins off the rectangle and a negative one adds them: with margins
// of 10 pixels, X = 0 and width 100 become 10 and 80 for factor 1, and -10 and 120 for factor -1.
RectF DGPage::InflateRectbyPageMargin(RectF rect, float factor) const {
  const DocConfig& config = GetDocConfig();
  const float e = GetPixelValue(1, static_cast<int>(config.PageMarginUnit)) * factor;
  return {rect.X + config.PageMarginLeft * e, rect.Y + config.PageMarginTop * e,
          rect.Width - config.PageMarginLeft * e - config.PageMarginRight * e,
          rect.Height - config.PageMarginTop * e - config.PageMarginBottom * e};
}

CRect DGPage::GetClientRect() const {
  DGView* view = GetView();
  return view ? view->GetClientRect() : CRect{};
}

Gdiplus::Size DGPage::GetPageTotalSize() {
  const float z = GetDZFactor();
  const float pw = GetWidth() * z;
  const float ph = GetHeight() * z;
  const CRect client = GetClientRect();
  const float cw = static_cast<float>(client.Width());
  const float ch = static_cast<float>(client.Height());
  // A page is centred only if the view exceeds it by more than 500. A view of 2000 around a page
  // of 800 gives 600 on each side; a view of 1000 gives the fixed 500, and the total of 1805 then
  // scrolls.
  m_pageZero.X = cw > pw + kPageSurround ? (cw - pw) / 2 : kPageSurround;
  m_pageZero.Y = ch > ph + kPageSurround ? (ch - ph) / 2 : kPageSurround;
  return {RoundHalfAway(pw + 2 * m_pageZero.X + 5), RoundHalfAway(ph + 2 * m_pageZero.Y + 5)};
}

RectF DGPage::GetOutline() const { return {0, 0, GetWidth(), GetHeight()}; }

RectF DGPage::GetOutline2(unsigned flags) {
  RectF acc(0, 0, 0, 0);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    if (child == GetFirstChild() && !(flags & kWithBackground)) continue;
    DGLayer* layer = child->ObjToLayer();
    if (!layer) continue;
    const RectF outline = layer->GetOutline2(flags);
    // Empty layers are skipped and the first outline is taken over whole, since a union with the
    // initial zero rectangle could stretch the result to the page's corner.
    if (outline.IsEmptyArea()) continue;
    if (acc.IsEmptyArea())
      acc = outline;
    else
      RectF::Union(acc, acc, outline);
  }
  return acc;
}

float DGPage::CalGridRealPixelSpace() {
  if (!m_document) return 0;
  double tick = 0;
  float step = 1;
  GetExactUnitSpaceInZoom(GetPageUnit(), GetDZFactor(), tick, step);
  const float tile = m_gridSpace * static_cast<float>(tick) * GridTicks(GetPageUnit());
  // The grid's tile is rebuilt here as well as measured, so this is also the call to make when
  // only its look changes, as SetPageBackColor does. With a tick of 4 pixels, a spacing of 1 and a
  // metric unit the tile is 40 pixels, and two subdivisions give a result of 20.
  MakeGridTile(tile);
  return tile / static_cast<float>(std::max(m_gridSubdivisions, 1));
}

float DGPage::CalRulerRealPixelSpace() const {
  double tick = 0;
  float step = 1;
  GetExactUnitSpaceInZoom(GetPageUnit(), GetDZFactor(), tick, step);
  return static_cast<float>(tick);
}

void DGPage::UpdateSpacings() {
  m_minRulerSpace = CalRulerRealPixelSpace();
  m_minGridSpace = CalGridRealPixelSpace();
}

void DGPage::SetGrid(int style, unsigned color, float space, int subdivisions) {
  QUILLO_ASSERT(std::isfinite(space) && space > 0 && subdivisions >= 1);
  m_gridStyle = style;
  m_gridColor = color;
  m_gridSpace = space;
  m_gridSubdivisions = subdivisions;
  UpdateSpacings();
}

void DGPage::SetPageBackColor(unsigned color) {
  m_backColor = color;
  m_minGridSpace = CalGridRealPixelSpace();
}

void DGPage::UpdateToIntegerScale() {
  const int unit = GetPageUnit();
  if (unit == DGUnit_IN)
    m_gridSubdivisions = 4;
  else if (unit >= DGUnit_MM && unit <= DGUnit_M)
    m_gridSubdivisions = 2;
  else
    return;
  const float before = std::min(GetWidth(), GetHeight());
  const SizeF paper = PaperPixels(m_zoom);
  const float shorter = std::min(paper.Width, paper.Height);
  const float longer = std::max(paper.Width, paper.Height);
  // Read before the new width and height are stored, so that the answer is about the page as it
  // was.
  const bool portrait = IsPortrait();
  m_width.SetResultFloat(portrait ? shorter : longer);
  m_height.SetResultFloat(portrait ? longer : shorter);
  // The layers are zoomed by how much the shorter side changed: from 800 to 1000 pixels is a
  // factor of 1.25.
  ScalePageToIntegerScale(shorter / before);
}

void DGPage::ScalePageToIntegerScale(float factor) {
  if (!IsUsable(factor)) return;
  UpdateSpacings();
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGLayer* layer = child->ObjToLayer()) layer->Zoom3(factor);
  DGView* view = GetView();
  if (!view) return;
  // GetPageTotalSize overwrites the corner, and the scroll position below needs the shift between
  // old and new.
  const PointF oldZero = m_pageZero;
  GetPageTotalSize();
  const CRect client = view->GetClientRect();
  const int cx = client.Width() / 2;
  const int cy = client.Height() / 2;
  const double ratio = static_cast<double>(m_zoom) / m_userZoom;
  // Keeps the point in the middle of the view in the middle: with scroll 300, a view 800 wide,
  // ratio 2 and an unchanged corner, (300 + 400) * 2 - 400 = 1000.
  m_scrollPoint = {RoundHalfAway((m_scrollPoint.X + cx) * ratio - cx - (oldZero.X - m_pageZero.X) * ratio),
                   RoundHalfAway((m_scrollPoint.Y + cy) * ratio - cy - (oldZero.Y - m_pageZero.Y) * ratio - 2)};
  view->ScrollToPosition(m_scrollPoint);
}
