// The outline of an item: its box as a path, the page rectangle around it,
// the widened rectangle that callers ask for with a flag word, the pixel
// outline that tools draw, and the boxes that connector routing avoids.
#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/RouteObstacles.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Mind-map topics get a cut-corner outline; the corners are cut by this much.
constexpr float kTopicCorner = 6;

bool IsMindMapTopic(int objectType) { return objectType >= 15 && objectType <= 17; }

// The corners run clockwise from the local origin, and GetSelectedRectForTools relies on that
// order: 0 to 1 is the top edge, 0 to 3 the left edge.
void BoxCorners(float width, float height, PointF* corners) {
  corners[0] = PointF(0, 0);
  corners[1] = PointF(width, 0);
  corners[2] = PointF(width, height);
  corners[3] = PointF(0, height);
}

}  // namespace

// Builds the box in local units and then maps its corners, so a turned item yields a turned
// quadrilateral and not its bounding rectangle. The item's own matrix is enough only without a
// group parent; members go through ToWorld. The path stays in local units when transformed is
// false or the kSelUntransformed bit is set.
void DGItem::GetPath(GraphicsPath& path, bool transformed) {
  path.Reset();
  PointF corners[4];
  BoxCorners(GetWidth(), GetHeight(), corners);
  if (transformed && !IsSelFlag(kSelUntransformed)) {
    if (HasGroupParent())
      ToWorld(corners, 4);
    else
      m_matrix.TransformPoints(corners, 4);
  }
  path.AddPolygon(corners, 4);
}

// The path comes out in zoomed view pixels. Margin widens the topic octagon only; other items use
// their exact box.
void DGItem::GetSelectedRectForTools(GraphicsPath& path, float margin) {
  path.Reset();
  const float w = GetWidth();
  const float h = GetHeight();
  const float m = margin;
  const float c = kTopicCorner;
  const bool topic = IsMindMapTopic(m_miscSheet.ObjectType);
  // A box under 1 in both directions leaves the path empty. One that is thin in a single direction
  // is drawn as a line at the end.
  if (!topic && w < 1 && h < 1) return;
  PointF points[8];
  int count = 4;
  if (topic) {
    // The margin moves the sides outward while each cut stays kTopicCorner long both ways. With w
    // 100, h 40 and margin 2, the top side runs from (4, -2) to (96, -2) and the cut goes on to
    // (102, 4).
    const PointF octagon[8] = {{c - m, -m},        {w - c + m, -m}, {w + m, c - m},  {w + m, h - c + m},
                               {w - c + m, h + m}, {c - m, h + m},  {-m, h - c + m}, {-m, c - m}};
    std::copy(octagon, octagon + 8, points);
    count = 8;
  } else {
    BoxCorners(w, h, points);
  }
  Matrix toView;
  GetGlobalTransformWithoutScale(toView);
  if (DGPage* page = GetPage()) {
    const float zoom = page->GetDZFactor();
    // Appended, so that the zoom also multiplies the translation: a page position of 50 lands on
    // 100 at zoom 2.
    if (zoom != 1) toView.Scale(zoom, zoom, Gdiplus::MatrixOrderAppend);
  }
  toView.TransformPoints(points, count);
  for (int i = 0; i < count; ++i) points[i] = points[i].Rounded();
  // The thin cases keep the edge that still has length: the left edge when the width is below 1,
  // otherwise the top edge.
  if (topic || (w >= 1 && h >= 1))
    path.AddPolygon(points, count);
  else if (w < 1)
    path.AddLine(points[0], points[3]);
  else
    path.AddLine(points[0], points[1]);
}

void DGItem::UpdateOutline(bool /*notify*/) {
  if (m_miscSheet.HideShape.ResultBool()) {
    const PointF pin = GetGlobalPin();
    // A hidden shape keeps its place as a rectangle without area, which GetOutline2 then does not
    // widen by line or shadow.
    m_outline = RectF(pin.X, pin.Y, 0, 0);
    return;
  }
  PointF corners[4];
  GetAbsBoundingBoxPts(corners);
  m_outline = GetPointsBounds(corners, 4);
}

