#pragma once
// The small picture of a page that documents and exported packages carry:
// the rendered page gets a grey frame one pixel inside its border and is
// scaled to fit a 150-pixel square, then encoded.
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace DocumentPreview {

// What the page renderer is asked for.
constexpr unsigned kRenderFlags = 0x701C6;
constexpr Gdiplus::ARGB kFrameColor = 0xFF999999;
constexpr int kLongerSide = 150;

// The thumbnail's size for a rendering of that size: the longer side 150,
// the other in proportion (truncated, at least 1).
Gdiplus::Size ThumbnailSize(int width, int height);
// Draws the frame one pixel inside the border; the outermost pixels keep
// their colour.
void DrawFrame(Gdiplus::Bitmap& rendering);
// The framed rendering scaled to its thumbnail size; null when none could
// be made.
std::unique_ptr<Gdiplus::Image> MakeThumbnail(Gdiplus::Bitmap& rendering);
// Appends "Preview" holding the GIF thumbnail of the rendering as base64
// text in one CDATA section; nothing when no picture results or the node
// is not inside a document. True when appended.
bool AppendGifPreview(rapidxml::xml_node<>* node, Gdiplus::Bitmap& rendering);

}  // namespace DocumentPreview
