#pragma once
// Reads and writes one value of an INI file the way the private-profile reader of the
// Windows design does: sections and keys match without regard to case, blanks
// around keys and values are dropped, a value in matching quotes loses them,
// and lines starting with ';' are comments. A file starting with a UTF-16LE or
// UTF-8 byte-order mark is read in that encoding, any other in the ANSI code
// page. Lines that fit no form are skipped; a malformed section header closes
// the section before it, so its keys cannot leak into a neighbour.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// The value, or the fallback when the file, section or key is missing. Like
// the caller's fixed buffer of bufferChars characters (terminator included),
// the result keeps at most bufferChars - 1 characters.
std::wstring ReadProfileString(const std::filesystem::path& file, std::wstring_view section, std::wstring_view key,
                               std::wstring_view fallback, size_t bufferChars);

// Sets the key of the section as the private-profile writer does: the first
// line of that key in the first matching section takes the value, else the
// key is added after the section's last line, else the section is added at
// the end; every other line stays as it was. The file is made when missing
// and written in one step, in UTF-8 (with a byte-order mark when it holds
// other than ASCII). Keys and sections holding '=', '[', ']' or line breaks,
// and values holding line breaks, are refused: they would change other
// entries. False, with the file unchanged, on any failure.
[[nodiscard]] bool WriteProfileString(const std::filesystem::path& file, std::wstring_view section,
                                      std::wstring_view key, std::wstring_view value);

}  // namespace Platform
