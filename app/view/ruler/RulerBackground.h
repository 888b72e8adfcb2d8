#pragma once
// What the rulers, their corner and the colour bar share: the background
// they are drawn on and the way a paint reaches the window through the
// drawing layer.
#include <functional>

#include <wx/window.h>

#include "platform/gdiplus/Gdiplus.h"

// A soft grey edge fading to white in the middle of the rectangle.
void FillRulerBackground(Gdiplus::Graphics& graphics, const Gdiplus::Rect& area);

// Paints the window by the drawer on the paint's own cairo context.
void PaintThroughDrawingLayer(wxWindow& window, const std::function<void(Gdiplus::Graphics&)>& draw);
