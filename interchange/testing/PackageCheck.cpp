/*
 * Reads the file entries of a zip package into memory and checks them against each other, adding
 * one sentence per fault to a shared list. Reading comes first and ends the check if the archive
 * does not open; after that all checks run, so one damaged package can give several sentences.
 * Part names are compared in the form of the map's keys, without a leading slash, and names taken
 * from XML are brought to that form first. The outside programs run through the shell.
 */
#include "interchange/testing/PackageCheck.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

#include "archive/ZipReader.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/testing/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using Parts = std::map<std::string, std::string>;  // name without a leading "/" → content

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Every file entry of the archive; false when it cannot be read whole.
bool ReadParts(const fs::path& package, Parts& parts, std::vector<std::string>& problems) {
  auto handle = ZipReader::Open(Platform::WideFromPath(package));
  if (!handle) {
    problems.push_back("our reader cannot open the archive (" + std::to_string(ZipReader::LastResult()) + ")");
    return false;
  }
  ZipEntry entry;
  // No count is asked for: the first index that GetItem does not answer with ZR_OK ends the walk.
  for (int i = 0; ZipReader::GetItem(i, entry, handle.get()) == ZR_OK; ++i) {
    const std::string name = Platform::WideToUtf8(entry.name);
    // Folder entries are no parts. Kept, they would be reported as having no content type.
    if (name.ends_with('/')) continue;
    std::string content;
    if (ZipReader::ExtractItemToMemory(handle.get(), i, content) != ZR_OK)
      problems.push_back("the part " + name + " cannot be extracted");
    // A part that failed to extract is still entered under its name, so references to it are not
    // reported as missing on top of the failed extraction.
    parts[name] = std::move(content);
  }
  return true;
}

// Parses a copy of the text; null document root when it is not well formed.
struct ParsedPart {
  std::string text;
  rapidxml::xml_document<> document;
  bool ok = false;
  // rapidxml parses in place and its nodes point into the buffer, so the document is usable only
  // while this object lives.
  explicit ParsedPart(std::string content) : text(std::move(content) + '\0') {
    try {
      // Flags of 0 leave closing names uncompared. In "<sld><a></sld>" the closing tag ends a, the
      // text runs out with sld still open, and that throws; "<a></b>" passes here and is left to
      // xmllint.
      document.parse<0>(text.data());
      ok = true;
    } catch (const rapidxml::parse_error&) {
    }
  }
};

// An absent attribute and an empty one both give "". Two relationships without an Id therefore
// count as a repeated id.
std::string Attribute(const rapidxml::xml_node<>* node, const char* name) {
  const rapidxml::xml_attribute<>* attribute = node->first_attribute(name);
  return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = Platform::AsciiLower(c);
  return text;
}

void CheckContentTypes(const Parts& parts, std::vector<std::string>& problems) {
  const auto list = parts.find("[Content_Types].xml");
  if (list == parts.end()) {
    problems.push_back("the package has no [Content_Types].xml");
    return;
  }
  ParsedPart types(list->second);
  const rapidxml::xml_node<>* root = types.ok ? types.document.first_node("Types") : nullptr;
  if (!root) {
    problems.push_back("[Content_Types].xml has no Types root");
    return;
  }
  std::set<std::string> extensions, overrides;
  for (auto* node = root->first_node(); node; node = node->next_sibling()) {
    const std::string_view kind(node->name(), node->name_size());
    // Extensions are compared in lower case on both sides, so a Default for "PNG" covers
    // "image1.png". Part names are compared exactly as written.
    if (kind == "Default") extensions.insert(Lower(Attribute(node, "Extension")));
    if (kind != "Override") continue;
    std::string part = Attribute(node, "PartName");
    if (part.starts_with('/')) part.erase(0, 1);
    overrides.insert(part);
    if (!parts.contains(part)) problems.push_back("an Override names the missing part /" + part);
  }
  for (const auto& [name, content] : parts) {
    // An Override is enough by itself, whatever the extension. The list of types is exempt because
    // it does not list itself.
    if (name == "[Content_Types].xml" || overrides.contains(name)) continue;
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || !extensions.contains(Lower(name.substr(dot + 1))))
      problems.push_back("the part /" + name + " has no content type");
  }
}

