// One step of the org-chart layout: preparation, the assistants' rows, and
// what every layout code shares: records, branches, glue, the overlap
// correction and handing the contours back.
#include "model/layout/OrgBranchLayout.h"

#include <algorithm>
#include <cfloat>

#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/layout/OrgLayoutCodes.h"

namespace {

// A level not reached yet starts nowhere.
constexpr float kUnreached = FLT_MAX;

// Glues one end of the connector to the target's point in direction dir
// when that end is glued to the target, at another point. True when it
// glued anew.
bool GlueEnd(DGPage& page, DGItem& connector, DGItem& target, int dir, bool begin) {
  const DGConnect* record =
      page.GetConnectFrom(connector.GetID(), begin ? DGConnectTo::kPartBegin : DGConnectTo::kPartEnd);
  // An end that is loose, or glued to some other shape, is left alone.
  if (!record || record->ToShape != target.GetID()) return false;
  const int point = target.GetCPointAtDir(dir, false);
  // Already at the wanted point: false keeps the caller from counting the connector as changed.
  if (record->ToPart == DGConnectTo::kPartInwardBase + point) return false;
  DGConnectTo to;
  to.m_pt = target.GetCPointPos(point);
  to.m_nPart = DGConnectTo::kPartInwardBase + point;
  to.m_nShapeID = target.GetID();
  to.m_nShapeType = ShapeKinds::Of(target);
  connector.SetEndsVal(to.m_pt, begin);
  connector.ConnectToCPoint(to, begin);
  return true;
}

}  // namespace

// The parent's record must be the last one in targets when this is built: its index and target pin
// are taken from there, and an empty list has no such record. The contours are copied, so the
// caller's stay intact for comparison until HandBack.
OrgBranchLayout::OrgBranchLayout(DGItem& parent, DGPage& page, int level, std::vector<sLytShapeTarPos>& targets,
                                 std::vector<float>& callerLeft, std::vector<float>& callerRight, sLytVerTree& tree,
                                 std::vector<DGItem*>& connectors)
    : m_parent(parent),
      m_page(page),
      m_targets(targets),
      m_callerLeft(callerLeft),
      m_callerRight(callerRight),
      m_tree(tree),
      m_connectors(connectors),
      m_n(level),
      m_u(level),
      m_left(callerLeft),
      m_right(callerRight),
      m_s(targets.size() - 1),
      m_V(targets.back().m_fX),
      m_W(targets.back().m_fY),
      m_self(Measure(parent)) {
  // With FLT_MAX, a level this branch never reaches neither asks for a shift in CorrectOverlap nor
  // lowers the caller's left contour in HandBack.
  for (size_t l = static_cast<size_t>(m_n) + 1; l < m_left.size(); ++l) m_left[l] = kUnreached;
  const int stored = m_parent.GetMiscSheet().Layout;
  m_code = m_tree.m_bHorizontal ? OrgLayoutCodes::kGrowRight : stored == 0 ? OrgLayoutCodes::kRowCentred : stored;
  m_verDist = static_cast<float>(page.GetOrgVerDist());
  m_horDist = static_cast<float>(page.GetOrgHorDist());
  m_assDist = static_cast<float>(page.GetOrgHorAss());
  // Target pin less local pin is the parent's top edge: 100 - 20 + 40 high + 15 distance puts the
  // first row at 135.
  m_Z = m_W - m_self.pinY + m_self.height + m_verDist;
  std::vector<DGItem*> subs;
  m_parent.GetmmSubShapes(subs, false, true, true);
  // The first parent to collect a shape places it: a shape met again
  // further down comes through a loop of sub lists, or a second parent.
  for (DGItem* sub : subs) {
    if (sub->IsSelFlag(DGItem::kSelCollected)) continue;
    // The mark outlasts this step for shapes that get placed; Release takes it off those that do
    // not.
    sub->AddSelFlag(DGItem::kSelCollected, false);
    (ShapeKinds::Of(*sub) == ShapeKinds::kOrgChartAssistant ? m_assistants : m_members).push_back(Measure(*sub));
  }
}

