// The metafile record: the shape record with "Type" "MetaFile" and the
// metafile's bytes in "Data"; the older layout's "data" attribute.
#include "model/core/XmlFlags.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/PictureXml.h"

void DGMetafile::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "MetaFile");
  DGShape::SaveTo(parent, flags | XmlFlags::kTypeWritten);
  std::string bytes, extension;
  if (GetPictureFile(bytes, extension)) PictureXml::AppendPicture(parent, "Data", bytes, extension);
}

void DGMetafile::OnSetAttribute(int name, const char* value, unsigned flags) {
  if (name == (XmlFlags::IsOldLayout(flags) ? PictureName::kOldData : PictureName::kData))
    LoadImageFromString(value);
  else
    DGShape::OnSetAttribute(name, value, flags);
}

void DGMetafile::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element) return;
  if (SectionXml::NameQuark(*element) != PictureName::kData) {
    DGShape::OnBuildChild(element, flags, index);
    return;
  }
  // An empty content leaves the metafile as it is.
  if (auto bytes = PictureXml::Content(*element); bytes && !bytes->empty()) SetPictureFile(std::move(*bytes));
}
