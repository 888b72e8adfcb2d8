#pragma once
// A line of text made into a shape of its glyph outlines, apart from any
// window: the outlines of a text in a face, size and style, and the text
// path shape built from them at the centre of a view as one undo step.
// The vector text dialog and the symbol gallery both make their shapes
// here.
#include <array>
#include <string>

#include "platform/gdiplus/Gdiplus.h"

class DGPage;
class DGTextPath;
class DGView;

namespace VectorText {

// The size list's entries, and the size and entry the dialog opens with.
inline constexpr std::array<int, 20> kSizeEntries{6,  7,  8,  9,  10, 11, 12, 14, 16, 18,
                                                  20, 22, 24, 26, 28, 32, 36, 48, 72, 144};
inline constexpr int kStartSize = 24;
inline constexpr int kStartSizeEntry = 12;
// The sizes a typed or chosen entry may give.
inline constexpr int kLeastSize = 1;
inline constexpr int kMostSize = 1638;
// Where the outlines of the shape are laid out, before the shape is placed
// at its pin: centred on the origin, unbounded, as the symbol gallery lays
// its glyphs out. (The drawing layer returns no outlines for a layout
// rectangle whose corner is off the origin.)
inline const Gdiplus::RectF kShapeLayout;

// The drawing layer's font style: 1 for bold, plus 2 for italic.
int StyleOf(bool bold, bool italic);
// The size a list entry's text gives; none for an empty text, anything but
// digits, or a size outside 1 to 1638.
bool ReadSize(const std::wstring& text, int& size);

// The path emptied, then given the text's outlines centred in the layout
// rectangle. A face no installed family has falls back to sans-serif.
Gdiplus::Status OutlineText(Gdiplus::GraphicsPath& path, const std::wstring& text, const std::wstring& face, int size,
                            int style, const Gdiplus::RectF& layout);

// A text path shape of the outlines with its pin at the page point,
// inserted into the page as one step of that name; null (nothing filed)
// when the page makes no such shape or the path holds no point.
DGTextPath* AddTextPathShape(DGPage& page, Gdiplus::GraphicsPath& path, Gdiplus::PointF pin,
                             const std::wstring& stepName);

// The dialog's OK: the text's shape at the centre of the view's client
// area on its active page. Null for an empty text or without a page.
DGTextPath* CreateVectorText(DGView& view, const std::wstring& text, const std::wstring& face, int size, int style);

}  // namespace VectorText
