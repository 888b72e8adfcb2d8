// The "WaterMark" element of a document's settings.
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/DGWatermark.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Node = rapidxml::xml_node<>;

// Pictures keep these formats; every other one is stored as PNG.
bool KeepsOwnFormat(const std::string& mimeType) {
  return mimeType == "image/jpeg" || mimeType == "image/gif" || mimeType == "image/tiff";
}

// Asks for the picture's own format first, so a JPEG is stored as a JPEG while a bitmap in any
// format outside the kept three is re-encoded as PNG.
std::string PictureText(Gdiplus::Bitmap* picture) {
  const std::string own = ImageUtil::GetImageFormatStr(picture, Gdiplus::ImageFormatUndefined);
  return ImageUtil::SaveImageToString(picture, KeepsOwnFormat(own) ? own.c_str() : "image/png");
}

// A missing or empty attribute leaves the field alone, so the value it held before reading stays.
void ReadInt(const Node& element, std::string_view name, int& field) {
  if (const std::string_view text = SectionXml::AttributeText(element, name); !text.empty())
    field = SectionXml::ToInt(text);
}

}  // namespace

// Writes only the attributes of the current kind. Gray and zoom are saved for a picture alone;
// font, mode, colour and transparency for a text alone.
void DGWatermark::SaveTo(Node* parent, unsigned /*flags*/) const {
  Node* element = SectionXml::AppendElement(parent, "WaterMark");
  if (!element) return;
  if (m_type == kTypePicture) {
    SectionXml::AddAttribute(element, "Type", "Picture");
    SectionXml::AddAttribute(element, "Gray", m_gray ? "TRUE" : "FALSE");
    SectionXml::AddAttribute(element, "Zoom", Platform::FormatGeneral(m_zoom));
    Node* data = SectionXml::AppendElement(element, "Data");
    // A live picture takes precedence; without one, the text that could not be decoded on reading
    // goes out unchanged.
    const std::string text = m_picture ? PictureText(m_picture.get()) : m_pictureText;
    rapidxml::xml_document<>* document = element->document();
    // The node stores pointers, not copies, so the text must move into the document's own memory
    // to outlive this function. The extra byte carries the terminating zero and is left out of the
    // node's size: 8 characters take 9 bytes.
    data->append_node(document->allocate_node(
        rapidxml::node_cdata, nullptr, document->allocate_string(text.c_str(), text.size() + 1), 0, text.size()));
  } else if (m_type == kTypeText) {
    SectionXml::AddAttribute(element, "Type", "Text");
    SectionXml::AddAttribute(element, "FontName", WCSToUTF8(m_fontName));
    SectionXml::AddAttribute(element, "Text", WCSToUTF8(m_text));
    SectionXml::AddAttribute(element, "FontSize", std::to_string(m_fontSize));
    SectionXml::AddAttribute(element, "Mode", std::to_string(m_mode));
    SectionXml::AddAttribute(element, "Transparency", std::to_string(m_transparency));
    SectionXml::AddAttribute(element, "Color", ColorUtil::RGBToString4(Gdiplus::Color(m_color)));
  } else {
    SectionXml::AddAttribute(element, "Type", "None");
  }
}

bool DGWatermark::Parse(const Node* element) {
  if (!element) return false;
  m_picture.reset();
  m_pictureText.clear();
  const std::string_view type = SectionXml::AttributeText(*element, "Type");
  if (type.empty()) return false;
  if (type == "None") {
    m_type = kTypeNone;
  } else if (type == "Text") {
    m_type = kTypeText;
    // The two strings are overwritten even when their attributes are missing, unlike the numbers
    // and the colour, which then keep their values.
    m_fontName = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "FontName")));
    m_text = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "Text")));
    ReadInt(*element, "FontSize", m_fontSize);
    ReadInt(*element, "Mode", m_mode);
    // Read into a local so that the setter can clamp it: a stored 300 becomes 255.
    int transparency = m_transparency;
    ReadInt(*element, "Transparency", transparency);
    SetTransparency(transparency);
    // Starts from the present colour, and the field changes only when parsing succeeds.
    Gdiplus::Color color(m_color);
    if (ColorUtil::ParseRGB4(SectionXml::AttributeText(*element, "Color"), color)) m_color = color.GetValue();
  } else if (type == "Picture") {
    m_type = kTypePicture;
    if (const std::string_view gray = SectionXml::AttributeText(*element, "Gray"); !gray.empty())
      m_gray = SectionXml::IsTrueText(gray);
    Parser::ParseFiniteFloat(SectionXml::AttributeText(*element, "Zoom"), m_zoom);
    const Node* data = SectionXml::First(*element, "Data");
    const Node* cdata = data ? data->first_node() : nullptr;
    std::string_view undecoded;
    // The attribute is tried first and the child second, so the child's picture wins when both
    // decode. If only the attribute decodes, its picture stays.
    for (const std::string_view text :
         {SectionXml::AttributeText(*element, "Data"),
          cdata ? std::string_view(cdata->value(), cdata->value_size()) : std::string_view()}) {
      if (text.empty()) continue;
      // The temporary string supplies the terminating zero that a view lacks, and it lives until
      // the call returns.
      std::unique_ptr<Gdiplus::Bitmap> picture(ImageUtil::LoadBitmapFromString(std::string(text).c_str()));
      if (picture)
        m_picture = std::move(picture);
      else
        undecoded = text;
    }
    // Kept only when neither source gave a picture; if both failed, the child's text is the one
    // kept. The copy is needed because the view points into the XML document.
    if (!m_picture) m_pictureText = std::string(undecoded);
  }
  return true;
}
