#pragma once
// A picture of the language library by id, read from its PNG file.
#include <wx/image.h>

// The picture of the id; an invalid image when the library has none or its
// file cannot be read. A missing or damaged file is told only by the
// result, never by the toolkit's message box, so that no window's
// construction stops for a picture.
wxImage LoadResImage(unsigned id);
