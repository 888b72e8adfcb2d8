/*
 * Writes and reads the picture adjustments through one table that pairs an element name with a
 * member pointer, so both directions use the same names.
 */
#include "model/render/ImageFormat.h"

#include <string>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"

namespace {

struct ImageField {
  const char* name;
  int ImageFormat::*value;
};
// A further int adjustment needs only a row here to be saved and parsed. Changing a name makes
// Parse pass over the values in documents already saved with the old one.
constexpr ImageField kImageFields[] = {{"Brightness", &ImageFormat::m_brightness},
                                       {"Contrast", &ImageFormat::m_contrast},
                                       {"Recolor", &ImageFormat::m_recolor},
                                       {"Transparency", &ImageFormat::m_transparency}};

}  // namespace

void ImageFormat::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ImageFormat");
  if (!element) return;
  for (const ImageField& field : kImageFields)
    SectionXml::AppendText(element, field.name, std::to_string(this->*field.value));
}

bool ImageFormat::Parse(const rapidxml::xml_node<>* element) {
  if (!element) return false;
  for (const ImageField& field : kImageFields) {
    Parser::ParseInt(SectionXml::Text(SectionXml::First(*element, field.name)), this->*field.value);
  }
  return true;
}
