#pragma once
// Reads strings from one INI file whose path is set once for the whole
// process; objects carry no state, so every object reads the current path,
// also those made before it was set.
#include <string>

class CConfigFile {
 public:
  virtual ~CConfigFile() = default;

  static void SetFileName(const std::wstring& path);
  // The value, cut to the 4096-character buffer of the reader; empty when the
  // path is unset or the file, section or key is missing.
  std::wstring ReadString(const std::wstring& section, const std::wstring& key) const;
};
