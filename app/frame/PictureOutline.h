#pragma once
// The outline of a picture less the pixels of one colour, as a region.
// Rows that keep the same columns go together into one band, and each band
// adds one rectangle per run of kept pixels: a picture cut only at its
// corners becomes a few dozen rectangles, not one per row and run.
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/region.h>

// Every pixel of the picture whose colour is not exactly leftOut; empty
// for an invalid picture or one of that colour alone.
wxRegion PictureOutline(const wxImage& picture, const wxColour& leftOut);
