#pragma once
// How the owner-drawn style lists draw an entry: the strip before it in the
// selection's colour, its framed box (black when selected, light grey with
// a black inner line otherwise), a caption in a small serif face, and
// samples drawn by the drawing layer on the entry's device context.
#include <functional>

#include <wx/dc.h>

namespace Gdiplus {
class Graphics;
}

// The strip (when wider than 2 pixels) and the frame; the frame's box.
wxRect DrawSampleEntryFrame(wxDC& dc, const wxRect& rect, int strip, bool selected);
// The caption left-aligned (else centred) and vertically centred in the box.
void DrawSampleCaption(wxDC& dc, const wxString& caption, const wxRect& box, int points, const wxColour& color,
                       bool left);
// The entry's text colour.
wxColour SampleEntryTextColour(bool selected);
// Runs the drawing on the device context through the drawing layer;
// nothing when the context gives no cairo surface.
void DrawOnSampleEntry(wxDC& dc, const std::function<void(Gdiplus::Graphics&)>& draw);
