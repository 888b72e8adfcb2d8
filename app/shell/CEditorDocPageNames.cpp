// The page list of another document file, for the hyperlink dialog: the
// pages' names, layers and object IDs are read into a document that no
// window shows, without the settings, theme, media or the items
// themselves, which an open would build. Every failure is a false result;
// the document keeps the pages read before it.
#include <algorithm>
#include <cwctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/CEditorDoc.h"
#include "archive/CGZip.h"
#include "archive/ZipReader.h"
#include "base/XmlParser.h"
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
  const std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) return false;
  ZipEntry count;
  ZipReader::GetItem(-1, count, archive.get());
  ZipText documentText;
  rapidxml::xml_document<> documentPart;
  if (!ParseEntry(*archive, L"document.xml", documentText, documentPart)) return false;
  const Node* root = SectionXml::FirstElement(documentPart);
  if (!root) return false;
  const unsigned flags = FormatOf(*root).ToParseFlag();
  // Every page is an entry of its own, so a damaged count costs no search
  // beyond the entries there are.
  const int pages = std::min(SectionXml::ToInt(SectionXml::Text(SectionXml::Last(*root, "Pages"))), count.index);
  for (int n = 1; n <= pages; ++n) {
    ZipText text;
    rapidxml::xml_document<> part;
    if (!ParseEntry(*archive, L"pages/page" + std::to_wstring(n) + L".xml", text, part)) continue;
    if (const Node* page = SectionXml::FirstElement(part)) AppendPageStructure(target, *page, flags);
  }
  return true;
}
