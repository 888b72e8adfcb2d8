// The package loader: the archive is checked whole before the document
// changes, its XML parts inflated into memory and its media extracted into a
// fresh work folder; "document.xml" gives the document's parts and the page
// count, and each page is built from its part with the media references of
// its relationship part. The work folder goes whichever way the load ends.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "archive/ZipFormat.h"
#include "archive/ZipLimits.h"
#include "archive/ZipReader.h"
#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "model/document/DGDocument.h"
#include "model/document/package/PackageFolder.h"
#include "model/document/package/PackageParts.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

using Node = rapidxml::xml_node<>;

// A package may hold at most this many bytes once extracted, all entries
// together: each entry is held to the limits of ZipLimits.h, and many
// entries must not add up to more than one may be.
constexpr uint64_t kMaxPackageSize = kMaxInflatedSize;

// The part every package has and its writer writes first.
constexpr std::string_view kDocumentPart = "document.xml";

std::wstring DocumentPartName() { return {kDocumentPart.begin(), kDocumentPart.end()}; }

struct Extraction {
  DocumentLoadResult result = DocumentLoadResult::kLoaded;
  int entries = 0;
};

// True when the file begins as this program's packages do: with the ZIP
// header of their first entry, "document.xml", or with a ZIP header cut
// too short to name its entry. Tells a package cut short from another
// file given the package's extension.
bool BeginsAsPackage(const std::wstring& path) {
  const std::string head =
      Platform::ReadFileStart(Platform::PathFromWide(path), ZipFormat::kLocalHeaderSize + kDocumentPart.size());
  ZipFormat::ByteReader reader(head);
  if (reader.U32() != ZipFormat::kLocalHeaderSignature) return false;
  reader.Skip(22);  // versions, flags, method, time, date, CRC-32 and sizes
  const uint16_t nameLength = reader.U16();
  reader.Skip(2);  // the extra field's length
  if (!reader.Failed() && nameLength != kDocumentPart.size()) return false;
  const std::string_view name = reader.Bytes(kDocumentPart.size());
  return reader.Failed() || name == kDocumentPart;
}

// A damaged entry: the load fails, naming it.
Extraction DamagedEntry(const ZipEntry& entry, int index, DamageSpot& damage) {
  damage = {DamageSpot::Kind::kPart, entry.name, 0};
  return {DocumentLoadResult::kDamaged, index};
}

// True for the failures of an entry's own name: a name that would lead
// outside the work folder, or that is no file name here. Such an entry is
// left out (an attachment, say) and the rest of the package still loads.
bool IsNameFailure(int result) { return result == ZR_UNSAFE_NAME || result == ZR_OPEN_FAILED; }

// The entry at the index, a part into memory and anything else into a file
// below the folder.
int ExtractEntry(ZipArchive& archive, int index, const std::wstring& name, const std::wstring& folder,
                 PackageParts& parts) {
  if (!PackageParts::IsPart(name)) return ZipReader::ExtractItem(&archive, index, folder + name);
  ZipText text;
  const int result = ZipReader::ExtractItemToText(&archive, index, text);
  if (result != ZR_OK) return result;
  return parts.Add(name, std::move(text)) ? ZR_OK : ZR_TOO_LARGE;
}

// Every entry extracted; damaged data fails the whole load rather than open
// a document with parts silently missing, and so does a work folder that
// cannot take an entry.
Extraction ExtractAll(ZipArchive& archive, const std::wstring& folder, PackageParts& parts, DamageSpot& damage) {
  Extraction extraction;
  uint64_t total = 0;
  ZipEntry entry;
  int index = 0;
  int found = ZR_OK;
  for (; (found = ZipReader::GetItem(index, entry, &archive)) == ZR_OK; ++index) {
    total += entry.uncompressedSize;
    if (total > kMaxPackageSize) return DamagedEntry(entry, index, damage);
    const int result = ExtractEntry(archive, index, entry.name, folder, parts);
    if (result == ZR_WRITE_FAILED) return {DocumentLoadResult::kNoWorkFolder, index};
    if (result != ZR_OK && !IsNameFailure(result)) return DamagedEntry(entry, index, damage);
    extraction.entries = index + 1;
  }
  // Past the last entry the reader answers that there is none; any other
  // answer is an entry record that cannot be read.
  if (found != ZR_BAD_ARGUMENT) {
    damage.kind = DamageSpot::Kind::kContents;
    return {DocumentLoadResult::kDamaged, index};
  }
  return extraction;
}

// Parses a part's text in place; false for a missing or empty part and for
// text the XML parser refuses.
bool ParsePart(ZipText& text, rapidxml::xml_document<>& document) {
  return text.size != 0 && XmlParser::LoadBuffer(text.bytes.get(), text.size, &document, 0);
}

// The part of a relationship target after its first "/" (the target is
// "../media/" and a file name), inside the folder; empty when it would lead
// out of it.
std::wstring TargetPath(const std::wstring& folder, std::string_view target) {
  const size_t slash = target.find('/');
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
  if (rest.starts_with('/')) return {};
  size_t start = 0;
  while (start <= rest.size()) {
    const size_t end = std::min(rest.find_first_of("/\\", start), rest.size());
    if (rest.substr(start, end - start) == "..") return {};
    start = end + 1;
  }
  return folder + UTF8ToWCS(std::string(rest));
}

