#pragma once
// The frame arithmetic of an item's transform cells: the local matrix that
// carries the box (0, 0)-(Width, Height) into the parent's frame (mirrored
// about the local pin by the flips, turned by Angle about it, the local pin
// moved onto the parent pin), its chaining up to the layer into page
// coordinates, and the page points derived from it. Everything is computed
// from the cells' current results, so it holds whether or not a cached
// matrix has been rebuilt yet.
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class Matrix;
}

class DGItem;

namespace ItemFrame {

// The local-to-parent matrix of the item's cells.
void LocalTransform(DGItem& item, Gdiplus::Matrix& matrix);
// Local to page: the local matrices of the item and of each ancestor below
// the layer, the item's own applied first.
void GlobalTransform(DGItem& item, Gdiplus::Matrix& matrix);
// Page to local, in place; a point is left as it is when the frame cannot
// be inverted (a box without extent).
void ToLocal(DGItem& item, Gdiplus::PointF& point);
// The local pin in page coordinates.
Gdiplus::PointF GlobalPin(DGItem& item);
// The item's angle plus its ancestors' below the layer, kept within -180 to
// 180 at each step.
float GlobalAngle(DGItem& item);
// The corners (0, 0), (W, 0), (W, H), (0, H) in page coordinates.
void BoxCorners(DGItem& item, Gdiplus::PointF corners[4]);
// Stores a page point as the parent pin, in the parent's frame; guarded
// cells keep their values.
void PlaceGlobalPin(DGItem& item, Gdiplus::PointF pagePoint);

}  // namespace ItemFrame
