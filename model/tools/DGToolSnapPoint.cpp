// Snapping of one dragged point: a resize, rotation or pin handle, a
// control handle, a line end, a route point or the point of a drawing tool.
// It writes the tool set's current snap data: the guides and the
// connection target that the point met.
#include <cmath>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/SnapSettings.h"

using Gdiplus::PointF;

namespace {

constexpr unsigned kHitBoxLast = 19;
constexpr unsigned kHitControlLast = 3998;
constexpr int kShapeKindWall = 35;
constexpr double kTwoPi = 6.283185;
constexpr double kPi = 3.141592;

// How a point lies to the aside line: its distance and the line's
// direction.
struct AsideMeeting {
  float distance = 0;
  bool vertical = false;
  bool horizontal = false;
};

// Measures to the line extended without end, as the sine of the angle between the line and q times
// q's distance from the start. For a line from (0, 0) to (10, 0) and q at (20, 3) the distance is
// 3, although q lies past the end.
AsideMeeting MeetAside(const DGToolSet::AsideLine& line, PointF q) {
  const double theta = std::atan2(line.end.Y - line.start.Y, line.end.X - line.start.X);
  double delta = std::atan2(q.Y - line.start.Y, q.X - line.start.X) - theta;
  if (delta > kTwoPi) delta -= kTwoPi;
  if (delta < -kTwoPi) delta += kTwoPi;
  const double length = std::hypot(q.X - line.start.X, q.Y - line.start.Y);
  // The absolute angle makes the drawing direction irrelevant: 90 and -90 degrees both count as
  // vertical, 0 and 180 as horizontal, each with less than one degree of tolerance.
  const double alpha = std::fabs(theta) * 180 / kPi;
  AsideMeeting m;
  m.distance = static_cast<float>(std::fabs(std::sin(delta)) * length);
  m.vertical = std::fabs(alpha - 90) < 1;
  m.horizontal = alpha < 1 || std::fabs(180 - alpha) < 1;
  return m;
}

// A found guide closes its axis: p takes its position.
void TakeGuides(const DGSnapData& snap, PointF& p, bool& openX, bool& openY) {
  // A toPart other than 0 marks a guide as found; guides[0] fixes X and guides[1] fixes Y.
  if (snap.guides[0].toPart != 0) {
    p.X = snap.guides[0].toPt.X;
    openX = false;
  }
  if (snap.guides[1].toPart != 0) {
    p.Y = snap.guides[1].toPt.Y;
    openY = false;
  }
}

// Needs the final point, so it runs after the grid. A guide at X 120 whose point the grid then
// settles at Y 60 ends at (120, 60).
void GuidesFollow(DGSnapData& snap, PointF p) {
  if (snap.guides[0].toPart != 0) snap.guides[0].toPt.Y = p.Y;
  if (snap.guides[1].toPart != 0) snap.guides[1].toPt.X = p.X;
}

}  // namespace

PointF DGTool::CalcSnapPoint(PointF point) {
  // The three helpers below use the tool set and page unchecked and rely on this test.
  if (!GetToolSet() || !GetActivePage()) return point;
  const unsigned hit = GetHitResult();
  if (hit >= static_cast<unsigned>(kHitBoxFirst) && hit <= kHitBoxLast) return SnapResizePoint(point);
  if (hit >= static_cast<unsigned>(kHitControlFirst) && hit <= kHitControlLast) return SnapControlPoint(point);
  return SnapFreePoint(point);
}

PointF DGTool::SnapResizePoint(PointF p) {
  DGSnapData& snap = GetToolSet()->GetSnapData();
  DGItem* item = GetActiveObj();
  bool openX = true, openY = true;
  // A multiple selection looks for no guides and goes straight to the grid and ruler.
  if (!item || item->GetObjectType() != eObjMulSel) {
    DotMeetGuideLineInfo(snap.guides[0], snap.guides[1], item, p);
    TakeGuides(snap, p, openX, openY);
  }
  // An axis taken by a guide is closed here, so that the grid cannot pull the point off the guide
  // again.
  DotToGridAndRuler(p, openX, openY);
  GuidesFollow(snap, p);
  return p;
}

