#include "model/connect/DGConnectLine.h"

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
  if (!source->m_routePoints.empty()) m_routePoints = source->m_routePoints;
}

DGObject* DGConnectLine::Clone(int flags) {
  auto* copy = new DGConnectLine(GetObjectType());
  copy->Assign(*this, flags);
  return copy;
}
