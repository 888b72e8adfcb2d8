// The connector's route as a list of points.
#include "model/connect/DGConnectLine.h"
#include "model/geometry/DGPathSeg.h"

void DGConnectLine::GetConLinePoints(std::vector<Gdiplus::PointF>& points, bool toPage) {
  points.clear();
  // Asking for the first section would create one; a connector without
  // geometry has no route.
  if (GetGeomCount() == 0) return;
  const DGPathSegList* route = GetPathSegListAt(0);
  points.push_back(GetBeginPt(toPage));
  // The first row starts the route at the begin point and the last ends it
  // at the end point: the rows between are the route's corners.
  for (int row = 1; row + 1 < route->GetCount(); ++row)
    if (const DGPathSeg* segment = route->GetAt(row)) points.push_back(segment->GetEndPt(toPage));
  points.push_back(GetEndPt(toPage));
}