OrgBranchLayout::Box OrgBranchLayout::Measure(DGItem& shape) {
  const Gdiplus::RectF outline = shape.GetOutline();
  const Gdiplus::PointF pin = shape.GetDGLocalPin().ResultPointF();
  return {&shape, outline.Width, outline.Height, pin.X, pin.Y};
}

void OrgBranchLayout::Run() {
  using namespace OrgLayoutCodes;
  // Assistants come first because they advance m_u and m_Z, from which the members' rows go on.
  // For kGrowRight they are not placed here.
  if (m_code < kGrowRight && !m_assistants.empty()) PlaceAssistants();
  switch (m_code) {
    case kRowCentred:
    case kRowEndingUnder:
    case kRowStartingUnder:
      PlaceRow();
      break;
    case kGrowRight:
      PlaceColumnRight();
      break;
    case kColumnRightOfEdge:
    case kColumnLeftOfEdge:
    case kColumnLeftOfPin:
    case kColumnRightOfPin:
      PlaceColumn();
      break;
    case kPairs:
      PlacePairs();
      break;
    case kFours:
      PlaceFours();
      break;
    default:
      // An unknown code keeps the members where they are, and above the
      // codes of rows the assistants too; other parents may take them.
      Release(m_members);
      if (m_code > kGrowRight) Release(m_assistants);
      // Leaving before HandBack keeps the caller's contours as they were.
      return;
  }
  HandBack();
}

void OrgBranchLayout::Put(std::vector<float>& contour, int level, float value) {
  const size_t l = static_cast<size_t>(level);
  // Levels skipped on the way get the same value: with two levels present, setting level 4 also
  // fills 2 and 3.
  if (l >= contour.size()) contour.resize(l + 1, value);
  contour[l] = value;
}

void OrgBranchLayout::PlaceAssistants() {
  using namespace CPointDirections;
  for (size_t i = 0; i < m_assistants.size(); i += 2) {
    ++m_u;
    m_tree.m_nDeepest = m_u;
    const Box& right = m_assistants[i];
    const float x = m_V + m_assDist;
    Put(m_left, m_u, x);
    // The right contour includes the gap to the next shape. With the pin at 200, spacing 10, width
    // 60 and gap 20 the box runs from 210 to 270 and the contour is 290.
    Put(m_right, m_u, x + right.width + m_horDist);
    Glue(right, kLeft, kBottom);
    Target(right, x + right.pinX, m_Z + right.pinY);
    float rowHeight = right.height;
    if (i + 1 < m_assistants.size()) {
      const Box& left = m_assistants[i + 1];
      const float x2 = m_V - left.width - m_assDist;
      // Only the left contour moves out to the second assistant; the right one still belongs to
      // the first. The Put above has made sure that the level exists.
      m_left[m_u] = x2;
      Glue(left, kRight, kBottom);
      Target(left, x2 + left.pinX, m_Z + left.pinY);
      rowHeight = std::max(rowHeight, left.height);
    }
    m_Z += rowHeight + m_verDist;
  }
  // Shifting from the parent's level moves the parent's record too, so m_V is read again or the
  // members would line up with its old pin. A result of 1 or less means nothing was moved.
  if (CorrectOverlap(m_n) > 1) m_V = m_targets[m_s].m_fX;
}

void OrgBranchLayout::Release(const std::vector<Box>& boxes) {
  for (const Box& box : boxes) box.shape->RemoveSelFlag(DGItem::kSelCollected, false);
}

size_t OrgBranchLayout::Target(const Box& box, float x, float y) {
  // Callers get an index, not a pointer, since a later push_back may move the records in memory.
  m_targets.push_back({box.shape, x, y});
  return m_targets.size() - 1;
}

