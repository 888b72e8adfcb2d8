#pragma once
// A picture written as a PNG file that is small and quick to make rather
// than general: with an exact palette when it has at most 256 colours, else
// as RGB, or as RGBA when a pixel is translucent; rows unfiltered and a
// middle compression level instead of the encoder's default trial of every
// filter on every row. Made for pictures of drawings, which have few
// colours and large flat areas: a page of labelled boxes has a few hundred
// colours of anti-aliased edges and text, and where they fit a palette the
// file is a quarter of the RGBA one.
#include <optional>
#include <string>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace CompactPng {

// The bytes of the PNG file of the bitmap, its resolution kept; nothing
// when its pixels cannot be read or the encoder fails.
[[nodiscard]] std::optional<std::string> Encode(Gdiplus::Bitmap& bitmap);

// Writes that file at the path; false when it could not be made or written.
[[nodiscard]] bool Save(Gdiplus::Bitmap& bitmap, const std::wstring& path);

}  // namespace CompactPng
