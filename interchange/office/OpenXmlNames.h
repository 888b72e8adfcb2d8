/*
 * Gives the writers one shared spelling of the URIs they put into packages. Names ending in Ns are
 * XML namespaces, to be bound to a prefix or set as default on a root element; names ending in Rel
 * are relationship types, the kind of value OfficeXml::AppendRelationship takes as its type.
 * Readers compare these strings character by character and fetch nothing from them, so a changed
 * letter or slash makes a part or element unknown.
 */
#pragma once
// The namespaces, relationship types and content types of Office Open XML
// packages that the Office writers name.
namespace OpenXml {

// The namespace of the "a:" elements, such as the a:xfrm and a:custGeom of a shape.
inline constexpr const char* kDrawingMLNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kPresentationMLNs = "http://schemas.openxmlformats.org/presentationml/2006/main";
// For the r:id and r:embed attributes by which a part's content refers to a relationship. The
// relationship entries themselves belong to the package namespace that follows; the two are not
// interchangeable.
inline constexpr const char* kRelationshipsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kSpreadsheetMLNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// For the anchors that tie a drawing to the cells of a sheet; the shapes' inner properties still
// use the main DrawingML namespace.
inline constexpr const char* kSpreadsheetDrawingNs =
    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
// Belongs on the root that holds the Default and Override entries.
inline constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
// A namespace for the root element, not to be confused with kCorePropertiesRel, which is the
// relationship type leading to that part.
inline constexpr const char* kCorePropertiesNs =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr const char* kExtendedPropertiesNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
// Typed values, such as the vectors inside the extended properties.
inline constexpr const char* kDocPropsVTypesNs = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
inline constexpr const char* kDublinCoreNs = "http://purl.org/dc/elements/1.1/";
// Holds the created and modified elements, while creator and title belong to the plain Dublin Core
// elements above.
inline constexpr const char* kDublinCoreTermsNs = "http://purl.org/dc/terms/";
inline constexpr const char* kDcmiTypeNs = "http://purl.org/dc/dcmitype/";
// Needed wherever an xsi:type attribute is written, as on the core properties' dates.
inline constexpr const char* kSchemaInstanceNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kPictureNs = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The namespaces of a Word document part: the standard ones, then the
// Office extensions for shapes, groups, canvases and ink in documents.
inline constexpr const char* kWordprocessingMLNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kWordDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
// Holds Ignorable and AlternateContent. A prefix listed in Ignorable must itself be declared, or
// the document is invalid.
inline constexpr const char* kMarkupCompatibilityNs = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr const char* kOfficeMathNs = "http://schemas.openxmlformats.org/officeDocument/2006/math";
// The VML names are URNs without a slash or a host, unlike the others.
inline constexpr const char* kVmlNs = "urn:schemas-microsoft-com:vml";
inline constexpr const char* kVmlOfficeNs = "urn:schemas-microsoft-com:office:office";
inline constexpr const char* kVmlWordNs = "urn:schemas-microsoft-com:office:word";
// This and the other 2010 names are extensions. A reader that does not know them can pass over
// their content only if it is marked by the markup compatibility names above.
inline constexpr const char* kWordCanvasNs = "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas";
inline constexpr const char* kWordDrawing2010Ns = "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing";
inline constexpr const char* kWordML2010Ns = "http://schemas.microsoft.com/office/word/2010/wordml";
inline constexpr const char* kWordGroupNs = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
inline constexpr const char* kWordInkNs = "http://schemas.microsoft.com/office/word/2010/wordprocessingInk";
inline constexpr const char* kWordML2006Ns = "http://schemas.microsoft.com/office/word/2006/wordml";
inline constexpr const char* kWordShapeNs = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// Relationship types: the officeDocument ones, then the package's own.
inline constexpr const char* kSlideMasterRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
// A slide refers to its layout and the layout to its master, so a slide reaches the master only
// through the layout.
inline constexpr const char* kSlideLayoutRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
inline constexpr const char* kSlideRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr const char* kThemeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr const char* kTableStylesRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles";
inline constexpr const char* kViewPropsRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps";
inline constexpr const char* kPresPropsRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/presProps";
// Leads from the package's root to its main part, whether document, workbook or presentation; a
// reader starts from it.
inline constexpr const char* kOfficeDocumentRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kExtendedPropertiesRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
// A link to an address outside the package also needs TargetMode "External", the last argument of
// AppendRelationship.
inline constexpr const char* kHyperlinkRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kStylesRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
// Not under the officeDocument path like the plain styles type, but an extension with a base of
// its own.
inline constexpr const char* kStylesWithEffectsRel =
    "http://schemas.microsoft.com/office/2007/relationships/stylesWithEffects";
inline constexpr const char* kSettingsRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr const char* kWebSettingsRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/webSettings";
inline constexpr const char* kFontTableRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable";
inline constexpr const char* kWorksheetRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
// Leads to the table of texts that cells refer to by index.
inline constexpr const char* kSharedStringsRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr const char* kDrawingRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
// This type and the thumbnail's are defined by the packaging standard, so their path starts with
// package and not officeDocument. The extended properties' type above does use officeDocument.
inline constexpr const char* kCorePropertiesRel =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr const char* kThumbnailRel =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";

}  // namespace OpenXml