float OrgBranchLayout::LayOutBranch(size_t record, std::vector<float>& left, std::vector<float>& right,
                                    sLytVerTree& state, Axis axis) {
  DGItem* shape = m_targets[record].m_pShape;
  if (shape->GetMiscSheet().SubLevel.empty()) return 0;
  const float before = m_targets[record].*axis;
  DGLayout::orgReLayout2(shape, m_u, m_targets, left, right, state, m_connectors);
  // The record is looked up by index again, as the call may have added to m_targets.
  return m_targets[record].*axis - before;
}

void OrgBranchLayout::Glue(const Box& box, int shapeDir, int parentDir) {
  const int connectorID = m_parent.GetMiscSheet().GetPrevID(static_cast<int>(box.shape->GetID()));
  DGItem* connector = DGItem::LookUpShape(m_page, connectorID);
  if (!connector) return;
  // A forced connector is listed here whether or not its glue changes; the test further down keeps
  // it from being listed twice.
  if (DGLayout::s_bForceUpCons) m_connectors.push_back(connector);
  GlueEnd(m_page, *connector, *box.shape, shapeDir, false);
  if (GlueEnd(m_page, *connector, m_parent, parentDir, true) && !DGLayout::s_bForceUpCons)
    m_connectors.push_back(connector);
}

// One shift has to clear every level, so t only grows. If the caller's right contour is 300 and
// 250 where this branch starts at 280 and 215, the first level asks for 20 and the second raises
// it to 35.
float OrgBranchLayout::CorrectOverlap(int shiftFrom) {
  float t = 0;
  for (size_t l = static_cast<size_t>(m_n) + 1; l <= static_cast<size_t>(m_u) && l < m_left.size(); ++l) {
    if (l < m_callerRight.size() && m_callerRight[l] > t + m_left[l]) t = m_callerRight[l] - m_left[l];
    if (m_tree.m_bBounded && m_tree.m_fBound > t + m_left[l]) t = m_tree.m_fBound - m_left[l];
  }
  // A shift this small is not carried out but is still returned, so callers compare with 1 and not
  // with 0.
  if (t <= 1) return t;
  ShiftLevels(shiftFrom, m_u, t);
  ShiftRecords(m_s, m_targets.size(), t, kAlongX);
  return t;
}

bool OrgBranchLayout::Clamp(float& start, bool withBound) const {
  bool clamped = false;
  const size_t u = static_cast<size_t>(m_u);
  // A level the caller has not reached sets no limit. The start is only ever raised.
  if (u < m_callerRight.size() && start < m_callerRight[u]) {
    start = m_callerRight[u];
    clamped = true;
  }
  if (withBound && m_tree.m_bBounded && start < m_tree.m_fBound) {
    start = m_tree.m_fBound;
    clamped = true;
  }
  return clamped;
}

// The last level is included, whereas ShiftRecords stops before its end index. Levels a contour
// does not have are passed over.
void OrgBranchLayout::ShiftLevels(int from, int to, float d) {
  for (int l = std::max(from, 0); l <= to; ++l) {
    if (static_cast<size_t>(l) < m_left.size()) m_left[l] += d;
    if (static_cast<size_t>(l) < m_right.size()) m_right[l] += d;
  }
}

void OrgBranchLayout::ShiftRecords(size_t from, size_t to, float d, Axis axis) {
  for (size_t i = from; i < to && i < m_targets.size(); ++i) m_targets[i].*axis += d;
}

void OrgBranchLayout::HandBack() {
  // The right contour began as a copy of the caller's, so levels not touched here keep their
  // values. On the left the smaller value wins: 120 from the caller stays against 150 from this
  // branch.
  m_callerRight = m_right;
  for (size_t l = 0; l < m_left.size(); ++l) {
    if (l < m_callerLeft.size())
      m_callerLeft[l] = std::min(m_callerLeft[l], m_left[l]);
    else
      m_callerLeft.push_back(m_left[l]);
  }
}
