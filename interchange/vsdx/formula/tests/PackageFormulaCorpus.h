#pragma once
// The cell formulas of real package drawings from other projects' test
// suites, kept beside the checkout (../shared/testfiles/vsdx, with their
// sources and licences in its README): every F attribute of the pages and
// masters that holds a formula, in file and part order.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "archive/ZipReader.h"

inline void CollectCellFormulas(rapidxml::xml_node<>* node, std::vector<std::string>& formulas) {
  for (; node; node = node->next_sibling()) {
    if (node->type() != rapidxml::node_element) continue;
    if (const rapidxml::xml_attribute<>* formula = node->first_attribute("F")) {
      const std::string_view text(formula->value(), formula->value_size());
      if (!text.empty() && text != "No Formula" && text != "Inh") formulas.emplace_back(text);
    }
    CollectCellFormulas(node->first_node(), formulas);
  }
}

inline void CollectPackageFormulas(const std::filesystem::path& package, std::vector<std::string>& formulas) {
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(package.wstring());
  if (!archive) return;
  ZipEntry entry;
  for (int index = 0; ZipReader::GetItem(index, entry, archive.get()) == ZR_OK; ++index) {
    const bool part = entry.name.starts_with(L"visio/pages/") || entry.name.starts_with(L"visio/masters/");
    std::string content;
    if (!part || !entry.name.ends_with(L".xml") ||
        ZipReader::ExtractItemToMemory(archive.get(), index, content) != ZR_OK)
      continue;
    rapidxml::xml_document<> document;
    try {
      document.parse<rapidxml::parse_default>(content.data());
    } catch (const rapidxml::parse_error&) {
      continue;
    }
    CollectCellFormulas(document.first_node(), formulas);
  }
  ZipReader::Close(archive);
}

// Empty when the folder is absent.
inline std::vector<std::string> PackageFormulas(const std::filesystem::path& folder) {
  std::vector<std::string> formulas;
  if (!std::filesystem::is_directory(folder)) return formulas;
  std::vector<std::filesystem::path> packages;
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (file.path().extension() == ".vsdx") packages.push_back(file.path());
  std::sort(packages.begin(), packages.end());
  for (const auto& package : packages) CollectPackageFormulas(package, formulas);
  return formulas;
}
