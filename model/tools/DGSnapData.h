#pragma once
// What the snapping of a drag found for the latest pointer position: the
// guide lines met, the connections met, the targets of the dragged ends
// and the axes that snapped. The tool set keeps the result in force and a
// scratch copy for the latest position, and repaints only when the two
// differ in what the feedback shows.
#include <vector>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

struct DGSnapData {
  // The first a vertical, the second a horizontal guide line.
  static constexpr int kGuides = 4;
  static constexpr int kTargets = 2;

  void Clear() { *this = DGSnapData(); }
  // True when the feedback would differ: the parts met, the number of
  // connections, the snapped axes and the targets' parts and items.
  // Positions and names do not count.
  bool DiffersInFeedback(const DGSnapData& other) const;

  DGConnectInfo guides[kGuides];
  std::vector<DGConnectInfo> connections;
  DGConnectTo targets[kTargets];
  int xFlags = 0;
  int yFlags = 0;
  // What the alignment and spacing feedback draws, in page units: the
  // position each axis snapped to, and the neighbours' edges that equal
  // spacing measured.
  Gdiplus::PointF mark;
  float xValues[3] = {};
  float yValues[3] = {};
};
