#pragma once
// The sketch of the print set-up: how the active page falls on the sheets
// of paper, drawn into a rectangle of the dialog. In fit mode the page is
// scaled into a grid of sheets across and down; in scale mode the zoomed
// page lies over as many sheets as it needs, the first one hatched. Two
// markers with labels point at the page's and the paper's corners.
#include <string>

#include "app/view/pagesetup/PrintSetupValues.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
}

namespace PrintLayoutSketch {

struct Layout {
  int across = 1;  // sheets drawn across and down
  int down = 1;
  Gdiplus::RectF page;    // the drawn page
  Gdiplus::RectF sheets;  // the drawn sheet grid (fit) or first sheet (scale)
  Gdiplus::SizeF sheet;   // one drawn sheet
  bool covers = false;    // the page covers the grid or sheet: a folded corner
  Gdiplus::PointF pageMarker;
  Gdiplus::PointF paperMarker;
};

// The paper of the values' row in drawing pixels, turned to the orientation.
Gdiplus::SizeF PaperOf(const PrintSetupValues& values);
// Where everything falls in the client rectangle for a page of that size,
// with labels labelWidth wide; fit mode limits the values' sheet counts.
Layout Lay(PrintSetupValues& values, Gdiplus::SizeF page, const Gdiplus::Rect& client, float labelWidth);
// Clears the client rectangle and, with a page, draws the sketch and the
// two labels (the page's, the paper's).
void Draw(Gdiplus::Graphics& g, const Gdiplus::Rect& client, PrintSetupValues& values, const Gdiplus::SizeF* page,
          const std::wstring& pageLabel, const std::wstring& paperLabel);

}  // namespace PrintLayoutSketch
