#pragma once
// Shape and picture format changes of the selection, apart from any
// window. Each files one undo step that keeps the items' formats under the
// change code from before, makes the change and answers the page area to
// repaint.
#include <functional>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class ActionManager;
class DGColor;
class DGItem;
class ImageFormat;
class ShapeFormat;

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

namespace ShapeFormatEdit {

// The format targets of `current` (the members of a multiple selection, or
// the shapes of one series for a part of a shape-built chart) each take
// `change`; the step records `recorded` under the code. The area covers
// the targets before and the chart, or `current`, after.
Gdiplus::RectF ChangeTargets(ActionManager& steps, DGItem& current, const ShapeFormat& recorded, unsigned code,
                             unsigned stepName, const std::function<void(DGItem&)>& change);
// The picture adjustments to the targets' pictures, the same way.
Gdiplus::RectF ChangeTargetPictures(ActionManager& steps, DGItem& current, const ImageFormat& format, unsigned code);

// The quick formats: the format under the code to the active item and the
// items it stands for. The area covers their painted outlines before and
// after.
Gdiplus::RectF ApplyToSelection(ActionManager& steps, DGItem& active, const ShapeFormat& format, unsigned code,
                                unsigned stepName);
// A solid fill of the colour, keeping the fill's tint rules. Border and
// title shapes take the colour on their line as well; the step then keeps
// the items whole, since fill and line change on some of them and the fill
// alone on the others.
Gdiplus::RectF ApplyFillColor(ActionManager& steps, DGItem& active, const DGColor& color);
// A solid line of the colour, keeping the line's tint rules.
Gdiplus::RectF ApplyLineColor(ActionManager& steps, DGItem& active, const DGColor& color);

// The picture items take the adjustment (or, for a replacing code, the
// picture); the step is filed after the change. Answers the items' painted
// outlines before the change.
Gdiplus::RectF ChangePictures(ActionManager& steps, const std::vector<DGItem*>& items, const ImageFormat& format,
                              unsigned code, Gdiplus::Bitmap* picture);

}  // namespace ShapeFormatEdit
