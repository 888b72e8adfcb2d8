// Hierarchy connectors of org charts: look, ends and glue.
#include "model/layout/OrgHierarchyConnector.h"

#include "model/connect/DGConnectLine.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/render/Marker.h"

namespace {

constexpr unsigned kHierarchyConnectorMask = 0x10100;

}  // namespace

namespace OrgHierarchyConnector {

void GiveLook(DGConnectLine& connector) {
  ShapeFormat& format = connector.GetFormat();
  format.m_fill.SetNone();
  format.m_line.m_beginMarker.SetID(Marker::kNone);
  format.m_line.m_endMarker.SetID(Marker::kNone);
  if (format.GetQuickMask() > 0) format.AddQuickMask(kHierarchyConnectorMask);
}

void EndAt(DGItem& shape, int direction, DGConnectTo& end) {
  const int point = shape.GetCPointAtDir(direction, false);
  // The part number is the base plus the point's ID, the same form that mmBranchLayout compares
  // when it reglues.
  end.m_nPart = DGConnectTo::kPartInwardBase + point;
  end.m_nShapeID = shape.GetID();
  end.m_nShapeType = ShapeKinds::Of(shape);
  // Without a row for the point, the end keeps the position the caller gave it, though its part
  // and shape are already set.
  if (shape.GetCPointsSheet().GetByID(point)) end.m_pt = shape.GetCPointPos(point);
}

void Glue(DGConnectLine& connector, DGConnectTo& end, bool begin) {
  // Both calls read the same end, so it must be filled in first, as EndAt does.
  connector.SetEndsVal(end.m_pt, begin);
  connector.ConnectToCPoint(end, begin);
}

}  // namespace OrgHierarchyConnector
