#include "model/connect/HeldRouting.h"

#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/connect/ObstacleGrid.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/HeldRoutes.h"

namespace {

DGLayer* LayerHolding(DGObject& item) {
  for (DGObject* parent = item.GetParent(); parent; parent = parent->GetParent())
    if (DGLayer* layer = parent->ObjToLayer()) return layer;
  return nullptr;
}

void RouteEach(DGPage& page, const std::vector<ShapeID>& held) {
  for (const ShapeID id : held) {
    DGObject* object = page.GetObjectByID(id);
    DGConnectLine* connector = object ? object->ObjToConnectLine() : nullptr;
    if (!connector || connector->GetPage() != &page) continue;
    // The generic change routes whatever moved the ends, and brings the
    // outline, the labels and the groups around it up to date.
    connector->ProcessEvents(eMsgGeneric, kMsgConnectorsPass);
    if (DGLayer* layer = LayerHolding(*connector)) layer->PlaceShapeIntoBSP(connector);
  }
}

void RouteHeldConnectors(DGPage& page, const std::vector<ShapeID>& held) {
  DGLayer* active = page.GetActiveLayer();
  if (!active) {
    RouteEach(page, held);
    return;
  }
  // Nothing but the connectors moves while they are routed: the shapes in
  // their way are filed by place once.
  const ObstacleGrid grid(*active);
  const ObstacleGrid::Use use(grid);
  RouteEach(page, held);
}

}  // namespace

void InstallHeldRouting() { HeldRoutes::InstallRouter(RouteHeldConnectors); }
