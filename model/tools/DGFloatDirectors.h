#pragma once
// The directors of a flowchart shape: four arrows just outside the middle
// of its sides, each offering to add a shape connected in the page
// direction it points to; those of an org-chart shape: its add buttons. Their offsets from the shape are view pixels,
// so they keep their distance on screen at every zoom.
#include <vector>

#include "model/tools/DGFloatButton.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

// The view's units the buttons are laid out in.
struct FloatUnits {
  // Page units that span the view pixels at the zoom.
  float Offset(float pixels) const { return pixels / zoom; }
  // The pixel size at 100 % zoom of a size laid out at 96 DPI.
  float Size(float pixels) const { return pixels * dpiFactor; }

  float zoom = 1;
  float dpiFactor = 1;
};

// Appends the target's four arrows in the order top, right, bottom, left,
// each recording its distance from the pointer (page units). The top arrow
// moves aside while the target is selected, to clear its rotation handle.
void AppendFlowchartArrows(DGItem& target, Gdiplus::PointF pointer, FloatUnits units,
                           std::vector<FloatButton>& buttons);

// Appends a chart shape's add-beside button (only when it has a superior)
// and its add-below button, at the right of its middle and below its
// middle, each recording its distance from the pointer (page units).
void AppendOrgChartAdders(DGItem& target, Gdiplus::PointF pointer, FloatUnits units, std::vector<FloatButton>& buttons);
