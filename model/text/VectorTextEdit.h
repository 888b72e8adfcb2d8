#pragma once
// A line of text made into a shape of its glyph outlines, apart from any
// window: the outlines of a text in a face, size and style, and the text
// path shape built from them as one undo step. The vector text dialog and
// the symbol gallery both make their shapes here.
#include <string>

#include "platform/gdiplus/Gdiplus.h"

class DGPage;
class DGTextPath;
class DGView;

namespace VectorTextEdit {

// Where the outlines of the shape are laid out, before the shape is placed
// at its pin: centred on the origin, unbounded, as the symbol gallery lays
// its glyphs out. (The drawing layer returns no outlines for a layout
// rectangle whose corner is off the origin.)
inline const Gdiplus::RectF kShapeLayout;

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

}  // namespace VectorTextEdit
