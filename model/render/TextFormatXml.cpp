// XML of a text format: the current layout with one child per field, and
// the oldest, lower-case layout.
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "platform/core/Utf.h"

namespace {

using Node = rapidxml::xml_node<>;

const char* BoolText(uint8_t value) { return value ? "TRUE" : "FALSE"; }

// A value other than the three named ones is written as "Justify", so it comes back from a load as
// DGText_Align_Justify.
const char* HAlignText(int align) {
  switch (align) {
    case DGText_Align_Left:
      return "Left";
    case DGText_Align_Center:
      return "Center";
    case DGText_Align_Right:
      return "Right";
    default:
      return "Justify";
  }
}

// As with the horizontal names, the last one also takes the values outside the enumeration: these
// are written as "Bottom" and load as DGText_Align_Bottom.
const char* VAlignText(int align) {
  switch (align) {
    case DGText_Align_Top:
      return "Top";
    case DGText_Align_Middle:
      return "Middle";
    default:
      return "Bottom";
  }
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  // The casts matter because std::tolower is undefined for negative values other than EOF, and a
  // byte above 0x7F is negative where char is signed.
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
      return false;
  return true;
}

// The children of the current layout (a repeated one counts by its first),
// named in the order SaveTo writes them.
enum TextField {
  kMask,
  kFamily,
  kWeight,
  kHeight,
  kItalic,
  kUnderline,
  kStrikeout,
  kHAlign,
  kVAlign,
  kColor,
  kOffset,
  kBackColor,
  kBullet,
  kLeftOffset,
  kStartIndent,
  kRightIndent,
  kLineSpace,
  kSpaceBefore,
  kSpaceAfter
};
// The position of a name is the number ForEachFirst hands on to ReadField, so it has to equal the
// TextField value: "FontOffset" stands at position 10 and kOffset is 10. A new child needs its
// entry at the same place in both lists.
constexpr std::string_view kFieldNames[] = {
    "TextFormatMask",  "FontFamily",    "FontWeight", "FontHeight",  "FontItalic",    "FontUnderline", "FontStrikeout",
    "AlignHorizontal", "AlignVertical", "Color",      "FontOffset",  "FontBackColor", "FontBullet",    "LeftOffset",
    "StartIndent",     "RightIndent",   "LineSpace",  "SpaceBefore", "SpaceAfter"};
// Only the count is checked here (19 names, kSpaceAfter being 18). Two names in swapped order
// would still compile and send each text to the other's field.
static_assert(std::size(kFieldNames) == kSpaceAfter + 1);

// An empty text keeps the field.
template <typename Number>
void ReadTextNumber(std::string_view text, Number& field) {
  if (!text.empty()) field = static_cast<Number>(SectionXml::ToInt(text));
}

// Left, Center and Right must match exactly as SaveTo writes them, while Justify is taken in any
// case. Any other text, an empty one included, leaves the alignment as it was.
void ReadHAlign(std::string_view text, int& align) {
  if (text == "Left")
    align = DGText_Align_Left;
  else if (text == "Center")
    align = DGText_Align_Center;
  else if (text == "Right")
    align = DGText_Align_Right;
  else if (EqualsIgnoringCase(text, "Justify"))
    align = DGText_Align_Justify;
}

// An unknown or empty text keeps the alignment, unlike in Parse3, where the last branch turns
// every unlisted word into bottom.
void ReadVAlign(std::string_view text, int& align) {
  if (text == "Top")
    align = DGText_Align_Top;
  else if (text == "Middle")
    align = DGText_Align_Middle;
  else if (text == "Bottom")
    align = DGText_Align_Bottom;
}

// The face name as UTF8ToWCS would give it (up to a zero byte), decoded
// into a buffer of what the font keeps rather than into a string.
void ReadFaceName(std::string_view text, TextFormat& format) {
  // One element less than the font's array, because SetFaceName keeps at most LF_FACESIZE - 1
  // characters. Nothing here terminates the buffer, so the name is passed on with its length.
  // Without a zero byte, find gives npos and substr takes the whole text.
  wchar_t face[LF_FACESIZE - 1];
  const size_t length = Platform::Utf8ToWide(text.substr(0, text.find('\0')), face);
  format.SetFaceName(std::wstring_view(face, length));
}

// Older files wrote the colour as the element's text; then the theme index
// and tint stay.
void ReadTextColor(const Node& element, DGColor& color) {
  // The Value attribute tells the two layouts apart. With it the element is read by DGColor's own
  // parser; without it only the colour behind GetColor() is handed out for writing.
  if (!SectionXml::AttributeText(element, "Value").empty()) {
    color.Parse(&element);
    return;
  }
  ColorUtil::ParseRGB4(SectionXml::Text(&element), color.GetColor());
}

// "#RRGGBB" read as an opaque colour into the value; false when malformed.
bool ReadRGB(std::string_view text, Gdiplus::ARGB& value) {
  // Parsing goes into a local colour so that the value is written on success only. Callers can
  // therefore pass the field itself, as ReadField does with the highlight.
  Gdiplus::Color color;
  if (!ColorUtil::ParseRGB(text, color)) return false;
  // The full alpha lets a stored highlight compare equal to kNoBackColor: red FF, green FE and
  // blue FD become 0xFFFFFEFD, which is exactly the value for no highlight.
  value = Gdiplus::Color(255, color.GetR(), color.GetG(), color.GetB()).GetValue();
  return true;
}

// The field that the child numbered `field` holds, read from that child.
void ReadField(size_t field, const Node& child, TextFormat& format) {
  const std::string_view text = SectionXml::Text(&child);
  switch (static_cast<TextField>(field)) {
    case kMask:
      // An empty mask element keeps the present mask; taking it as 0 would drop the record of what
      // the user set by hand.
      if (!text.empty()) format.SetFormatMask(SectionXml::ToFlagWord(text));
      break;
    case kFamily:
      // Unlike the numbers, an empty text is not filtered out here, so an empty FontFamily element
      // still reaches SetFaceName.
      ReadFaceName(text, format);
      break;
    case kWeight:
      ReadTextNumber(text, format.m_font.lfWeight);
      break;
    case kHeight:
      ReadTextNumber(text, format.m_font.lfHeight);
      break;
    // A present element sets a flag, even when empty (false then).
    case kItalic:
      format.m_font.lfItalic = SectionXml::IsTrueText(text);
      break;
    case kUnderline:
      format.m_font.lfUnderline = SectionXml::IsTrueText(text);
      break;
    case kStrikeout:
      format.m_font.lfStrikeOut = SectionXml::IsTrueText(text);
      break;
    case kHAlign:
      ReadHAlign(text, format.m_hAlign);
      break;
    case kVAlign:
      ReadVAlign(text, format.m_vAlign);
      break;
    case kColor:
      ReadTextColor(child, format.m_color);
      break;
    case kOffset:
      ReadTextNumber(text, format.m_fontOffset);
      break;
    case kBackColor:
      // The result can be ignored, since a malformed text leaves the highlight untouched.
      ReadRGB(text, format.m_backColor);
      break;
    case kBullet:
      ReadTextNumber(text, format.m_bullet);
      break;
    case kLeftOffset:
      ReadTextNumber(text, format.m_para.dxOffset);
      break;
    case kStartIndent:
      ReadTextNumber(text, format.m_para.dxStartIndent);
      break;
    case kRightIndent:
      ReadTextNumber(text, format.m_para.dxRightIndent);
      break;
    case kLineSpace:
      ReadTextNumber(text, format.m_para.dyLineSpacing);
      break;
    case kSpaceBefore:
      ReadTextNumber(text, format.m_para.dySpaceBefore);
      break;
    case kSpaceAfter:
      ReadTextNumber(text, format.m_para.dySpaceAfter);
      break;
  }
}

}  // namespace

