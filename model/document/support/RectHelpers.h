#pragma once
// Rectangles between the window form (four edges) and the drawing forms
// (corner and size), and the upright box around a rotated rectangle.
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

Gdiplus::Rect GetRect(const CRect& rect);
Gdiplus::RectF GetRectF(const CRect& rect);
CRect GetCRect(const Gdiplus::Rect& rect);
// Corner and size are each rounded half away from zero before they are added.
CRect GetCRect(const Gdiplus::RectF& rect);
// The smallest upright rectangle holding the rectangle rotated by the angle
// (degrees, the drawing layer's direction: clockwise on screen) about the centre.
Gdiplus::RectF GetRectFOutline(const Gdiplus::RectF& rect, float angle, const Gdiplus::PointF& centre);
// Grows an accumulated rectangle: an empty one takes the next rectangle
// whatever it is; a non-empty one grows only by rectangles that are not empty.
void MergeRect(Gdiplus::RectF& acc, const Gdiplus::RectF& next);
// The smallest upright rectangle holding the points; an empty rectangle for none.
Gdiplus::RectF GetPointsBounds(const Gdiplus::PointF* points, int count);
