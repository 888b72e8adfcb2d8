// The connector record: the shape's record plus "ShapeLayout", which keeps
// the routing and line-jump settings, with the lower-case layout and the
// stored jump list of older files.
#include <string>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/XmlNames.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"

namespace {

using Node = rapidxml::xml_node<>;

// The settings in the order written, with their names in both layouts.
struct LayoutField {
  const char* element;
  const char* oldAttribute;
  int DGConnectLine::*field;
};

}  // namespace

// Members of the connector, so that the table may name its private fields.
struct DGConnectLineLayout {
  // Each row pairs both spellings of a setting with its field, and saving and both readers loop
  // over this table. A new setting therefore needs one row here. Row order decides only the order
  // of writing, since reading looks each name up.
  static constexpr LayoutField kFields[] = {
      {"ConLineJumpStyle", "jumpstyle", &DGConnectLine::m_jumpStyle},
      {"ConLineFixCode", "fixcode", &DGConnectLine::m_fixCode},
      {"ConLineJumpCode", "jumpcode", &DGConnectLine::m_jumpCode},
      {"ConLineJumpDirX", "jumpdirx", &DGConnectLine::m_jumpDirX},
      {"ConLineJumpDirY", "jumpdiry", &DGConnectLine::m_jumpDirY},
      {"ConLineType", "conlinetype", &DGConnectLine::m_lineType},
  };
};

void DGConnectLine::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  // rapidxml takes new nodes from the document's memory pool, so a parent outside a document is
  // left untouched, the shape's record included.
  if (!parent || !parent->document()) return;
  DGShape::SaveTo(parent, flags);
  Node* layout = SectionXml::AppendElement(parent, "ShapeLayout");
  // All six settings are written, even those still at their defaults. The jump list is not written
  // here.
  for (const LayoutField& field : DGConnectLineLayout::kFields)
    SectionXml::AppendText(layout, field.element, std::to_string(this->*field.field));
}

void DGConnectLine::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element || element->type() != rapidxml::node_element) return;
  // A nonzero index is the name already looked up by the caller; zero means it has to be looked up
  // here.
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  // rapidxml names need not end in a zero, so the view takes its length from name_size.
  const std::string_view text(element->name(), element->name_size());
  if (name == DocName::kShapeLayout) {
    ParseLayout(*element);
  } else if (name == QuarkManager::kDocumentUnknown && text == "shapelayout") {
    // The old names are compared as text, and only once the lookup has answered unknown.
    ParseOldLayout(*element);
  } else if (name == QuarkManager::kDocumentUnknown && text == "jump-list") {
    ParseOldJumps(*element);
  } else {
    // Passing the resolved name instead of index spares the base class the same lookup.
    DGShape::OnBuildChild(element, flags, name);
  }
}

void DGConnectLine::ParseLayout(const rapidxml::xml_node<>& element) {
  for (const LayoutField& field : DGConnectLineLayout::kFields) {
    const std::string_view value = SectionXml::Text(SectionXml::First(element, field.element));
    // A missing or empty element leaves the field as it was, so a partial record keeps the other
    // settings.
    if (!value.empty()) this->*field.field = SectionXml::ToInt(value);
  }
}

void DGConnectLine::ParseOldLayout(const rapidxml::xml_node<>& element) {
  for (const LayoutField& field : DGConnectLineLayout::kFields) {
    const std::string_view value = SectionXml::AttributeText(element, field.oldAttribute);
    if (!value.empty()) this->*field.field = SectionXml::ToInt(value);
  }
}

void DGConnectLine::ParseOldJumps(const rapidxml::xml_node<>& element) {
  // Child elements are taken as jumps whatever their names, and one without attributes still adds
  // a default jump.
  for (const Node* child = SectionXml::FirstElement(element); child; child = SectionXml::NextElement(*child)) {
    ConLineJump jump;
    const std::string_view segment = SectionXml::AttributeText(*child, "segindex");
    const std::string_view direction = SectionXml::AttributeText(*child, "jumpdir");
    // Unreadable or non-finite positions keep the default.
    Parser::ParseFiniteFloat(SectionXml::AttributeText(*child, "jumpbegin"), jump.Begin);
    Parser::ParseFiniteFloat(SectionXml::AttributeText(*child, "jumpend"), jump.End);
    if (!segment.empty()) jump.SegmentIndex = SectionXml::ToInt(segment);
    // Only the value 1 means horizontal: "1" gives true, "0" or "2" gives false, and a missing
    // attribute keeps the default.
    if (!direction.empty()) jump.Horizontal = SectionXml::ToInt(direction) == 1;
    m_jumps.push_back(jump);
  }
}

void DGConnectLine::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  // The shape's own step comes first, so that the backup sees whatever it changed.
  DGShape::OnPostBuild(element, flags);
  BackupConPoints();
}

void DGConnectLine::OnPostPageBuild(unsigned flags) {
  DGShape::OnPostPageBuild(flags);
  BackupConPoints();
}