// The character set, the two numbering fields, the line-spacing rule and the preview mask are not
// written, and Parse has no child for them. A field added here also needs its TextField value, its
// name and its case in ReadField.
void TextFormat::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "TextFormat");
  if (!element) return;
  SectionXml::AppendText(element, "TextFormatMask", std::to_string(m_formatMask));
  SectionXml::AppendText(element, "FontFamily", WCSToUTF8(m_font.lfFaceName));
  SectionXml::AppendText(element, "FontWeight", std::to_string(m_font.lfWeight));
  SectionXml::AppendText(element, "FontHeight", std::to_string(m_font.lfHeight));
  SectionXml::AppendText(element, "FontItalic", BoolText(m_font.lfItalic));
  SectionXml::AppendText(element, "FontUnderline", BoolText(m_font.lfUnderline));
  SectionXml::AppendText(element, "FontStrikeout", BoolText(m_font.lfStrikeOut));
  SectionXml::AppendText(element, "AlignHorizontal", HAlignText(m_hAlign));
  SectionXml::AppendText(element, "AlignVertical", VAlignText(m_vAlign));
  m_color.SaveTo(element, "Color");
  SectionXml::AppendText(element, "FontOffset", std::to_string(m_fontOffset));
  SectionXml::AppendText(element, "FontBackColor", ColorUtil::RGBToString(Gdiplus::Color(m_backColor)));
  SectionXml::AppendText(element, "FontBullet", std::to_string(m_bullet));
  SectionXml::AppendText(element, "LeftOffset", std::to_string(m_para.dxOffset));
  SectionXml::AppendText(element, "StartIndent", std::to_string(m_para.dxStartIndent));
  SectionXml::AppendText(element, "RightIndent", std::to_string(m_para.dxRightIndent));
  SectionXml::AppendText(element, "LineSpace", std::to_string(m_para.dyLineSpacing));
  SectionXml::AppendText(element, "SpaceBefore", std::to_string(m_para.dySpaceBefore));
  SectionXml::AppendText(element, "SpaceAfter", std::to_string(m_para.dySpaceAfter));
}

