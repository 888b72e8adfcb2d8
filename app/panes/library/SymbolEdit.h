#pragma once
// What the symbol dialog hands its symbol list: a new symbol, or the
// changes of one. Empty texts and a missing picture keep what the symbol
// has.
#include <memory>
#include <string>

#include "platform/gdiplus/imaging/Bitmap.h"

struct SymbolEdit {
  std::string name;
  std::string prompt;
  // The item text of the symbol's shape.
  std::string xml;
  // The picture its icon is made from.
  std::unique_ptr<Gdiplus::Bitmap> picture;
};
