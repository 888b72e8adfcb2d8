#pragma once
// The icons of a symbol list: icon n belongs to symbol n. The library pane
// turns them into its toolkit's image list; files and searches fill and
// read them without a window.
#include <memory>
#include <vector>

#include "platform/gdiplus/imaging/Bitmap.h"

using ImageList = std::vector<std::unique_ptr<Gdiplus::Bitmap>>;
