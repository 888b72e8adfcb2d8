// Snapping of a moved item or text block: the pointer plus the correction
// that brings the item onto glue, guides, the other items' alignment
// positions, equal spacing, the grid or the ruler, tried in that order. What
// was found goes into the tool set's scratch snap data.
#include <cmath>
#include <optional>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"

using Gdiplus::PointF;

namespace {

// Works out how far a moved item, guide or text block must shift to land on something, and returns
// the pointer plus that correction. CalcSnapObject picks the path by the item's kind. Glue, where
// it is tried, settles both axes and ends the search; otherwise X and Y are settled apart, and the
// ruler, when on, takes an axis still open, however large its correction. delta is the trial move,
// added to the item's positions before they are tested. Glue and guide matches stay in the tool
// set's DGSnapData; a text block leaves nothing there.
constexpr float kGlueReach = 100;
constexpr int kShapeKindFollowsControl = 11;
constexpr int kSnapAlignedX = 0x2;
constexpr int kSnapAlignedY = 0x20;

// The first control handle of the item, or null.
DGControl* FirstControl(DGItem& item) { return item.GetControlSheet().GetAt(0); }

PointF ControlOnPage(DGItem& item, const DGControl& control) {
  PointF at(control.Position.X.ResultFloat(), control.Position.Y.ResultFloat());
  item.ToWorld(at);
  return at;
}

// For each edge in turn the position nearest to it within reach; the first
// edge that has one decides. False when none has.
bool AlignToIndex(const AlignmentIndex& index, std::initializer_list<float> edges, float reach, float& correction,
                  float& mark) {
  for (const float edge : edges) {
    if (const std::optional<float> at = index.Nearest(edge, reach)) {
      // With edges 103 and 58 in that order, a reach of 3 and positions at 105 and 59, the first
      // edge wins: the correction is 2 and the mark 105, though the second edge lies nearer to its
      // position. On a false return both outputs are left alone.
      correction = *at - edge;
      mark = *at;
      return true;
    }
  }
  return false;
}

// Guide glue points follow the correction of the other axis.
void FollowCorrection(DGSnapData& snap, PointF c) {
  for (const int i : {0, 2})
    if (snap.guides[i].toPart != 0) snap.guides[i].toPt.Y += c.Y;
  for (const int i : {1, 3})
    if (snap.guides[i].toPart != 0) snap.guides[i].toPt.X += c.X;
}

}  // namespace

// Overwrites value with the correction to the step, not with the snapped position; the caller has
// to add it.
void DGTool::CalSnapDist(float& value, float step) { value = SnapSettings::CorrectionToStep(value, step); }

void DGTool::CalSnapDist(float& x, float& y, float step) {
  CalSnapDist(x, step);
  CalSnapDist(y, step);
}

void DGTool::DotToGridAndRuler(PointF& point, bool snapX, bool snapY) {
  DGPage* page = GetActivePage();
  if (!page) return;
  const SnapSettings s = SnapSettings::Of(*page);
  bool open[2] = {snapX, snapY};
  float* axes[2] = {&point.X, &point.Y};
  for (int i = 0; i < 2; ++i) {
    if (!open[i]) continue;
    if (s.gridOn) {
      const float c = SnapSettings::CorrectionToStep(*axes[i], s.gridStep);
      // With a gridReach of 2, a correction of -1.5 is taken and closes the axis, while one of 3
      // leaves it to the ruler.
      if (std::fabs(c) <= s.gridReach) {
        *axes[i] += c;
        open[i] = false;
      }
    }
    if (open[i] && s.rulerOn) *axes[i] += SnapSettings::CorrectionToStep(*axes[i], s.rulerStep);
  }
}

PointF DGTool::CalcSnapObject(PointF point, DGItem* item, PointF delta) {
  // The guide, line and box paths use the page and, where needed, the tool set without testing
  // them, so they rely on being reached through this check.
  if (!item || !GetActivePage() || !GetToolSet()) return point;
  if (item->GetObjectType() == eObjGuideLine) return CalcSnapGuide(point, item, delta);
  if (item->IsConnector()) return CalcSnapLine(point, item, delta);
  return CalcSnapBox(point, item, delta);
}

PointF DGTool::CalcSnapGuide(PointF point, DGItem* item, PointF delta) {
  const SnapSettings s = SnapSettings::Of(*GetActivePage());
  const PointF p = item->GetGlobalPin() + delta;
  PointF c;
  bool snapped[2] = {false, false};
  if (s.gridOn) {
    c = PointF(SnapSettings::CorrectionToStep(p.X, s.gridStep), SnapSettings::CorrectionToStep(p.Y, s.gridStep));
    snapped[0] = std::fabs(c.X) <= s.gridReach;
    snapped[1] = std::fabs(c.Y) <= s.gridReach;
  }
  if (s.rulerOn) {
    if (!snapped[0]) c.X = SnapSettings::CorrectionToStep(p.X, s.rulerStep);
    if (!snapped[1]) c.Y = SnapSettings::CorrectionToStep(p.Y, s.rulerStep);
  }
  return point + c;
}

