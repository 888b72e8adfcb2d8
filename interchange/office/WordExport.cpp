// The Word exporter: its options, the package folder with the template
// parts, and the main document part, one paragraph per exported page
// separated by page breaks, ending in the section properties.
#include "interchange/office/WordExport.h"

#include <filesystem>
#include <utility>

#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficePackageFolder.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;

namespace {

// The relationships every document part has, to the template parts; the
// pages' relationships follow from rId7 on.
void AppendTemplateRelationships(DrawingMLNodes::Node* relationships) {
  // Targets are relative to the word folder and must match the names under which CopyTemplateParts
  // stores the files.
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kStylesRel, "styles.xml");
  OfficeXml::AppendRelationship(relationships, "rId2", OpenXml::kStylesWithEffectsRel, "stylesWithEffects.xml");
  OfficeXml::AppendRelationship(relationships, "rId3", OpenXml::kSettingsRel, "settings.xml");
  OfficeXml::AppendRelationship(relationships, "rId4", OpenXml::kWebSettingsRel, "webSettings.xml");
  OfficeXml::AppendRelationship(relationships, "rId5", OpenXml::kThemeRel, "theme/theme1.xml");
  OfficeXml::AppendRelationship(relationships, "rId6", OpenXml::kFontTableRel, "fontTable.xml");
}

// "w:document" with its namespaces and the extensions a reader may ignore.
DrawingMLNodes::Node* StartWordDocument(rapidxml::xml_document<>& part) {
  DrawingMLNodes::Node* document = OfficeXml::StartPart(part, "w:document");
  // Naming std::pair in the first entry fixes the list's element type, which the bare braces after
  // it could not do.
  for (const auto& [prefix, space] : {std::pair{"xmlns:wpc", OpenXml::kWordCanvasNs},
                                      {"xmlns:mc", OpenXml::kMarkupCompatibilityNs},
                                      {"xmlns:o", OpenXml::kVmlOfficeNs},
                                      {"xmlns:r", OpenXml::kRelationshipsNs},
                                      {"xmlns:m", OpenXml::kOfficeMathNs},
                                      {"xmlns:v", OpenXml::kVmlNs},
                                      {"xmlns:wp14", OpenXml::kWordDrawing2010Ns},
                                      {"xmlns:wp", OpenXml::kWordDrawingNs},
                                      {"xmlns:w10", OpenXml::kVmlWordNs},
                                      {"xmlns:w", OpenXml::kWordprocessingMLNs},
                                      {"xmlns:w14", OpenXml::kWordML2010Ns},
                                      {"xmlns:wpg", OpenXml::kWordGroupNs},
                                      {"xmlns:wpi", OpenXml::kWordInkNs},
                                      {"xmlns:wne", OpenXml::kWordML2006Ns},
                                      {"xmlns:wps", OpenXml::kWordShapeNs}})
    Set(document, prefix, space);
  // The value lists prefixes, not namespaces, so w14 and wp14 must stay bound in the list above or
  // the markup is invalid.
  Set(document, "mc:Ignorable", "w14 wp14");
  return document;
}

// The break gets a paragraph of its own, so Export can put it between two pages without touching
// either page's content.
void AppendPageBreak(DrawingMLNodes::Node* body) {
  DrawingMLNodes::Node* paragraph = Append(body, "w:p");
  Set(paragraph, "w:rsidR", "00356C5A");
  Set(paragraph, "w:rsidRDefault", "00356C5A");
  DrawingMLNodes::Node* properties = Append(paragraph, "w:pPr");
  // The schema takes w:widowControl before w:jc.
  Append(properties, "w:widowControl");
  Set(Append(properties, "w:jc"), "w:val", "left");
  Set(Append(Append(paragraph, "w:r"), "w:br"), "w:type", "page");
}

// An A4 portrait page with its margins, whatever the document's page size.
void AppendSectionProperties(DrawingMLNodes::Node* body) {
  // Must be the last child of the body, so WriteMainDocument calls this after the pages are in.
  DrawingMLNodes::Node* section = Append(body, "w:sectPr");
  Set(section, "w:rsidR", "00C22B24");
  Set(section, "w:rsidRPr", "00B87C61");
  Set(section, "w:rsidSect", "00C22B24");
  DrawingMLNodes::Node* size = Append(section, "w:pgSz");
  // In twips, 1440 to the inch: 11906 is 210 mm and 16838 is 297 mm.
  Set(size, "w:w", "11906");
  Set(size, "w:h", "16838");
  DrawingMLNodes::Node* margins = Append(section, "w:pgMar");
  // Also twips: the side margins of 1800 are 1.25 inches each and leave 11906 - 3600 = 8306 for
  // the text.
  for (const auto& [side, twips] : {std::pair{"w:top", "1440"},
                                    {"w:right", "1800"},
                                    {"w:bottom", "1440"},
                                    {"w:left", "1800"},
                                    {"w:header", "851"},
                                    {"w:footer", "992"},
                                    {"w:gutter", "0"}})
    Set(margins, side, twips);
  Set(Append(section, "w:cols"), "w:space", "425");
  DrawingMLNodes::Node* grid = Append(section, "w:docGrid");
  Set(grid, "w:type", "lines");
  Set(grid, "w:linePitch", "312");
}

}  // namespace

