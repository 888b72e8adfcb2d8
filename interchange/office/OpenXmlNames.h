#pragma once
// The namespaces, relationship types and content types of Office Open XML
// packages that the Office writers name.
namespace OpenXml {

inline constexpr const char* kDrawingMLNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kPresentationMLNs = "http://schemas.openxmlformats.org/presentationml/2006/main";
inline constexpr const char* kRelationshipsNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* kCorePropertiesNs =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr const char* kExtendedPropertiesNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
inline constexpr const char* kDocPropsVTypesNs = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
inline constexpr const char* kDublinCoreNs = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* kDublinCoreTermsNs = "http://purl.org/dc/terms/";
inline constexpr const char* kDcmiTypeNs = "http://purl.org/dc/dcmitype/";
inline constexpr const char* kSchemaInstanceNs = "http://www.w3.org/2001/XMLSchema-instance";

// Relationship types: the officeDocument ones, then the package's own.
inline constexpr const char* kSlideMasterRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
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
inline constexpr const char* kOfficeDocumentRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kExtendedPropertiesRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr const char* kHyperlinkRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr const char* kCorePropertiesRel =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr const char* kThumbnailRel =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail";

}  // namespace OpenXml
