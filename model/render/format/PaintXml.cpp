// XML of a paint in the current layout.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/document/package/PackageMedia.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Node = rapidxml::xml_node<>;

// One table serves both writing and reading, so a shape's name cannot differ between SaveTo and
// Parse.
struct GradientName {
  Paint::GradientType type;
  const char* name;
};
constexpr GradientName kGradientNames[] = {{Paint::eGradientLinear, "Linear"},
                                           {Paint::eGradientRadial, "Radial"},
                                           {Paint::eGradientRectangular, "Rectangle"},
                                           {Paint::eGradientPath, "Path"}};

// Null stands for a shape without a name, such as eGradientNone or eGradientDependTint.
// SaveGradientTo then leaves out the shape's attributes, and ParseGradient does not read a stop
// count.
const char* GradientTypeName(short type) {
  for (const GradientName& entry : kGradientNames)
    if (entry.type == type) return entry.name;
  return nullptr;
}

// The match is exact, including case; an empty or unknown name gives eGradientNone.
short GradientTypeOf(std::string_view name) {
  for (const GradientName& entry : kGradientNames)
    if (name == entry.name) return entry.type;
  return Paint::eGradientNone;
}

// The copy provides the null-terminated text that the number parsers take through c_str().
std::string Attribute(const Node& element, std::string_view name) {
  return std::string(SectionXml::AttributeText(element, name));
}

// A finite number from the text; unreadable, NaN and infinite numbers give
// nothing and leave the caller's value.
bool ReadFinite(const std::string& text, float& value) { return Parser::ParseFiniteFloat(text.c_str(), value); }

bool ReadInt(const std::string& text, int& value) { return Parser::ParseInt(text.c_str(), value); }

// Files before 5.7 hold colours as "#AARRGGBB" attributes.
bool HasOldColors(unsigned flags) {
  // The version sits in the flags as major in bits 8 to 15 and minor in bits 4 to 7: 0x560 is 5.6
  // and has old colours, 0x570 is 5.7 and has not.
  const unsigned major = (flags >> 8) & 0xFF;
  const unsigned minor = (flags >> 4) & 0xF;
  return major < 5 || (major == 5 && minor < 7);
}

// Files 4.4 to 5.7 stored the stops of centred gradients outside in.
bool HasReversedCentredStops(unsigned flags) {
  // Version 5.7 itself counts here, unlike in HasOldColors: such a file has the newer colours but
  // still the reversed stops. 4.3 is out, 4.4 is in.
  const unsigned major = (flags >> 8) & 0xFF;
  const unsigned minor = (flags >> 4) & 0xF;
  return (major == 4 && minor > 3) || (major == 5 && minor <= 7);
}

void ReadOldColor(const Node& element, std::string_view name, DGColor& color) {
  ColorUtil::ParseRGB4(SectionXml::AttributeText(element, name), color.GetColor());
}

void ReadColor(const Node& element, std::string_view name, bool oldColors, DGColor& color) {
  if (oldColors)
    ReadOldColor(element, name, color);
  else
    color.Parse(SectionXml::First(element, name));
}

// The attribute is written only when the mark is set; on reading, its absence means no dependent
// tint.
void AddDependTint(Node* element, short gradientType) {
  if (gradientType == Paint::eGradientDependTint) SectionXml::AddAttribute(element, "DependTint", "TRUE");
}

}  // namespace

// A type without a case still leaves an empty element, which Parse accepts as a paint of no type.
void Paint::SaveTo(Node* parent, const char* name) const {
  Node* element = SectionXml::AppendElement(parent, name);
  if (!element) return;
  switch (m_type) {
    case ePaintSolid:
      SectionXml::AddAttribute(element, "Type", "Solid");
      AddDependTint(element, m_gradientType);
      m_colors[0].SaveTo(element, "Color");
      break;
    case ePaintSingleGradient:
    case ePaintGradient:
      SaveGradientTo(element);
      break;
    case ePaintHatch:
      SectionXml::AddAttribute(element, "Type", "Hatch");
      // For a hatch m_count is the style number, not a number of stops.
      SectionXml::AddAttribute(element, "Style", std::to_string(m_count));
      AddDependTint(element, m_gradientType);
      m_colors[0].SaveTo(element, "ForeColor");
      m_colors[1].SaveTo(element, "BackColor");
      break;
    case ePaintTexture:
      SaveTextureTo(element);
      break;
    default:
      break;
  }
}

