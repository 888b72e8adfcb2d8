#pragma once
// A library's icons drawn anew from its symbols' shapes, after the drawing
// of shapes changed: each symbol's item is built on a page (never added to
// it), drawn into a 64 x 64 icon and dropped again.
#include <cstddef>

#include "model/library/SymbolLibrary.h"

class DGPage;

// Stops at the first symbol without a shape text or whose text builds no
// item or no icon; the icons drawn before it stay. Returns how many
// symbols got a new icon.
size_t RedrawSymbolIcons(DGPage& page, SymbolLibrary& library);