PointF DGTool::SnapControlPoint(PointF p) {
  DGSnapData& snap = GetToolSet()->GetSnapData();
  DGItem* item = GetActiveObj();
  DGControl* control =
      item ? item->GetControlSheet().GetAt(static_cast<int>(GetHitResult()) - kHitControlFirst) : nullptr;
  bool openX = true, openY = true;
  if (control) {
    // Gluing comes first and ends the search: the connection point is returned exactly, with no
    // anchor or grid applied. The control's own CanGlue cell decides, not the page's glue setting.
    if (control->CanGlue.ResultBool() && MeetConnectionInfo(snap.targets[1], item, p)) return snap.targets[1].m_pt;
    const SnapSettings s = SnapSettings::Of(*GetActivePage());
    if (s.Has(SnapSettings::kAids)) {
      PointF anchor(control->Anchor.X.ResultFloat(), control->Anchor.Y.ResultFloat());
      // The anchor has to be in world coordinates before it is compared with p.
      item->ToWorld(anchor);
      // Each axis is tested alone. With a reach of 4, an anchor at (50, 80) and p at (53, 90), X
      // becomes 50 and Y stays open for the grid.
      if (!control->IsAnchorXSame() && std::fabs(p.X - anchor.X) < s.aidsReach) {
        p.X = anchor.X;
        openX = false;
      }
      if (!control->IsAnchorYSame() && std::fabs(p.Y - anchor.Y) < s.aidsReach) {
        p.Y = anchor.Y;
        openY = false;
      }
    }
  }
  DotToGridAndRuler(p, openX, openY);
  return p;
}

PointF DGTool::SnapFreePoint(PointF p) {
  DGToolSet& tools = *GetToolSet();
  DGSnapData& snap = tools.GetSnapData();
  const SnapSettings s = SnapSettings::Of(*GetActivePage());
  DGItem* item = GetActiveObj();
  const DGToolSet::AsideLine& aside = tools.GetAsideLine();
  const bool asideOn = s.Has(SnapSettings::kAsideLine) && aside.shown;
  // q is the point used for searching, and a wall near an upright or level aside line has it
  // pulled onto that line; p keeps the pointer's position.
  PointF q = p;
  if (asideOn && item && item->GetMiscSheet().GetShapeType() == kShapeKindWall) {
    const AsideMeeting m = MeetAside(aside, q);
    if (m.distance <= s.aidsReach) {
      if (m.vertical) q.X = aside.start.X;
      if (m.horizontal) q.Y = aside.start.Y;
    }
  }
  if (s.Has(SnapSettings::kGlue) && MeetConnectionInfo(snap.targets[1], item, q)) return snap.targets[1].m_pt;

  bool openX = true, openY = true;
  DotMeetGuideLineInfo(snap.guides[0], snap.guides[1], item, q);
  const int hit = static_cast<int>(GetHitResult());
  // The guides record which line end is being dragged; for another handle the part is 0.
  const int endPart = hit == kHitBegin ? DGConnectTo::kPartBegin : (hit == kHitEnd ? DGConnectTo::kPartEnd : 0);
  for (DGConnectInfo* found : {&snap.guides[0], &snap.guides[1]})
    if (found->toPart != 0) found->fromPart = endPart;
  TakeGuides(snap, p, openX, openY);
  // The aside line and the vertices are tried only when neither axis has a guide.
  if (openX && openY) {
    const AsideMeeting m = asideOn ? MeetAside(aside, q) : AsideMeeting{};
    // asideOn is tested again because the empty meeting has distance 0 and would pass as a hit.
    if (asideOn && m.distance <= s.aidsReach) {
      const PointF start = aside.start;
      if (m.vertical) {
        p.X = start.X;
        DotToGridAndRuler(p, false, true);
      } else if (m.horizontal) {
        p.Y = start.Y;
        DotToGridAndRuler(p, true, false);
      } else if (const float k = (aside.end.Y - start.Y) / (aside.end.X - start.X); std::isnormal(k)) {
        // The foot of the perpendicular from q. For a line from (0, 0) to (10, 10) and q at (6,
        // 4), k is 1 and X is (4 + 6) / 2 = 5. The division by k is why a slope of zero or
        // infinity is kept out.
        p.X = (q.Y - start.Y + q.X / k + k * start.X) / (k + 1 / k);
        DotToGridAndRuler(p, true, false);
        // Y is worked out after the grid has moved X, so the point stays on the slanted line;
        // snapping both axes would take it off.
        p.Y = (p.X - start.X) * k + start.Y;
      }
      return p;
    }
    if (s.Has(SnapSettings::kVertices)) {
      p = q;
      // A vertex that is met is final and skips the grid.
      if (DotMeetVertices(p, item, GetHitResult())) return p;
    }
  }
  DotToGridAndRuler(p, openX, openY);
  GuidesFollow(snap, p);
  return p;
}
