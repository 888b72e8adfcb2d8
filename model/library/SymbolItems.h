#pragma once
// The shapes of a library's symbols, each built on a page (never added to
// it) and finished as a shape taken from a library, for the maintenance
// commands that redraw or rewrite every symbol.
#include <cstddef>
#include <functional>

#include "model/library/SymbolLibrary.h"

class DGItem;
class DGPage;

// Hands each symbol, its position and its shape to `use`, then drops the
// shape. Stops at the first symbol without a shape text or whose text
// builds no shape, or when `use` answers false. Returns how many symbols
// `use` accepted.
size_t ForEachSymbolItem(DGPage& page, SymbolLibrary& library,
                         const std::function<bool(SymbolRecord&, size_t, DGItem&)>& use);
