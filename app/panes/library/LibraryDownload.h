#pragma once
// Where a library file missing from the program folder is fetched from,
// and how the fetched file is stored. A library list names the address of
// each library's file: a full address, or a file name under the template
// web folder. Only secure web addresses are fetched, so that a list
// cannot make the program fetch over plain HTTP or another protocol. The
// server keeps library files and their icon archives gzip-compressed; the
// fetched bytes are only ever read as a library or an icon archive.
#include <optional>
#include <string>

// The address a library list's download value names: a value beginning
// with "http:" or "https:" (any case) as it stands, any other after the
// template web folder. None when that is not an "https://" address.
std::optional<std::string> LibraryDownloadAddress(const std::wstring& download);
// The address of the library's icon archive: the library's address with
// its "/templates/" folder replaced by "/templates/images/".
std::string IconArchiveAddress(const std::string& libraryAddress);
// The text shown when a library file could not be fetched.
std::wstring LibraryDownloadFailedText();
// Writes the content of the gzip file (a file without a gzip header as it
// is) into the target, created or truncated. False when the packed file
// is empty or cannot be read or unpacked (the target untouched), or when
// the target cannot be written.
bool UnpackDownloadedFile(const std::wstring& packed, const std::wstring& target);
