// Org-chart rows split by the line through the parent's pin: pairs (code
// 5, one member right of the line and one left of it per row) and fours
// (code 2, two on each side). The right side is bounded by the line; the
// left side is laid out on contours of its own and pulled back left where
// its branches reach over the line, then the contours are merged.
#include <algorithm>

#include "model/core/CPointDirections.h"
#include "model/core/DGItem.h"
#include "model/layout/OrgBranchLayout.h"
#include "model/layout/OrgLayoutCodes.h"

namespace {

sLytVerTree SideState(bool bounded, float bound, float bottom, int deepest) {
  sLytVerTree state;
  state.m_bBounded = bounded;
  state.m_fBound = bound;
  state.m_fBottom = bottom;
  state.m_nDeepest = deepest;
  return state;
}

}  // namespace

// m_u and m_Z carry the position from row to row: place reads them as the row's level and top, and
// leaves them at the deepest level and lowest bottom of its branches, so the next row starts below
// both sides. left and right last across the rows.
void OrgBranchLayout::PlaceSideRows(size_t groupSize, PlaceGroup place) {
  std::vector<float> left = m_left;
  std::vector<float> right = m_right;
  const float line = m_V + m_assDist;
  m_tree.m_fBottom = m_Z;
  for (size_t first = 0; first < m_members.size(); first += groupSize) {
    ++m_u;
    m_tree.m_nDeepest = m_u;
    ExtendLeftSide(left, right);
    (this->*place)(first, left, right, line);
  }
  CorrectOverlap(m_n + 1);
  // The loop sets m_nDeepest on entering a row, before its branches raise m_u, so both values are
  // stored again after the last row.
  m_tree.m_nDeepest = m_u;
  m_tree.m_fBottom = m_Z;
}

void OrgBranchLayout::PlacePairs() { PlaceSideRows(2, &OrgBranchLayout::PlacePair); }

void OrgBranchLayout::PlaceFours() {
  PlaceSideRows(4, &OrgBranchLayout::PlaceFour);
  // PlaceFour makes no glue and records its targets in the order 2, 0, 1, 3; the glues are added
  // here in member order.
  for (const Box& member : m_members) Glue(member, CPointDirections::kTop, CPointDirections::kBottom);
}

void OrgBranchLayout::PlacePair(size_t first, std::vector<float>& left2, std::vector<float>& right2, float line) {
  using namespace CPointDirections;
  const Box& east = m_members[first];
  Put(m_left, m_u, line);
  Put(m_right, m_u, line + east.width + m_horDist);
  Glue(east, kLeft, kBottom);
  const size_t eastRecord = Target(east, line + east.pinX, m_Z + east.pinY);
  sLytVerTree eastState = SideState(true, line, m_Z + east.height + m_verDist, m_u);
  // The right operand of += is evaluated first, so m_right[m_u] is looked up only after the call,
  // even if that makes the vector grow.
  m_right[m_u] += LayOutBranch(eastRecord, m_left, m_right, eastState, kAlongX);
  // An odd last member stands alone right of the line, so there is no left side to pull back or
  // merge.
  if (first + 1 == m_members.size()) {
    m_u = eastState.m_nDeepest;
    m_Z = eastState.m_fBottom;
    return;
  }
  const Box& west = m_members[first + 1];
  const float x = m_V - west.width - m_assDist;
  Put(left2, m_u, x);
  Put(right2, m_u, m_V - m_assDist);
  Glue(west, kRight, kBottom);
  const size_t westRecord = Target(west, x + west.pinX, m_Z + west.pinY);
  sLytVerTree westState = SideState(false, 0, m_Z + west.height + m_verDist, m_u);
  const float moved = LayOutBranch(westRecord, left2, right2, westState, kAlongX);
  left2[m_u] += moved;
  right2[m_u] += moved;
  // The pull and the merge both start at the row's own level, so m_u may change only after them.
  // Records before westRecord, the right member's among them, stay put.
  PullLeftSideBack(left2, right2, westState.m_nDeepest, line, westRecord);
  MergeLeftSide(left2, right2);
  m_u = std::max(eastState.m_nDeepest, westState.m_nDeepest);
  m_Z = std::max(eastState.m_fBottom, westState.m_fBottom);
}

