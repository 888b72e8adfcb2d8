#pragma once
// What the drawing of picture items (images, metafiles and embedded
// objects) shares: the drawing matrix, the item's own shadow, the three
// corners of the target parallelogram in device pixels, the clip to the
// shown geometry, and the texts drawn over the picture.
#include <functional>

#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {
class Graphics;
}
class DGItem;
class DGPage;
class DGShape;

namespace PictureDrawing {

// The page the item draws on, or null when it draws nothing at all
// (hidden or on no page).
DGPage* DrawingPage(DGShape& picture);
// The picture part through `drawPicture` unless only texts are asked for,
// then the item's texts.
void DrawWithTexts(DGItem& picture, Gdiplus::Graphics& g, unsigned flags, const std::function<void()>& drawPicture);
// The item's own shadow unless the caller draws the shadows.
void DrawShadow(DGShape& picture, Gdiplus::Graphics& g, unsigned flags);
// Top left, top right and bottom left of the local rectangle (x, y, w, h)
// under the matrix, each rounded half away from zero. False when one of
// them is out of the device range.
bool DevicePoints(const Gdiplus::Matrix& m, const Gdiplus::RectF& local, Gdiplus::PointF (&points)[3]);
// True when the point is finite and within the device coordinates that
// drawing handles (pictures placed further out draw nothing).
bool InDeviceRange(Gdiplus::PointF point);
// True when some geometry section of the item is shown.
bool ShowsGeometry(const DGShape& picture);
// Clips to the item's path under the matrix; the caller restores the
// graphics state it saved before.
void ClipToGeometry(DGShape& picture, Gdiplus::Graphics& g, const Gdiplus::Matrix& m);

}  // namespace PictureDrawing
