/*
 * Keeps named sections of name and text pairs in memory and carries them to and from an XML file.
 * Load replaces everything held, the GetProfile and WriteProfile methods work on the memory alone,
 * and a change reaches the disk only when Save is called. Integers are stored as text and parsed
 * again at each reading.
 */
#include "app/shell/CRegistryFile.h"

#include <tinyxml.h>

#include <charconv>
#include <system_error>

#include "base/StringConversions.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

std::filesystem::path CRegistryFile::DefaultPath() { return Platform::ConfigFolder() / "registry.xml"; }

bool CRegistryFile::Load(const std::filesystem::path& file) {
  // The old values go before the file is read, so after a failed load every lookup gives its
  // fallback.
  m_sections.clear();
  const std::optional<std::string> bytes = Platform::ReadFileContent(file);
  if (!bytes) return false;
  TiXmlDocument document;
  document.Parse(bytes->c_str(), nullptr, TIXML_ENCODING_UTF8);
  const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("Registry");
  if (!root) return false;
  for (const TiXmlElement* section = root->FirstChildElement("Section"); section;
       section = section->NextSiblingElement("Section")) {
    const char* sectionName = section->Attribute("Name");
    if (!sectionName) continue;
    // Sections of the same name merge into one, and a name repeated within it keeps its last text.
    Section& values = m_sections[UTF8ToWCS(sectionName)];
    for (const TiXmlElement* value = section->FirstChildElement("Value"); value;
         value = value->NextSiblingElement("Value")) {
      const char* name = value->Attribute("Name");
      const char* text = value->GetText();
      // GetText gives null for an element without text, which is kept as an empty value, not as a
      // missing one.
      if (name) values[UTF8ToWCS(name)] = UTF8ToWCS(text ? text : "");
    }
  }
  return true;
}

bool CRegistryFile::Save(const std::filesystem::path& file) const {
  TiXmlDocument document;
  document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
  auto* root = new TiXmlElement("Registry");
  // LinkEndChild hands the node over to its parent, so the document frees all nodes created here.
  document.LinkEndChild(root);
  for (const auto& [sectionName, values] : m_sections) {
    auto* section = new TiXmlElement("Section");
    section->SetAttribute("Name", WCSToUTF8(sectionName));
    root->LinkEndChild(section);
    for (const auto& [name, text] : values) {
      auto* value = new TiXmlElement("Value");
      value->SetAttribute("Name", WCSToUTF8(name));
      value->LinkEndChild(new TiXmlText(WCSToUTF8(text)));
      section->LinkEndChild(value);
    }
  }
  TiXmlPrinter printer;
  document.Accept(&printer);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // An error in creating the folder is not returned by itself; the result is that of the write
  // alone.
  return Platform::ReplaceFileContent(file, printer.Str(), error);
}

int CRegistryFile::GetProfileInt(const std::wstring& section, const std::wstring& name, int fallback) const {
  // A missing value comes back as empty text, which fails the parse like any other bad one. "42"
  // and "-5" are read, while "42x", "+5" or a number too large for int give the fallback.
  const std::string text = WCSToUTF8(GetProfileString(section, name, L""));
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && stop == text.data() + text.size() && !text.empty() ? value : fallback;
}

std::wstring CRegistryFile::GetProfileString(const std::wstring& section, const std::wstring& name,
                                             const std::wstring& fallback) const {
  const auto values = m_sections.find(section);
  if (values == m_sections.end()) return fallback;
  const auto value = values->second.find(name);
  // A value that is present but empty is returned as empty; the fallback is for a missing section
  // or name only.
  return value == values->second.end() ? fallback : value->second;
}

void CRegistryFile::WriteProfileInt(const std::wstring& section, const std::wstring& name, int value) {
  WriteProfileString(section, name, std::to_wstring(value));
}

void CRegistryFile::WriteProfileString(const std::wstring& section, const std::wstring& name,
                                       const std::wstring& value) {
  // Creates the section and the name when they are new and overwrites the text otherwise.
  m_sections[section][name] = value;
}
