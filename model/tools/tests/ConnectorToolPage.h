#pragma once
// A saved-state page shown in a view whose tool set knows it, as the
// program's view sets it up, for the connector and connection-point tools:
// filled shapes the tools hit, the page's connectors and their routes.
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/render/format/DGColor.h"
#include "model/tools/tests/ToolTestSupport.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace connector_tools {

class ConnectorToolPage : public saved_state::SavedStateTest {
 protected:
  ConnectorToolPage() {
    shown.AttachDocument(&document);
    shown.tools.NotifyDocChanged(&document);
  }
  // The tool set's tool of the kind, made current and ready when it is not
  // active (an item added to the page resets the current tool).
  template <class Tool>
  Tool& ToolOf(DGTool_Type type) {
    auto& tool = *static_cast<Tool*>(shown.tools.GetTool(type));
    if (!tool.IsToolActive()) shown.tools.SetActiveTool(&tool);
    return tool;
  }
  // A filled box filed in the layer's areas, so that a press inside it hits it.
  DGRect& Shape(float x, float y) {
    DGRect& box = Box(x, y);
    box.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    page->GetActiveLayer()->PlaceShapeIntoBSP(&box);
    return box;
  }
  std::vector<DGConnectLine*> Connectors() const {
    std::vector<DGConnectLine*> found;
    for (DGItem* item : Items())
      if (DGConnectLine* connector = item ? item->ObjToConnectLine() : nullptr) found.push_back(connector);
    return found;
  }
  static std::vector<Gdiplus::PointF> Route(DGConnectLine& connector) {
    std::vector<Gdiplus::PointF> points;
    connector.GetConLinePoints(points, true);
    return points;
  }

  tool_test::ToolsView shown;
};

}  // namespace connector_tools
