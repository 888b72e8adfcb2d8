#pragma once
// Connectors placed on a page by their route points, as the tools and
// layouts place them, and a document page in a view to place them on.
#include <utility>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/testing/EditedPage.h"

namespace connector_fixture {

inline DGConnectLine& Place(DGPage& page, std::vector<Gdiplus::PointF> points, int type = DGConnectLine::kRightAngle) {
  auto* connector = static_cast<DGConnectLine*>(page.CreateObject("ConnectLine", true));
  page.GetActiveLayer()->AppendChild(connector, true);
  connector->SetConLineType(type);
  connector->SetConLinePoints(points, true, false);
  // Filed in the layer's areas, as every edit files what it changed.
  page.GetActiveLayer()->PlaceShapeIntoBSP(connector);
  return *connector;
}

class ConnectorPage : public edited_page::EditedPage {
 protected:
  DGConnectLine& Connector(std::vector<Gdiplus::PointF> points, int type = DGConnectLine::kRightAngle) {
    return Place(*page, std::move(points), type);
  }
  DocConfig& Settings() { return document.GetDocConfig(); }
};

}  // namespace connector_fixture
