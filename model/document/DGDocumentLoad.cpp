// Reading the document parts that both file forms share, and the single
// XML file. Each loader first reads and checks what can fail (the file, its
// XML, its root, its version) and only then changes the document, so a file
// that fails leaves the document as it was.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/XmlParser.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/LineJumps.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

using Node = rapidxml::xml_node<>;

// Files of format 2.0 kept their page scales as fractions.
const Version kIntegerScaleVersion(2, 0);
// Files before format 4 keep their settings in the properties element
// itself.
constexpr unsigned kFirstPropsMajor = 4;

// Enough of a file's start to hold the XML declaration, comments and the
// root element's name.
constexpr size_t kHeadSize = 4096;

// True when the text begins as this program's single files do: after a
// byte-order mark, the XML declaration and comments, with the root element
// "Document". Tells a single file cut short or broken from another file
// given the single file's extension.
bool BeginsAsSingleFile(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kRoot = "<Document";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (;;) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // The declaration, comments and a document type end with the first
    // ">" after them; no root element has come yet.
    if (!text.starts_with("<?") && !text.starts_with("<!")) break;
    const std::string_view close = text.starts_with("<!--") ? "-->" : ">";
    const size_t end = text.find(close);
    if (end == std::string_view::npos) return false;
    text.remove_prefix(end + close.size());
  }
  if (!text.starts_with(kRoot)) return false;
  return text.size() == kRoot.size() ||
         std::string_view(" \t\r\n/>").find(text[kRoot.size()]) != std::string_view::npos;
}

// The result for XML text that could not be parsed: damaged, from the
// line on, when it began as a file of ours.
DocumentLoadResult Unparsed(bool ours, int failedLine, DamageSpot& damage) {
  if (!ours) return DocumentLoadResult::kNotADocument;
  damage = {failedLine > 0 ? DamageSpot::Kind::kLine : DamageSpot::Kind::kUnknown, {}, failedLine};
  return DocumentLoadResult::kDamaged;
}

bool IsNewerVersion(const Version& version) {
  Version ours;
  ours.FromString(DGDocument::kVersion);
  return version > ours;
}

}  // namespace

Version DGDocument::FileVersion(const Node& root) {
  Version version;
  for (const char* name : {"Version", "version"})
    if (version.FromString(std::string(SectionXml::AttributeText(root, name)).c_str())) return version;
  version.FromString(kVersion);
  return version;
}

unsigned DGDocument::ApplyRootAttributes(const Node& root, const Version& version) {
  m_version = version;
  const std::string_view guid = SectionXml::AttributeText(root, "DocGuid");
  if (!guid.empty()) m_sDocGuid = std::string(guid);
  return version.ToParseFlag();
}

void DGDocument::ParsePageNumber(const Node* element) {
  if (!element) return;
  const std::string_view style = SectionXml::AttributeText(*element, "Style");
  const std::string_view position = SectionXml::AttributeText(*element, "Position");
  if (!style.empty()) m_nPageNumberStyle = SectionXml::ToInt(style);
  if (!position.empty()) m_nPageNumberPos = SectionXml::ToInt(position);
}

void DGDocument::ParseStencils(const Node* element) {
  if (!element) return;
  m_vecStencils.clear();
  for (const Node* stencil = SectionXml::FirstElement(*element); stencil; stencil = SectionXml::NextElement(*stencil))
    if (const std::string_view path = SectionXml::Text(stencil); !path.empty()) m_vecStencils.emplace_back(path);
}

void DGDocument::ParseActivePageIndex(const Node* element) {
  const std::string_view text = SectionXml::Text(element);
  if (!text.empty()) m_nActivePage = SectionXml::ToInt(text);
}

void DGDocument::BuildPage(const Node& element, unsigned flags, bool integerScale) {
  auto* page = new DGPage(this);
  page->Build(&element, flags);
  page->SetActiveLayerToFirstUserLayer();
  InsertPage(page, GetPagesCount());
  if (integerScale) page->UpdateToIntegerScale();
  LineJumps::SpawnAll(page);
}

