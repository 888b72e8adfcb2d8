/*
 * Reads and rewrites the example list of one template, kept as XML, together with a binary file of
 * its pictures. Load fetches both files and hands their bytes to Read, which pairs samples with
 * pictures purely by position; Save lets ReplaceExamples edit the XML text and WritePictures build
 * the matching records. Order and number of records must therefore agree with the samples carrying
 * "image". The functions keep no state between calls, and the parsing and editing ones work on
 * text in memory without touching the disk.
 */
#include "app/panes/backstage/ExampleCatalogue.h"

#include <tinyxml.h>

#include <boost/algorithm/string/predicate.hpp>
#include <system_error>

#include "base/StringConversions.h"
#include "base/TinyXmlExtensions.h"
#include "base/XmlPrescan.h"
#include "platform/core/Files.h"

namespace {

// A valid catalogue is four levels deep: Examples, Gallery, Template, Sample.
constexpr size_t kExamplesMaxDepth = 16;
constexpr size_t kRecordHeaderBytes = 4;

std::optional<TiXmlDocument> ParseExamples(std::string_view text) {
  // The parser takes a C string and would stop at a NUL, so the text is cut there first and the
  // depth scan sees the same text as the parser.
  const std::string terminated(text.substr(0, text.find('\0')));
  // TinyXML parses nested elements recursively, so depth is limited before it runs; any other
  // finding is left for the parser to judge.
  if (XmlPrescan::Scan(terminated, kExamplesMaxDepth) == XmlPrescan::Finding::kNestsTooDeep) return std::nullopt;
  std::optional<TiXmlDocument> document(std::in_place);
  if (!TinyXml::LoadStringW(*document, terminated.c_str(), TIXML_ENCODING_UTF8)) return std::nullopt;
  const TiXmlElement* root = document->RootElement();
  if (!root || root->ValueStr() != "Examples") return std::nullopt;
  return document;
}

// A missing attribute and an empty one give the same empty string.
std::wstring ExampleAttribute(const TiXmlElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? UTF8ToWCS(value) : std::wstring();
}

// The writer knows a category or template by "name" standing first.
bool NamedFirst(const TiXmlElement& element, std::wstring_view name, bool anyCase) {
  // TinyXML keeps attributes in document order, so an element with another attribute ahead of
  // "name" does not match.
  const TiXmlAttribute* first = element.FirstAttribute();
  if (!first || first->NameTStr() != "name") return false;
  const std::wstring value = UTF8ToWCS(first->Value());
  return anyCase ? boost::algorithm::iequals(value, name) : value == name;
}

// A key becomes part of a file name: it must stay one name.
bool IsPlainFileNamePart(std::wstring_view key) {
  // Both slashes are refused on every platform, so "a/b" and "a\b" fail, as do "." and "..", while
  // "a.b" passes.
  return !key.empty() && key != L"." && key != L".." && key.find_first_of(L"/\\") == std::wstring_view::npos &&
         key.find(L'\0') == std::wstring_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> ExampleCatalogue::ThumbnailFile(const std::filesystem::path& programFolder,
                                                                     std::wstring_view categoryKey,
                                                                     std::wstring_view templateKey) {
  if (!IsPlainFileNamePart(categoryKey) || !IsPlainFileNamePart(templateKey)) return std::nullopt;
  // Keys "Flow" and "Basic" give samples/thum/Flow-Basic.dgi.
  const std::wstring name = std::wstring(categoryKey) + L"-" + std::wstring(templateKey) + L".dgi";
  return programFolder / "samples" / "thum" / WCSToUTF8(name);
}

std::vector<std::string> ExampleCatalogue::ReadPictures(std::string_view thumbnails, size_t count) {
  std::vector<std::string> pictures;
  size_t at = 0;
  // The position never passes the end of the bytes, so the unsigned subtraction cannot wrap.
  while (pictures.size() < count && thumbnails.size() - at >= kRecordHeaderBytes) {
    uint32_t bytes = 0;
    // Shifting bytes makes the result independent of the machine's byte order: 2C 01 00 00 gives
    // 44 + 256 = 300. The step through unsigned char stops bytes from 0x80 up being sign-extended.
    for (size_t n = 0; n < kRecordHeaderBytes; ++n)
      bytes |= static_cast<uint32_t>(static_cast<unsigned char>(thumbnails[at + n])) << (8 * n);
    at += kRecordHeaderBytes;
    // The count is compared with what remains rather than added to the position, so it cannot
    // overflow. Pictures already read are kept.
    if (bytes > kMaxPictureBytes || bytes > thumbnails.size() - at) break;
    // A count of 0 still adds an empty string, which keeps later pictures at their right
    // positions.
    pictures.emplace_back(thumbnails.substr(at, bytes));
    at += bytes;
  }
  return pictures;
}

std::string ExampleCatalogue::WritePictures(const std::vector<std::string>& pictures) {
  std::string out;
  for (const std::string& picture : pictures) {
    const auto bytes = static_cast<uint32_t>(picture.size());
    // The lowest byte goes first, the reverse of the shifts in ReadPictures. An empty picture
    // still writes its four header bytes, so the records stay in step with the samples.
    for (size_t n = 0; n < kRecordHeaderBytes; ++n) out.push_back(static_cast<char>((bytes >> (8 * n)) & 0xFF));
    out += picture;
  }
  return out;
}

std::optional<std::vector<ExampleEntry>> ExampleCatalogue::Read(std::string_view catalogue, std::string_view thumbnails,
                                                                std::wstring_view categoryKey,
                                                                std::wstring_view templateKey) {
  const std::optional<TiXmlDocument> document = ParseExamples(catalogue);
  if (!document) return std::nullopt;
  const TiXmlElement* found = nullptr;
  for (const TiXmlElement* gallery = document->RootElement()->FirstChildElement(); gallery && !found;
       gallery = gallery->NextSiblingElement()) {
    // The check reaches only as far as the search goes: once the template is found, later elements
    // are not looked at.
    if (gallery->ValueStr() != "Gallery") return std::nullopt;
    if (ExampleAttribute(*gallery, "name") != categoryKey) continue;
    // Only the first category of the name counts, found or not.
    for (const TiXmlElement* entry = gallery->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
      if (entry->ValueStr() != "Template") return std::nullopt;
      if (boost::algorithm::iequals(ExampleAttribute(*entry, "name"), templateKey)) {
        found = entry;
        break;
      }
    }
    if (!found) return std::vector<ExampleEntry>();
  }
  std::vector<ExampleEntry> examples;
  // This is reached with nothing found when no category has the name.
  if (!found) return examples;
  // Only samples with "image" own a record, so their number is the most that need be read.
  size_t withPictures = 0;
  for (const TiXmlElement* sample = found->FirstChildElement(); sample; sample = sample->NextSiblingElement())
    withPictures += sample->Attribute("image") ? 1 : 0;
  const std::vector<std::string> pictures = ReadPictures(thumbnails, withPictures);
  size_t picture = 0;
  for (const TiXmlElement* sample = found->FirstChildElement(); sample; sample = sample->NextSiblingElement()) {
    ExampleEntry example;
    example.name = ExampleAttribute(*sample, "nameloc");
    if (example.name.empty()) example.name = ExampleAttribute(*sample, "name");
    example.path = ExampleAttribute(*sample, "path");
    // The value of "image" is not used, only its presence. With three samples of which the second
    // lacks it, the first takes record 0 and the third record 1. When the records run out early,
    // the remaining samples keep an empty picture.
    if (sample->Attribute("image") && picture < pictures.size()) example.picture = pictures[picture++];
    examples.push_back(std::move(example));
  }
  return examples;
}

std::optional<std::string> ExampleCatalogue::ReplaceExamples(std::string_view catalogue, std::wstring_view categoryKey,
                                                             std::wstring_view templateKey,
                                                             const std::vector<ExampleEntry>& examples) {
  std::optional<TiXmlDocument> document = ParseExamples(catalogue);
  if (!document) return std::nullopt;
  TiXmlElement* root = document->RootElement();
  TiXmlElement* category = nullptr;
  for (TiXmlElement* gallery = root->FirstChildElement(); gallery; gallery = gallery->NextSiblingElement()) {
    if (gallery->ValueStr() != "Gallery") return std::nullopt;
    // The loop goes on after a match so that every sibling's element name is checked before
    // anything is changed.
    if (!category && NamedFirst(*gallery, categoryKey, false)) category = gallery;
  }
  if (!category) {
    category = root->LinkEndChild(new TiXmlElement("Gallery"))->ToElement();
    // "name" must be the first attribute set, because NamedFirst looks for it there on the next
    // save.
    category->SetAttribute("name", WCSToUTF8(std::wstring(categoryKey)));
  }
  TiXmlElement* entry = nullptr;
  for (TiXmlElement* child = category->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (child->ValueStr() != "Template") return std::nullopt;
    if (!entry && NamedFirst(*child, templateKey, true)) entry = child;
  }
  if (entry) {
    // Clear deletes the children but keeps the attributes and the element's place in its category.
    entry->Clear();
  } else {
    entry = category->LinkEndChild(new TiXmlElement("Template"))->ToElement();
    entry->SetAttribute("name", WCSToUTF8(std::wstring(templateKey)));
  }
  int number = 0;
  for (const ExampleEntry& example : examples) {
    auto* sample = new TiXmlElement("Sample");
    // No "nameloc" is written, so Read later falls back to this name.
    sample->SetAttribute("name", WCSToUTF8(example.name));
    sample->SetAttribute("path", WCSToUTF8(example.path));
    // Every sample gets a number, even one with an empty picture, because Save also writes a
    // record for every example.
    sample->SetAttribute("image", ++number);
    entry->LinkEndChild(sample);
  }
  // Indented, one element a line, for the people who keep the catalogue;
  // the process-wide switch is left as other writers expect it.
  const bool oneLine = TinyXml::NoReturn();
  TinyXml::SetNoReturn(false);
  std::string text = TinyXml::Print(*document);
  TinyXml::SetNoReturn(oneLine);
  return text;
}

std::wstring ExampleCatalogue::StoredPath(const std::filesystem::path& file,
                                          const std::filesystem::path& programFolder) {
  const std::filesystem::path whole = file.lexically_normal();
  const std::filesystem::path folder = programFolder.lexically_normal();
  // The comparison works on path text alone, so links are not followed. With the program in
  // /opt/app, /opt/app/samples/a gives samples/a, while /opt/b gives ../b and is stored whole.
  const std::filesystem::path relative = whole.lexically_relative(folder);
  const bool inside =
      whole.is_absolute() && folder.is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".";
  return UTF8ToWCS((inside ? relative : whole).string());
}

std::filesystem::path ExampleCatalogue::ResolvedPath(const std::wstring& stored,
                                                     const std::filesystem::path& programFolder) {
  // A whole path stays itself when joined.
  return programFolder / WCSToUTF8(stored);
}

std::optional<std::vector<ExampleEntry>> ExampleCatalogue::Load(const std::filesystem::path& catalogueFile,
                                                                const std::filesystem::path& programFolder,
                                                                std::wstring_view categoryKey,
                                                                std::wstring_view templateKey) {
  std::error_code error;
  const auto size = std::filesystem::file_size(catalogueFile, error);
  // The size is tested before reading, so an oversized file is never loaded into memory.
  if (error || size > kMaxCatalogueBytes) return std::nullopt;
  const std::optional<std::string> catalogue = Platform::ReadFileContent(catalogueFile);
  if (!catalogue) return std::nullopt;
  // A refused key does not fail the load; it leaves the thumbnails missing, and the list ends up
  // empty.
  const std::optional<std::filesystem::path> thumbnailFile = ThumbnailFile(programFolder, categoryKey, templateKey);
  const std::optional<std::string> thumbnails =
      thumbnailFile ? Platform::ReadFileContent(*thumbnailFile) : std::nullopt;
  // Read runs even without thumbnails, so a malformed catalogue still returns nothing rather than
  // an empty list.
  std::optional<std::vector<ExampleEntry>> examples =
      Read(*catalogue, thumbnails.value_or(std::string()), categoryKey, templateKey);
  if (!examples) return examples;
  // Without the thumbnail file, or a picture, or the document, an example
  // is not offered.
  if (!thumbnails) examples->clear();
  std::erase_if(*examples, [&](const ExampleEntry& example) {
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    return example.picture.empty() ||
           !std::filesystem::is_regular_file(ResolvedPath(example.path, programFolder), error);
  });
  return examples;
}

bool ExampleCatalogue::Save(const std::filesystem::path& catalogueFile, const std::filesystem::path& programFolder,
                            std::wstring_view categoryKey, std::wstring_view templateKey,
                            const std::vector<ExampleEntry>& examples) {
  const std::optional<std::filesystem::path> thumbnailFile = ThumbnailFile(programFolder, categoryKey, templateKey);
  std::error_code error;
  const auto size = std::filesystem::file_size(catalogueFile, error);
  if (!thumbnailFile || error || size > kMaxCatalogueBytes) return false;
  const std::optional<std::string> catalogue = Platform::ReadFileContent(catalogueFile);
  // The new text is complete in memory before either file is written, so a catalogue that breaks
  // the format leaves both untouched.
  const std::optional<std::string> replaced =
      catalogue ? ReplaceExamples(*catalogue, categoryKey, templateKey, examples) : std::nullopt;
  if (!replaced) return false;
  std::vector<std::string> pictures;
  for (const ExampleEntry& example : examples) pictures.push_back(example.picture);
  // The error of this call is not examined; the write that follows decides.
  std::filesystem::create_directories(thumbnailFile->parent_path(), error);
  if (!Platform::ReplaceFileContent(*thumbnailFile, WritePictures(pictures), error)) return false;
  return Platform::ReplaceFileContent(catalogueFile, *replaced, error);
}