// Can return false after correction has been written, for instance when the control's target is
// out of reach, so callers must clear it before going on.
bool DGTool::SnapByGlue(PointF& correction, DGItem* item, PointF delta) {
  DGSnapData& snap = GetToolSet()->GetSnapTempData();
  const SnapSettings s = SnapSettings::Of(*GetActivePage());
  float best = kGlueReach;
  if (item->IsConnector()) {
    if (!s.Has(SnapSettings::kGlue)) return false;
    const PointF b = item->GetBeginPt(true) + delta;
    const PointF e = item->GetEndPt(true) + delta;
    MeetConnectionInfo(snap.targets[0], item, b);
    MeetConnectionInfo(snap.targets[1], item, e);
    if (snap.targets[0].m_nPart != 0) {
      correction = snap.targets[0].m_pt - b;
      best = GlueDistance(snap.targets[0].m_pt, b);
    }
    // Both ends share one correction, since the connector moves as a whole. With the begin 8 away
    // and the end 5 away, the end's is taken; on a tie the begin's stays.
    if (snap.targets[1].m_nPart != 0 && GlueDistance(snap.targets[1].m_pt, e) < best) {
      correction = snap.targets[1].m_pt - e;
      best = GlueDistance(snap.targets[1].m_pt, e);
    }
    // If neither end is within reach, the search goes on with the connection records below.
    if (best < kGlueReach) return true;
  } else if (DGControl* control = FirstControl(*item);
             control && item->GetMiscSheet().GetShapeType() == kShapeKindFollowsControl &&
             control->CanGlue.ResultBool()) {
    const PointF at = ControlOnPage(*item, *control) + delta;
    // A shape in this branch snaps by its control handle alone; both outcomes return without
    // trying the connection records.
    if (!MeetConnectionInfo(snap.targets[0], item, at)) return false;
    correction = snap.targets[0].m_pt - at;
    return GlueDistance(snap.targets[0].m_pt, at) < kGlueReach;
  } else if (!s.Has(SnapSettings::kGlue)) {
    return false;
  }
  MeetConnectInfo(snap.connections, item, delta);
  bool found = false;
  best = kGlueReach;
  for (const DGConnectInfo& c : snap.connections) {
    const float d = GlueDistance(c.fromPt, c.toPt);
    if (d >= best) continue;
    best = d;
    // The record's part tells which of the two points moves. fromPt.X 40 and toPt.X 37 give +3 in
    // the first case, which brings toPt onto fromPt, and -3 in the second, which does the
    // opposite.
    correction = c.fromPart < DGConnectTo::kPartOutwardBase ? c.fromPt - c.toPt : c.toPt - c.fromPt;
    found = true;
  }
  return found;
}

PointF DGTool::CalcSnapLine(PointF point, DGItem* item, PointF delta) {
  PointF c;
  if (SnapByGlue(c, item, delta)) return point + c;
  c = PointF();
  DGSnapData& snap = GetToolSet()->GetSnapTempData();
  const SnapSettings s = SnapSettings::Of(*GetActivePage());
  bool snapped[2] = {false, false};
  if (s.Has(SnapSettings::kGuides)) {
    MeetGuideLineInfo(snap.guides[0], snap.guides[1], snap.guides[2], snap.guides[3], item, delta);
    // Entry 0 goes before 2 for X, and 1 before 3 for Y. A match here closes the axis to the grid
    // and the ruler.
    for (const int i : {0, 2}) {
      if (snap.guides[i].fromPart == 0) continue;
      c.X = snap.guides[i].toPt.X - snap.guides[i].fromPt.X;
      snapped[0] = true;
      break;
    }
    for (const int i : {1, 3}) {
      if (snap.guides[i].fromPart == 0) continue;
      c.Y = snap.guides[i].toPt.Y - snap.guides[i].fromPt.Y;
      snapped[1] = true;
      break;
    }
  }
  const PointF b = item->GetBeginPt(true) + delta;
  const PointF e = item->GetEndPt(true) + delta;
  const float bs[2] = {b.X, b.Y};
  const float es[2] = {e.X, e.Y};
  float* cs[2] = {&c.X, &c.Y};
  for (int i = 0; i < 2; ++i) {
    if (!snapped[i] && s.gridOn) {
      // One correction for both ends keeps the line's length and direction.
      const float g = SnapSettings::LeastCorrection({bs[i], es[i]}, s.gridStep);
      if (std::fabs(g) <= s.gridReach) {
        *cs[i] = g;
        snapped[i] = true;
      }
    }
    if (!snapped[i] && s.rulerOn) *cs[i] = SnapSettings::LeastCorrection({bs[i], es[i]}, s.rulerStep);
  }
  // Has to wait until both axes are final, as each guide's glue point is moved by the other axis's
  // correction.
  FollowCorrection(snap, c);
  return point + c;
}

