#pragma once
// A picture shape given a new picture as one undo step of its document,
// as the formula function that replaces a photo does.
#include <memory>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGImage;
namespace Gdiplus {
class Bitmap;
}

namespace PictureReplaceEdit {

// The shape takes the bitmap; one more than twice as fine as the shape
// shows it is drawn down to twice the shape's size first, so that the
// document does not carry pixels nobody sees. Returns the area to repaint.
Gdiplus::RectF Replace(DGImage& picture, std::unique_ptr<Gdiplus::Bitmap> bitmap);

}  // namespace PictureReplaceEdit
