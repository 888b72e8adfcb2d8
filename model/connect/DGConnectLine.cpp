#include "model/connect/DGConnectLine.h"

namespace {

constexpr const char* kConnectorName = "ConnectLine";

}  // namespace

DGConnectLine::DGConnectLine() : DGConnectLine(eObjConnectLine) {}

DGConnectLine::DGConnectLine(DGObject_Type type) : DGShape(type) {
  SetName8(kConnectorName);
  SetNameU8(kConnectorName);
}

DGObject* DGConnectLine::Clone(int flags) {
  auto* copy = new DGConnectLine(GetObjectType());
  copy->Assign(*this, flags);
  return copy;
}