PointF DGTool::CalcSnapBox(PointF point, DGItem* item, PointF delta) {
  PointF c;
  if (SnapByGlue(c, item, delta)) return point + c;
  c = PointF();
  DGToolSet& tools = *GetToolSet();
  DGSnapData& snap = tools.GetSnapTempData();
  const SnapSettings s = SnapSettings::Of(*GetActivePage());
  bool snapped[2] = {false, false};
  if (s.Has(SnapSettings::kGuides)) {
    MeetGuideLineInfo(snap.guides[0], snap.guides[1], snap.guides[2], snap.guides[3], item, delta);
    // Of the four entries, a box is corrected by the first two alone: 0 for X and 1 for Y.
    if (snap.guides[0].fromPart != 0) {
      c.X = snap.guides[0].toPt.X - snap.guides[0].fromPt.X;
      snapped[0] = true;
    }
    if (snap.guides[1].fromPart != 0) {
      c.Y = snap.guides[1].toPt.Y - snap.guides[1].fromPt.Y;
      snapped[1] = true;
    }
  }
  DGAlignmentSheet& a = item->GetAlignSheet();
  const float left = a.AlignLeft.ResultFloat() + delta.X;
  const float centre = a.AlignCenter.ResultFloat() + delta.X;
  const float right = a.AlignRight.ResultFloat() + delta.X;
  const float top = a.AlignTop.ResultFloat() + delta.Y;
  const float middle = a.AlignMiddle.ResultFloat() + delta.Y;
  const float bottom = a.AlignBottom.ResultFloat() + delta.Y;
  if (s.Has(SnapSettings::kAids)) {
    if (!snapped[0] && !tools.GetAlignXList().empty()) {
      // The centre is tried before the sides, so a centre match within reach wins over a nearer
      // side.
      snapped[0] = AlignToIndex(tools.GetAlignXIndex(), {centre, left, right}, s.aidsReach, c.X, snap.mark.X);
      snap.xFlags = snapped[0] ? kSnapAlignedX : 0;
    }
    if (!snapped[1] && !tools.GetAlignYList().empty()) {
      snapped[1] = AlignToIndex(tools.GetAlignYIndex(), {middle, top, bottom}, s.aidsReach, c.Y, snap.mark.Y);
      snap.yFlags = snapped[1] ? kSnapAlignedY : 0;
    }
    // One open axis is enough to try equal spacing; snapped goes along to tell which axes are
    // already settled.
    if ((!snapped[0] || !snapped[1]) && item->GetPage() && item->GetPage()->GetActiveLayer())
      SnapEqualSpacing(item, Gdiplus::RectF(left, top, right - left, bottom - top), c, snapped);
  }
  if (!snapped[0] && s.gridOn) {
    const float g = SnapSettings::LeastCorrection({left, centre, right}, s.gridStep);
    // The reach is exclusive here: a correction equal to gridReach leaves the axis to the ruler.
    if (std::fabs(g) < s.gridReach) {
      c.X = g;
      snapped[0] = true;
    }
  }
  if (!snapped[1] && s.gridOn) {
    const float g = SnapSettings::LeastCorrection({top, middle, bottom}, s.gridStep);
    if (std::fabs(g) < s.gridReach) {
      c.Y = g;
      snapped[1] = true;
    }
  }
  if (!snapped[0] && s.rulerOn) c.X = SnapSettings::LeastCorrection({left, centre, right}, s.rulerStep);
  if (!snapped[1] && s.rulerOn) c.Y = SnapSettings::LeastCorrection({top, middle, bottom}, s.rulerStep);
  FollowCorrection(snap, c);
  return point + c;
}

PointF DGTool::CalcSnapText(PointF point, DGText* text, PointF delta) {
  DGPage* page = GetActivePage();
  if (!text || !page) return point;
  const SnapSettings s = SnapSettings::Of(*page);
  const Gdiplus::RectF outline = text->GetOutline();
  // Near edge, middle and far edge of the moved outline. An X of 12 with a Width of 30 and a delta
  // of 5 gives 17, 32 and 47.
  const float xs[3] = {outline.X + delta.X, outline.X + outline.Width / 2 + delta.X,
                       outline.X + outline.Width + delta.X};
  const float ys[3] = {outline.Y + delta.Y, outline.Y + outline.Height / 2 + delta.Y,
                       outline.Y + outline.Height + delta.Y};
  PointF c;
  bool snapped[2] = {false, false};
  if (s.gridOn) {
    const float gx = SnapSettings::LeastCorrection({xs[0], xs[1], xs[2]}, s.gridStep);
    const float gy = SnapSettings::LeastCorrection({ys[0], ys[1], ys[2]}, s.gridStep);
    // The assignment inside the condition keeps the result for the ruler step below; c.X stays 0
    // when the grid is out of reach.
    if ((snapped[0] = std::fabs(gx) < s.gridReach)) c.X = gx;
    if ((snapped[1] = std::fabs(gy) < s.gridReach)) c.Y = gy;
  }
  if (s.rulerOn) {
    if (!snapped[0]) c.X = SnapSettings::LeastCorrection({xs[0], xs[1], xs[2]}, s.rulerStep);
    if (!snapped[1]) c.Y = SnapSettings::LeastCorrection({ys[0], ys[1], ys[2]}, s.rulerStep);
  }
  return point + c;
}
