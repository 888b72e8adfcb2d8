// The fixed parts of the presentation package: the content types, the
// presentation with its relationships, the document properties and the
// package relationships. Only the slide count, the user's name and the
// time of writing vary.
#include <filesystem>
#include <string>

#include "base/XmlParser.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/OfficeXml.h"
#include "interchange/office/OpenXmlNames.h"
#include "interchange/office/PPTExport.h"
#include "model/document/support/ProductStrings.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

namespace {

// Keeps its closing dot, so that an ending such as "slide+xml" completes the type.
constexpr const char* kPresentationMLType = "application/vnd.openxmlformats-officedocument.presentationml.";
// The relationship numbers before the first slide's in "presentation.xml.rels".
constexpr int kPresentationRelsBeforeSlides = 5;
// The lowest slide id the format allows.
constexpr int kFirstSlideId = 256;
// Has to match the number of layouts CopyTemplateParts copies: a higher count would declare
// layouts that have no file, a lower one would leave copied layouts without their type.
constexpr int kPackageLayoutCount = 11;

// Appends the default style of one outline level, 1 to 9, which is the range of element names the
// format has ("a:lvl1pPr" to "a:lvl9pPr").
void AppendLevelStyle(DrawingMLNodes::Node* textStyle, int level) {
  DrawingMLNodes::Node* paragraph = Append(textStyle, ("a:lvl" + std::to_string(level) + "pPr").c_str());
  if (!paragraph) return;
  // Each level is indented half an inch (457200 EMU) more than the one before: level 1 gets 0,
  // level 3 gets 914400.
  SetWhole(paragraph, "marL", (level - 1) * 457200LL);
  Set(paragraph, "algn", "l");
  Set(paragraph, "defTabSz", "914400");
  Set(paragraph, "rtl", "0");
  Set(paragraph, "eaLnBrk", "1");
  Set(paragraph, "latinLnBrk", "0");
  Set(paragraph, "hangingPunct", "1");
  DrawingMLNodes::Node* run = Append(paragraph, "a:defRPr");
  // Font sizes are in hundredths of a point, so this is 18 pt, with kerning from 12 pt upwards.
  Set(run, "sz", "1800");
  Set(run, "kern", "1200");
  Set(Append(Append(run, "a:solidFill"), "a:schemeClr"), "val", "tx1");
  // The "+mn-" names refer to the minor fonts of the theme, so theme1.xml decides the actual
  // typefaces. The three elements follow the fill because the schema fixes that order.
  for (const auto& [script, face] : {std::pair{"a:latin", "+mn-lt"}, {"a:ea", "+mn-ea"}, {"a:cs", "+mn-cs"}})
    Set(Append(run, script), "typeface", face);
}

}  // namespace

// Declares a type for each part by its path in the package. It runs before any slide is written,
// so it relies on Export later writing exactly the slides counted here, under the same names.
bool PPTExport::FileContentType() {
  XmlDocument part;
  DrawingMLNodes::Node* types = OfficeXml::StartPart(part, "Types");
  Set(types, "xmlns", OpenXml::kContentTypesNs);
  OfficeXml::AppendPackageDefaultTypes(types);
  // Held as a std::string because two character literals could not be joined with a plus sign.
  const std::string presentationML = kPresentationMLType;
  OfficeXml::AppendOverrideType(types, "/ppt/presentation.xml", presentationML + "presentation.main+xml");
  OfficeXml::AppendOverrideType(types, "/ppt/slideMasters/slideMaster1.xml", presentationML + "slideMaster+xml");
  const size_t slides = ExportedPages().size();
  for (size_t k = 1; k <= slides; ++k)
    OfficeXml::AppendOverrideType(types, "/ppt/slides/slide" + std::to_string(k) + ".xml",
                                  presentationML + "slide+xml");
  OfficeXml::AppendOverrideType(types, "/ppt/presProps.xml", presentationML + "presProps+xml");
  OfficeXml::AppendOverrideType(types, "/ppt/viewProps.xml", presentationML + "viewProps+xml");
  // The theme belongs to the shared Office types rather than to PresentationML, so its type is
  // spelled out in full.
  OfficeXml::AppendOverrideType(types, "/ppt/theme/theme1.xml",
                                "application/vnd.openxmlformats-officedocument.theme+xml");
  OfficeXml::AppendOverrideType(types, "/ppt/tableStyles.xml", presentationML + "tableStyles+xml");
  for (int k = 1; k <= kPackageLayoutCount; ++k)
    OfficeXml::AppendOverrideType(types, "/ppt/slideLayouts/slideLayout" + std::to_string(k) + ".xml",
                                  presentationML + "slideLayout+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/core.xml",
                                "application/vnd.openxmlformats-package.core-properties+xml");
  OfficeXml::AppendOverrideType(types, "/docProps/app.xml",
                                "application/vnd.openxmlformats-officedocument.extended-properties+xml");
  return XmlParser::SaveToFile(m_strRootDir + L"[Content_Types].xml", &part, false);
}