// Each child sets its own field, so the children are read as the walk meets
// them; a missing child keeps its field.
bool TextFormat::Parse(const Node* element) {
  if (!element) return false;
  // The white test below has to follow the walk, because the walk may store white. It looks at the
  // low 24 bits only and also converts a white highlight the object already held when no
  // FontBackColor child is present.
  SectionXml::ForEachFirst(*element, kFieldNames,
                           [this](size_t field, const Node& child) { ReadField(field, child, *this); });
  // White highlight is no highlight, whatever wrote it.
  if ((m_backColor & 0xFFFFFF) == 0xFFFFFF) m_backColor = kNoBackColor;
  return true;
}

// Works on the children directly instead of through kFieldNames, as the names and the accepted
// words differ. This layout has no mask, highlight, bullet or paragraph children, so those fields
// keep what the object held before the call.
bool TextFormat::Parse3(const Node* element) {
  if (!element) return false;
  // Every child is applied in document order, so of a repeated one the last counts, whereas Parse
  // takes the first.
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    const std::string_view text = SectionXml::Text(child);
    // Leaving out empty texts keeps the field in every branch below. Without this, an empty flag
    // would be read as a value, and an empty alignment would fall through to justify or bottom,
    // the results for unlisted words.
    if (text.empty()) continue;
    if (name == "font-family")
      ReadFaceName(text, *this);
    else if (name == "font-weight") {
      // The two words are tried before the number. A text that converts to 0 keeps the weight, so
      // an unreadable one does not overwrite it.
      if (text == "normal")
        m_font.lfWeight = FW_NORMAL;
      else if (text == "bold")
        m_font.lfWeight = FW_BOLD;
      else if (const int weight = SectionXml::ToInt(text); weight != 0)
        m_font.lfWeight = weight;
    } else if (name == "font-height")
      m_font.lfHeight = SectionXml::ToInt(text);
    else if (name == "font-italic")
      m_font.lfItalic = SectionXml::IsTrueText(text);
    else if (name == "font-underline")
      m_font.lfUnderline = SectionXml::IsTrueText(text);
    else if (name == "font-strikeout")
      m_font.lfStrikeOut = SectionXml::IsTrueText(text);
    else if (name == "color") {
      // Assigning through GetColor() replaces the colour alone and leaves the theme index and
      // tint. The starting 0 is never used, because a malformed text skips the assignment.
      Gdiplus::ARGB value = 0;
      if (ReadRGB(text, value)) m_color.GetColor() = Gdiplus::Color(value);
    } else if (name == "font-offset")
      m_fontOffset = SectionXml::ToInt(text);
    else if (name == "align-horizontal")
      m_hAlign = text == "left"     ? DGText_Align_Left
                 : text == "center" ? DGText_Align_Center
                 : text == "right"  ? DGText_Align_Right
                                    : DGText_Align_Justify;
    else if (name == "align-vertical")
      m_vAlign = text == "top" ? DGText_Align_Top : text == "center" ? DGText_Align_Middle : DGText_Align_Bottom;
  }
  return true;
}
