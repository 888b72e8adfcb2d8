/*
 * Keeps a layer's connectors in a vector with a map from each connector to its position. Children
 * and group members reach Add and Remove through the public methods, which must be told of each
 * arrival and departure for the two containers to match the layer. The connectors are not owned
 * here.
 */
#include "model/document/page/LayerConnectors.h"

#include "model/core/DGObject.h"

namespace {

// A child of the layer that is a connector; members of groups are asked
// by class alone.
DGConnectLine* ConnectorChild(DGObject& child) {
  return child.GetObjectType() == eObjConnectLine ? child.ObjToConnectLine() : nullptr;
}

bool IsGroup(const DGObject& child) { return child.GetObjectType() == eObjGroup; }

}  // namespace

void LayerConnectors::ChildAdded(DGObject& child) {
  if (DGConnectLine* connector = ConnectorChild(child)) Add(connector);
  if (!IsGroup(child)) return;
  for (DGObject* member = child.GetFirstChild(); member; member = member->GetNext()) Add(member->ObjToConnectLine());
}

void LayerConnectors::ChildRemoved(DGObject& child) {
  if (const DGConnectLine* connector = ConnectorChild(child)) Remove(connector);
  if (!IsGroup(child)) return;
  for (DGObject* member = child.GetFirstChild(); member; member = member->GetNext()) Remove(member->ObjToConnectLine());
}

void LayerConnectors::MemberAdded(const DGObject& child, DGObject& member) {
  if (IsGroup(child)) Add(member.ObjToConnectLine());
}

void LayerConnectors::MemberRemoved(const DGObject& child, DGObject& member) {
  if (IsGroup(child)) Remove(member.ObjToConnectLine());
}

void LayerConnectors::Add(DGConnectLine* connector) {
  // Null is skipped, so callers can pass a cast result unchecked, and a connector already listed
  // keeps its one place.
  if (!connector || m_places.Find(connector)) return;
  m_places.Set(connector, m_connectors.size());
  m_connectors.push_back(connector);
}

void LayerConnectors::Remove(const DGConnectLine* connector) {
  const size_t* found = connector ? m_places.Find(connector) : nullptr;
  if (!found) return;
  // The last connector takes the place of the one that leaves.
  const size_t place = *found;
  DGConnectLine* last = m_connectors.back();
  m_connectors[place] = last;
  // Set comes before Erase: if the leaving connector is itself the last, both use the same key and
  // Erase must win. Removing A from [A, B, C] leaves [C, B], with C at place 0.
  m_places.Set(last, place);
  m_connectors.pop_back();
  m_places.Erase(connector);
}