// Gives the ids by which FilePresentation refers to the master and the slides. The two methods
// must number alike, and the targets are relative to the "ppt" folder.
bool PPTExport::FilePresentationRels() {
  XmlDocument part;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(part, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  // FilePresentation names the master by this very id.
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kSlideMasterRel, "slideMasters/slideMaster1.xml");
  OfficeXml::AppendRelationship(relationships, "rId2", OpenXml::kTableStylesRel, "tableStyles.xml");
  OfficeXml::AppendRelationship(relationships, "rId3", OpenXml::kThemeRel, "theme/theme1.xml");
  OfficeXml::AppendRelationship(relationships, "rId4", OpenXml::kViewPropsRel, "viewProps.xml");
  OfficeXml::AppendRelationship(relationships, "rId5", OpenXml::kPresPropsRel, "presProps.xml");
  // Slides follow the five fixed entries: slide 1 gets "rId6" and slide 3 gets "rId8". Another
  // fixed entry would need kPresentationRelsBeforeSlides raised with it, or its id would clash
  // with that of the first slide.
  const size_t slides = ExportedPages().size();
  for (size_t k = 1; k <= slides; ++k)
    OfficeXml::AppendRelationship(relationships, "rId" + std::to_string(k + kPresentationRelsBeforeSlides),
                                  OpenXml::kSlideRel, "slides/slide" + std::to_string(k) + ".xml");
  return XmlParser::SaveToFile(m_strPptRelsDir + L"presentation.xml.rels", &part, false);
}

// Appends the children in the order the schema demands: master list, slide list, slide size, notes
// size, default text style. New elements have to be put in at their schema place, not simply at
// the end.
bool PPTExport::FilePresentation() {
  XmlDocument part;
  DrawingMLNodes::Node* presentation = OfficeXml::StartPart(part, "p:presentation");
  Set(presentation, "xmlns:a", OpenXml::kDrawingMLNs);
  Set(presentation, "xmlns:r", OpenXml::kRelationshipsNs);
  Set(presentation, "xmlns:p", OpenXml::kPresentationMLNs);
  Set(presentation, "saveSubsetFonts", "1");
  DrawingMLNodes::Node* master = Append(Append(presentation, "p:sldMasterIdLst"), "p:sldMasterId");
  // Master ids start at 2 to the power of 31, just above the range of slide ids, so the two kinds
  // cannot meet.
  Set(master, "id", "2147483648");
  Set(master, "r:id", "rId1");
  DrawingMLNodes::Node* slideList = Append(presentation, "p:sldIdLst");
  const size_t slides = ExportedPages().size();
  // The order of this list is the order of the show. Slide 1 gets id 256 with "rId6", slide 3 gets
  // id 258 with "rId8".
  for (size_t k = 1; k <= slides; ++k) {
    DrawingMLNodes::Node* slide = Append(slideList, "p:sldId");
    SetWhole(slide, "id", static_cast<long long>(kFirstSlideId + k - 1));
    Set(slide, "r:id", "rId" + std::to_string(k + kPresentationRelsBeforeSlides));
  }
  // 10 by 7.5 inches at 914400 EMU to the inch. ExportPage centres and fits drawings by
  // kSlideWidthEmu and kSlideHeightEmu, which have to be changed together with these values.
  DrawingMLNodes::Node* slideSize = Append(presentation, "p:sldSz");
  Set(slideSize, "cx", "9144000");
  Set(slideSize, "cy", "6858000");
  Set(slideSize, "type", "screen4x3");
  // The notes page has the slide's measures swapped, which makes it upright.
  DrawingMLNodes::Node* notesSize = Append(presentation, "p:notesSz");
  Set(notesSize, "cx", "6858000");
  Set(notesSize, "cy", "9144000");
  DrawingMLNodes::Node* textStyle = Append(presentation, "p:defaultTextStyle");
  // The paragraph defaults have to stand before the level styles.
  Set(Append(Append(textStyle, "a:defPPr"), "a:defRPr"), "lang", "zh-CN");
  for (int level = 1; level <= 9; ++level) AppendLevelStyle(textStyle, level);
  return XmlParser::SaveToFile(m_strPptDir + L"presentation.xml", &part, false);
}

