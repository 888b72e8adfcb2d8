#pragma once
// Finds the file of a link that is not where the link says, beside the
// document that holds the link: links written on another machine carry
// that machine's folders, and the file usually travels with the document.
// Both "/" and "\" separate folders, since links written elsewhere carry
// backslashes.
#include <filesystem>
#include <optional>
#include <string>

namespace LinkedFileSearch {

// The document's folder joined with the link path less its first folder,
// then less its first two, and so on down to the bare file name; the first
// of these that is an existing file. Nothing without a document path or
// when none exists.
std::optional<std::filesystem::path> FindBesideDocument(const std::wstring& documentPath, const std::wstring& linkPath);

}  // namespace LinkedFileSearch
