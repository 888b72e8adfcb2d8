// The driver of an import: the themes, the document's style sheets, the list of
// masters, then the pages in the order "pages.xml" lists them. Masters are
// built page by page, for the pages whose relationships name them, since a
// page shape is a copy of its master's item on that page.
#include "interchange/vsdx/VsdxImporter.h"

#include <string_view>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/import/DrawingXmlText.h"
#include "model/import/ForeignFormulaRules.h"

using DrawingXml::Attr;
using DrawingXml::Child;
using DrawingXml::IntAttr;

namespace {

constexpr char kDocumentPart[] = "visio/document.xml";
constexpr char kMastersPart[] = "visio/masters/masters.xml";

}  // namespace

VsdxImporter::VsdxImporter(DGDocument* document) : m_document(document) {}

// The masters go before the background pages they may have been read on.
VsdxImporter::~VsdxImporter() { ClearPageMasters(); }

DocumentLoadResult VsdxImporter::OpenPackage(DGDocument& target, const std::wstring& path) {
  DamageSpot ignored;  // the caller wants the outcome alone
  return OpenPackage(target, path, ignored);
}

DocumentLoadResult VsdxImporter::OpenPackage(DGDocument& target, const std::wstring& path, DamageSpot& damage) {
  VsdxPackage package;
  if (const DocumentLoadResult read = package.Read(path, damage); read != DocumentLoadResult::kLoaded) return read;
  return ImportPackage(target, package);
}

DocumentLoadResult VsdxImporter::ImportPackage(DGDocument& target, const VsdxPackage& package) {
  // A ZIP archive without the drawing's document part is no such drawing.
  if (!package.Find(kDocumentPart)) return DocumentLoadResult::kNotADocument;
  DGDocument imported;
  VsdxImporter importer(&imported);
  importer.ImportVsdx(package);
  target.TakeImportedPages(imported);
  importer.AddParseLog();
  // The print settings follow the imported first page, as after loading
  // a document of the program's own.
  target.AutoPrintSetting();
  return DocumentLoadResult::kLoaded;
}

bool VsdxImporter::ImportVsdx(const VsdxPackage& package) {
  if (!m_document) return false;
  m_package = &package;
  // The drawing's first foreground page fills this one.
  m_curPage = m_document->InsertPage(L"Page-1", 0);
  ImportTheme();
  ImportDocument();
  ImportMastersRels();
  ImportMasters();
  ImportPages();
  NameLayers();
  m_curPage = nullptr;
  return true;
}

std::vector<std::string> VsdxImporter::ParseLog() const {
  return ForeignFormula::ParseLog(m_translator.GetFailLog(), m_translator.GetInvertLog());
}

void VsdxImporter::AddParseLog() const { ForeignFormula::WriteParseLog(ParseLog()); }

VsdxImporter::Relationships VsdxImporter::ReadRelationships(const std::string& part, const char* typeEnding) const {
  Relationships relationships;
  VsdxXml xml;
  if (!m_package->Parse(VsdxPackage::RelationshipPartOf(part), xml)) return relationships;
  const Node* root = xml.tree.first_node("Relationships");
  for (const Node* entry = root ? root->first_node() : nullptr; entry; entry = entry->next_sibling()) {
    const std::string id(Attr(*entry, "Id"));
    const std::string target(Attr(*entry, "Target"));
    if (id.empty() || target.empty() || (typeEnding && !Attr(*entry, "Type").ends_with(typeEnding))) continue;
    // External targets (web addresses) name no part.
    if (Attr(*entry, "TargetMode") == "External") continue;
    if (std::string resolved = VsdxPackage::Resolve(part, target); !resolved.empty())
      relationships.insert_or_assign(id, std::move(resolved));
  }
  return relationships;
}

void VsdxImporter::NameLayers() {
  // A document of the program's own carries each layer's universal name;
  // the new pages' layers have their local names alone.
  for (DGPage* page : m_document->GetPages())
    for (int i = 0; i < page->GetLayerNums(); ++i)
      if (DGLayer* layer = page->GetLayerByIndex(i); layer && layer->GetNameU8().empty())
        layer->SetNameU8(WCSToUTF8(layer->GetName()));
}

bool VsdxImporter::ImportTheme() {
  const Relationships themes = ReadRelationships(kDocumentPart, "theme");
  for (const auto& [id, part] : themes)
    if (VsdxTheme theme; VsdxThemes::LoadTheme(*m_package, part, theme)) m_themes.push_back(std::move(theme));
  return !themes.empty();
}

bool VsdxImporter::ImportDocument() {
  VsdxXml xml;
  if (!m_package->Parse(kDocumentPart, xml)) return false;
  const Node* root = xml.tree.first_node("VisioDocument");
  if (!root) return false;
  m_styles.Read(*root);
  return true;
}

bool VsdxImporter::ImportMastersRels() {
  m_mastersRels = ReadRelationships(kMastersPart, "master");
  return !m_mastersRels.empty();
}

bool VsdxImporter::ImportMasters() {
  VsdxXml xml;
  if (!m_package->Parse(kMastersPart, xml)) return false;
  const Node* root = xml.tree.first_node("Masters");
  if (!root) return false;
  for (const Node* element = root->first_node(); element; element = element->next_sibling()) {
    if (element->type() != rapidxml::node_element) continue;
    Master master;
    master.ID = IntAttr(*element, "ID", 0);
    master.NameU = Attr(*element, "NameU");
    if (const Node* rel = Child(element, "Rel"))
      if (const auto found = m_mastersRels.find(std::string(Attr(*rel, "r:id"))); found != m_mastersRels.end())
        master.part = found->second;
    m_masters.push_back(std::move(master));
  }
  return true;
}

bool VsdxImporter::ImportMaster(const Master& master) {
  // A master's shapes keep the drawing's IDs.
  m_translator.SetReadingMaster(true);
  m_translator.SetSheetIdOffset(0);
  m_masterRels = ReadRelationships(master.part, nullptr);
  VsdxXml xml;
  if (!m_package->Parse(master.part, xml)) return false;
  const Node* shapes = Child(xml.tree.first_node("MasterContents"), "Shapes");
  if (!shapes) return false;
  for (const Node* shape = shapes->first_node(); shape; shape = shape->next_sibling())
    if (shape->type() == rapidxml::node_element) ParseMaster(*shape, master.ID, master.NameU);
  return true;
}