// The references of a relationship part; a later entry of an id replaces
// an earlier one. Nothing for a missing or broken part.
std::map<std::string, std::wstring> ReadRelations(const std::wstring& folder, PackageParts& parts,
                                                  const std::wstring& part) {
  std::map<std::string, std::wstring> relations;
  ZipText text = parts.Take(part);
  rapidxml::xml_document<> document;
  if (!ParsePart(text, document)) return relations;
  const Node* root = SectionXml::FirstElement(document);
  for (const Node* entry = root ? SectionXml::FirstElement(*root) : nullptr; entry;
       entry = SectionXml::NextElement(*entry)) {
    const std::wstring path = TargetPath(folder, SectionXml::AttributeText(*entry, "Target"));
    if (!path.empty()) relations[std::string(SectionXml::AttributeText(*entry, "Id"))] = path;
  }
  return relations;
}

// The relationship map of the part being read, emptied however the read ends.
class RelationsScope {
 public:
  explicit RelationsScope(std::map<std::string, std::wstring> relations) {
    DGDocument::m_mapRels = std::move(relations);
  }
  ~RelationsScope() { DGDocument::m_mapRels.clear(); }
  RelationsScope(const RelationsScope&) = delete;
  RelationsScope& operator=(const RelationsScope&) = delete;
};

}  // namespace

DocumentLoadResult DGDocument::LoadPackage(const std::wstring& path, unsigned& parseFlags) {
  DamageSpot ignored;  // the caller wants the outcome alone
  return LoadPackage(path, parseFlags, ignored);
}

DocumentLoadResult DGDocument::LoadPackage(const std::wstring& path, unsigned& parseFlags, DamageSpot& damage) {
  damage = {};
  const PackageFolder folder;
  if (!folder.IsMade()) return DocumentLoadResult::kNoWorkFolder;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  if (!archive) {
    if (ZipReader::LastResult() == ZR_OPEN_FAILED) return DocumentLoadResult::kUnreadable;
    if (!BeginsAsPackage(path)) return DocumentLoadResult::kNotADocument;
    damage.kind = DamageSpot::Kind::kContents;
    return DocumentLoadResult::kDamaged;
  }
  PackageParts parts;
  const Extraction extraction = ExtractAll(*archive, folder.Path(), parts, damage);
  ZipReader::Close(archive);
  if (extraction.result != DocumentLoadResult::kLoaded) return extraction.result;
  return ReadPackageParts(folder.Path(), parts, extraction.entries, parseFlags, damage);
}

DocumentLoadResult DGDocument::ReadPackageParts(const std::wstring& folder, PackageParts& parts, int entries,
                                                unsigned& parseFlags, DamageSpot& damage) {
  ZipText documentText = parts.Take(DocumentPartName());
  // An archive without the document part is no package of ours; one whose
  // document part cannot be read is.
  if (!documentText.bytes) return DocumentLoadResult::kNotADocument;
  rapidxml::xml_document<> documentPart;
  const Node* root = ParsePart(documentText, documentPart) ? SectionXml::FirstElement(documentPart) : nullptr;
  if (!root) {
    damage = {DamageSpot::Kind::kPart, DocumentPartName(), 0};
    return DocumentLoadResult::kDamaged;
  }
  const unsigned flags = ApplyRootAttributes(*root, FileVersion(*root));
  parseFlags = flags;
  m_docConfig.Parse(SectionXml::First(*root, "DocConfig"), flags);
  if (const Node* print = SectionXml::First(*root, "PrintConfig")) m_printInfo.Parse(print, flags);
  ParseOrgFields(SectionXml::First(*root, "OrgFields"));
  ParsePageNumber(SectionXml::First(*root, "PageNumber"));
  ParseStencils(SectionXml::First(*root, "Stencils"));
  m_watermark.Parse(SectionXml::Last(*root, "WaterMark"));
  ParseActivePageIndex(SectionXml::Last(*root, "ActivePageIndex"));
  // Every page is an entry of its own, so no count beyond the entries can
  // be met: a damaged count costs no endless search for missing parts.
  const int pages = std::min(SectionXml::ToInt(SectionXml::Text(SectionXml::Last(*root, "Pages"))), entries);
  ReadThemePart(folder, parts, flags);
  for (int n = 1; n <= pages; ++n) {
    const std::wstring number = std::to_wstring(n);
    const RelationsScope relations(ReadRelations(folder, parts, L"rels/page" + number + L"_rels.xml"));
    ZipText text = parts.Take(L"pages/page" + number + L".xml");
    rapidxml::xml_document<> part;
    if (!ParsePart(text, part)) continue;
    if (const Node* page = SectionXml::FirstElement(part)) BuildPage(*page, flags, false);
  }
  FinishLoad();
  return DocumentLoadResult::kLoaded;
}

void DGDocument::ReadThemePart(const std::wstring& folder, PackageParts& parts, unsigned flags) {
  const RelationsScope relations(ReadRelations(folder, parts, L"rels/theme_rels.xml"));
  ZipText text = parts.Take(L"theme.xml");
  rapidxml::xml_document<> part;
  // A missing or broken theme part leaves the document theme as it is.
  if (!ParsePart(text, part)) return;
  if (const Node* root = SectionXml::FirstElement(part)) m_theme.Parse(SectionXml::First(*root, "Theme"), flags);
}
