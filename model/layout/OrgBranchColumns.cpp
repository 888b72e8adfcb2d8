// Org-chart columns (codes 6 to 9): one member per row, aligned left or
// right on a line drawn from the parent's edge or pin; each member starts
// below the lowest point of the branch of the member above it.
#include "model/core/CPointDirections.h"
#include "model/core/DGItem.h"
#include "model/layout/OrgBranchLayout.h"
#include "model/layout/OrgLayoutCodes.h"

void OrgBranchLayout::PlaceColumn() {
  using namespace OrgLayoutCodes;
  // Codes 7 and 9 put the members' left edges on the line; codes 6 and 8
  // end their contours there, so that their right edges lie one gap short.
  const bool leftAligned = m_code == kColumnLeftOfEdge || m_code == kColumnRightOfPin;
  float line = m_V + m_assDist;
  if (m_code == kColumnLeftOfEdge)
    line = m_V - m_self.pinX + 2 * m_horDist;
  else if (m_code == kColumnRightOfEdge)
    line = m_V - m_self.pinX + m_self.width - m_horDist;
  m_tree.m_fBottom = m_Z;
  sLytVerTree column;
  column.m_bBounded = leftAligned;
  column.m_fBound = line;
  column.m_fBottom = m_Z;
  for (const Box& member : m_members) {
    ++m_u;
    m_tree.m_nDeepest = m_u;
    const float x = leftAligned ? line : line - member.width - m_horDist;
    Put(m_left, m_u, x);
    Put(m_right, m_u, leftAligned ? x + member.width + m_horDist : line);
    Glue(member, leftAligned ? CPointDirections::kLeft : CPointDirections::kRight, CPointDirections::kBottom);
    const size_t record = Target(member, x + member.pinX, m_Z + member.pinY);
    column.m_fBottom = m_Z + member.height + m_verDist;
    column.m_nDeepest = m_u;
    const float moved = LayOutBranch(record, m_left, m_right, column, kAlongX);
    m_right[m_u] += moved;
    if (!leftAligned) m_left[m_u] += moved;
    m_Z = column.m_fBottom;
    m_u = column.m_nDeepest;
  }
  CorrectOverlap(m_n + 1);
  m_tree.m_nDeepest = m_u;
  m_tree.m_fBottom = m_Z;
}
