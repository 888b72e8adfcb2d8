// The docking hit test of a topic dragged over mind maps: which topic would
// take it as a sub-topic at the pointer, after which sibling, and where the
// insertion marker goes. Sub lists come from files, so a branch reached
// twice (a cycle) or too deep is passed over rather than walked again.
#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/mmManager.h"
#include "model/render/DGView.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

int mmManager::s_nExtDist = 40;
int mmManager::s_nOpeID = 0;

namespace {

// The smallest positive float: the start of the search for the rightmost
// or deepest edge, so edges left of or above the page origin never win.
constexpr float kSmallestPositive = std::numeric_limits<float>::min();
constexpr float kLargest = std::numeric_limits<float>::max();
// Deeper than any map drawn by hand; a longer chain is a damaged file.
constexpr int kMaxDockDepth = 512;
// The misc flag of a topic that the view is drilled into.
constexpr unsigned kDrilledInto = 0x100;
// How far below a topic's top (tree-down maps) the pointer must be to be
// looked for in the topic's own branch, and the slack of the zones there.
constexpr float kDownReach = 10;
constexpr float kDownTopSlack = 8;

// Where one sub-topic lies along the axis in which its siblings stack.
struct Span {
  float lo;
  float hi;
  float mid;
};

Span AlongY(const RectF& box) { return {box.Y, box.Y + box.Height, box.Y + box.Height / 2}; }
Span AlongX(const RectF& box) { return {box.X, box.X + box.Width, box.X + box.Width / 2}; }

// The stretch of the stacking axis in which the pointer docks beside one
// sub-topic; the split line divides inserting before it from after it.
struct Band {
  float lo;
  float hi;
  float split;
  bool firstAtLo;  // no sibling on the low side: the band ends the list
  bool lastAtHi;   // no sibling on the high side
  bool Holds(float p) const { return lo <= p && p <= hi; }
};

// The band of entry i. The list runs toward the high end unless towardLo;
// an end band reaches `reach` beyond its sub-topic, the low end from the
// smaller of loCap and the sub-topic's own low edge.
Band BandOf(const std::vector<Span>& spans, size_t i, bool towardLo, float reach, float loCap) {
  const size_t last = spans.size() - 1;
  const bool hasLoNeighbour = towardLo ? i < last : i > 0;
  const bool hasHiNeighbour = towardLo ? i > 0 : i < last;
  const Span& s = spans[i];
  Band band{};
  band.firstAtLo = !hasLoNeighbour;
  band.lastAtHi = !hasHiNeighbour;
  band.lo = hasLoNeighbour ? (spans[towardLo ? i + 1 : i - 1].hi + s.lo) / 2 : std::min(loCap, s.lo) - reach;
  band.hi = hasHiNeighbour ? (s.hi + spans[towardLo ? i - 1 : i + 1].lo) / 2 : s.hi + reach;
  band.split = band.firstAtLo || band.lastAtHi ? s.mid : (band.lo + band.hi) / 2;
  return band;
}

// One list of sub-topics beside a topic, as a layout code arranges it.
struct Column {
  std::vector<DGItem*> subs;  // in sub-list order
  bool onLeft = false;        // the list lies left of the topic
  bool upward = false;        // each entry lies above the one before it
  int descentLayout = mmLytBalanced;
  float markerX = 0;        // with sub-topics
  float capTop = kLargest;  // the first band starts no lower than this
  bool wideLeaf = false;    // an empty list docks in the wide band
  float leafMarkerY = 0;
};

class DockProbe {
 public:
  DockProbe(DGPage& page, PointF pointer, RectF& marker, int& sibling, int& layout)
      : m_page(page), m_p(pointer), m_marker(marker), m_sibling(sibling), m_layout(layout) {}

  DGItem* Examine(DGItem* topic, int defaultLayout, int depth);

 private:
  // The candidate being examined and its gaps.
  struct Topic {
    DGItem* item;
    int code;
    RectF box;
    float L, Top, R, B, cx, cy;
    float H, V, reach, wide;
    bool root;
    bool drilled;
    float Ends() const { return root ? wide : reach; }
  };

