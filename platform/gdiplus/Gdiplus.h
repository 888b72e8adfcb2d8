#pragma once
// The drawing layer's geometry in one include: value types, matrices, paths,
// their iterator and regions.
#include "platform/gdiplus/Color.h"
#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsPathIterator.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Region.h"
