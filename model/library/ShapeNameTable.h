#pragma once
// The local names and prompts of one library's symbols, from the library's
// name table (`LocalizeUtil::LoadShapeNameMap`): universal name to local
// name, universal prompt to local prompt. A missing or unreadable table
// gives empty maps, and the symbols keep the texts of their library file.
#include <map>
#include <string>

struct ShapeNameTable {
  std::map<std::string, std::string> names;
  std::map<std::string, std::string> prompts;

  static ShapeNameTable Load(const std::wstring& libraryPath);
  // The local text of a universal one; `fallback` when the table lacks it.
  static const std::string& Local(const std::map<std::string, std::string>& map, const std::string& universal,
                                  const std::string& fallback);
};
