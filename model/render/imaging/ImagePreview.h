#pragma once
// The preview of a picture in a dialog or pane: fitted into a rectangle.
#include "platform/core/CRect.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Image.h"

// Draws the image as large as fits into the rectangle less the margin on
// every side, keeping its aspect ratio (small images are enlarged),
// centred, with a one-pixel frame around it. Nothing is drawn without a
// graphics, an image, or an image of no size.
void DrawImagePreview(Gdiplus::Graphics* graphics, Gdiplus::Image* image, const CRect& rect, int margin);
