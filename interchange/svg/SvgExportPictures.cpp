// Pictures, metafiles and embedded objects as an image of the item's box
// whose content is the picture as a PNG data address; metafiles are
// rendered to pixels first.
#include <memory>

#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/render/imaging/MetafilePicture.h"

TiXmlElement* SvgExport::PictureGroup(DGItem* item, Gdiplus::Image* picture, const char* kind) {
  auto* group = new TiXmlElement("g");
  if (const std::string transform = GetTransformString(item); !transform.empty())
    SvgElements::Set(*group, "transform", transform);
  SvgElements::Set(*group, "id", SvgElements::IdOf(item->GetID()));
  group->SetAttribute("dg:type", kind);
  TiXmlElement* image = SvgElements::Append(*group, "image");
  image->SetAttribute("x", "0");
  image->SetAttribute("y", "0");
  SvgElements::Set(*image, "width", SvgNumbers::Fixed2(item->GetWidth()));
  SvgElements::Set(*image, "height", SvgNumbers::Fixed2(item->GetHeight()));
  // A missing picture encodes to nothing: the image stays, empty.
  SvgElements::Set(*image, "xlink:href",
                   "data:image/png;base64," + (picture ? ImageUtil::SaveImageToString(picture, "image/png") : ""));
  return group;
}

TiXmlElement* SvgExport::ExportImage(DGImage* image) {
  if (!image) return nullptr;
  return PictureGroup(image, image->GetBitmap(), "image");
}

TiXmlElement* SvgExport::ExportMetafile(DGMetafile* metafile) {
  if (!metafile) return nullptr;
  Gdiplus::Metafile* drawing = metafile->GetMetafile();
  const std::unique_ptr<Gdiplus::Bitmap> pixels = drawing ? MetafilePicture::Render(*drawing) : nullptr;
  return PictureGroup(metafile, pixels.get(), "metafile");
}

TiXmlElement* SvgExport::ExportOle(DGOleObject* ole) {
  if (!ole || !ole->GetBitmap()) return nullptr;
  return PictureGroup(ole, ole->GetBitmap(), "ole");
}