bool PPTExport::FileCore() {
  XmlDocument part;
  DrawingMLNodes::Node* core = OfficeXml::StartCoreProperties(part);
  // Read once, so that the creator and the last modifier are the same name.
  const std::string user = OfficeXml::PropertiesUserName();
  DrawingMLNodes::AppendText(core, "dc:title", "PowerPoint Presentation");
  DrawingMLNodes::AppendText(core, "dc:creator", user);
  DrawingMLNodes::AppendText(core, "cp:lastModifiedBy", user);
  DrawingMLNodes::AppendText(core, "cp:revision", "1");
  OfficeXml::AppendCoreDates(core);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"core.xml", &part, false);
}

// Of the values written here only the product name and the slide count are looked up; the other
// counters and flags are constants.
bool PPTExport::FileApp() {
  XmlDocument part;
  DrawingMLNodes::Node* properties = OfficeXml::StartPart(part, "Properties");
  Set(properties, "xmlns", OpenXml::kExtendedPropertiesNs);
  Set(properties, "xmlns:vt", OpenXml::kDocPropsVTypesNs);
  const std::string slides = std::to_string(ExportedPages().size());
  // The first pair spells out its type because the braced pairs after it take theirs from it. The
  // values are std::string so that the list itself holds the converted product name.
  for (const auto& [name, value] : {std::pair<const char*, std::string>{"TotalTime", "0"},
                                    {"Words", "0"},
                                    {"Application", Platform::WideToUtf8(GetProductFullName())},
                                    {"PresentationFormat", "0"},
                                    {"Paragraphs", "0"},
                                    {"Slides", slides},
                                    {"Notes", "0"},
                                    {"HiddenSlides", "0"},
                                    {"MMClips", "0"},
                                    {"ScaleCrop", "false"}})
    DrawingMLNodes::AppendText(properties, name, value);
  // The size counts the variants, not the pairs: two headings, each followed by its count, make 4.
  // The two counts of 1 add up to the size of the "TitlesOfParts" vector below.
  DrawingMLNodes::Node* pairs = Append(Append(properties, "HeadingPairs"), "vt:vector");
  Set(pairs, "size", "4");
  Set(pairs, "baseType", "variant");
  for (const auto& [kind, value] :
       {std::pair{"vt:lpstr", "Topic"}, {"vt:i4", "1"}, {"vt:lpstr", "Slide Title"}, {"vt:i4", "1"}})
    DrawingMLNodes::AppendText(Append(pairs, "vt:variant"), kind, value);
  // The size must equal the number of strings appended, and their order follows the headings
  // above: the theme first, then the slide title.
  DrawingMLNodes::Node* titles = Append(Append(properties, "TitlesOfParts"), "vt:vector");
  Set(titles, "size", "2");
  Set(titles, "baseType", "lpstr");
  DrawingMLNodes::AppendText(titles, "vt:lpstr", "Office Theme");
  DrawingMLNodes::AppendText(titles, "vt:lpstr", "PowerPoint Presentation");
  for (const auto& [name, value] : {std::pair{"LinksUpToDate", "false"},
                                    {"SharedDoc", "false"},
                                    {"HyperlinksChanged", "false"},
                                    {"AppVersion", "14.0000"}})
    DrawingMLNodes::AppendText(properties, name, value);
  return XmlParser::SaveToFile(m_strDocPropsDir + L"app.xml", &part, false);
}

// Writes the entry points of the package, with targets relative to its root. It must run after the
// preview image has been saved. The ids are mere names, so their order does not matter and a
// missing "rId2" leaves the others valid.
bool PPTExport::FileRels() {
  XmlDocument part;
  DrawingMLNodes::Node* relationships = OfficeXml::StartPart(part, "Relationships");
  Set(relationships, "xmlns", OpenXml::kPackageRelationshipsNs);
  OfficeXml::AppendRelationship(relationships, "rId3", OpenXml::kCorePropertiesRel, "docProps/core.xml");
  // A thumbnail that could not be drawn (no pages) or written is left out
  // rather than named: a relationship to a missing part damages the package.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(Platform::PathFromWide(m_strDocPropsDir + L"thumbnail.jpeg"), ignored))
    OfficeXml::AppendRelationship(relationships, "rId2", OpenXml::kThumbnailRel, "docProps/thumbnail.jpeg");
  OfficeXml::AppendRelationship(relationships, "rId1", OpenXml::kOfficeDocumentRel, "ppt/presentation.xml");
  OfficeXml::AppendRelationship(relationships, "rId4", OpenXml::kExtendedPropertiesRel, "docProps/app.xml");
  return XmlParser::SaveToFile(m_strRelsDir + L".rels", &part, false);
}
