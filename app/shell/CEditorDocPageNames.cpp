// The page list of another document file, for the hyperlink dialog: the
// pages' names, layers and object IDs are read into a document that no
// window shows, without the settings, theme, media or the items
// themselves, which an open would build. A package lists its pages from
// the start of each page part alone, up to the root's name, and reads one
// page's layers and IDs when asked. Every failure is a false result; the
// document keeps the pages read before it.
#include <algorithm>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/CEditorDoc.h"
#include "archive/CGZip.h"
#include "archive/ZipReader.h"
#include "base/XmlParser.h"
#include "base/XmlRootTag.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/Version.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

using Node = rapidxml::xml_node<>;

// Settings moved out of the root element with format 4.
constexpr unsigned kFirstPropsMajor = 4;
// A page part whose root tag has not ended within this many bytes is
// damaged; its page is not listed.
constexpr size_t kMaxRootTagBytes = size_t{1} << 20;

bool HasEnding(const std::wstring& path, std::wstring_view ending) {
  if (path.size() < ending.size()) return false;
  for (size_t i = 0; i < ending.size(); ++i)
    if (static_cast<wchar_t>(std::towlower(path[path.size() - ending.size() + i])) != ending[i]) return false;
  return true;
}

// The format of the root's "Version", else its "version", else this
// program's own.
Version FormatOf(const Node& root) {
  Version version;
  for (const char* name : {"Version", "version"})
    if (Parser::ParserVersion(SectionXml::AttributeText(root, name), version)) return version;
  Parser::ParserVersion(DGDocument::kVersion, version);
  return version;
}

// A page of the document read from the element as its structure alone.
void AppendPageStructure(CEditorDoc& target, const Node& element, unsigned flags) {
  auto* page = new DGPage(&target);
  page->BuildStructure(&element, flags);
  page->SetActiveLayerToFirstUserLayer();
  target.InsertPage(page, target.GetPagesCount());
}

// An entry of the package inflated into text and parsed in place; false
// for a missing, damaged or unparsable entry.
bool ParseEntry(ZipArchive& archive, const std::wstring& name, ZipText& text, rapidxml::xml_document<>& document) {
  ZipEntry entry;
  if (ZipReader::FindItem(&archive, name, entry) != ZR_OK) return false;
  if (ZipReader::ExtractItemToText(&archive, entry.index, text) != ZR_OK || text.size == 0) return false;
  return XmlParser::LoadBuffer(text.bytes.get(), text.size, &document, 0);
}

bool BuildFromText(std::string& text, CEditorDoc& target) {
  text.push_back('\0');
  return CEditorDoc::ReadXmlPageStructure(text.data(), target);
}

std::wstring PagePartName(int number) { return L"pages/page" + std::to_wstring(number) + L".xml"; }

// The part number of an entry named "pages/page<n>.xml" exactly, n from 1.
std::optional<int> PagePartNumber(const std::wstring& name) {
  constexpr std::wstring_view prefix = L"pages/page";
  constexpr std::wstring_view suffix = L".xml";
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
  const std::wstring_view digits =
      std::wstring_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.empty() || digits.size() > 9 || digits.front() == L'0') return std::nullopt;
  int number = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    number = number * 10 + (c - L'0');
  }
  return number;
}

// The entry of each page part, by part number from 1 to pages (-1 for a
// part that is not there), from one walk over the entries: the first
// entry of each name, as a search by name finds it. A search per page
// would walk the entries once for every page.
std::vector<int> PagePartEntries(ZipArchive& archive, int pages) {
  std::vector<int> entries(static_cast<size_t>(std::max(pages, 0)) + 1, -1);
  ZipEntry entry;
  for (int index = 0; ZipReader::GetItem(index, entry, &archive) == ZR_OK; ++index) {
    const std::optional<int> number = PagePartNumber(entry.name);
    if (number && *number <= pages && entries[static_cast<size_t>(*number)] < 0)
      entries[static_cast<size_t>(*number)] = index;
  }
  return entries;
}

// The start of an entry up to its root element's start tag, closed as an
// empty element so that it parses alone; nothing when the entry is damaged
// before the tag ends.
std::optional<std::string> RootStartTag(ZipArchive& archive, int index) {
  std::string start;
  std::optional<size_t> end;
  const auto take = [&](const char* bytes, size_t count) {
    start.append(bytes, count);
    end = XmlRootTag::End(start);
    return !end && start.size() < kMaxRootTagBytes;
  };
  if (ZipReader::ReadItemStart(&archive, index, take) != ZR_OK || !end) return std::nullopt;
  start.resize(*end);
  if (!start.ends_with("/>")) {
    start.back() = '/';
    start.push_back('>');
  }
  return start;
}

