// Reading a theme part and turning its entries into the model's formats.
// Lengths are EMUs (9525 a drawing unit), angles 60000ths of a degree and
// fractions 100000ths; lists longer than the theme's slots are cut.
#include "interchange/vsdx/VsdxTheme.h"

#include <cmath>
#include <string_view>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxPackage.h"
#include "interchange/vsdx/VsdxTables.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/LineFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"

using DrawingXml::Attr;
using DrawingXml::IntAttr;
using DrawingXml::ToInt;

namespace {
using Node = rapidxml::xml_node<>;
}  // namespace

namespace VsdxThemes {

namespace {

// 914400 EMUs make an inch, so a drawing unit is a 96th of an inch; 19050 EMUs are 2 units.
constexpr double kEmuPerUnit = 9525;
constexpr double kAngleUnits = 60000;
// 50000 becomes 0.5.
constexpr double kFractionUnit = 0.00001;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The name keeps its prefix, as rapidxml does not resolve namespaces; comparisons here are with
// "a:" and "vt:" as written.
std::string_view NameOf(const Node& node) { return {node.name(), node.name_size()}; }

// The element children of a node, in order.
const Node* FirstElement(const Node* node) {
  // Accepts null and answers null, so that look-ups can be nested without a test between them.
  const Node* child = node ? node->first_node() : nullptr;
  while (child && child->type() != rapidxml::node_element) child = child->next_sibling();
  return child;
}

const Node* NextElement(const Node* node) {
  // The node must not be null here, unlike in FirstElement.
  const Node* next = node->next_sibling();
  while (next && next->type() != rapidxml::node_element) next = next->next_sibling();
  return next;
}

// Calls read on the first `limit` element children, with their index.
template <typename Read>
void ForFirst(const Node& parent, size_t limit, Read read) {
  // Counts elements only, so text and comments between them do not shift the slots.
  size_t index = 0;
  for (const Node* child = FirstElement(&parent); child && index < limit; child = NextElement(child))
    read(*child, index++);
}

DGColor ParsedRGB(std::string_view hex) {
  // Opaque black is what remains when the text is not a colour, as the answer of ParseRGB is not
  // used. The attribute comes without the "#" put before it.
  Gdiplus::Color color(0xFF000000);
  ColorUtil::ParseRGB("#" + std::string(hex), color);
  return DGColor(color);
}

// A colour scheme entry: its first child's "val"; a system colour (whose
// value is a name) reads opaque black.
DGColor ParseClrSchemeColor(const Node& entry) {
  const Node* value = FirstElement(&entry);
  return ParsedRGB(value ? Attr(*value, "val") : std::string_view());
}

// Reads a plain colour at once but stores a scheme colour as a name with its modifiers, which
// ResolveThemeColor works out later: its value may depend on a placeholder known only at the place
// of use. A null element or another kind of colour leaves the record unchanged.
void ParseThemeColor(const Node* element, VsdxThemeColor& color) {
  if (!element) return;
  const std::string_view name = NameOf(*element);
  if (name == "a:srgbClr") {
    color.color = ParsedRGB(Attr(*element, "val"));
    color.scheme = false;
    return;
  }
  if (name != "a:schemeClr") return;
  color.schemeName = Attr(*element, "val");
  for (const Node* child = FirstElement(element); child; child = NextElement(child)) {
    // Cuts the two characters of the prefix, "a:lumMod" giving "lumMod". The minimum is needed
    // because substr throws when it starts past the end of a shorter name.
    std::string modifier(NameOf(*child).substr(std::min<size_t>(2, child->name_size())));
    const std::string_view value = Attr(*child, "val");
    const bool hue = modifier == "hue" || modifier == "hueOff";
    // Hues are angles and the other amounts fractions: a "hue" of 5400000 gives 90 and a "lumMod"
    // of 75000 gives 0.75.
    const double amount = value.empty() ? 0 : ToInt(value) * (hue ? 1 / kAngleUnits : kFractionUnit);
    // Kept in file order, because each modifier later works on the result of the one before it.
    color.modifiers.push_back({std::move(modifier), static_cast<float>(amount)});
  }
  color.scheme = true;
}

void ParseColorScheme(const Node& scheme, VsdxTheme& theme) {
  // The position here is the slot in theme.colors, and ResolveThemeColor lists its names in the
  // same order; the two must change together.
  static constexpr std::string_view kNames[] = {"a:dk1",     "a:lt1",     "a:dk2",     "a:lt2",
                                                "a:accent1", "a:accent2", "a:accent3", "a:accent4",
                                                "a:accent5", "a:accent6", "a:hlink",   "a:folHlink"};
  for (const Node* child = FirstElement(&scheme); child; child = NextElement(child)) {
    for (size_t i = 0; i < std::size(kNames); ++i)
      if (NameOf(*child) == kNames[i]) theme.colors[i] = ParseClrSchemeColor(*child);
    if (NameOf(*child) != "a:extLst") continue;
    for (const Node* extension = FirstElement(child); extension; extension = NextElement(extension)) {
      const Node* first = FirstElement(extension);
      if (!first) continue;
      if (NameOf(*first) == "vt:schemeID") theme.colorSchemeID = IntAttr(*first, "schemeEnum", 0);
      // Slot 12, after the twelve named colours, holds the background, which ResolveThemeColor
      // finds as "bkgnd".
      if (NameOf(*first) == "vt:bkgnd") theme.colors[12] = ParseClrSchemeColor(*first);
      if (NameOf(*first) != "vt:variationClrSchemeLst") continue;
      ForFirst(*first, theme.variationColors.size(), [&theme](const Node& variation, size_t index) {
        // Switches the flag on and leaves it as it was for other values.
        if (Attr(variation, "monotone") == "1") theme.monotone[index] = true;
        for (const Node* entry = FirstElement(&variation); entry; entry = NextElement(entry)) {
          const std::string_view name = NameOf(*entry);
          // Twelve characters are the prefix and one digit; the size test comes first so that
          // name[11] exists. "vt:varColor3" fills slot 2.
          if (name.size() == 12 && name.starts_with("vt:varColor") && name[11] >= '1' && name[11] <= '7')
            theme.variationColors[index][static_cast<size_t>(name[11] - '1')] = ParseClrSchemeColor(*entry);
        }
      });
    }
  }
}

// The three named faces are replaced by later entries, while the faces of "a:font" pile up in file
// order, without their script names.
void ParseFont(const Node& element, VsdxFont& font) {
  for (const Node* child = FirstElement(&element); child; child = NextElement(child)) {
    const std::string typeface(Attr(*child, "typeface"));
    if (NameOf(*child) == "a:latin") font.latin = typeface;
    if (NameOf(*child) == "a:ea") font.eastAsian = typeface;
    if (NameOf(*child) == "a:cs") font.complexScript = typeface;
    if (NameOf(*child) == "a:font") font.scripts.push_back(typeface);
  }
}

// majorFont has to be filled before ParseThemeExtensions copies its Latin face into the font
// styles.
void ParseFontScheme(const Node& scheme, VsdxTheme& theme) {
  for (const Node* child = FirstElement(&scheme); child; child = NextElement(child)) {
    if (NameOf(*child) == "a:majorFont") ParseFont(*child, theme.majorFont);
    if (NameOf(*child) == "a:minorFont") ParseFont(*child, theme.minorFont);
    if (NameOf(*child) != "a:extLst") continue;
    for (const Node* extension = FirstElement(child); extension; extension = NextElement(extension))
      if (const Node* first = FirstElement(extension); first && NameOf(*first) == "vt:schemeID")
        theme.fontSchemeID = IntAttr(*first, "schemeEnum", 0);
  }
}

// The gradient's focus by its fill-to rectangle.
void ReadFocus(const Node& rectangle, int& direction) {
  // The four edges and the direction number they stand for. 50000 on all sides, the centre, gives
  // 2.
  static constexpr struct {
    int l, t, r, b, direction;
  } kFoci[] = {{100000, 100000, 0, 0, 0},
               {0, 100000, 100000, 0, 1},
               {50000, 50000, 50000, 50000, 2},
               {100000, 0, 0, 100000, 3},
               {0, 0, 100000, 100000, 4}};
  const int l = IntAttr(rectangle, "l", 0), t = IntAttr(rectangle, "t", 0);
  const int r = IntAttr(rectangle, "r", 0), b = IntAttr(rectangle, "b", 0);
  // The four edges must match exactly; another rectangle leaves the direction as it was.
  for (const auto& focus : kFoci)
    if (focus.l == l && focus.t == t && focus.r == r && focus.b == b) direction = focus.direction;
}

// Fills the record for one fill element, which may be a theme fill or the fill inside a line
// style. Colours stay unresolved, and an element of another name changes nothing.
void ParseFillStyle(const Node& element, VsdxFillStyle& fill) {
  const std::string_view name = NameOf(element);
  if (name == "a:noFill") {
    fill.type = VsdxFillStyle::kNone;
    fill.count = 0;
  } else if (name == "a:solidFill") {
    fill.type = VsdxFillStyle::kSolid;
    ParseThemeColor(FirstElement(&element), fill.stops[0]);
    fill.count = 1;
  } else if (name == "a:pattFill") {
    fill.type = VsdxFillStyle::kPattern;
    // Foreground in stop 0 and background in stop 1, the order in which FillStyleToPaint hands
    // them to SetHatch. The hatch itself is not read here; it comes from "vt:fillStyles".
    if (const Node* fore = element.first_node("a:fgClr")) ParseThemeColor(FirstElement(fore), fill.stops[0]);
    if (const Node* back = element.first_node("a:bgClr")) ParseThemeColor(FirstElement(back), fill.stops[1]);
    fill.count = 2;
  } else if (name == "a:gradFill") {
    // The stop list fills only colours and positions; the type is set by "a:lin" or "a:path",
    // which also choose the kind of gradient.
    for (const Node* child = FirstElement(&element); child; child = NextElement(child)) {
      if (NameOf(*child) == "a:gsLst") {
        // Stops beyond the record's slots are left out.
        size_t count = 0;
        ForFirst(*child, VsdxFillStyle::kMaxStops, [&fill, &count](const Node& stop, size_t index) {
          fill.positions[index] = static_cast<float>(IntAttr(stop, "pos", 0) * kFractionUnit);
          ParseThemeColor(FirstElement(&stop), fill.stops[index]);
          // Index of the last stop plus one, so an empty list leaves the count at 0.
          count = index + 1;
        });
        fill.count = static_cast<int>(count);
      } else if (NameOf(*child) == "a:lin") {
        fill.type = VsdxFillStyle::kGradient;
        fill.gradientKind = 1;
        // 5400000 becomes 90 degrees.
        fill.angle = static_cast<float>(IntAttr(*child, "ang", 0) / kAngleUnits);
      } else if (NameOf(*child) == "a:path") {
        fill.type = VsdxFillStyle::kGradient;
        const std::string_view path = Attr(*child, "path");
        // The kinds are the numbers that FillStyleToPaint casts to Paint::GradientType, with 1 for
        // a linear gradient; another path name keeps the kind already set.
        if (path == "circle") fill.gradientKind = 2;
        if (path == "rect") fill.gradientKind = 3;
        if (path == "shape") fill.gradientKind = 4;
        if (const Node* rectangle = FirstElement(child)) ReadFocus(*rectangle, fill.direction);
      }
    }
  }
}

// Translates type and width names into the model's numbers directly, not through VsdxTables. Names
// that are not listed leave the id or size unchanged, and the size follows the width alone, so a
// "med" end gets 4 whatever its length.
void ReadArrowEnd(const Node& element, int& id, int& size) {
  const std::string_view type = Attr(element, "type");
  static constexpr struct {
    std::string_view name;
    int id;
  } kTypes[] = {{"none", 0}, {"triangle", 4}, {"stealth", 5}, {"diamond", 22}, {"oval", 18}, {"arrow", 3}};
  for (const auto& entry : kTypes)
    if (type == entry.name) id = entry.id;
  const std::string_view width = Attr(element, "w");
  if (width == "sm") size = 3;
  if (width == "med") size = 4;
  if (width == "lg") size = 6;
}

void ParseLineStyle(const Node& element, VsdxLineStyle& line) {
  // 9525 gives a width of 1; a line without "w" gets 0.
  line.width = static_cast<float>(IntAttr(element, "w", 0) / kEmuPerUnit);
  const std::string_view cap = Attr(element, "cap");
  // Flat, missing and unknown caps share 0.
  line.cap = cap == "rnd" ? 2 : cap == "sq" ? 1 : 0;
  static constexpr struct {
    std::string_view name;
    int id;
  } kDashes[] = {{"solid", 1},   {"dash", 2},        {"dot", 3},           {"dashDot", 4},
                 {"lgDash", 16}, {"lgDashDot", 18},  {"lgDashDotDot", 19}, {"sysDash", 9},
                 {"sysDot", 10}, {"sysDashDot", 11}, {"sysDashDotDot", 12}};
  for (const Node* child = FirstElement(&element); child; child = NextElement(child)) {
    const std::string_view name = NameOf(*child);
    // The head of a DrawingML line is its beginning and the tail its end.
    if (name == "a:headEnd") ReadArrowEnd(*child, line.beginArrow, line.beginArrowSize);
    if (name == "a:tailEnd") ReadArrowEnd(*child, line.endArrow, line.endArrowSize);
    if (name == "a:prstDash")
      for (const auto& dash : kDashes)
        if (Attr(*child, "val") == dash.name) line.dash = dash.id;
    // The dashes of a custom pattern are not read; one fixed number stands for them.
    if (name == "a:custDash") line.dash = 5;
    if (name == "a:noFill" || name == "a:solidFill" || name == "a:gradFill" || name == "a:pattFill")
      ParseFillStyle(*child, line.fill);
  }
}

void ParseEffectStyle(const Node& element, VsdxEffectStyle& effect) {
  for (const Node* list = element.first_node("a:effectLst"); list; list = list->next_sibling("a:effectLst"))
    for (const Node* child = FirstElement(list); child; child = NextElement(child)) {
      const bool outer = NameOf(*child) == "a:outerShdw";
      if (!outer && NameOf(*child) != "a:innerShdw") continue;
      // The style has a single shadow record, so with several shadows in the list the later one
      // overwrites what it sets.
      Shadow& shadow = effect.shadow;
      shadow.SetMode(outer ? Shadow::kOuter : Shadow::kInner);
      ParseThemeColor(FirstElement(child), effect.color);
      shadow.SetBlur(static_cast<float>(IntAttr(*child, "blurRad", 0) / kEmuPerUnit));
      // Turns distance and direction into x and y: "dist" 38100 and "dir" 5400000 are 4 units at
      // 90 degrees, an offset of about 0 and 4. Without a distance the offset keeps its value.
      if (const double distance = IntAttr(*child, "dist", 0) / kEmuPerUnit; distance != 0) {
        const double angle = IntAttr(*child, "dir", 0) / kAngleUnits * kRadiansPerDegree;
        shadow.SetOffset(static_cast<float>(std::cos(angle) * distance),
                         static_cast<float>(std::sin(angle) * distance));
      }
      // Scales are read for outer shadows alone. The test for an empty attribute also keeps size()
      // - 1 from wrapping round.
      if (!outer) continue;
      // "sx" then "sy", each a percentage with its sign: the last one given wins.
      for (const char* attribute : {"sx", "sy"})
        if (const std::string_view scale = Attr(*child, attribute); !scale.empty())
          shadow.SetScale(static_cast<float>(DrawingXml::ToFloat(scale.substr(0, scale.size() - 1)) * 0.01));
    }
}

void ParseFontStyle(const Node& element, VsdxFontStyle& font) {
  // The present style is the fallback, so a missing attribute keeps it.
  font.style = IntAttr(element, "style", font.style);
  for (const Node* color = element.first_node("vt:color"); color; color = color->next_sibling("vt:color"))
    ParseThemeColor(FirstElement(color), font.color);
}

void ParseVariationStyleScheme(const Node& element, VsdxVariationStyleScheme& scheme) {
  scheme.embellishment = IntAttr(element, "embellishment", scheme.embellishment);
  // The position of the child picks the slot, and an index that the child lacks keeps the record's
  // value.
  ForFirst(element, scheme.styles.size(), [&scheme](const Node& child, size_t index) {
    VsdxVariationStyleScheme::Style& style = scheme.styles[index];
    style.fill = IntAttr(child, "fillIdx", style.fill);
    style.line = IntAttr(child, "lineIdx", style.line);
    style.effect = IntAttr(child, "effectIdx", style.effect);
    style.font = IntAttr(child, "fontIdx", style.font);
  });
}

// Fills the slots by position: the first fill in the list becomes fillStyles[0], whatever its
// kind. ReadLineEx and the "vt:fillStyles" entries later address the same slots by position.
void ParseFormatScheme(const Node& scheme, VsdxTheme& theme) {
  if (const Node* fills = scheme.first_node("a:fillStyleLst"))
    ForFirst(*fills, theme.fillStyles.size(),
             [&theme](const Node& child, size_t i) { ParseFillStyle(child, theme.fillStyles[i]); });
  if (const Node* lines = scheme.first_node("a:lnStyleLst"))
    ForFirst(*lines, theme.lineStyles.size(),
             [&theme](const Node& child, size_t i) { ParseLineStyle(child, theme.lineStyles[i]); });
  if (const Node* effects = scheme.first_node("a:effectStyleLst"))
    ForFirst(*effects, theme.effectStyles.size(),
             [&theme](const Node& child, size_t i) { ParseEffectStyle(child, theme.effectStyles[i]); });
}

// Same lists as in ParseFormatScheme, but into the connector arrays, which leaves the styles for
// shapes untouched.
void ParseConnectorScheme(const Node& scheme, VsdxTheme& theme) {
  if (const Node* fills = scheme.first_node("a:fillStyleLst"))
    ForFirst(*fills, theme.connectorFillStyles.size(),
             [&theme](const Node& child, size_t i) { ParseFillStyle(child, theme.connectorFillStyles[i]); });
  if (const Node* lines = scheme.first_node("a:lnStyleLst"))
    ForFirst(*lines, theme.connectorLineStyles.size(),
             [&theme](const Node& child, size_t i) { ParseLineStyle(child, theme.connectorLineStyles[i]); });
  if (const Node* effects = scheme.first_node("a:effectStyleLst"))
    ForFirst(*effects, theme.connectorEffectStyles.size(),
             [&theme](const Node& child, size_t i) { ParseEffectStyle(child, theme.connectorEffectStyles[i]); });
}

// A line style's ends and pattern; numbers outside the tables leave the
// ends as they are.
void ReadLineEx(const Node& element, VsdxLineStyle& line) {
  // An absent attribute must not reach ToInt, as its number would then be looked up and could
  // replace an end read from "a:lnStyleLst".
  const auto read = [&element](const char* name, bool (*table)(int, int&), int& target) {
    if (const std::string_view text = Attr(element, name); !text.empty()) table(ToInt(text), target);
  };
  read("start", VsdxTables::ArrowOf, line.beginArrow);
  read("startSize", VsdxTables::ArrowSizeOf, line.beginArrowSize);
  read("end", VsdxTables::ArrowOf, line.endArrow);
  read("endSize", VsdxTables::ArrowSizeOf, line.endArrowSize);
  // 0 takes the line away and a number above 0 makes it solid with that dash; the colour stays the
  // one already in the fill. A negative number changes nothing.
  if (const std::string_view text = Attr(element, "pattern"); !text.empty()) {
    const int pattern = ToInt(text);
    if (pattern == 0) line.fill.type = VsdxFillStyle::kNone;
    if (pattern > 0) {
      line.fill.type = VsdxFillStyle::kSolid;
      line.dash = pattern;
    }
  }
}

// The line styles after the list's first child, in order, up to its count.
template <size_t N>
void ReadLineStyleList(const Node& list, std::array<VsdxLineStyle, N>& styles) {
  const Node* child = FirstElement(&list);
  // Counts children with and without "vt:lineEx" alike, so the slots stay in step with the list:
  // the second child belongs to styles[0], the third to styles[1].
  size_t index = 0;
  for (child = child ? NextElement(child) : nullptr; child && index < N; child = NextElement(child), ++index)
    if (const Node* extension = child->first_node("vt:lineEx")) ReadLineEx(*extension, styles[index]);
}

template <size_t N>
void ReadFontStyleList(const Node& list, std::array<VsdxFontStyle, N>& styles, const std::string& typeface) {
  // The array's own size is the limit, so the same code serves lists of shape and connector
  // styles.
  ForFirst(list, N, [&](const Node& child, size_t i) {
    ParseFontStyle(child, styles[i]);
    // The entries carry no face of their own here, so each one read takes the face passed in.
    styles[i].typeface = typeface;
  });
}

// Adds to styles that ParseFormatScheme has already filled. An extension is known by its first
// child element, not by its own attributes, and one without children is passed over.
void ParseThemeExtensions(const Node& list, VsdxTheme& theme) {
  for (const Node* extension = FirstElement(&list); extension; extension = NextElement(extension)) {
    const Node* first = FirstElement(extension);
    if (!first) continue;
    const std::string_view name = NameOf(*first);
    // Writes the target only when the attribute has text, so an ID found earlier is not lost.
    const auto schemeID = [first](int& target) {
      if (const Node* id = first->first_node("vt:schemeID"); id && !Attr(*id, "schemeEnum").empty())
        target = IntAttr(*id, "schemeEnum", target);
    };
    if (name == "vt:fmtSchemeEx") schemeID(theme.formatSchemeID);
    if (name == "vt:themeScheme") schemeID(theme.themeSchemeID);
    if (name == "vt:fmtConnectorSchemeEx") schemeID(theme.connectorSchemeID);
    if (name == "vt:fmtConnectorScheme") ParseConnectorScheme(*first, theme);
    if (name == "vt:fillStyles")
      ForFirst(*first, theme.fillStyles.size(), [&theme](const Node& child, size_t i) {
        int hatch = 0;
        // Patterns below 2 or above 24 have no hatch and leave the fill as the format scheme gave
        // it.
        if (!VsdxTables::HatchOf(IntAttr(child, "pattern", 0), hatch)) return;
        theme.fillStyles[i].type = VsdxFillStyle::kPattern;
        // direction has two meanings: the hatch number in a pattern fill, the focus in a gradient.
        // Read it together with type.
        theme.fillStyles[i].direction = hatch;
      });
    if (name == "vt:lineStyles")
      for (const Node* child = FirstElement(first); child; child = NextElement(child)) {
        if (NameOf(*child) == "vt:fmtSchemeLineStyles") ReadLineStyleList(*child, theme.lineStyles);
        if (NameOf(*child) == "vt:fmtConnectorSchemeLineStyles") ReadLineStyleList(*child, theme.connectorLineStyles);
      }
    if (name == "vt:fontStylesGroup")
      for (const Node* child = FirstElement(first); child; child = NextElement(child)) {
        // Both font lists take the major font's Latin face, which must be known by now.
        if (NameOf(*child) == "vt:fontStyles") ReadFontStyleList(*child, theme.fontStyles, theme.majorFont.latin);
        if (NameOf(*child) == "vt:connectorFontStyles")
          ReadFontStyleList(*child, theme.connectorFontStyles, theme.majorFont.latin);
      }
    if (name == "vt:variationStyleSchemeLst")
      ForFirst(*first, theme.variationStyleSchemes.size(), [&theme](const Node& child, size_t i) {
        ParseVariationStyleScheme(child, theme.variationStyleSchemes[i]);
      });
  }
}

}  // namespace

// False means that the part could not be parsed or has no "a:themeElements", and the theme is then
// untouched. True does not promise a full theme: schemes that are absent leave their fields as the
// caller passed them.
bool LoadTheme(const VsdxPackage& package, const std::string& part, VsdxTheme& theme) {
  VsdxXml xml;
  if (!package.Parse(part, xml)) return false;
  const Node* root = xml.tree.first_node("a:theme");
  const Node* elements = root ? root->first_node("a:themeElements") : nullptr;
  if (!elements) return false;
  // Handles the children in file order. The extensions lay arrows, dashes and hatches over the
  // styles from "a:fmtScheme" and copy the face from "a:fontScheme", so they have to come after
  // both.
  for (const Node* child = FirstElement(elements); child; child = NextElement(child)) {
    const std::string_view name = NameOf(*child);
    if (name == "a:clrScheme") ParseColorScheme(*child, theme);
    if (name == "a:fontScheme") ParseFontScheme(*child, theme);
    if (name == "a:fmtScheme") ParseFormatScheme(*child, theme);
    if (name == "a:extLst") ParseThemeExtensions(*child, theme);
  }
  return true;
}

// Gives a scheme colour its value; plain colours are left alone. The scheme flag stays set and the
// work starts afresh from the placeholder or theme colour, so a second call with another
// placeholder does not pile the modifiers up.
void ResolveThemeColor(VsdxThemeColor& color, DGColor placeholder, const VsdxTheme& theme) {
  if (!color.scheme) return;
  static constexpr std::string_view kNames[] = {"dk1",     "lt1",      "dk2",     "lt2",     "accent1",
                                                "accent2", "accent3",  "accent4", "accent5", "accent6",
                                                "hlink",   "folHlink", "bkgnd"};
  // What remains for a name outside the list, such as "phClr", DrawingML's name for the
  // placeholder.
  color.color = placeholder;
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (color.schemeName == kNames[i]) color.color = theme.colors[i];
  // Applied in file order to the colour so far; a modifier without a function is skipped.
  for (const VsdxThemeColor::Modifier& modifier : color.modifiers)
    if (const ColorUtil::ColorFunc transform = ColorUtil::GetColorFunc(modifier.name))
      transform(color.color, modifier.amount);
}

void ResolveFillColors(const VsdxTheme& theme, DGColor placeholder, VsdxFillStyle& fill) {
  // Stays 0 for a fill without colours, so its stops are not touched.
  int used = 0;
  if (fill.type == VsdxFillStyle::kSolid) used = 1;
  if (fill.type == VsdxFillStyle::kPattern) used = 2;
  // The clamp keeps a count outside the array from reaching past the stops.
  if (fill.type == VsdxFillStyle::kGradient) used = std::clamp(fill.count, 0, VsdxFillStyle::kMaxStops);
  for (int i = 0; i < used; ++i) ResolveThemeColor(fill.stops[static_cast<size_t>(i)], placeholder, theme);
}

// Takes the colours as they stand in the stops, so ResolveFillColors has to run before this for
// fills with scheme colours.
void FillStyleToPaint(const VsdxFillStyle& fill, Paint& paint) {
  switch (fill.type) {
    case VsdxFillStyle::kNone:
      paint.SetNone();
      break;
    case VsdxFillStyle::kSolid:
      paint.SetSolidColor(fill.stops[0].color);
      break;
    case VsdxFillStyle::kPattern:
      paint.SetHatch(fill.direction, fill.stops[0].color, fill.stops[1].color);
      break;
    case VsdxFillStyle::kGradient: {
      std::array<DGColor, VsdxFillStyle::kMaxStops> colors;
      // Copies the colours out of the stop records into the plain array that SetGradient reads;
      // the clamped count tells it how many of them are in use.
      for (size_t i = 0; i < colors.size(); ++i) colors[i] = fill.stops[i].color;
      paint.SetGradient(static_cast<Paint::GradientType>(fill.gradientKind), colors.data(), fill.positions.data(),
                        std::clamp(fill.count, 0, VsdxFillStyle::kMaxStops), fill.angle, fill.direction, false);
      break;
    }
    default:
      // Leaves the paint as it was for a type not listed above.
      break;
  }
}

void LineStyleToLineFormat(const VsdxLineStyle& line, LineFormat& format) {
  // The line's fill needs its colours resolved beforehand, as a shape's fill does.
  FillStyleToPaint(line.fill, format.m_paint);
  format.m_weight = line.width;
  format.m_cap = line.cap;
  format.m_dash.SetID(line.dash);
  format.m_beginMarker.Set(line.beginArrow, line.beginArrowSize);
  format.m_endMarker.Set(line.endArrow, line.endArrowSize);
}

// Writes weight, italic and underline both ways, so effects that the format had are cleared when
// the style lacks them; the text rows, by contrast, only add. The size is left alone, and the
// colour has to be resolved first.
void FontStyleToTextFormat(const VsdxFontStyle& font, TextFormat& format) {
  format.SetFaceName(UTF8ToWCS(font.typeface));
  format.m_color = font.color.color;
  // 700 is bold and 400 the normal weight of a LOGFONT.
  format.m_font.lfWeight = (font.style & VsdxFontStyle::kBold) ? 700 : 400;
  format.m_font.lfItalic = (font.style & VsdxFontStyle::kItalic) ? 1 : 0;
  format.m_font.lfUnderline = (font.style & VsdxFontStyle::kUnderline) ? 1 : 0;
}

}  // namespace VsdxThemes
