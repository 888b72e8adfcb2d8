// The OLE object record: the item record with "Type" "OLE", the extent in
// "X" and "Y", the stored data in "Data" and the presentation picture in
// "Emf" (a raster picture file despite its name); the older layout's
// attributes "data", "extent-x", "extent-y" and "emf".
#include <string>

#include "model/core/XmlFlags.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/picture/DGOleObject.h"
#include "model/picture/PictureXml.h"

namespace {

// The current layout's name numbers of what the record reads.
int CurrentName(int name, bool old) {
  if (!old) return name;
  switch (name) {
    case PictureName::kOldData:
      return PictureName::kData;
    case PictureName::kOldExtentX:
      return PictureName::kX;
    case PictureName::kOldExtentY:
      return PictureName::kY;
    case PictureName::kOldEmf:
      return PictureName::kEmf;
    default:
      return 0;
  }
}

}  // namespace

void DGOleObject::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", "OLE");
  DGItem::SaveTo(parent, flags | XmlFlags::kTypeWritten);
  SectionXml::AddAttribute(parent, "X", std::to_string(m_pixelWidth));
  SectionXml::AddAttribute(parent, "Y", std::to_string(m_pixelHeight));
  // Each part is written as far as the item has it, so that an item read
  // without data or without picture comes back as it was read.
  if (!m_oleData.empty()) PictureXml::AppendContent(parent, "Data", m_oleData);
  std::string bytes, extension;
  if (GetPictureFile(bytes, extension)) PictureXml::AppendPicture(parent, "Emf", bytes, extension);
}

void DGOleObject::OnSetAttribute(int name, const char* value, unsigned flags) {
  switch (CurrentName(name, XmlFlags::IsOldLayout(flags))) {
    case PictureName::kData:
      LoadOleFromString(value);
      return;
    case PictureName::kX:
      m_pixelWidth = SectionXml::ToInt(value ? value : "");
      return;
    case PictureName::kY:
      m_pixelHeight = SectionXml::ToInt(value ? value : "");
      return;
    case PictureName::kEmf:
      SetPictureFile(PictureXml::DecodeText(value));
      return;
    default:
      DGItem::OnSetAttribute(name, value, flags);
  }
}

void DGOleObject::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element) return;
  switch (SectionXml::NameQuark(*element)) {
    case PictureName::kData:
      if (const auto* content = element->first_node())
        LoadOleFromString(std::string(content->value(), content->value_size()).c_str());
      return;
    case PictureName::kEmf:
      m_picture.Reset();
      if (auto bytes = PictureXml::Content(*element)) SetPictureFile(std::move(*bytes));
      return;
    default:
      DGItem::OnBuildChild(element, flags, index);
  }
}
