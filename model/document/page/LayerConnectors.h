#pragma once
// The connectors of a layer: those that are its children and those directly
// inside its groups, the candidates of the line-jump pass. The layer keeps
// the list as its children and its groups' members come and go, so that the
// pass after an edit costs what the connectors cost, not what the page's
// other items do. The list is in no set order: the pass gives the same
// jumps whatever the connectors' stacking order.
#include <vector>

#include "model/document/page/FlatHashMap.h"

class DGConnectLine;
class DGObject;

class LayerConnectors {
 public:
  // A child came to the layer, or left it: a connector itself, a group with
  // the connectors among its members.
  void ChildAdded(DGObject& child);
  void ChildRemoved(DGObject& child);
  // A member came to a child of the layer, or left it; only a group's
  // members count.
  void MemberAdded(const DGObject& child, DGObject& member);
  void MemberRemoved(const DGObject& child, DGObject& member);

  const std::vector<DGConnectLine*>& All() const { return m_connectors; }

 private:
  void Add(DGConnectLine* connector);
  void Remove(const DGConnectLine* connector);

  std::vector<DGConnectLine*> m_connectors;
  // Each connector's place in the list, so that one leaves in constant time.
  FlatHashMap<const DGConnectLine*, size_t> m_places;
};