// Collects the outline recursively and hands the same flags to every level. A layer has no box of
// its own, only the merged boxes of its children, and it leaves guide lines out whatever the flags
// say.
RectF DGItem::GetOutline2(unsigned flags) {
  if (GetObjectType() == eObjLayer) {
    RectF acc(0, 0, 0, 0);
    for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
      DGItem* item = child->ObjToItem();
      if (!item || item->GetObjectType() == eObjGuideLine) continue;
      if ((flags & kOutlineSkipIgnoreExtend) && item->m_miscSheet.IsMiscFlag(DGMiscSheet::kIgnoreExtend)) continue;
      MergeRect(acc, item->GetOutline2(flags));
    }
    return acc;
  }
  // Returning here also drops the children, so a hidden group hides its members' outlines unless
  // kOutlineHidden is set.
  if (m_miscSheet.IsHidden() && !(flags & kOutlineHidden)) return RectF(0, 0, 0, 0);
  if (ObjToTable() && (flags & kOutlineNoTables)) return RectF(0, 0, 0, 0);
  RectF acc = m_outline;
  if (!acc.IsEmptyArea()) {
    if ((flags & kOutlineLine) && (GetObjectType() & eObjShapeBit)) {
      const LineFormat& line = GetLineFormat();
      acc.Inflate(line.m_weight, line.m_weight);
      int heads = 0;
      for (const Marker* head : {&line.m_beginMarker, &line.m_endMarker})
        if (head->IsSet()) heads = std::max(heads, head->GetSize());
      // Only the larger marker counts, on top of the line weight. Weight 2 with a marker of size 3
      // adds 2 and then 8 on each side, so a box 100 wide becomes 120 wide.
      if (heads != 0) acc.Inflate(2.0f * heads + 2, 2.0f * heads + 2);
    }
    if (flags & kOutlineShadow) {
      const RectF shadow = GetEffectFormat().GetOutline(*this);
      // A union with an empty rectangle would stretch the result to wherever that rectangle lies.
      if (!shadow.IsEmptyArea()) RectF::Union(acc, acc, shadow);
    }
  }
  if (flags & kOutlineTexts)
    for (const DGText* text : m_textSheet)
      if (text && !text->IsTextEmpty() && !text->GetOutline().IsEmptyArea()) MergeRect(acc, text->GetOutline());
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (item && (item->GetObjectType() != eObjGuideLine || (flags & kOutlineGuides)))
      MergeRect(acc, item->GetOutline2(flags));
  }
  return acc;
}

// An unturned box is rebuilt from its pin and size: pin (200, 100), local pin (50, 20) and size
// 100 by 40 give (150, 80, 100, 40). Connectors and turned items use the cached outline instead.
RectF DGItem::GetAvoidBox() {
  if (IsConnector() || m_angle.ResultFloat() != 0) return m_outline;
  const PointF pin = HasGroupParent() ? GetGlobalPin() : m_parentPin.ResultPointF();
  const PointF local = m_localPin.ResultPointF();
  return RectF(pin.X - local.X, pin.Y - local.Y, std::fabs(GetWidth()), std::fabs(GetHeight()));
}

// Appends to both lists in step, so boxes[i] belongs to items[i]; neither list is cleared first.
void DGItem::GetSubAvoidInfo(std::vector<RectF>& boxes, std::vector<DGItem*>& items) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || !RouteObstacles::IsAvoided(*item)) continue;
    // A child without a name that has children stands for its members, which are listed one by
    // one. A named one is a single obstacle.
    if (item->GetNameU8().empty() && item->GetFirstChild()) {
      item->GetSubAvoidInfo(boxes, items);
      continue;
    }
    boxes.push_back(item->GetAvoidBox());
    items.push_back(item);
  }
}
