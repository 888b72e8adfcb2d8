#pragma once
// The chart tab's galleries: the type, legend, gridline, tick-mark and
// data-label choices, whose entries are their captions drawn as pictures
// in the order the chart commands number them, and the layouts offered for
// the active chart, each its own picture.
class CRibbonListButton;
class ChartLayoutCollection;

bool IsChartGallery(int commandId);

// Fills the gallery once with its choices; the layout gallery anew from
// the layouts, empty without any.
void FillChartGallery(CRibbonListButton& gallery, const ChartLayoutCollection* layouts);
