#pragma once
// Connectors placed on a page by their route points, as the tools and
// layouts place them, and a document page in a view to place them on.
#include <utility>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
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

inline Gdiplus::PointF RightMiddle(DGItem& box) {
  const Gdiplus::RectF r = box.GetOutline();
  return {r.GetRight(), r.Y + r.Height / 2};
}
inline Gdiplus::PointF LeftMiddle(DGItem& box) {
  const Gdiplus::RectF r = box.GetOutline();
  return {r.X, r.Y + r.Height / 2};
}

// Glues an end of the connector to the box's connection point at the point.
inline void GlueAt(DGConnectLine& connector, bool begin, DGItem& box, Gdiplus::PointF at) {
  DGConnectTo target;
  ASSERT_TRUE(box.GetCPointAt(at, target));
  const int part = DGConnectTo::kPartInwardBase + target.m_nPart;
  if (begin)
    connector.MoveBeginPtTo(target.m_pt, box.GetID(), part);
  else
    connector.MoveEndPtTo(target.m_pt, box.GetID(), part);
}

// A connector from the first box's right side to the second's left side,
// each end glued to the connection point there, and routed.
inline DGConnectLine& Joined(DGPage& page, DGItem& from, DGItem& to) {
  DGConnectLine& connector = Place(page, {RightMiddle(from), LeftMiddle(to)});
  GlueAt(connector, true, from, RightMiddle(from));
  GlueAt(connector, false, to, LeftMiddle(to));
  connector.ReRoute();
  return connector;
}

class ConnectorPage : public edited_page::EditedPage {
 protected:
  DGConnectLine& Connector(std::vector<Gdiplus::PointF> points, int type = DGConnectLine::kRightAngle) {
    return Place(*page, std::move(points), type);
  }
  DocConfig& Settings() { return document.GetDocConfig(); }
};

}  // namespace connector_fixture
