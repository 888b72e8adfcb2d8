#pragma once
// Re-routing held back while a batch of edits moves the shapes of a page
// again and again, as an import's layouts do: a connector asked to follow
// its ends is noted, and routed once when the batch ends, against the page
// as the edits left it. Until then its last route travels with its begin
// point.
//
// Only automatic routes are held: a route the user shaped by hand follows
// its ends at once, without a search of the page. One batch holds at a time
// (everything runs on the user-interface thread); a batch made while
// another holds holds nothing, and its connectors are routed by the other.
// The connectors lie above the lower model (model/connect), which installs
// how the noted ones are routed when the library loads.
#include <unordered_set>
#include <vector>

#include "model/core/ShapeID.h"

class DGObject;
class DGPage;

class HeldRoutes {
 public:
  explicit HeldRoutes(DGPage& page);
  // A batch left without RouteHeld (an edit failed) stops holding; its
  // connectors keep the routes they had.
  ~HeldRoutes();
  HeldRoutes(const HeldRoutes&) = delete;
  HeldRoutes& operator=(const HeldRoutes&) = delete;

  // Stops holding and routes every noted connector still on the page once,
  // in the order they were first noted; their outlines, labels and places
  // in the layer's area index follow.
  void RouteHeld();

  // True when a batch holds the route of the connector, which it notes.
  static bool Hold(const DGObject& connector);

  // Routes the noted connectors of the page in the order given.
  using Router = void (*)(DGPage& page, const std::vector<ShapeID>& held);
  static void InstallRouter(Router router);

 private:
  DGPage* m_page;  // null when another batch was holding
  std::vector<ShapeID> m_held;
  std::unordered_set<ShapeID> m_noted;

  static HeldRoutes* s_holding;
  static Router s_router;
};
