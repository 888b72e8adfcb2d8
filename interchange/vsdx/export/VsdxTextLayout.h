#pragma once
// The rich text of a shape's text block or of a table or Gantt cell laid
// out into paragraphs of runs, as the package's text writers read it: each
// source in its own rich-edit rectangle and default format, in the view of
// the page being written (none outside a view).
#include <string>

#include "model/text/DGTextLayoutRecords.h"

class DGText;
class DGTextCell;
class DGView;

namespace VsdxTextLayout {

void LayOut(DGText& text, DGView* view, DGTextParaCollection& out);
void LayOut(DGTextCell& cell, DGView* view, DGTextParaCollection& out);

// The first run of the first paragraph, null when the layout has none.
const DGTextR* FirstRun(const DGTextParaCollection& paragraphs);

// "#RRGGBB" of a run's colour (red in the low byte).
std::string ColorRefText(COLORREF color);

}  // namespace VsdxTextLayout
