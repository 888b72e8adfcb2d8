#pragma once
// The thumbnail archive (".dgl") that an installed library names instead
// of holding its icons: little-endian, a 32-bit count, then per entry a
// 32-bit byte length and that many bytes of one picture file. Nothing in
// the program writes one; they come with the installed libraries.
#include <string>

#include "model/render/imaging/ImageList.h"

// Appends the archive's pictures to the list. An entry of length 0 adds no
// icon (later icons move up one place), and so does one that does not
// decode. A count or length reaching past the end of the file ends the
// reading there, keeping the icons before it. False, with the reason in
// `error`, only when the file cannot be read.
bool ReadThumbnailArchive(const std::wstring& path, ImageList& icons, std::string& error);