void DGDocument::FinishLoad() {
  m_version.FromString(kVersion);
  // A damaged file may name a page that is not there; the first page
  // stands in, so the active page is always one of the document's.
  if (m_nActivePage < 0 || m_nActivePage >= GetPagesCount()) m_nActivePage = 0;
  AutoPrintSetting();
}

DocumentLoadResult DGDocument::LoadXmlFile(const std::wstring& path, unsigned& parseFlags) {
  DamageSpot ignored;  // the caller wants the outcome alone
  return LoadXmlFile(path, parseFlags, ignored);
}

DocumentLoadResult DGDocument::LoadXmlFile(const std::wstring& path, unsigned& parseFlags, DamageSpot& damage) {
  damage = {};
  if (!Platform::IsReadableFile(Platform::PathFromWide(path))) return DocumentLoadResult::kUnreadable;
  rapidxml::xml_document<> document;
  int failedLine = 0;
  if (!XmlParser::LoadFile(path, &document, 0, failedLine))
    return Unparsed(BeginsAsSingleFile(Platform::ReadFileStart(Platform::PathFromWide(path), kHeadSize)), failedLine,
                    damage);
  return ReadSingleFile(document, parseFlags);
}

DocumentLoadResult DGDocument::LoadXmlBuffer(std::string text, unsigned& parseFlags) {
  DamageSpot ignored;
  return LoadXmlBuffer(std::move(text), parseFlags, ignored);
}

DocumentLoadResult DGDocument::LoadXmlBuffer(std::string text, unsigned& parseFlags, DamageSpot& damage) {
  damage = {};
  // The parser changes the text in place; its start is looked at first.
  const bool ours = BeginsAsSingleFile(std::string_view(text).substr(0, kHeadSize));
  rapidxml::xml_document<> document;
  int failedLine = 0;
  if (!XmlParser::LoadBuffer(text.data(), text.size(), &document, 0, failedLine))
    return Unparsed(ours, failedLine, damage);
  return ReadSingleFile(document, parseFlags);
}

DocumentLoadResult DGDocument::ReadSingleFile(rapidxml::xml_document<>& document, unsigned& parseFlags) {
  const Node* root = SectionXml::FirstElement(document);
  if (!root) return DocumentLoadResult::kNotADocument;
  const Version version = FileVersion(*root);
  if (IsNewerVersion(version) && !AcceptNewerVersion(version)) return DocumentLoadResult::kNewerDeclined;
  Clear();
  const unsigned flags = ApplyRootAttributes(*root, version);
  parseFlags = flags;
  const Node* props = SectionXml::FirstElement(*root);
  if (props && version.m_nMajor < kFirstPropsMajor) {
    m_docConfig.Parse(props, flags);
  } else if (props) {
    ParseActivePageIndex(SectionXml::First(*props, "ActivePageIndex"));
    m_docConfig.Parse(SectionXml::First(*props, "DocConfig"), flags);
    if (const Node* print = SectionXml::First(*props, "PrintConfig")) m_printInfo.Parse(print, flags);
    ParseOrgFields(SectionXml::First(*props, "OrgFields"));
    ParsePageNumber(SectionXml::First(*props, "PageNumber"));
    m_theme.Parse(SectionXml::Last(*props, "Theme"), flags);
    m_watermark.Parse(SectionXml::Last(*props, "WaterMark"));
    ParseStencils(SectionXml::Last(*props, "Stencils"));
  }
  for (const Node* element = props ? SectionXml::NextElement(*props) : nullptr; element;
       element = SectionXml::NextElement(*element)) {
    const std::string_view name(element->name(), element->name_size());
    // The writer places the page numbering beside the properties, not in
    // them; reading it there too keeps it over a save and load.
    if (name == "PageNumber")
      ParsePageNumber(element);
    else if (name == "Page")
      BuildPage(*element, flags, false);
    else if (name == "page")
      BuildPage(*element, flags, version == kIntegerScaleVersion);
  }
  FinishLoad();
  return DocumentLoadResult::kLoaded;
}
