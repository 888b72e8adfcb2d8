// The export's road: the package folders and fixed parts, the pages part,
// the page parts (background pages first, then the pages), the thumbnail
// and the property parts. Every step is checked; the first that fails ends
// the export with its reason, and the caller removes the folder.
#include "interchange/vsdx/VsdxExporter.h"

#include <filesystem>
#include <system_error>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "interchange/vsdx/export/VsdxBackgroundPages.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/TempFileManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;

std::map<int, std::string> VsdxExporter::s_UnitMap;
VsFormulaProc VsdxExporter::s_formulaProc;

namespace {

constexpr char kRelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";

// The work folder's name comes from the document's title: it must name one
// folder inside the export folder, never a path out of it.
std::wstring FolderName(std::wstring name) {
  for (wchar_t& c : name)
    if (c == L'/' || c == L'\\') c = L'_';
  if (name.empty() || name == L"." || name == L"..") return L"Visio";
  return name;
}

// A folder of the export's own: the named one when it is new and empty,
// else a fresh sibling (two exports of one title in the same second get
// the same name).
bool MakeFreshFolder(const fs::path& named, fs::path& made, std::error_code& error) {
  if (fs::is_directory(named, error) && fs::is_empty(named, error)) {
    made = named;
    return true;
  }
  for (int n = 2; n < 1000; ++n) {
    fs::path candidate = named;
    candidate += "-" + std::to_string(n);
    if (fs::create_directory(candidate, error)) {
      made = candidate;
      return true;
    }
    if (error) return false;
  }
  error = std::make_error_code(std::errc::file_exists);
  return false;
}

std::string Utf8(const fs::path& path) { return path.string(); }

}  // namespace

VsdxExporter::VsdxExporter(DGDocument* pDocument) : m_pDocument(pDocument) {
  // Pixels have no Visio unit of their own: the drawing counts them as points.
  s_UnitMap = {{DGUnit_MM, "MM"}, {DGUnit_CM, "CM"}, {DGUnit_M, "M"},   {DGUnit_MI, "MI"}, {DGUnit_KM, "KM"},
               {DGUnit_YD, "YD"}, {DGUnit_FT, "FT"}, {DGUnit_IN, "IN"}, {DGUnit_PT, "PT"}, {DGUnit_PIXEL, "PT"}};
}

void VsdxExporter::UpdatePixelPerIn(int unit) {
  // The model draws 4 pixels to the millimetre, paper has 3.78: a metric
  // drawing keeps its real size when its pixels are counted by that ratio.
  const float real = GetRealPixelValue(1, unit);
  m_fPixelPerIn = real > 0 ? GetPixelValue(1, unit) * 96 / real : 96;
}

bool VsdxExporter::Fail(std::string reason) {
  if (m_strFailure.empty()) m_strFailure = std::move(reason);
  return false;
}

bool VsdxExporter::MakeFolder(std::wstring& member, const std::wstring& parent, const wchar_t* name) {
  member = parent + name + L"/";
  std::error_code error;
  const fs::path folder = Platform::PathFromWide(parent + name);
  if (!fs::create_directory(folder, error) && !fs::is_directory(folder))
    return Fail("The folder " + Utf8(folder) + " cannot be made: " + error.message());
  return true;
}

bool VsdxExporter::SavePart(XmlDocument& part, const std::wstring& path, bool compact) {
  std::error_code error;
  if (!XmlParser::SaveToFile(path, &part, compact, error))
    return Fail("The part " + Utf8(Platform::PathFromWide(path)) + " cannot be written: " + error.message());
  return true;
}

VsdxPartXml::Node* VsdxExporter::BeginRelationships(XmlDocument& part) {
  VsdxPartXml::Node* root = VsdxPartXml::BeginPart(part, "Relationships");
  VsdxPartXml::Attribute(root, "xmlns", kRelationshipsNamespace);
  return root;
}