  Topic Describe(DGItem& item, int code) const;
  DGItem* DockColumn(const Topic& t, const Column& column, int depth);
  DGItem* DockColumnLeaf(const Topic& t, const Column& column);
  DGItem* DockRow(const Topic& t, const std::vector<DGItem*>& subs, int depth);
  DGItem* Dock(const Topic& t, int sibling, PointF markerAt);
  bool DescendsSideways(const Column& column, const RectF& sub) const {
    return column.onLeft ? m_p.X < sub.X + sub.Width - mmManager::s_nExtDist : m_p.X > sub.X + mmManager::s_nExtDist;
  }

  DGPage& m_page;
  PointF m_p;
  RectF& m_marker;
  int& m_sibling;
  int& m_layout;
  std::unordered_set<const DGItem*> m_examined;
};

DockProbe::Topic DockProbe::Describe(DGItem& item, int code) const {
  Topic t{};
  t.item = &item;
  t.code = code;
  t.box = item.GetOutline();
  t.L = t.box.X;
  t.Top = t.box.Y;
  t.R = t.box.X + t.box.Width;
  t.B = t.box.Y + t.box.Height;
  t.cx = t.L + t.box.Width / 2;
  t.cy = t.Top + t.box.Height / 2;
  int major = mmManager::mmSpacing(m_page, true);
  int minor = mmManager::mmSpacing(m_page, false);
  if (code == mmLytTreeDown) {
    major /= 2;
    minor *= 2;
  }
  if (ShapeKinds::Of(item) == ShapeKinds::kCentralTopic) {
    major *= 2;
    minor *= 2;
  }
  t.H = static_cast<float>(major);
  t.V = static_cast<float>(minor);
  // A tree-down map stacks its sub-topics across: the bands measure the
  // major spacing there.
  const int stacking = code == mmLytTreeDown ? major : minor;
  t.reach = static_cast<float>(stacking / 2 + 1);
  t.wide = static_cast<float>(3 * stacking);
  t.root = item.GetMiscSheet().SuperLevel == 0;
  t.drilled = item.GetMiscSheet().IsMiscFlag(kDrilledInto);
  return t;
}

DGItem* DockProbe::Dock(const Topic& t, int sibling, PointF markerAt) {
  if (sibling == mmManager::s_nOpeID) sibling = t.item->GetPrevIDInSub(sibling);
  m_sibling = sibling;
  m_layout = t.code;
  m_marker.X = markerAt.X;
  m_marker.Y = markerAt.Y;
  return t.item;
}

DGItem* DockProbe::DockColumnLeaf(const Topic& t, const Column& column) {
  const float E = static_cast<float>(mmManager::s_nExtDist);
  const float band = column.wideLeaf || t.root ? t.wide : t.reach;
  if (!(t.Top - band < m_p.Y && m_p.Y < t.B + band)) return nullptr;
  bool across = false;
  if (column.wideLeaf)
    across = column.onLeft ? m_p.X > t.L - t.H - E : m_p.X < t.R + t.H + E;
  else if (t.root)
    across = t.L - t.H - E < m_p.X && m_p.X < t.R + t.H + E;
  else
    across = column.onLeft ? m_p.X > t.L - E : m_p.X < t.R + E;
  if (!across) return nullptr;
  const float x = column.onLeft ? t.L - t.H - m_marker.Width : t.R + t.H;
  return Dock(t, -1, PointF(x, column.leafMarkerY));
}

DGItem* DockProbe::DockColumn(const Topic& t, const Column& column, int depth) {
  if (column.subs.empty()) return DockColumnLeaf(t, column);
  const float E = static_cast<float>(mmManager::s_nExtDist);
  std::vector<Span> spans;
  spans.reserve(column.subs.size());
  for (DGItem* sub : column.subs) spans.push_back(AlongY(sub->GetOutline()));
  if (t.root) {
    float extreme = column.onLeft ? kLargest : kSmallestPositive;
    for (DGItem* sub : column.subs) {
      const RectF box = sub->GetOutline();
      if (DescendsSideways(column, box))
        if (DGItem* found = Examine(sub, column.descentLayout, depth + 1)) return found;
      extreme = column.onLeft ? std::min(extreme, box.X) : std::max(extreme, box.X + box.Width);
    }
    const bool inRange = column.onLeft ? extreme - E - t.H < m_p.X && m_p.X < t.R + t.H + E
                                       : m_p.X < extreme + t.H + E && m_p.X > t.L - t.H - E;
    if (!inRange) return nullptr;
  }
  for (size_t i = 0; i < column.subs.size(); ++i) {
    DGItem* sub = column.subs[i];
    if (!t.root) {
      if (DescendsSideways(column, sub->GetOutline())) {
        if (DGItem* found = Examine(sub, column.descentLayout, depth + 1)) return found;
      } else if (t.drilled && !(column.onLeft ? m_p.X < t.R + t.H + E : m_p.X > t.L - t.H - E)) {
        continue;
      }
    }
    const Band band = BandOf(spans, i, column.upward, t.Ends(), i == 0 ? column.capTop : kLargest);
    if (!band.Holds(m_p.Y)) continue;
    const int subID = static_cast<int>(sub->GetID());
    const int beforeSub = t.item->GetPrevIDInSub(subID);
    // Above the split line the topic enters between the sub-topic and its
    // upper neighbour: in a list that runs upward that is after it.
    const bool upperPart = column.upward ? m_p.Y <= band.split : m_p.Y < band.split;
    const float halfHeight = m_marker.Height / 2;
    if (upperPart) {
      const float y = t.root && band.firstAtLo ? spans[i].lo - t.V - halfHeight : band.lo - halfHeight;
      return Dock(t, column.upward ? subID : beforeSub, PointF(column.markerX, y));
    }
    const float y = t.root && band.lastAtHi ? spans[i].hi + t.V - halfHeight : band.hi - halfHeight;
    return Dock(t, column.upward ? beforeSub : subID, PointF(column.markerX, y));
  }
  return nullptr;
}

DGItem* DockProbe::DockRow(const Topic& t, const std::vector<DGItem*>& subs, int depth) {
  const float E = static_cast<float>(mmManager::s_nExtDist);
  const float markerY = t.B + t.V;
  if (subs.empty()) {
    const bool inZone =
        t.root ? t.L - t.wide < m_p.X && m_p.X < t.R + t.wide && t.Top - t.V - E < m_p.Y && m_p.Y < t.B + t.V + E
               : t.L - t.reach < m_p.X && m_p.X < t.R + t.reach && m_p.Y < t.B + kDownReach;
    return inZone ? Dock(t, -1, PointF(t.cx - m_marker.Width / 2, markerY)) : nullptr;
  }
  std::vector<Span> spans;
  spans.reserve(subs.size());
  for (DGItem* sub : subs) spans.push_back(AlongX(sub->GetOutline()));
  auto descends = [this](const RectF& box) { return m_p.Y > box.Y + kDownReach; };
  if (t.root) {
    float deepest = kSmallestPositive;
    for (DGItem* sub : subs) {
      const RectF box = sub->GetOutline();
      if (descends(box))
        if (DGItem* found = Examine(sub, mmLytTreeDown, depth + 1)) return found;
      deepest = std::max(deepest, box.Y + box.Height);
    }
    if (!(t.Top - t.V - kDownTopSlack < m_p.Y && m_p.Y < deepest + t.V + kDownReach)) return nullptr;
  }
  for (size_t i = 0; i < subs.size(); ++i) {
    DGItem* sub = subs[i];
    if (!t.root) {
      if (descends(sub->GetOutline())) {
        if (DGItem* found = Examine(sub, mmLytTreeDown, depth + 1)) return found;
      } else if (t.drilled && !(m_p.Y > t.Top - t.V - kDownReach)) {
        continue;
      }
    }
    const Band band = BandOf(spans, i, false, t.Ends(), kLargest);
    if (!band.Holds(m_p.X)) continue;
    const int subID = static_cast<int>(sub->GetID());
    const float halfWidth = m_marker.Width / 2;
    if (m_p.X < band.split) {
      const float x = t.root && band.firstAtLo ? spans[i].lo - t.H - m_marker.Width : band.lo - halfWidth;
      return Dock(t, t.item->GetPrevIDInSub(subID), PointF(x, markerY));
    }
    const float x = t.root && band.lastAtHi ? spans[i].hi + t.H : band.hi - halfWidth;
    return Dock(t, subID, PointF(x, markerY));
  }
  return nullptr;
}

DGItem* DockProbe::Examine(DGItem* topic, int defaultLayout, int depth) {
  if (!topic || topic->IsSelFlag(DGItem::kSelPassedOver)) return nullptr;
  if (depth > kMaxDockDepth || !m_examined.insert(topic).second) return nullptr;
  const int stored = topic->GetMiscSheet().Layout;
  const Topic t = Describe(*topic, stored == 0 ? defaultLayout : stored);
  std::vector<DGItem*> subs;
  topic->GetmmSubShapes(subs, false, false, false);
  if (t.code == mmLytTreeDown) return DockRow(t, subs, depth);

  Column column;
  const float leftMarkerX = t.L - t.H - m_marker.Width;
  const float rightMarkerX = t.R + t.H;
  const float middleMarkerY = t.cy - m_marker.Height / 2;
  switch (t.code) {
    case mmLytBalanced:
    case mmLytHangBoth: {
      const bool hanging = t.code == mmLytHangBoth;
      column.onLeft = m_p.X < t.cx;
      for (DGItem* sub : subs) {
        const RectF box = sub->GetOutline();
        if ((box.X + box.Width / 2 < t.cx) == column.onLeft) column.subs.push_back(sub);
      }
      column.upward = column.onLeft && !hanging;
      if (hanging)
        column.descentLayout = column.onLeft ? mmLytHangLeft : (t.root ? mmLytTreeRight : mmLytHangRight);
      else
        column.descentLayout = column.onLeft ? mmLytTreeLeft : mmLytTreeRight;
      column.markerX = column.onLeft ? leftMarkerX : rightMarkerX;
      column.capTop = hanging ? t.Top : kLargest;
      column.wideLeaf = true;
      column.leafMarkerY = hanging ? t.B + t.V : middleMarkerY;
      break;
    }
    case mmLytTreeRight:
    case mmLytTreeLeft:
    case mmLytHangLeft:
    case mmLytHangRight: {
      const bool hanging = t.code == mmLytHangLeft || t.code == mmLytHangRight;
      column.subs = subs;
      column.onLeft = t.code == mmLytTreeLeft || t.code == mmLytHangLeft;
      column.descentLayout = t.code;
      if (hanging)
        column.markerX = column.onLeft ? t.cx - t.H - m_marker.Width : t.cx + t.H;
      else
        column.markerX = column.onLeft ? leftMarkerX : rightMarkerX;
      column.capTop = hanging ? t.Top : kLargest;
      column.leafMarkerY = middleMarkerY;
      break;
    }
    default:
      return nullptr;
  }
  return DockColumn(t, column, depth);
}

// The ID of the object that the page's view is dragging; 0 for none or for
// a multiple selection, which is no single topic.
int DraggedObjectID(const DGPage& page) {
  DGDocument* document = page.GetDocument();
  DGView* view = document ? document->GetDGView() : nullptr;
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  if (!active || active->GetObjectType() == eObjMulSel) return 0;
  return static_cast<int>(active->GetID());
}

bool IsDockCandidate(const DGItem& item) {
  const DGMiscSheet& misc = item.GetMiscSheet();
  return (misc.SuperLevel == 0 || misc.IsMiscFlag(kDrilledInto)) && ShapeKinds::IsMindMapTopic(item) &&
         !item.IsSelFlag(DGItem::kSelPassedOver) && !misc.IsHidden();
}

}  // namespace

DGItem* mmManager::mmCalcSubShapes(DGPage* page, DGItem* candidate, PointF pointer, RectF& marker, int& sibling,
                                   int& layout, int defaultLayout) {
  if (!page) return nullptr;
  return DockProbe(*page, pointer, marker, sibling, layout).Examine(candidate, defaultLayout, 0);
}

DGItem* mmManager::mmCalcDisplayPos(DGPage* page, PointF pointer, RectF& marker, int& sibling, int& layout) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer) return nullptr;
  s_nOpeID = DraggedObjectID(*page);
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || !IsDockCandidate(*item)) continue;
    if (DGItem* parent = mmCalcSubShapes(page, item, pointer, marker, sibling, layout, mmLytBalanced)) return parent;
  }
  return nullptr;
}
