/*
 * Turns picture bytes into XML content elements and back. Writing a picture stores the file among
 * the package media while a package is being saved, and otherwise embeds it as base64. Reading
 * looks for the media reference first and decodes the child text only without one, so both forms
 * load through the same call.
 */
#include "model/picture/PictureXml.h"

#include <cstring>
#include <string_view>

#include "base/Base64Util.h"
#include "model/core/DGObject.h"
#include "model/document/package/PackageMedia.h"
#include "model/formula/sheet/SectionXml.h"

namespace PictureXml {

rapidxml::xml_node<>* AppendContent(rapidxml::xml_node<>* parent, const char* name, const std::string& bytes) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name);
  if (!element) return nullptr;
  rapidxml::xml_document<>* document = element->document();
  const std::string text = Base64Util::Encode(bytes.data(), static_cast<int>(bytes.size()));
  // rapidxml nodes keep pointers instead of copying text, so the encoded string is first copied
  // into the document's pool; `text` itself is gone on return. The copy includes the terminating
  // null, while the node's value size leaves it out.
  element->append_node(document->allocate_node(
      rapidxml::node_cdata, nullptr, document->allocate_string(text.c_str(), text.size() + 1), 0, text.size()));
  return element;
}

rapidxml::xml_node<>* AppendPicture(rapidxml::xml_node<>* parent, const char* name, const std::string& bytes,
                                    const std::string& extension) {
  if (!PackageMedia::IsSaving()) return AppendContent(parent, name, bytes);
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name);
  // A file that cannot be written has failed the save already; the
  // element still names it, so the part stays as the reader expects it.
  if (element) PackageMedia::AddReference(element, PackageMedia::StorePicture(bytes, extension));
  return element;
}

std::optional<std::string> Content(const rapidxml::xml_node<>& element) {
  // An empty reference counts as none and falls through to the child's text. A reference that
  // cannot be read does not fall through: it is counted and returned as no bytes.
  if (const std::string_view reference = SectionXml::AttributeText(element, "Res"); !reference.empty()) {
    std::optional<std::string> bytes = PackageMedia::ReadReference(reference);
    if (!bytes) ++DGObject::GetBuildReport().missingMedia;
    return bytes;
  }
  const rapidxml::xml_node<>* content = element.first_node();
  if (!content) return std::nullopt;
  return Base64Util::Decode(content->value(), static_cast<int>(content->value_size()));
}

std::string DecodeText(const char* text) {
  // Null text gives empty bytes, because strlen must not be given a null pointer.
  return text ? Base64Util::Decode(text, static_cast<int>(std::strlen(text))) : std::string();
}

}  // namespace PictureXml
