#pragma once
// What a window's font metrics tell of a character format, measured with
// the fonts the rich-text layer lays text out in.
#include "platform/richtext/CharFormat.h"

namespace RichText {

// The average character width, in pixels, of the format's face, size,
// boldness and slant at the DPI: the mean advance of the Latin letters, as
// a window's font metrics give it. Each face, size, style and DPI is
// measured once and its width kept: reading a drawing asks it per label.
int AverageCharWidth(const CHARFORMAT2W& format, int dpi);

// The same width measured afresh, without the kept widths.
int MeasuredAverageCharWidth(const CHARFORMAT2W& format, int dpi);

}  // namespace RichText