// The header's defaults for m_fFontScale (1.2) and m_fTwipsPerPixel (9) fit the 0.6 given to the
// base here. Changing one means changing the others, or an export without SetOptions mixes scales.
WordExport::WordExport(DGDocument* document) : DrawingMLWriter(document, kWordFlavour, 0.6f, false) {
  // The six template parts take the main document's first relationships,
  // and the media folder lies beside the main document.
  m_nRelId = 7;
  m_strMediaTarget = "media/";
}

void WordExport::SetOptions(float scale, bool asGroup, bool background, bool activePageOnly) {
  // The base goes first because it may refuse the scale. The factors below are derived from
  // m_fScale, not from the argument, so they stay in step with the scale really in use.
  DrawingMLWriter::SetOptions(scale, asGroup, background, activePageOnly);
  m_fFontScale = m_fScale + m_fScale;
  // A pixel at 96 per inch is 1440 / 96 = 15 twips; at a scale of 0.6 that makes 9.
  m_fTwipsPerPixel = 15 * m_fScale;
}

bool WordExport::InitExporting(std::wstring strName) {
  if (!m_pDocument) return false;
  m_nShapeId = static_cast<int>(DGPage::currentMaxID + 1);
  // All paths are set before any folder is made, so RemoveTempFiles knows the root even when a
  // later step fails.
  m_strRootDir = OfficePackageFolder::Fresh(strName);
  m_strRelsDir = m_strRootDir + L"_rels/";
  m_strDocPropsDir = m_strRootDir + L"docProps/";
  m_strWordDir = m_strRootDir + L"word/";
  m_strMediaDir = m_strWordDir + L"media/";
  m_strWordRelsDir = m_strWordDir + L"_rels/";
  m_strThemeDir = m_strWordDir + L"theme/";
  // Once one folder fails, the && in the loop keeps the rest from being tried.
  bool made = OfficePackageFolder::Make(m_strRootDir);
  // In this order, each folder after the one that holds it.
  for (const std::wstring* folder :
       {&m_strRelsDir, &m_strDocPropsDir, &m_strWordDir, &m_strMediaDir, &m_strWordRelsDir, &m_strThemeDir})
    made = made && OfficePackageFolder::Make(*folder);
  // The folders must exist before any part is saved into them. The chain stops at the first
  // failure and leaves what was already written on disk.
  return made && FileContentType() && CopyTemplateParts() && FileCore() && FileApp() && FileRels();
}

bool WordExport::CopyTemplateParts() const {
  // The templates have bare numbers for names; the copies get the part names that the
  // relationships point to. The first copy that fails ends the chain.
  const std::filesystem::path templates = OfficePackageFolder::Templates("DX");
  return OfficePackageFolder::CopyTemplate(templates / "1.xml", m_strWordDir + L"fontTable.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "2.xml", m_strWordDir + L"settings.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "3.xml", m_strWordDir + L"styles.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "4.xml", m_strWordDir + L"stylesWithEffects.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "5.xml", m_strThemeDir + L"theme1.xml") &&
         OfficePackageFolder::CopyTemplate(templates / "6.xml", m_strWordDir + L"webSettings.xml");
}

bool WordExport::Export(std::wstring strName) {
  if (!InitExporting(std::move(strName))) return false;
  // The lambda runs inside WriteMainDocument, once the body exists and before the section
  // properties close it.
  return WriteMainDocument([this](XmlNode* body) {
    bool first = true;
    for (DGPage* page : ExportedPages()) {
      // A break goes before each page but the first, so three pages get two breaks and no blank
      // page trails the last.
      if (!first) AppendPageBreak(body);
      first = false;
      ExportPage(page, body);
    }
  });
}

// Builds two parts side by side: while fill adds content to the body, the writers it calls can add
// relationships to the other document through m_pSlideRels. Both are saved only after fill has
// returned, when the list of relationships is complete.
bool WordExport::WriteMainDocument(const std::function<void(XmlNode* body)>& fill) {
  XmlDocument relationships;
  XmlNode* relationshipsRoot = OfficeXml::StartPart(relationships, "Relationships");
  Set(relationshipsRoot, "xmlns", OpenXml::kPackageRelationshipsNs);
  AppendTemplateRelationships(relationshipsRoot);
  // Points into a local document, so it is valid only until this function returns and is cleared
  // below.
  m_pSlideRels = relationshipsRoot;
  // Numbering starts afresh for each document, and from 7 for relationships so that no id meets
  // rId1 to rId6 of the template parts.
  m_nImageIndex = 1;
  m_nRelId = 7;

  XmlDocument document;
  XmlNode* body = Append(StartWordDocument(document), "w:body");
  fill(body);
  AppendSectionProperties(body);
  m_pSlideRels = nullptr;
  // The body dies with the local document, so no pointer to it may outlive this call.
  m_pBody = nullptr;
  // The two results are kept apart so that the main document is still saved when the relationships
  // fail; the call succeeds only if both did.
  const bool relationshipsSaved = XmlParser::SaveToFile(m_strWordRelsDir + L"document.xml.rels", &relationships, false);
  const bool documentSaved = XmlParser::SaveToFile(m_strWordDir + L"document.xml", &document, false);
  return relationshipsSaved && documentSaved;
}

void WordExport::RemoveTempFiles() {
  // Before the first export there is no root folder, and an empty path must not reach
  // DeleteFolder.
  if (!m_strRootDir.empty()) DeleteFolder(m_strRootDir);
}
