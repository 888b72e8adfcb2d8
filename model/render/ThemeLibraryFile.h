#pragma once
// What the theme libraries share: their files (a root element with a
// "Version", one child per scheme, printed indented without a declaration)
// and adding a scheme under a name no other scheme has.
#include <functional>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/formula/sheet/SectionXml.h"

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

// False for an empty name. Otherwise "1" is appended to the caller's name
// until no scheme has it, and a copy goes to the front of the list.
template <typename Scheme>
bool AddUnique(std::vector<Scheme>& schemes, Scheme& scheme) {
  if (scheme.GetName().empty()) return false;
  const auto taken = [&schemes](const std::wstring& name) {
    for (const Scheme& other : schemes)
      if (other.GetName() == name) return true;
    return false;
  };
  while (taken(scheme.GetName())) scheme.SetName(scheme.GetName() + L"1");
  schemes.insert(schemes.begin(), scheme);
  return true;
}

// Reads every child of a root named `rootName` as a scheme and appends it.
template <typename Scheme>
bool ReadAll(const std::wstring& path, const char* rootName, std::vector<Scheme>& schemes) {
  return Read(path, rootName, [&schemes](const Node& root, unsigned flags) {
    for (const Node* child = SectionXml::FirstElement(root); child; child = SectionXml::NextElement(*child)) {
      Scheme scheme;
      scheme.Parse(child, flags);
      schemes.push_back(scheme);
    }
  });
}

// A root named `rootName` holding the schemes whose predefined flag
// differs from `predefined`.
template <typename Scheme>
bool WriteAll(const std::wstring& path, const char* rootName, const std::vector<Scheme>& schemes, bool predefined) {
  return Write(path, rootName, [&schemes, predefined](Node* root) {
    for (const Scheme& scheme : schemes)
      if (scheme.IsPreDefine() != predefined) scheme.SaveTo(root);
  });
}

// Scheme i, or null when i is out of range.
template <typename Scheme>
Scheme* At(std::vector<Scheme>& schemes, int i) {
  return i >= 0 && i < static_cast<int>(schemes.size()) ? &schemes[static_cast<size_t>(i)] : nullptr;
}
template <typename Scheme>
const Scheme* At(const std::vector<Scheme>& schemes, int i) {
  return i >= 0 && i < static_cast<int>(schemes.size()) ? &schemes[static_cast<size_t>(i)] : nullptr;
}

// The first scheme equal to `scheme`, or -1.
template <typename Scheme>
int IndexOf(const std::vector<Scheme>& schemes, const Scheme& scheme) {
  for (size_t i = 0; i < schemes.size(); ++i)
    if (schemes[i] == scheme) return static_cast<int>(i);
  return -1;
}

template <typename Scheme>
bool Delete(std::vector<Scheme>& schemes, int i) {
  if (i < 0 || i >= static_cast<int>(schemes.size())) return false;
  schemes.erase(schemes.begin() + i);
  return true;
}

}  // namespace ThemeLibraryFile