// The pages of a package, listed from their parts' root tags.
struct PackagePages {
  std::unique_ptr<ZipArchive> archive;
  unsigned flags = 0;
  // The part number of each listed page, in order.
  std::vector<int> parts;
};

// Lists the package's pages into the target, each page named from its
// part's root tag alone; a missing or damaged tag leaves its page out.
bool ListPackagePages(const std::wstring& path, CEditorDoc& target, PackagePages& pages) {
  pages.archive = ZipReader::Open(path);
  if (!pages.archive) return false;
  ZipArchive& archive = *pages.archive;
  ZipEntry count;
  ZipReader::GetItem(-1, count, &archive);
  ZipText documentText;
  rapidxml::xml_document<> documentPart;
  if (!ParseEntry(archive, L"document.xml", documentText, documentPart)) return false;
  const Node* root = SectionXml::FirstElement(documentPart);
  if (!root) return false;
  pages.flags = FormatOf(*root).ToParseFlag();
  // Every page is an entry of its own, so a damaged count costs no search
  // beyond the entries there are.
  const int pageCount = std::min(SectionXml::ToInt(SectionXml::Text(SectionXml::Last(*root, "Pages"))), count.index);
  const std::vector<int> entries = PagePartEntries(archive, pageCount);
  for (int n = 1; n <= pageCount; ++n) {
    const int entry = entries[static_cast<size_t>(n)];
    std::optional<std::string> tag = entry < 0 ? std::nullopt : RootStartTag(archive, entry);
    rapidxml::xml_document<> part;
    if (!tag || !XmlParser::LoadBuffer(tag->data(), tag->size(), &part, 0)) continue;
    if (const Node* page = SectionXml::FirstElement(part)) {
      AppendPageStructure(target, *page, pages.flags);
      pages.parts.push_back(n);
    }
  }
  return true;
}

}  // namespace

bool CEditorDoc::ReadPageNames(const std::wstring& path, CEditorDoc& target) {
  if (path.empty()) return false;
  if (HasEnding(path, L".dgdx")) return ReadPackagePages(path, target);
  if (HasEnding(path, L".dgxz") || HasEnding(path, L".ctxz")) {
    zlib::CGZip file;
    std::string text;
    if (!file.Open(path, zlib::CGZip::modeRead) || !file.ReadAll(text)) return false;
    file.Close();
    return BuildFromText(text, target);
  }
  if (HasEnding(path, L".dgx") || HasEnding(path, L".ctx")) {
    std::optional<std::string> text = Platform::ReadFileContent(Platform::PathFromWide(path));
    return text && BuildFromText(*text, target);
  }
  return false;
}

bool CEditorDoc::ReadXmlPageStructure(char* text, CEditorDoc& target) {
  if (!text || !*text) return false;
  rapidxml::xml_document<> document;
  if (!XmlParser::LoadBuffer(text, std::char_traits<char>::length(text), &document, 0)) return false;
  const Node* root = SectionXml::FirstElement(document);
  if (!root) return false;
  const Version version = FormatOf(*root);
  const unsigned flags = version.ToParseFlag();
  const Node* properties = SectionXml::FirstElement(*root);
  if (!properties) return true;
  if (version.m_nMajor >= kFirstPropsMajor) {
    const std::string_view active = SectionXml::Text(SectionXml::First(*properties, "ActivePageIndex"));
    if (!active.empty()) target.RestoreActivePageIndex(SectionXml::ToInt(active));
  }
  for (const Node* child = SectionXml::NextElement(*properties); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    if (name == "Page" || name == "page") AppendPageStructure(target, *child, flags);
  }
  return true;
}

// The archive closes as its handle goes, however the read ends.
bool CEditorDoc::ReadPackagePages(const std::wstring& path, CEditorDoc& target) {
  PackagePages pages;
  return ListPackagePages(path, target, pages);
}

bool CEditorDoc::ReadPageStructure(const std::wstring& path, int index, CEditorDoc& target) {
  if (!HasEnding(path, L".dgdx")) return ReadPageNames(path, target) && target.GetPageByIndex(index);
  PackagePages pages;
  if (!ListPackagePages(path, target, pages) || index < 0 || index >= static_cast<int>(pages.parts.size()))
    return false;
  ZipText text;
  rapidxml::xml_document<> part;
  if (!ParseEntry(*pages.archive, PagePartName(pages.parts[static_cast<size_t>(index)]), text, part)) return false;
  const Node* element = SectionXml::FirstElement(part);
  DGPage* page = target.GetPageByIndex(index);
  if (!element || !page) return false;
  page->BuildStructure(element, pages.flags);
  page->SetActiveLayerToFirstUserLayer();
  return true;
}
