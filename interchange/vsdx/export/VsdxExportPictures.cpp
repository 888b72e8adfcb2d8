// Pictures as Visio foreign shapes: each picture is a media file of the
// package, named "image" and a number that runs over the whole package, and
// the page part's relationships point at it.
//
// Every media file must have a content type the package declares, so a
// picture that comes out in another form (a metafile of an unknown kind, an
// EXIF or icon picture) or cannot be written at all is stored as a PNG
// drawing of it; one without any picture becomes a transparent PNG of its
// size, so that no relationship names a file that is not there.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxItemSteps.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/core/DGItem.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using VsdxShapeXml::AppendShape;
using XmlNode = VsdxExporter::XmlNode;

constexpr const char* kImageRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// The largest side of a picture drawn into a PNG here; larger items are
// drawn scaled down.
constexpr int kLargestDrawnSide = 4096;

// The extensions whose content types the package declares.
bool IsDeclaredMedia(const std::wstring& extension) {
  for (const wchar_t* declared : {L"jpeg", L"png", L"bmp", L"gif", L"tiff", L"wmf", L"emf"})
    if (extension == declared) return true;
  return false;
}

int DrawnSide(float length) {
  if (!std::isfinite(length) || length < 1) return 1;
  return static_cast<int>(std::min<float>(std::round(length), kLargestDrawnSide));
}

// The picture drawn over the item's size (none: transparent) and written as
// "png".
bool SavePngDrawing(Gdiplus::Image* picture, float width, float height, const std::wstring& path,
                    std::wstring& extension) {
  Gdiplus::Bitmap drawing(DrawnSide(width), DrawnSide(height));
  if (picture) {
    Gdiplus::Graphics g(&drawing);
    g.DrawImage(picture,
                Gdiplus::RectF(0, 0, static_cast<float>(drawing.GetWidth()), static_cast<float>(drawing.GetHeight())));
  }
  return ImageUtil::SaveImageToFile(&drawing, path, extension, Gdiplus::ImageFormatPNG);
}

// Writes the item's picture to path + "." + an extension the package
// declares, which it gives back; the kind of picture the file holds in
// metafile (true for a metafile kept as such).
bool SaveItemPicture(DGItem& item, const std::wstring& path, std::wstring& extension, bool& metafile) {
  Gdiplus::Image* picture = nullptr;
  bool saved = false;
  if (DGImage* image = item.ObjToImage()) {
    picture = image->GetBitmap();
    saved = image->SaveToFile(path, extension);
  } else if (DGOleObject* ole = item.ObjToOle()) {
    picture = ole->GetBitmap();
    saved = picture && ImageUtil::SaveImageToFile(picture, path, extension, Gdiplus::ImageFormatUndefined);
  } else if (DGMetafile* vector = item.ObjToMetafile()) {
    picture = vector->GetMetafile();
    saved = vector->SaveToFile(path, extension);
  }
  metafile = saved && IsDeclaredMedia(extension) && item.ObjToMetafile();
  if (saved && IsDeclaredMedia(extension)) return true;
  // A stray file of an undeclared kind would make the package invalid.
  std::error_code ignored;
  if (!extension.empty()) std::filesystem::remove(Platform::PathFromWide(path + L"." + extension), ignored);
  return SavePngDrawing(picture, item.GetWidth(), item.GetHeight(), path, extension);
}

void AppendForeignData(XmlNode* shape, bool metafile, const std::string& relationId) {
  XmlNode* data = VsdxPartXml::Append(shape, "ForeignData");
  if (metafile) {
    VsdxPartXml::Attribute(data, "ForeignType", "EnhMetaFile");
    VsdxPartXml::Attribute(data, "MappingMode", "8");
    VsdxPartXml::Attribute(data, "ExtentX", "541");
    VsdxPartXml::Attribute(data, "ExtentY", "407");
  } else {
    VsdxPartXml::Attribute(data, "ForeignType", "Bitmap");
    VsdxPartXml::Attribute(data, "CompressionType", "JPEG");
    VsdxPartXml::Attribute(data, "CompressionLevel", "0.05");
  }
  VsdxPartXml::Attribute(VsdxPartXml::Append(data, "Rel"), "r:id", relationId);
}

void AppendImageRelationship(XmlNode* relationships, const std::string& relationId, const std::wstring& file) {
  if (!VsdxPartXml::DocumentOf(relationships)) return;
  XmlNode* relationship = VsdxPartXml::Append(relationships, "Relationship");
  VsdxPartXml::Attribute(relationship, "Id", relationId);
  VsdxPartXml::Attribute(relationship, "Type", kImageRelationship);
  VsdxPartXml::Attribute(relationship, "Target", "../media/" + Platform::WideToUtf8(file));
}

}  // namespace

void VsdxExporter::ExportImage(DGItem* pItem, XmlNode* pParent, bool bTextShape, bool /*bSecond*/) {
  if (!pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  m_pItem = pItem;
  XmlNode* shape = AppendShape(pParent, pItem->GetID(), "Foreign");
  m_pText = pItem->GetTextSheet().GetAt(0);
  VsdxItemSteps::Placement(*this, shape, bTextShape);
  VsdxItemSteps::PictureCells(*this, shape, pItem->GetWidth(), pItem->GetHeight());
  ShadowBlock(shape, pItem->GetEffectFormat());
  if (m_pText) VsdxItemSteps::TextCells(*this, shape, *pItem);
  MiscBlock(shape);
  VsdxItemSteps::Sections(*this, shape);
  TextSection(shape, m_pText, nullptr);

  const std::string relationId = "rId" + std::to_string(m_nRelNo++);
  const std::wstring name = L"image" + std::to_wstring(m_nImageNo++);
  std::wstring extension;
  bool metafile = false;
  if (!SaveItemPicture(*pItem, m_strMedia + name, extension, metafile))
    Fail("The picture of shape " + std::to_string(pItem->GetID()) + " could not be written.");
  AppendForeignData(shape, metafile, relationId);
  AppendImageRelationship(m_pPageRels, relationId, name + L"." + extension);
}

void VsdxExporter::ExportPic(Gdiplus::RectF rect, XmlNode* pParent, Gdiplus::Bitmap* pBitmap) {
  if (!m_pItem || !VsdxPartXml::DocumentOf(pParent)) return;
  XmlNode* shape = AppendShape(pParent, m_nNextShapeId++, "Foreign");
  TransformBlockRect(shape, rect, static_cast<int>(m_pItem->GetID()));
  VsdxItemSteps::PictureCells(*this, shape, rect.Width, rect.Height);

  const std::string relationId = "rId" + std::to_string(m_nRelNo++);
  const std::wstring name = L"image" + std::to_wstring(m_nImageNo++);
  std::wstring extension;
  const bool saved =
      pBitmap && ImageUtil::SaveImageToFile(pBitmap, m_strMedia + name, extension, Gdiplus::ImageFormatPNG);
  if (!saved && !SavePngDrawing(pBitmap, rect.Width, rect.Height, m_strMedia + name, extension))
    Fail("A picture of shape " + std::to_string(m_pItem->GetID()) + " could not be written.");
  AppendForeignData(shape, false, relationId);
  AppendImageRelationship(m_pPageRels, relationId, name + L"." + extension);
}
