// Pictures, metafiles and the kept pictures of embedded objects as
// pictures of the package, each with its media file and its relationship. Media files
// take the formats the package declares: a picture or metafile of any
// other format is written as PNG.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/PPTXml.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/render/imaging/MetafilePicture.h"
#include "platform/core/Paths.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;

namespace {

// The extensions the package's content types declare.
constexpr std::array<const wchar_t*, 7> kPictureDeclaredExtensions = {L"jpeg", L"png", L"bmp", L"gif",
                                                                      L"tiff", L"wmf", L"emf"};

bool IsDeclaredPictureExtension(const std::wstring& extension) {
  for (const wchar_t* declared : kPictureDeclaredExtensions)
    if (extension == declared) return true;
  return false;
}

void RemovePictureFile(const std::wstring& base, const std::wstring& extension) {
  std::error_code ignored;  // a file that was never made needs no removing
  std::filesystem::remove(Platform::PathFromWide(base + L"." + extension), ignored);
}

// Writes the file in the item's own format where the package declares it,
// else as PNG of the picture; the extension written, or none when nothing
// could be written.
std::optional<std::wstring> SavePictureMedia(DGItem& item, const std::wstring& base) {
  std::wstring extension;
  bool saved = false;
  std::unique_ptr<Gdiplus::Bitmap> rendered;
  Gdiplus::Image* pixels = nullptr;
  if (const DGImage* image = item.ObjToImage()) {
    saved = image->SaveToFile(base, extension);
    pixels = image->GetBitmap();
  } else if (const DGOleObject* ole = item.ObjToOle()) {
    pixels = ole->GetBitmap();
    saved = ImageUtil::SaveImageToFile(pixels, base, extension, Gdiplus::ImageFormatUndefined);
  } else if (const DGMetafile* metafile = item.ObjToMetafile()) {
    saved = metafile->SaveToFile(base, extension);
    if (Gdiplus::Metafile* drawing = metafile->GetMetafile()) rendered = MetafilePicture::Render(*drawing);
    pixels = rendered.get();
  }
  if (saved && IsDeclaredPictureExtension(extension)) return extension;
  if (!extension.empty()) RemovePictureFile(base, extension);
  if (pixels && ImageUtil::SaveImageToFile(pixels, base, extension, Gdiplus::ImageFormatPNG)) return extension;
  return std::nullopt;
}

}  // namespace

void DrawingMLWriter::ExportImage(DGItem* pItem, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bNoEffect) {
  if (!pItem || pItem->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  // The media file comes first: a picture naming a part the package does
  // not hold makes readers report the whole package as damaged, so a
  // picture that does not decode or cannot be written is left out.
  const std::wstring base = L"image" + std::to_wstring(m_nImageIndex);
  const std::optional<std::wstring> extension = SavePictureMedia(*pItem, m_strMediaDir + base);
  if (!extension) return;

  XmlNode* pic = Append(pParent, m_flavour.picture);
  if (m_flavour.pictureNamespace) Set(pic, "xmlns:pic", m_flavour.pictureNamespace);
  XmlNode* nv = Append(pic, m_flavour.pictureNames);
  AppendItemName(*pItem, nv, true, m_flavour.pictureName);
  XmlNode* drawingNames = Append(nv, m_flavour.pictureDrawingNames);
  if (m_flavour.pictureLocks) Set(Append(drawingNames, "a:picLocks"), "noChangeAspect", "1");
  if (m_flavour.appNames) Append(nv, m_flavour.appNames);

  const std::string relationshipId = "rId" + std::to_string(m_nRelId++);
  PPTXml::AppendBlipFill(pic, m_flavour, relationshipId);
  XmlNode* spPr = Append(pic, m_flavour.pictureProperties ? m_flavour.pictureProperties : m_flavour.shapeProperties);
  ExportTransform(pItem, spPr, ptOffset, false);
  DGShape* shape = pItem->ObjToShape();
  if (shape && shape->GetGeomCount() > 0) {
    XmlNode* geometry = Append(spPr, "a:custGeom");
    Append(geometry, "a:avLst");
    ExportPath(shape, geometry, true);
  } else {
    XmlNode* geometry = Append(spPr, "a:prstGeom");
    Set(geometry, "prst", "rect");
    Append(geometry, "a:avLst");
  }
  if (!bNoEffect) ExportEffect(&pItem->GetEffectFormat(), spPr);

  PPTXml::AppendImageRelationship(m_pSlideRels, relationshipId, m_strMediaTarget + WCSToUTF8(base + L"." + *extension));
  ++m_nImageIndex;
}
