#pragma once
// Cursors of the language library: a window's own cursors by the ids its
// resources give them, each with the stock cursor that stands in when the
// language has no usable file for it.
#include <wx/cursor.h>
#include <wx/image.h>

#include <filesystem>
#include <optional>

// The picture of a Windows cursor file with the file's hot spot in its
// cursor options; none when the file is missing, cannot be read or is
// larger than a cursor may be.
std::optional<wxImage> ReadCursorFile(const std::filesystem::path& file);
// The cursor of the id in the resource source's language, or the stock
// cursor given.
wxCursor LoadResCursor(unsigned id, wxStockCursor fallback);
