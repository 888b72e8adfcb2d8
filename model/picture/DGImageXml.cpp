// The image record: the shape record with "Type" "Image", the picture file
// in "Data" and the adjustments in "ImageFormat"; the older layout's
// "data" attribute.
#include <string_view>

#include "model/core/XmlFlags.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/picture/DGImage.h"
#include "model/picture/PictureXml.h"

void DGImage::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "Image");
  DGShape::SaveTo(parent, flags | XmlFlags::kTypeWritten);
  // An item read without a picture is written without one: the record
  // still carries the item, which the next read builds as it was.
  std::string bytes, extension;
  if (GetPictureFile(bytes, extension)) PictureXml::AppendPicture(parent, "Data", bytes, extension);
  m_imageFormat.SaveTo(parent);
}

void DGImage::OnSetAttribute(int name, const char* value, unsigned flags) {
  const int data = XmlFlags::IsOldLayout(flags) ? PictureName::kOldData : PictureName::kData;
  if (name != data) {
    DGShape::OnSetAttribute(name, value, flags);
    return;
  }
  if (m_page) SetPictureFile(PictureXml::DecodeText(value));
}

void DGImage::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element) return;
  switch (SectionXml::NameQuark(*element)) {
    case PictureName::kImageFormat:
      m_imageFormat.Parse(element);
      return;
    case PictureName::kData:
      if (auto bytes = PictureXml::Content(*element)) SetPictureFile(std::move(*bytes));
      return;
    default:
      DGShape::OnBuildChild(element, flags, index);
  }
}