bool VsdxExporter::InitExporting(std::wstring name) {
  if (!m_pDocument) return Fail("There is no document to export.");
  const fs::path named = Platform::PathFromWide(TempFileManager::GetExportPPTPath(FolderName(std::move(name))));
  fs::path root;
  std::error_code error;
  if (!MakeFreshFolder(named.parent_path(), root, error))
    return Fail("The work folder " + Utf8(named.parent_path()) + " cannot be made: " + error.message());
  m_strRoot = Platform::WideFromPath(root) + L"/";
  const bool folders =
      MakeFolder(m_strRootRels, m_strRoot, L"_rels") && MakeFolder(m_strDocProps, m_strRoot, L"docProps") &&
      MakeFolder(m_strVisio, m_strRoot, L"visio") && MakeFolder(m_strVisioRels, m_strVisio, L"_rels") &&
      MakeFolder(m_strPages, m_strVisio, L"pages") && MakeFolder(m_strPagesRels, m_strPages, L"_rels") &&
      MakeFolder(m_strMedia, m_strVisio, L"media") && MakeFolder(m_strTheme, m_strVisio, L"theme") &&
      MakeFolder(m_strMasters, m_strVisio, L"masters") && MakeFolder(m_strMastersRels, m_strMasters, L"_rels") &&
      MakeFolder(m_strSolutions, m_strVisio, L"solutions") && MakeFolder(m_strSolutionsRels, m_strSolutions, L"_rels");
  if (!folders || !FileContentType() || !FileWondiws() || !FileDocumentRels()) return false;
  // The document part is our template: settings, colours, fonts and the
  // style sheets the shapes name.
  const fs::path model = Platform::ProgramFolder() / "Config" / "ExpMediate" / "DX" / "v1.xml";
  const fs::path document = Platform::PathFromWide(m_strVisio + L"document.xml");
  if (!fs::copy_file(model, document, fs::copy_options::overwrite_existing, error))
    return Fail("The document template " + Utf8(model) + " cannot be copied: " + error.message());
  return true;
}

bool VsdxExporter::Export(std::wstring name) {
  m_strFailure.clear();
  m_nUntranslated = 0;
  const bool written = WritePackage(std::move(name));
  VsdxPartXml::ReleaseKeptBlocks();
  return written;
}

bool VsdxExporter::WritePackage(std::wstring name) {
  if (!InitExporting(std::move(name))) return false;
  const int pageCount = m_pDocument->GetPagesCount();
  if (m_nNextShapeId == -1 && m_pDocument->GetPageByIndex(0))
    m_nNextShapeId = static_cast<int>(DGPage::currentMaxID) + 100;
  m_vecBkPageIds.clear();
  for (int i = 0; i < pageCount; ++i) m_vecBkPageIds.push_back(m_nNextShapeId++);
  if (!ExportPages()) return false;
  int k = 1;
  for (const bool backgrounds : {true, false}) {
    for (int i = 0; i < pageCount; ++i) {
      DGPage* page = m_pDocument->GetPageByIndex(i);
      if (!page) continue;
      const int mode = backgrounds ? VsdxBackgroundPages::BackgroundMode(*page) : VsdxBackgroundPages::kForeground;
      if (backgrounds && mode == VsdxBackgroundPages::kForeground) continue;
      if (!ExportPagePart(page, mode, k++)) return false;
    }
  }
  const std::wstring thumbnail = m_strDocProps + L"thumbnail.emf";
  m_pDocument->SaveVsdxPreviewEmf(thumbnail);
  if (pageCount > 0 && !IsFileExist(thumbnail)) return Fail("The thumbnail of the first page cannot be written.");
  return FileRels() && FileApp() && FileCore() && FileCustom();
}

bool VsdxExporter::ExportPagePart(DGPage* page, int mode, int k) {
  if (m_nNextShapeId == -1) m_nNextShapeId = static_cast<int>(DGPage::currentMaxID) + 100;
  const std::wstring part = L"page" + std::to_wstring(k) + L".xml";
  XmlDocument relationships;
  m_pPageRels = BeginRelationships(relationships);
  // Media numbers run on over the package: every page shares one folder.
  m_nRelNo = 1;
  XmlDocument contents;
  VsdxPartXml::KeepBlocks(contents);
  ExportPage(page, &contents, mode);
  const bool saved =
      SavePart(contents, m_strPages + part, true) && SavePart(relationships, m_strPagesRels + part + L".rels", true);
  m_pPageRels = nullptr;
  m_pXmlDoc = nullptr;
  return saved;
}

void VsdxExporter::RemoveTempFiles() {
  if (!m_strRoot.empty()) DeleteFolder(m_strRoot);
}