void Paint::SaveGradientTo(Node* element) const {
  SectionXml::AddAttribute(element, "Type", m_type == ePaintSingleGradient ? "SingleGradient" : "Gradient");
  if (const char* typeName = GradientTypeName(m_gradientType)) {
    SectionXml::AddAttribute(element, "GradientType", typeName);
    // ParseGradient takes the number of stops from this attribute, not from counting the Stop
    // elements, so the two must agree.
    SectionXml::AddAttribute(element, "StopNum", std::to_string(StopsInUse()));
    if (m_gradientType == eGradientLinear)
      SectionXml::AddAttribute(element, "Direction", Platform::FormatGeneral(m_param));
    else if (m_gradientType != eGradientPath)
      SectionXml::AddAttribute(element, "PreDefine", std::to_string(GetRadialIdx()));
  }
  for (int i = 0; i < StopsInUse(); ++i) {
    Node* stop = SectionXml::AppendElement(element, "Stop");
    m_colors[i].SaveTo(stop, "Color");
    SectionXml::AppendText(stop, "Offset", Platform::FormatGeneral(m_offsets[i]));
  }
}

// Single-file documents and clipboard data embed the picture as JPEG in
// Base64 text; a package stores it as a media file in its own format.
void Paint::SaveTextureTo(Node* element) const {
  SectionXml::AddAttribute(element, "Type", "Texture");
  SectionXml::AddAttribute(element, "Opacity", std::to_string(GetTextureAlpha()));
  SectionXml::AddAttribute(element, "PreDefine", std::to_string(m_count));
  // Without a picture the opacity and the index are still kept.
  if (!m_texture) return;
  Node* data = SectionXml::AppendElement(element, "Data");
  if (PackageMedia::IsSaving()) {
    const std::string name = PackageMedia::StoreBitmap(m_texture.get(), Gdiplus::ImageFormatUndefined);
    // An empty name means that the picture was not stored; the Data element then carries no
    // reference and reads back without a picture.
    if (!name.empty()) PackageMedia::AddReference(data, name);
    return;
  }
  rapidxml::xml_document<>* document = element->document();
  const std::string text = ImageUtil::SaveImageToString(m_texture.get(), "image/jpeg");
  // A rapidxml node keeps only a pointer to its value, so the text is copied into the document's
  // memory, which outlives the local string. The copy includes the terminator; the node's length
  // does not.
  data->append_node(document->allocate_node(rapidxml::node_cdata, nullptr,
                                            document->allocate_string(text.c_str(), text.size() + 1), 0, text.size()));
}

// Returns false only for a missing element, which leaves the paint untouched, or for embedded
// texture text whose picture fails, by which time the old contents are gone. An unknown type is no
// failure and gives an empty paint.
bool Paint::Parse(const Node* element, unsigned flags) {
  if (!element) return false;
  Clear();
  const bool oldColors = HasOldColors(flags);
  // The order must match the names bound on the next line, since the texts are assigned by
  // position.
  static constexpr std::string_view kAttributes[] = {"Type", "GradientType", "DependTint"};
  const auto [type, gradientType, dependTint] = SectionXml::AttributeTextsOf(*element, kAttributes);
  m_gradientType = GradientTypeOf(gradientType);
  if (type == "Solid") {
    m_type = ePaintSolid;
    ReadColor(*element, "Color", oldColors, m_colors[0]);
    if (SectionXml::IsTrueText(dependTint)) m_gradientType = eGradientDependTint;
  } else if (type == "Hatch") {
    m_type = ePaintHatch;
    ReadColor(*element, "ForeColor", oldColors, m_colors[0]);
    ReadColor(*element, "BackColor", oldColors, m_colors[1]);
    // An unreadable Style keeps the value left by Clear, and the check below is applied to it as
    // well.
    ReadInt(Attribute(*element, "Style"), m_count);
    m_count = CheckedHatchStyle(m_count);
    if (SectionXml::IsTrueText(dependTint)) m_gradientType = eGradientDependTint;
  } else if (type == "Texture") {
    return ParseTexture(*element);
  } else if (type == "Gradient" || type == "SingleGradient") {
    m_type = type == "Gradient" ? ePaintGradient : ePaintSingleGradient;
    ParseGradient(*element, oldColors, flags);
  } else if (GradientTypeOf(type) != eGradientNone && GradientTypeOf(type) != eGradientRectangular) {
    // The oldest files name the gradient's shape as its type.
    m_type = ePaintGradient;
    // The shape comes from Type here and replaces whatever the GradientType attribute gave.
    m_gradientType = GradientTypeOf(type);
    ParseGradient(*element, oldColors, flags);
  } else {
    m_gradientType = eGradientNone;
  }
  return true;
}

