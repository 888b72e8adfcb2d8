// Equal spacing: a moved box offered the place where its gap to the
// neighbour on one side equals the gap between that neighbour and the next,
// or midway between its two neighbours.
#include <cmath>
#include <optional>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"
#include "model/tools/SpacingNeighbours.h"

using Gdiplus::PointF;

namespace {

constexpr int kSnapSpacedX = 0x100;
constexpr int kSnapSpacedY = 0x200;
// How far beyond the moved box a neighbour still counts as in its row.
constexpr float kRowSlack = 2;

// An item's extent along the axis.
struct SpacingExtent {
  float lo = 0;
  float hi = 0;
};

struct SpacingOffer {
  float correction = 0;
  float mark = 0;
  float values[3] = {};
};

// The row item with the least positive gap, measured by `gap`, that is not
// `skip`.
template <class Gap>
const SpacingExtent* Nearest(const std::vector<SpacingExtent>& row, const SpacingExtent* skip, Gap gap, float& least) {
  const SpacingExtent* found = nullptr;
  for (const SpacingExtent& e : row) {
    if (&e == skip) continue;
    const float g = gap(e);
    if (g > 0 && (!found || g < least)) {
      found = &e;
      least = g;
    }
  }
  return found;
}

std::optional<SpacingOffer> OfferSpacing(const std::vector<SpacingExtent>& row, float lo, float hi) {
  if (row.size() < 2) return std::nullopt;
  float gL = 0, gA = 0, gR = 0, gC = 0;
  // A and B on the left, C and D on the right, each pair the nearest and
  // the one after it.
  const auto leftOf = [&](const SpacingExtent& e) { return lo - e.hi; };
  const auto rightOf = [&](const SpacingExtent& e) { return e.lo - hi; };
  const SpacingExtent* a = Nearest(row, nullptr, leftOf, gL);
  const auto beyondA = [&](const SpacingExtent& e) { return a->lo - e.hi; };
  const SpacingExtent* b = a ? Nearest(row, a, beyondA, gA) : nullptr;
  const SpacingExtent* c = Nearest(row, nullptr, rightOf, gR);
  const auto beyondC = [&](const SpacingExtent& e) { return e.lo - c->hi; };
  const SpacingExtent* d = c ? Nearest(row, c, beyondC, gC) : nullptr;
  const auto leftChain = [&] { return SpacingOffer{gA - gL, a->hi + gA, {a->hi, a->lo, b->hi}}; };
  const auto rightChain = [&] { return SpacingOffer{gR - gC, c->lo - gC, {c->lo, c->hi, d->lo}}; };
  if (b && d) return std::fabs(gC - gR) > std::fabs(gA - gL) ? leftChain() : rightChain();
  if (b) return leftChain();
  if (d) return rightChain();
  if (a && c) {
    const float m = (gL + gR) / 2;
    return SpacingOffer{m - gL, a->hi + m, {a->hi, c->lo, c->lo - m}};
  }
  return std::nullopt;
}

}  // namespace

void DGTool::SnapEqualSpacing(DGItem* item, Gdiplus::RectF moved, PointF& correction, bool snapped[2]) {
  DGToolSet& tools = *GetToolSet();
  DGSnapData& snap = tools.GetSnapTempData();
  const float reach = SnapSettings::Of(*GetActivePage()).aidsReach;
  const float left = moved.X, right = moved.X + moved.Width, top = moved.Y, bottom = moved.Y + moved.Height;
  const bool skipSelected = tools.GetDragItem() == nullptr;
  DGLayer& layer = *item->GetPage()->GetActiveLayer();
  // A drag gathers them as it begins; any other caller asks the layer now.
  SpacingNeighbours asked;
  const SpacingNeighbours* neighbours = &tools.GetSpacingNeighbours();
  if (!neighbours->GatheredFor(*item, layer, skipSelected)) {
    asked.Gather(*item, layer, skipSelected);
    neighbours = &asked;
  }
  std::vector<SpacingExtent> row, column;
  for (const SpacingNeighbour& n : neighbours->Items()) {
    if (bottom + kRowSlack > n.top && top - kRowSlack < n.bottom) row.push_back({n.left, n.right});
    if (right + kRowSlack > n.left && left - kRowSlack < n.right) column.push_back({n.top, n.bottom});
  }
  const auto take = [&](const std::optional<SpacingOffer>& offer, int axis) {
    float& c = axis == 0 ? correction.X : correction.Y;
    if (!offer || std::fabs(offer->correction) >= reach) return;
    if (snapped[axis] && std::fabs(c) <= std::fabs(offer->correction)) return;
    c = offer->correction;
    snapped[axis] = true;
    float* values = axis == 0 ? snap.xValues : snap.yValues;
    for (int i = 0; i < 3; ++i) values[i] = offer->values[i];
    if (axis == 0) {
      snap.xFlags = kSnapSpacedX;
      snap.mark.X = offer->mark;
    } else {
      snap.yFlags = kSnapSpacedY;
      snap.mark.Y = offer->mark;
    }
  };
  take(OfferSpacing(row, left, right), 0);
  take(OfferSpacing(column, top, bottom), 1);
}
