/*
 * Builds a connector and carries its six routing and jump settings through copying and undo,
 * leaving the rest to DGShape. The jumps themselves are derived from the route, so a copy starts
 * without them and a zoom scales them in place.
 */
#include "model/connect/DGConnectLine.h"

#include "model/undo/UndoItemData.h"

namespace {

constexpr const char* kConnectorName = "ConnectLine";

}  // namespace

DGConnectLine::DGConnectLine() : DGConnectLine(eObjConnectLine) {}

DGConnectLine::DGConnectLine(DGObject_Type type) : DGShape(type) {
  SetName8(kConnectorName);
  SetNameU8(kConnectorName);
}

void DGConnectLine::Assign(const DGObject& other, int flags) {
  const DGConnectLine* source = other.ObjToConnectLine();
  if (!source) return;
  DGShape::Assign(other, flags);
  m_jumpStyle = source->m_jumpStyle;
  m_jumpCode = source->m_jumpCode;
  m_fixCode = source->m_fixCode;
  m_jumpDirX = source->m_jumpDirX;
  m_jumpDirY = source->m_jumpDirY;
  m_lineType = source->m_lineType;
  m_jumps.clear();
  // A source without backup points leaves this connector's earlier ones standing.
  if (!source->m_backupPoints.empty()) m_backupPoints = source->m_backupPoints;
}

DGObject* DGConnectLine::Clone(int flags) {
  auto* copy = new DGConnectLine(GetObjectType());
  copy->Assign(*this, flags);
  return copy;
}

void DGConnectLine::UpdateTransform() {
  m_matrix.Reset();
  m_matrix.Translate(m_beginPt.X.ResultFloat(), m_beginPt.Y.ResultFloat());
}

void DGConnectLine::Zoom3(float factor) {
  for (ConLineJump& jump : m_jumps) {
    // Both are offsets from the begin point, so scaling suffices: 10 to 20 at factor 2 becomes 20
    // to 40.
    jump.Begin *= factor;
    jump.End *= factor;
  }
  DGShape::Zoom3(factor);
}

void DGConnectLine::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  DGShape::GetUndoVals(data);
  if (data->kind != kUndoFull) return;
  // SetUndoVals reads these six by position, so both lists must keep the same order.
  data->integers.insert(data->integers.end(), {m_jumpStyle, m_jumpCode, m_fixCode, m_jumpDirX, m_jumpDirY, m_lineType});
}

void DGConnectLine::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) {
  if (!data) return;
  DGShape::SetUndoVals(data, intPos, numPos, strPos, rebuild);
  // With intPos 10 at least 16 integers are needed; with fewer, all six settings keep their
  // current values.
  if (data->kind != kUndoFull || intPos < 0 || static_cast<size_t>(intPos) + 6 > data->integers.size()) return;
  // The connector reads last: the position stays where it is.
  const int* saved = data->integers.data() + intPos;
  for (int* member : {&m_jumpStyle, &m_jumpCode, &m_fixCode, &m_jumpDirX, &m_jumpDirY, &m_lineType}) *member = *saved++;
}
