#pragma once
// The project file (".dgm"): the items of a project's tree as XML, root
// "DGM", one "Items" under it and one "Item" per tree item, nested as the
// tree is. Reading is strict about the frame and forgiving about the
// items: a file that does not parse, has another root or holds more items
// than any project needs gives nothing; a page whose path is absolute or
// climbs out of the project's folder keeps its place without the path.
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "model/project/ProjectItem.h"

namespace ProjectFile {

// More items than this fail a load: a project groups pages by hand.
constexpr size_t kMaxItems = 10000;

// The root items of the file, with their subtrees; none when the file
// cannot be read.
std::optional<std::vector<ProjectItem>> Load(const std::filesystem::path& path);

// Writes the items, indented one element a line. The file is replaced in
// one step: on failure the old file is unchanged and error says why.
bool Save(const std::filesystem::path& path, const std::vector<ProjectItem>& roots, std::error_code& error);

// Whether a page's stored path stays inside the project's folder: relative
// and without a ".." part.
bool IsInsideProject(const std::filesystem::path& relative);

}  // namespace ProjectFile
