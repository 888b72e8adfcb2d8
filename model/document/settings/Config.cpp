/*
 * Reads and writes the application's settings record as XML and provides the one global record. A
 * table ties each stored key to a Config member, and std::visit picks the conversion that fits the
 * member's type, so saving and loading share the same list of keys. Loading lays the stored values
 * over those already in the record. New records take their font name from the global one, which is
 * built on first use.
 */
#include "model/document/settings/Config.h"

#include <array>
#include <system_error>
#include <variant>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "base/XmlPrinter.h"
#include "model/document/settings/FigureSettings.h"
#include "model/document/settings/SettingsText.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/format/ColorUtil.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

using Node = rapidxml::xml_node<>;

// Set once the global record is complete, so that records made while it is
// being built never read it half-made.
const Config* g_builtGlobal = nullptr;

Config& BuildGlobal() {
  // The static is constructed once, on the first call, and later calls only set the pointer to the
  // same address again. While its constructor runs, g_builtGlobal is still null, so the assignment
  // has to stay below.
  static Config global;
  g_builtGlobal = &global;
  return global;
}

// Constructed while the library loads, as the design has it.
Config& g_loadTimeGlobal = BuildGlobal();

// An ARGB member written as "#AARRGGBB".
struct Colour {
  // Colours are unsigned members like some plain numbers, so this wrapper gives them a type of
  // their own, by which the visitors can tell them apart.
  unsigned Config::*member;
};

using Member =
    std::variant<unsigned Config::*, int Config::*, float Config::*, bool Config::*, std::wstring Config::*, Colour>;

// One row of the key table. The table states its size, so adding or removing a row means changing
// that number too: with too few rows, the remaining entries would have a null name, which FindKey
// must not compare.
struct Key {
  const char* name;
  Member member;
};

// The stored keys in the order the file holds them. SmartPointDist,
// CtrlPointPickDist and LineHitWidth live in memory only.
const std::array<Key, 77> kKeys = {{
    {"SnapFlags", &Config::SnapFlags},
    {"MouseSensitive", &Config::MouseSensitive},
    {"GridSnapDist", &Config::GridSnapDist},
    {"VertexSnapeDist", &Config::VertexSnapeDist},
    {"ConnectSnapeDist", &Config::ConnectSnapeDist},
    {"GuideLineSnapDist", &Config::GuideLineSnapDist},
    {"AidsSnapDist", &Config::AidsSnapDist},
    {"AidsDisplayDist", &Config::AidsDisplayDist},
    {"MinValidDist", &Config::MinValidDist},
    {"MinValidSize", &Config::MinValidSize},
    {"Angle15SnapDist", &Config::Angle15SnapDist},
    {"Angle10SnapDist", &Config::Angle10SnapDist},
    {"Angle5SnapDist", &Config::Angle5SnapDist},
    {"Angle1SnapDist", &Config::Angle1SnapDist},
    {"ConLineMinDis", &Config::ConLineMinDis},
    {"HideCptsMinSize", &Config::HideCptsMinSize},
    {"AutoSaveElapse", &Config::AutoSaveElapse},
    {"CheckForUpdatesAtStart", &Config::CheckForUpdatesAtStart},
    {"UndoLevel", &Config::UndoLevel},
    {"RecentFiles", &Config::RecentFiles},
    {"RecentTemplates", &Config::RecentTemplates},
    {"AntiAlias", &Config::AntiAlias},
    {"TextAntiAlias", &Config::TextAntiAlias},
    {"SpellCheck", &Config::SpellCheck},
    {"FontName", &Config::FontName},
    {"FontSize", &Config::FontSize},
    {"MetricUnits", &Config::MetricUnits},
    {"HideFloatButton", &Config::HideFloatButton},
    {"PageUnit", &Config::PageUnit},
    {"PaperSizeIndex", &Config::PaperSizeIndex},
    {"PrintPaperSizeIndex", &Config::PrintPaperSizeIndex},
    {"PaperColor", Colour{&Config::PaperColor}},
    {"PaperBkColor", Colour{&Config::PaperBkColor}},
    {"PageGridColor", Colour{&Config::PageGridColor}},
    {"FullScreenBkColor", Colour{&Config::FullScreenBkColor}},
    {"DefaultTheme", &Config::DefaultTheme},
    {"RectWidth", &Config::RectWidth},
    {"RectHeight", &Config::RectHeight},
    {"RoundRectWidth", &Config::RoundRectWidth},
    {"RoundRectHeight", &Config::RoundRectHeight},
    {"RoundRadius", &Config::RoundRadius},
    {"EllipseWidth", &Config::EllipseWidth},
    {"EllipseHeight", &Config::EllipseHeight},
    {"PolygonRadius", &Config::PolygonRadius},
    {"PolygonEageNum", &Config::PolygonEageNum},
    {"StarInterRadius", &Config::StarInterRadius},
    {"StarOuterRadius", &Config::StarOuterRadius},
    {"StarVertexNum", &Config::StarVertexNum},
    {"HelixClockWise", &Config::HelixClockWise},
    {"HelixDecreasePer", &Config::HelixDecreasePer},
    {"HelixRadius", &Config::HelixRadius},
    {"HelixSegNum", &Config::HelixSegNum},
    {"ArcRate", &Config::ArcRate},
    {"ArcWidth", &Config::ArcWidth},
    {"ArcHeight", &Config::ArcHeight},
    {"ArcClosed", &Config::ArcClosed},
    {"LineLength", &Config::LineLength},
    {"LineAngle", &Config::LineAngle},
    {"ExpSize", &Config::ExpSize},
    {"ExpZoom", &Config::ExpZoom},
    {"ExpShapes", &Config::ExpShapes},
    {"ExpSolution", &Config::ExpSolution},
    {"ExpSolutionX", &Config::ExpSolutionX},
    {"ExpSolutionY", &Config::ExpSolutionY},
    {"mmMajor", &Config::mmMajor},
    {"mmMinor", &Config::mmMinor},
    {"mmAutoLayout", &Config::mmAutoLayout},
    {"OrgAutoLayout", &Config::OrgAutoLayout},
    {"OrgVerDist", &Config::OrgVerDist},
    {"OrgHorDist", &Config::OrgHorDist},
    {"OrgHorAss", &Config::OrgHorAss},
    {"OfficeExpAsGroup", &Config::OfficeExpAsGroup},
    {"OfficeExpAllPages", &Config::OfficeExpAllPages},
    {"OfficeExpBkgrd", &Config::OfficeExpBkgrd},
    {"OfficeExpZoom", &Config::OfficeExpZoom},
    {"WordExpZoom", &Config::WordExpZoom},
    {"ExcelExpZoom", &Config::ExcelExpZoom},
}};