// The part a target names, relative to the folder of the source part.
std::string ResolveTarget(const std::string& sourceFolder, const std::string& target) {
  // The folder must be empty or end in "/". For "ppt/slides/" and "../media/image1.png", the ".."
  // drops "slides" and the result is "ppt/media/image1.png". A ".." at the root has nothing to
  // drop and is ignored.
  std::vector<std::string> segments;
  const std::string joined = target.starts_with('/') ? target.substr(1) : sourceFolder + target;
  size_t start = 0;
  while (start <= joined.size()) {
    const size_t end = std::min(joined.find('/', start), joined.size());
    const std::string segment = joined.substr(start, end - start);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  std::string part;
  for (const std::string& segment : segments) part += (part.empty() ? "" : "/") + segment;
  return part;
}

void CheckRelationships(const std::string& relsName, const std::string& content, const Parts& parts,
                        std::vector<std::string>& problems) {
  // "folder/_rels/name.rels" belongs to "folder/name"; "_rels/.rels" to the package.
  const size_t relsFolder = relsName.rfind("_rels/");
  const std::string folder = relsName.substr(0, relsFolder);
  // The 6 is the length of "_rels/" and the 5 that of ".rels". "ppt/slides/_rels/slide1.xml.rels"
  // gives the folder "ppt/slides/" and the source "ppt/slides/slide1.xml".
  const std::string source = folder + relsName.substr(relsFolder + 6, relsName.size() - relsFolder - 6 - 5);
  if (!source.empty() && source != folder && !parts.contains(source))
    problems.push_back(relsName + " belongs to the missing part /" + source);
  ParsedPart rels(content);
  const rapidxml::xml_node<>* root = rels.ok ? rels.document.first_node("Relationships") : nullptr;
  if (!root) {
    problems.push_back(relsName + " has no Relationships root");
    return;
  }
  std::set<std::string> ids;
  for (auto* node = root->first_node("Relationship"); node; node = node->next_sibling("Relationship")) {
    const std::string id = Attribute(node, "Id");
    if (!ids.insert(id).second) problems.push_back(relsName + " repeats the id " + id);
    // An external target names no part. Its id has already been entered above, since ids must be
    // unique across both kinds.
    if (Attribute(node, "TargetMode") == "External") continue;
    const std::string target = ResolveTarget(folder, Attribute(node, "Target"));
    if (!parts.contains(target)) problems.push_back(relsName + " " + id + " names the missing part /" + target);
  }
}

// Our parser and xmllint on the extracted parts; one xmllint run for all.
void CheckWellFormed(const fs::path& package, const Parts& parts, std::vector<std::string>& problems) {
  TestFolder folder;
  std::string files;
  for (const auto& [name, content] : parts) {
    if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
    if (!ParsedPart(content).ok) problems.push_back("the part /" + name + " is not well formed");
    files += " " + Quoted(folder.Write("parts/" + name, content));
  }
  if (Installed("unzip") && std::system(("unzip -tqq " + Quoted(package) + " >/dev/null 2>&1").c_str()) != 0)
    problems.push_back("unzip -t refuses the archive");
  // Without files xmllint would have nothing to read, hence the first test. Its output is
  // discarded, so this sentence cannot say which part is at fault; the one from our parser names
  // it.
  if (!files.empty() && Installed("xmllint") &&
      std::system(("xmllint --noout" + files + " >/dev/null 2>&1").c_str()) != 0)
    problems.push_back("xmllint refuses a part");
}

}  // namespace

std::vector<std::string> CheckPackage(const fs::path& package) {
  std::vector<std::string> problems;
  Parts parts;
  if (!ReadParts(package, parts, problems)) return problems;
  CheckWellFormed(package, parts, problems);
  CheckContentTypes(parts, problems);
  for (const auto& [name, content] : parts)
    if (name.ends_with(".rels")) CheckRelationships(name, content, parts, problems);
  return problems;
}

std::string PackageProblems(const fs::path& package) {
  std::string text;
  for (const std::string& problem : CheckPackage(package)) text += problem + "\n";
  return text;
}
