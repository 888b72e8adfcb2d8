#pragma once
// A library's floor-plan symbols given dimension texts: each symbol's
// shape is built, given its two texts and stored back as its shape text.
// The library is neither marked changed nor saved.
#include <cstddef>

#include "model/library/SymbolLibrary.h"

class DGPage;

// Stops at the first symbol without a shape text or whose text builds no
// shape; the symbols rewritten before it keep their new text. Returns how
// many symbols were rewritten.
size_t AddSymbolDimensions(DGPage& page, SymbolLibrary& library);
