#pragma once
// The file of a theme library: a root element with a "Version", one child
// per scheme, printed indented without a declaration.
#include <functional>
#include <string>

#include <rapidxml/rapidxml.hpp>

namespace ThemeLibraryFile {

using Node = rapidxml::xml_node<>;

// Loads the file and hands its root and version flags ((major << 8) |
// (minor << 4); 7.9 when "Version" is missing or no version) to `read`.
// False, without calling `read`, when the file cannot be read or parsed,
// has no root, or its root is not named `rootName` (any name when null).
bool Read(const std::wstring& path, const char* rootName, const std::function<void(const Node&, unsigned)>& read);
// Writes a root named `rootName` with "Version" "7.9", filled by `write`.
// False when the file cannot be created.
bool Write(const std::wstring& path, const char* rootName, const std::function<void(Node*)>& write);

}  // namespace ThemeLibraryFile
