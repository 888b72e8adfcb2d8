/*
 * Drives the writing of a presentation package from an empty folder tree to its last part. Export
 * first runs InitExporting, which sets the folder paths every later step builds its file names
 * from, then writes one slide per exported page, and ends with the preview image, the package
 * relationships and the document properties. A false from a folder, part or template step ends the
 * export at once and leaves the files written so far until RemoveTempFiles. While a slide is being
 * written, m_pSlideRels points at that slide's relationship list, so that the item writers can add
 * to it.
 */
#include "interchange/office/PPTExport.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePackageFolder.h"
#include "interchange/office/OfficeScale.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

namespace fs = std::filesystem;

namespace {

// Must equal kPackageLayoutCount in PPTExportPackage.cpp, which declares the content types of the
// same layouts.
constexpr int kTemplateLayoutCount = 11;

}  // namespace

PPTExport::PPTExport(DGDocument* document) : DrawingMLWriter(document, kPresentationFlavour, 0.76f, true) {}

bool PPTExport::InitExporting(std::wstring strName) {
  if (!m_pDocument) return false;
  // Generated ids start past currentMaxID because pages and charts are written with their own
  // GetID values. With currentMaxID at 500 this holds 501, and ExportPage counts up before use, so
  // its first group gets 502.
  m_nShapeId = static_cast<int>(DGPage::currentMaxID + 1);
  m_strRootDir = OfficePackageFolder::Fresh(strName);
  m_strRelsDir = m_strRootDir + L"_rels/";
  m_strDocPropsDir = m_strRootDir + L"docProps/";
  m_strPptDir = m_strRootDir + L"ppt/";
  m_strSlidesDir = m_strPptDir + L"slides/";
  m_strSlideRelsDir = m_strSlidesDir + L"_rels/";
  m_strMediaDir = m_strPptDir + L"media/";
  m_strPptRelsDir = m_strPptDir + L"_rels/";
  m_strMastersDir = m_strPptDir + L"slideMasters/";
  m_strMasterRelsDir = m_strMastersDir + L"_rels/";
  m_strLayoutsDir = m_strPptDir + L"slideLayouts/";
  m_strLayoutRelsDir = m_strLayoutsDir + L"_rels/";
  m_strThemeDir = m_strPptDir + L"theme/";
  bool made = OfficePackageFolder::Make(m_strRootDir);
  // In this order, each folder after the one that holds it.
  for (const std::wstring* folder :
       {&m_strRelsDir, &m_strDocPropsDir, &m_strPptDir, &m_strSlidesDir, &m_strSlideRelsDir, &m_strMediaDir,
        &m_strPptRelsDir, &m_strMastersDir, &m_strMasterRelsDir, &m_strLayoutsDir, &m_strLayoutRelsDir, &m_strThemeDir})
    made = made && OfficePackageFolder::Make(*folder);
  if (!made) return false;
  const bool partsWritten = FileContentType() && FilePresentationRels() && FilePresentation();
  return partsWritten && CopyTemplateParts();
}

bool PPTExport::CopyTemplateParts() const {
  const fs::path templates = OfficePackageFolder::Templates("PX");
  bool copied = OfficePackageFolder::CopyTemplate(templates / "1.xml", m_strPptDir + L"presProps.xml") &&
                OfficePackageFolder::CopyTemplate(templates / "2.xml", m_strPptDir + L"tableStyles.xml") &&
                OfficePackageFolder::CopyTemplate(templates / "3.xml", m_strPptDir + L"viewProps.xml") &&
                OfficePackageFolder::CopyTemplate(templates / "4.xml", m_strThemeDir + L"theme1.xml") &&
                OfficePackageFolder::CopyTemplate(templates / "5.xml", m_strMastersDir + L"slideMaster1.xml") &&
                OfficePackageFolder::CopyTemplate(templates / "6.xml", m_strMasterRelsDir + L"slideMaster1.xml.rels");
  // Layouts 1 to 11 have their relationship files under numbers 21 to 31: for k = 3, "Layout3.xml"
  // becomes "slideLayout3.xml" and "Layout23.xml" becomes "slideLayout3.xml.rels".
  for (int k = 1; copied && k <= kTemplateLayoutCount; ++k) {
    const std::wstring layout = L"slideLayout" + std::to_wstring(k) + L".xml";
    copied = OfficePackageFolder::CopyTemplate(templates / "Layouts" / ("Layout" + std::to_string(k) + ".xml"),
                                               m_strLayoutsDir + layout) &&
             OfficePackageFolder::CopyTemplate(templates / "Layouts" / ("Layout" + std::to_string(20 + k) + ".xml"),
                                               m_strLayoutRelsDir + layout + L".rels");
  }
  return copied;
}

bool PPTExport::Export(std::wstring strName) {
  if (!InitExporting(strName)) return false;
  // Reset once per package, not per slide, since all slides share one media folder.
  m_nImageIndex = 1;
  const std::vector<DGPage*> pages = ExportedPages();
  for (size_t k = 0; k < pages.size(); ++k)
    if (!ExportSlide(pages[k], static_cast<int>(k) + 1)) return false;
  // Has to come before FileRels, which names the thumbnail only if its file is there.
  m_pDocument->SavePPTPreviewImg(m_strDocPropsDir + L"thumbnail.jpeg");
  return FileRels() && FileApp() && FileCore();
}

bool PPTExport::ExportSlide(DGPage* page, int number) {
  const std::wstring name = L"slide" + std::to_wstring(number) + L".xml";
  XmlDocument relationships;
  XmlNode* root = OfficeXml::StartPart(relationships, "Relationships");
  DrawingMLNodes::Set(root, "xmlns", OpenXml::kPackageRelationshipsNs);
  // Every slide takes the first (blank) layout.
  OfficeXml::AppendRelationship(root, "rId1", OpenXml::kSlideLayoutRel, "../slideLayouts/slideLayout1.xml");
  m_pSlideRels = root;
  // "rId1" is taken by the layout. The count restarts with each slide because ids need to be
  // unique only within one relationship part.
  m_nRelId = 2;
  XmlDocument slide;
  ExportPage(page, &slide);
  // The list belongs to a local document, so the shared pointer must not outlive this call.
  m_pSlideRels = nullptr;
  const bool slideSaved = XmlParser::SaveToFile(m_strSlidesDir + name, &slide, false);
  const bool relationshipsSaved = XmlParser::SaveToFile(m_strSlideRelsDir + name + L".rels", &relationships, false);
  return slideSaved && relationshipsSaved;
}

void PPTExport::RemoveTempFiles() {
  if (!m_strRootDir.empty()) DeleteFolder(m_strRootDir);
}
