#pragma once
// The drawing layer's geometry in one include: value types, matrices, paths,
// their iterator and regions.
#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/Region.h"
