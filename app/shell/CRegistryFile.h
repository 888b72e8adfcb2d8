#pragma once
// The program's registry key in a file: named values in named sections,
// kept in one XML file in the user's configuration folder. The application
// reads it at start and writes it at exit; values survive from one run of
// the program to the next.
//   <Registry><Section Name="Settings"><Value Name="ShowFloaty">1</Value>...
#include <filesystem>
#include <map>
#include <string>

class CRegistryFile {
 public:
  // "registry.xml" in the user's configuration folder.
  static std::filesystem::path DefaultPath();

  // Replaces the values by those of the file; false, with no values, when it
  // is missing or broken (a first start has none).
  bool Load(const std::filesystem::path& file);
  // Writes every value; the file is replaced in one step, so a crash never
  // leaves half of it.
  bool Save(const std::filesystem::path& file) const;

  // The value, or the fallback when it is missing or not a whole number.
  int GetProfileInt(const std::wstring& section, const std::wstring& name, int fallback) const;
  std::wstring GetProfileString(const std::wstring& section, const std::wstring& name,
                                const std::wstring& fallback) const;
  void WriteProfileInt(const std::wstring& section, const std::wstring& name, int value);
  void WriteProfileString(const std::wstring& section, const std::wstring& name, const std::wstring& value);

 private:
  using Section = std::map<std::wstring, std::wstring>;
  std::map<std::wstring, Section> m_sections;
};
