/*
 * Loads a library's two text maps and looks texts up in them.
 */
#include "model/library/ShapeNameTable.h"

#include "model/document/support/LocalizeUtil.h"

ShapeNameTable ShapeNameTable::Load(const std::wstring& libraryPath) {
  ShapeNameTable table;
  LocalizeUtil::LoadShapeNameMap(table.names, table.prompts, libraryPath);
  return table;
}

// Returns a reference into `map` or to `fallback` itself, so both must outlive its use.
const std::string& ShapeNameTable::Local(const std::map<std::string, std::string>& map, const std::string& universal,
                                         const std::string& fallback) {
  const auto found = map.find(universal);
  return found == map.end() ? fallback : found->second;
}