// Names must match exactly, including case and the spellings used in the table. An unknown name
// gives null, which makes LoadFrom skip that element.
const Key* FindKey(std::string_view name) {
  for (const Key& key : kKeys)
    if (name == key.name) return &key;
  return nullptr;
}

// A member's value in its file form.
struct ValueText {
  const Config& config;
  std::string operator()(std::wstring Config::*m) const { return WCSToUTF8(config.*m); }
  std::string operator()(Colour c) const { return ColorUtil::RGBToString4(config.*c.member); }
  // The generic overload serves numbers and switches. The overloads for strings and colours are
  // exact matches and are preferred to it, so those types never arrive here.
  std::string operator()(auto m) const { return SettingsText::Text(config.*m); }
};

// Reads a value's text into its member. The font name and the colours read
// even an empty text: the name becomes empty, and a colour keeps its value
// since the empty text is no colour.
struct ApplyValue {
  Config& config;
  std::string_view text;
  void operator()(std::wstring Config::*m) const { config.*m = UTF8ToWCS(std::string(text)); }
  void operator()(Colour c) const {
    // Parsing works on a copy that starts with the current colour, and the member is written only
    // on success, so a bad text cannot leave a half-read value.
    ColorUtil::Color colour(config.*c.member);
    if (ColorUtil::ParseRGB4(text, colour)) config.*c.member = colour.GetValue();
  }
  // SettingsText receives the member by its own type and so selects the reading that suits it.
  void operator()(auto m) const { SettingsText::Read(text, config.*m); }
};

}  // namespace

// For the global record itself the pointer is still null, so its font name starts empty; later
// records copy whatever name the global one holds at that moment.
Config::Config() : FontName(g_builtGlobal ? g_builtGlobal->FontName : std::wstring()) {}

void Config::SaveTo(Node* node) {
  // rapidxml nodes are allocated from a document's memory pool, so a node that belongs to no
  // document gets nothing.
  if (!node || !node->document()) return;
  // The fallback is stored in the record itself, not just in the file, which is why saving is not
  // a const operation.
  if (FontName.empty()) FontName = L"Arial";
  for (const Key& key : kKeys) SectionXml::AppendText(node, key.name, std::visit(ValueText{*this}, key.member));
}

bool Config::LoadFrom(const Node* node) {
  if (!node) return false;
  // Keys missing from the file keep their present values, and unknown ones are skipped. If a key
  // appears twice, the later one wins.
  for (const Node* child = SectionXml::FirstElement(*node); child; child = SectionXml::NextElement(*child))
    if (const Key* key = FindKey({child->name(), child->name_size()}))
      std::visit(ApplyValue{*this, SectionXml::Text(child)}, key->member);
  // This runs after the loop so that it sees the final values, whatever order the file had them
  // in.
  FigureSettings::Hold(*this);
  return true;
}

bool Config::Save(const std::wstring& path) {
  rapidxml::xml_document<> document;
  // An XML declaration has to stand at the start of the file, so it is added before the root
  // element.
  XmlParser::SaveDeclaration(&document, false);
  Node* root = SectionXml::AppendElement(&document, "Settings");
  SaveTo(root);
  std::error_code error;
  // The caller learns only whether the write succeeded; the error code is filled in but not passed
  // on.
  return Platform::ReplaceFileContent(Platform::PathFromWide(path), PrintXml(document, false), error);
}

bool Config::Load(const std::wstring& path) {
  rapidxml::xml_document<> document;
  // If the file cannot be loaded, the record stays as it was.
  if (!XmlParser::LoadFile(path, &document, 0)) return false;
  // The result stays false if the document has no "Settings" element. Several such elements are
  // applied in turn, so later values replace earlier ones.
  bool result = false;
  for (const Node* element = SectionXml::FirstElement(document); element; element = SectionXml::NextElement(*element))
    if (std::string_view(element->name(), element->name_size()) == "Settings") result = LoadFrom(element);
  return result;
}

// Going through BuildGlobal makes this work even when another source file's static initialiser
// calls it before g_loadTimeGlobal has been set.
Config& GetGlobalConfig() { return BuildGlobal(); }

// Returns a copy, which does not follow later changes. It is empty until the global record is
// given a name, by loading for example, or by SaveTo putting in its fallback.
std::wstring GetDefaultFontName() { return GetGlobalConfig().FontName; }