// Expects m_type and m_gradientType to be set already. The count is settled before the stops are
// read, and the stops before they are reversed.
void Paint::ParseGradient(const Node& element, bool oldColors, unsigned flags) {
  const bool known = GradientTypeName(m_gradientType) != nullptr;
  if (known) ReadInt(Attribute(element, "StopNum"), m_count);
  if (m_gradientType == eGradientLinear) {
    ReadFinite(Attribute(element, "Direction"), m_param);
  } else if (m_gradientType == eGradientRadial || m_gradientType == eGradientRectangular) {
    int centre = 0;
    // Presets 0 to 9 exist; any other reads as the first.
    if (ReadInt(Attribute(element, "PreDefine"), centre) && centre >= 0 && centre <= 9)
      m_param = static_cast<float>(centre);
  }
  // More stops than the paint holds are cut; a gradient without stops gets
  // two, so that every brush has a first and a last colour.
  m_count = std::clamp(m_count, 0, kMaxStops);
  if (m_count == 0) {
    m_count = 2;
    m_offsets[1] = 1;
  }
  const Node* child = SectionXml::FirstElement(element);
  // Child elements are taken by position, whatever their name. If fewer exist than m_count says,
  // the remaining stops keep their earlier values and the count is not lowered.
  for (int k = 0; k < m_count && child; ++k, child = SectionXml::NextElement(*child)) {
    ReadColor(*child, "Color", oldColors, m_colors[k]);
    float offset = m_offsets[k];
    const std::string text =
        oldColors ? Attribute(*child, "Offset") : std::string(SectionXml::Text(SectionXml::First(*child, "Offset")));
    // The offset is held within 0 to 1, so 1.2 reads as 1; unreadable text keeps the stop's
    // earlier offset.
    if (ReadFinite(text, offset)) m_offsets[k] = std::clamp(offset, 0.0f, 1.0f);
  }
  const bool centred = m_gradientType == eGradientRadial || m_gradientType == eGradientRectangular;
  // Brings both spellings of a rectangular preset to one form: radial 7 becomes rectangular 2.
  // GetRadialGradientBrush relies on this, as it draws nothing for a rectangular preset above 4.
  if (centred && m_param >= 5) {
    m_gradientType = eGradientRectangular;
    m_param -= 5;
  }
  // Only the colours are reversed; the offsets stay. The flag centred was taken before the shape
  // could change above, and holds for both centred shapes.
  if ((centred || m_gradientType == eGradientPath) && HasReversedCentredStops(flags)) InvertColors();
}

// For a texture m_param is the opacity from 0 to 255 and m_count the index of a predefined
// texture, where -1 is the value when none is given. An opacity of 127.9 reads as 127, and 300 as
// 255.
bool Paint::ParseTexture(const Node& element) {
  m_type = ePaintTexture;
  m_count = -1;
  float opacity = 0;
  if (ReadFinite(Attribute(element, "Opacity"), opacity)) m_param = std::clamp(std::trunc(opacity), 0.0f, 255.0f);
  ReadInt(Attribute(element, "PreDefine"), m_count);
  const std::string data = Attribute(element, "Data");
  // The picture may be in a Data attribute or a Data element. The attribute is read first, so a
  // picture in the element replaces it.
  if (!data.empty() && !TakeTextureText(data.c_str())) return false;
  const Node* child = SectionXml::First(element, "Data");
  if (!child) return true;
  // Pictures in a package are named by relationship ids that the package
  // reader resolves; an id it did not list leaves no picture.
  const std::string_view reference = SectionXml::AttributeText(*child, "Res");
  if (!reference.empty()) {
    if (const std::optional<std::string> bytes = PackageMedia::ReadReference(reference)) {
      std::unique_ptr<Gdiplus::Bitmap> picture(
          Gdiplus::Bitmap::FromMemory(reinterpret_cast<const Gdiplus::BYTE*>(bytes->data()), bytes->size()));
      // A packaged picture that cannot be decoded is dropped and the paint still loads, whereas
      // embedded text can make the parse fail in TakeTextureText.
      if (picture->GetLastStatus() == Gdiplus::Ok) m_texture = std::move(picture);
    }
    return true;
  }
  // The length is passed because a rapidxml value need not end in a terminator.
  if (child->first_node())
    return TakeTextureText(std::string(child->first_node()->value(), child->first_node()->value_size()).c_str());
  return true;
}

// Text that yields no bitmap counts as success and leaves m_texture as it was. Only a bitmap that
// GDI+ then cannot take over gives false, and the former picture stays in that case too.
bool Paint::TakeTextureText(const char* text) {
  const std::unique_ptr<Gdiplus::DeviceBitmap> bits = ImageUtil::LoadHBitmapFromString(text);
  if (!bits) return true;
  auto picture = std::make_unique<Gdiplus::Bitmap>(*bits);
  if (picture->GetLastStatus() != Gdiplus::Ok) return false;
  m_texture = std::move(picture);
  return true;
}
