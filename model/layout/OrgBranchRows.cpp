// Org-chart rows: the members in one row below the parent (codes 1, 3 and
// 4), or in one column right of it when the chart grows to the right (code
// 10, the same steps with X and Y traded). A row starts where the code puts
// it, or at the contour of the branches before it; once the members'
// branches have found their room, the row moves back toward its place as
// far as the branches on its left allow, or the parent is centred over it.
#include <algorithm>

#include "model/core/CPointDirections.h"
#include "model/core/DGItem.h"
#include "model/layout/OrgBranchLayout.h"
#include "model/layout/OrgLayoutCodes.h"

namespace {

// The length of a row of extents with gaps between them.
template <class Extent>
float RowLength(const std::vector<Extent>& boxes, float Extent::*extent, float gap) {
  float length = 0;
  for (const Extent& box : boxes) length += box.*extent + gap;
  return length - gap;
}

}  // namespace

void OrgBranchLayout::PlaceRow() {
  using namespace OrgLayoutCodes;
  m_tree.m_fBottom = std::max(m_tree.m_fBottom, m_Z);
  const size_t first = m_targets.size();
  if (m_members.empty()) return;
  const Box& head = m_members.front();
  const Box& tail = m_members.back();
  const float w = RowLength(m_members, &Box::width, m_horDist);
  ++m_u;
  m_tree.m_nDeepest = std::max(m_tree.m_nDeepest, m_u);
  float x0 = m_V - head.pinX;
  if (m_code == kRowCentred)
    x0 = m_V - w * 0.5f;
  else if (m_code == kRowEndingUnder)
    x0 = m_V - w + (tail.width - tail.pinX);
  const bool clamped = Clamp(x0, true);
  Put(m_left, m_u, x0);
  Put(m_right, m_u, x0);
  m_tree.m_fBottom = std::max(m_tree.m_fBottom, m_Z + head.height + m_verDist);
  for (size_t i = 0; i < m_members.size(); ++i) {
    const Box& member = m_members[i];
    Glue(member, CPointDirections::kTop, CPointDirections::kBottom);
    const size_t record = Target(member, m_right[m_u] + member.pinX, m_Z + member.pinY);
    m_right[m_u] += member.width + m_horDist;
    const float moved = LayOutBranch(record, m_left, m_right, m_tree, kAlongX);
    if (moved == 0) continue;
    m_right[m_u] += moved;
    if (i == 0) m_left[m_u] += moved;
  }
  if (m_code == kRowStartingUnder) {
    SetParentPos(m_left[m_u] + head.pinX, first, kAlongX);
    return;
  }
  const float excess = m_right[m_u] - m_left[m_u] - w - m_horDist;
  const float aligned = m_code == kRowCentred ? (m_left[m_u] + m_right[m_u] - m_horDist) * 0.5f
                                              : m_right[m_u] - m_horDist - tail.width + tail.pinX;
  CloseRow(first, excess, m_code == kRowCentred ? 0.5f : 1.0f, aligned, clamped, kAlongX);
}

void OrgBranchLayout::PlaceColumnRight() {
  using namespace CPointDirections;
  float xc = m_V - m_self.pinX + m_self.width + m_horDist;
  if (!m_assistants.empty()) {
    ++m_u;
    m_tree.m_nDeepest = m_u;
    const float y0 = m_W - m_self.pinY + m_self.height + m_verDist;
    Put(m_left, m_u, y0);
    Put(m_right, m_u, y0 + RowLength(m_assistants, &Box::height, m_verDist) + m_verDist);
    float y = y0;
    float widest = 0;
    for (const Box& assistant : m_assistants) {
      Glue(assistant, kLeft, kRight);
      Target(assistant, xc + assistant.pinX, y + assistant.pinY);
      y += assistant.height + m_verDist;
      widest = std::max(widest, assistant.width);
    }
    xc += widest + m_horDist;
  }
  const size_t first = m_targets.size();
  if (m_members.empty()) return;
  const float h = RowLength(m_members, &Box::height, m_verDist);
  ++m_u;
  m_tree.m_nDeepest = m_u;
  float y0 = m_W - h * 0.5f;
  const bool clamped = Clamp(y0, false);
  Put(m_left, m_u, y0);
  Put(m_right, m_u, y0);
  for (size_t i = 0; i < m_members.size(); ++i) {
    const Box& member = m_members[i];
    Glue(member, kLeft, kRight);
    const size_t record = Target(member, xc + member.pinX, m_right[m_u] + member.pinY);
    m_right[m_u] += member.height + m_verDist;
    const float moved = LayOutBranch(record, m_left, m_right, m_tree, kAlongY);
    if (moved == 0) continue;
    m_right[m_u] += moved;
    if (i == 0) m_left[m_u] += moved;
  }
  const float excess = m_right[m_u] - m_left[m_u] - h - m_verDist;
  CloseRow(first, excess, 0.5f, (m_left[m_u] + m_right[m_u] - m_verDist) * 0.5f, clamped, kAlongY);
}

void OrgBranchLayout::CloseRow(size_t first, float excess, float share, float aligned, bool clamped, Axis axis) {
  if (excess > 1 && !clamped)
    ShiftRowBack(first, excess * share, axis);
  else
    SetParentPos(aligned, first, axis);
}

void OrgBranchLayout::ShiftRowBack(size_t first, float shift, Axis axis) {
  float room = shift;
  for (size_t l = static_cast<size_t>(m_u); l < m_left.size() && l < m_callerRight.size(); ++l)
    if (m_callerRight[l] > m_left[l] - room) room = m_left[l] - m_callerRight[l];
  if (room > 1) {
    ShiftLevels(m_u, static_cast<int>(m_left.size()) - 1, -room);
    ShiftRecords(first, m_targets.size(), -room, axis);
  }
  const float rest = shift - room;
  if (rest > 1) {
    ShiftLevels(m_n + 1, m_u - 1, rest);
    ShiftRecords(m_s, first, rest, axis);
  }
}

void OrgBranchLayout::SetParentPos(float pos, size_t first, Axis axis) {
  const float old = axis == kAlongX ? m_V : m_W;
  m_targets[m_s].*axis = pos;
  const float d = pos - old;
  if (d <= 1) return;
  ShiftLevels(m_n + 1, m_u - 1, d);
  ShiftRecords(m_s + 1, first, d, axis);
}
