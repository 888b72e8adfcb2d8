#include "model/connect/HeldRoutes.h"

#include "model/connect/DGConnectLine.h"
#include "model/connect/ObstacleGrid.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"

HeldRoutes* HeldRoutes::s_holding = nullptr;

namespace {

DGLayer* LayerHolding(DGObject& item) {
  for (DGObject* parent = item.GetParent(); parent; parent = parent->GetParent())
    if (DGLayer* layer = parent->ObjToLayer()) return layer;
  return nullptr;
}

}  // namespace

HeldRoutes::HeldRoutes(DGPage& page) : m_page(s_holding ? nullptr : &page) {
  if (m_page) s_holding = this;
}

HeldRoutes::~HeldRoutes() {
  if (s_holding == this) s_holding = nullptr;
}

bool HeldRoutes::Hold(const DGConnectLine& connector) {
  if (!s_holding || connector.GetPage() != s_holding->m_page) return false;
  if (s_holding->m_noted.insert(connector.GetID()).second) s_holding->m_held.push_back(connector.GetID());
  return true;
}

void HeldRoutes::RouteHeld() {
  if (s_holding != this) return;
  s_holding = nullptr;
  DGLayer* active = m_page->GetActiveLayer();
  if (active && !m_held.empty()) {
    // Nothing but the connectors moves while they are routed: the shapes
    // in their way are filed by place once.
    const ObstacleGrid grid(*active);
    const ObstacleGrid::Use use(grid);
    RouteEach();
  } else {
    RouteEach();
  }
  m_held.clear();
  m_noted.clear();
}

void HeldRoutes::RouteEach() {
  for (const ShapeID id : m_held) {
    DGObject* object = m_page->GetObjectByID(id);
    DGConnectLine* connector = object ? object->ObjToConnectLine() : nullptr;
    if (!connector || connector->GetPage() != m_page) continue;
    // The generic change routes whatever moved the ends, and brings the
    // outline, the labels and the groups around it up to date.
    connector->ProcessEvents(eMsgGeneric, kMsgConnectorsPass);
    if (DGLayer* layer = LayerHolding(*connector)) layer->PlaceShapeIntoBSP(connector);
  }
}