void OrgBranchLayout::PlaceFour(size_t first, std::vector<float>& left2, std::vector<float>& right2, float line) {
  const size_t groupFirst = m_targets.size();
  auto member = [&](size_t k) { return first + k < m_members.size() ? &m_members[first + k] : nullptr; };
  const Box& innerWest = *member(0);
  sLytVerTree westState = SideState(false, 0, m_Z, m_u);
  float x = m_V - innerWest.width - m_assDist;
  // The inner member's movement counts in the left contour only when no
  // outer member stands left of it.
  bool innerLeads = true;
  if (const Box* outerWest = member(2)) {
    // Leaves room for the inner member: with m_V 100, m_assDist 10, m_horDist 5 and widths 40
    // inner and 30 outer, the outer one starts at 15 and right2 becomes 50, where the inner one
    // starts. If the outer branch moves by 20, the inner one starts at 70.
    const float outerX = m_V - m_assDist - innerWest.width - m_horDist - outerWest->width;
    Put(left2, m_u, outerX);
    Put(right2, m_u, outerX + outerWest->width + m_horDist);
    westState.m_fBottom = std::max(westState.m_fBottom, m_Z + outerWest->height + m_verDist);
    const size_t record = Target(*outerWest, outerX + outerWest->pinX, m_Z + outerWest->pinY);
    const float moved = LayOutBranch(record, left2, right2, westState, kAlongX);
    right2[m_u] += moved;
    left2[m_u] += moved;
    x = right2[m_u];
    innerLeads = false;
  } else {
    Put(left2, m_u, x);
  }
  Put(right2, m_u, x + innerWest.width + m_horDist);
  westState.m_fBottom = std::max(westState.m_fBottom, m_Z + innerWest.height + m_verDist);
  const size_t innerRecord = Target(innerWest, x + innerWest.pinX, m_Z + innerWest.pinY);
  const float innerMoved = LayOutBranch(innerRecord, left2, right2, westState, kAlongX);
  right2[m_u] += innerMoved;
  if (innerLeads) left2[m_u] += innerMoved;
  // Must run before the right side records its targets, because it shifts the records from
  // groupFirst to the end of m_targets.
  PullLeftSideBack(left2, right2, westState.m_nDeepest, line, groupFirst);

  sLytVerTree eastState = SideState(true, line, m_Z, m_u);
  if (member(1)) {
    Put(m_left, m_u, line);
    Put(m_right, m_u, line);
  }
  // m_right[m_u] is the running edge: member 3 starts past member 1, its gap and its branch's
  // movement.
  for (const Box* east : {member(1), member(3)}) {
    if (!east) break;
    const float eastX = m_right[m_u];
    m_right[m_u] += east->width + m_horDist;
    eastState.m_fBottom = std::max(eastState.m_fBottom, m_Z + east->height + m_verDist);
    const size_t record = Target(*east, eastX + east->pinX, m_Z + east->pinY);
    m_right[m_u] += LayOutBranch(record, m_left, m_right, eastState, kAlongX);
  }
  MergeLeftSide(left2, right2);
  m_u = std::max(eastState.m_nDeepest, westState.m_nDeepest);
  m_Z = std::max(eastState.m_fBottom, westState.m_fBottom);
}

void OrgBranchLayout::ExtendLeftSide(std::vector<float>& left, std::vector<float>& right) const {
  // Only missing levels up to m_u are copied; those already present keep the left side's values.
  // The test looks at the left contours alone, so each right one must be as long as its partner.
  while (left.size() <= static_cast<size_t>(m_u) && left.size() < m_left.size()) {
    left.push_back(m_left[left.size()]);
    right.push_back(m_right[right.size()]);
  }
}

void OrgBranchLayout::PullLeftSideBack(std::vector<float>& left, std::vector<float>& right, int deepest, float line,
                                       size_t firstRecord) {
  float reach = 0;
  for (size_t l = static_cast<size_t>(m_u); l <= static_cast<size_t>(deepest) && l < right.size(); ++l)
    reach = std::max(reach, right[l] - line);
  if (reach <= 1) return;
  for (size_t l = static_cast<size_t>(m_u); l <= static_cast<size_t>(deepest) && l < right.size(); ++l) {
    right[l] -= reach;
    if (l < left.size()) left[l] -= reach;
  }
  ShiftRecords(firstRecord, m_targets.size(), -reach, kAlongX);
}

// On levels both sides share, the left edge comes from the left side and m_right keeps the right
// side's edge. Levels that m_left lacks are appended.
void OrgBranchLayout::MergeLeftSide(const std::vector<float>& left, const std::vector<float>& right) {
  for (size_t l = static_cast<size_t>(m_u); l < left.size(); ++l) {
    if (l < m_left.size()) {
      m_left[l] = left[l];
    } else {
      m_left.push_back(left[l]);
      if (m_right.size() <= l) m_right.push_back(right[l]);
    }
  }
}
