#pragma once
// What the theme colour set dialog reads and applies, apart from any
// window: the set's twelve colours in the dialog's order (White, Black,
// Background, Fill, Line, Accent1 to Accent5, Text, Shadow) and the edited
// colours and name given back, either to a new set added to the list or
// to the set itself. Neither is an undo step: the lists belong to the
// program, not to a document.
#include <array>
#include <string>

#include "platform/gdiplus/drawing/Color.h"

class ThemeColor;
class ThemeColors;

namespace ThemeColorSetEdit {

enum Mode { kEditInPlace = 0, kCreateCopy = 1 };

using Colors = std::array<Gdiplus::Color, 12>;

// A picked colour as the set keeps it: opaque, whatever its alpha was.
Gdiplus::Color Opaque(Gdiplus::Color picked);

// Mode 1: a copy of the set with the colours and the name, no longer
// predefined, goes to the front of the list, its name made unique; an
// empty name adds nothing (false). Mode 0: the set itself takes them.
bool Apply(ThemeColors& list, ThemeColor& set, Mode mode, const Colors& colors, const std::wstring& name);

}  // namespace ThemeColorSetEdit
