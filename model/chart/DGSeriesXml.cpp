// The record of a chart's series inside the chart's "Series" element:
//
//   <DataSeries Name Type Style3D Visible CategoryAxis ValueAxis Basis
//               PlotDist InnerRate Rate Edge SplitMode + attributes>
//     attribute children
//     <Points> <Point X Y Empty Name Offset + attributes> ... </Points>
//   </DataSeries>
//
// The attributes that series and points share are "OwnFormats",
// "MarkerType", "MarkerSize", "MarkerFill", "ValueText", "LabelStyle",
// "LabelItems", "LabelDataType", "LabelFormat", "DrawingStyle", with the
// children "MarkerLine", "Border" and "LabelLine" (each holding a
// "LineFormat"), "Fill", "LabelFill" and "LabelFont". Values are written
// exactly; a value read back that is not finite makes the point empty.
// Kinds and axes out of their ranges keep their defaults, and no list
// grows past the bounds of ChartXml.
#include <cmath>

#include "model/chart/ChartXml.h"
#include "model/chart/DGSeries.h"
#include "model/document/support/EnumManager.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;

void AddAttribute(Node* element, const char* name, const std::string& value) {
  SectionXml::AddAttribute(element, name, value);
}

// A LineFormat is written under its own element name, so a holder with the field's name goes
// around it; otherwise border and label line could not be told apart. ParseLine goes down the same
// two levels.
void SaveLine(Node* parent, const char* name, const LineFormat& line) {
  if (Node* holder = SectionXml::AppendElement(parent, name)) line.SaveTo(holder);
}

// A missing holder, or one without a LineFormat inside, leaves the line as it was.
void ParseLine(const Node& parent, std::string_view name, LineFormat& line, unsigned flags) {
  const Node* holder = SectionXml::First(parent, name);
  if (const Node* element = holder ? SectionXml::First(*holder, "LineFormat") : nullptr) line.Parse(element, flags);
}

void ParsePaint(const Node& parent, std::string_view name, Paint& paint, unsigned flags) {
  if (const Node* element = SectionXml::First(parent, name)) paint.Parse(element, flags);
}

}  // namespace

// Points and series both call this from their SaveTo, after their own attributes and on the same
// element, so a name used here must not be used there as well.
void DGDatePointAttribute::SaveAttributes(Node* element) const {
  if (!element) return;
  AddAttribute(element, "OwnFormats", ChartXml::IntText(m_ownFormats));
  AddAttribute(element, "MarkerType", ChartXml::IntText(m_markerType));
  AddAttribute(element, "MarkerSize", ChartXml::IntText(m_markerSize));
  AddAttribute(element, "MarkerFill", ChartXml::ColorText(m_markerFill));
  if (!m_valueText.empty()) AddAttribute(element, "ValueText", ChartXml::Utf8(m_valueText));
  AddAttribute(element, "LabelStyle", ChartXml::IntText(m_labelStyle));
  AddAttribute(element, "LabelItems", ChartXml::IntText(m_labelItems));
  AddAttribute(element, "LabelDataType", EnumManager::DataTypeToString(m_labelDataType));
  // Written even when empty, unlike ValueText, because the reader tells an empty format from an
  // absent one.
  AddAttribute(element, "LabelFormat", ChartXml::Utf8(m_labelFormat));
  AddAttribute(element, "DrawingStyle", ChartXml::IntText(m_drawingStyle));
  ChartXml::SaveSimpleLine(element, "MarkerLine", m_markerLine);
  SaveLine(element, "Border", m_border);
  SaveLine(element, "LabelLine", m_labelLine);
  m_fill.SaveTo(element, "Fill");
  m_labelFill.SaveTo(element, "LabelFill");
  ChartXml::SaveFont(element, "LabelFont", m_labelFont);
}

void DGDatePointAttribute::ParseAttributes(const Node& element, unsigned flags) {
  using ChartXml::Attribute;
  // The bits are taken as saved, not worked out from which children are present, so bits and
  // formats have to be saved together.
  ChartXml::ReadUnsigned(Attribute(element, "OwnFormats"), m_ownFormats);
  ChartXml::ReadInt(Attribute(element, "MarkerType"), m_markerType);
  ChartXml::ReadInt(Attribute(element, "MarkerSize"), m_markerSize);
  ChartXml::ReadColor(Attribute(element, "MarkerFill"), m_markerFill);
  // Assigned whether or not the attribute is there: SaveAttributes leaves out an empty text, so
  // absence has to read back as empty.
  m_valueText = ChartXml::Wide(Attribute(element, "ValueText"));
  // The full int range sets no bound, so a style the series' kind does not know can be loaded;
  // SwithLabelStyle replaces such a style when it is called.
  ChartXml::ReadEnum(Attribute(element, "LabelStyle"), m_labelStyle, INT32_MIN, INT32_MAX);
  ChartXml::ReadUnsigned(Attribute(element, "LabelItems"), m_labelItems);
  // Without the attribute the field keeps its value, and StringToDataType is not asked to convert
  // an empty name.
  if (const std::string_view type = Attribute(element, "LabelDataType"); !type.empty())
    m_labelDataType = EnumManager::StringToDataType(std::string(type));
  // An empty format is a setting of its own (a point's: use the series').
  if (const auto* format = CellXml::Find(element, "LabelFormat"))
    m_labelFormat = ChartXml::Wide(CellXml::TextOf(*format));
  ChartXml::ReadEnum(Attribute(element, "DrawingStyle"), m_drawingStyle, INT32_MIN, INT32_MAX);
  ChartXml::ParseSimpleLine(SectionXml::First(element, "MarkerLine"), m_markerLine);
  ParseLine(element, "Border", m_border, flags);
  ParseLine(element, "LabelLine", m_labelLine, flags);
  ParsePaint(element, "Fill", m_fill, flags);
  ParsePaint(element, "LabelFill", m_labelFill, flags);
  ChartXml::ParseFont(SectionXml::First(element, "LabelFont"), m_labelFont);
}

// Empty false, Offset 0 and PieGroup 1 are left out of the record. Parse then finds nothing to set
// them from, so they have to be the values a new DGDataPoint starts with.
void DGDataPoint::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "Point");
  if (!element) return;
  AddAttribute(element, "X", ChartXml::ExactNumberText(m_xValue));
  AddAttribute(element, "Y", ChartXml::ExactNumberText(m_yValue));
  if (m_empty) AddAttribute(element, "Empty", ChartXml::BoolText(true));
  if (!m_name.empty()) AddAttribute(element, "Name", ChartXml::Utf8(m_name));
  if (m_offset != 0) AddAttribute(element, "Offset", ChartXml::NumberText(m_offset));
  if (m_pieGroup != 1) AddAttribute(element, "PieGroup", ChartXml::IntText(m_pieGroup));
  SaveAttributes(element);
}

void DGDataPoint::Parse(const Node& element, unsigned flags) {
  // A value that is not a finite number (or no number at all) leaves a
  // hole in the series rather than a point no axis or slice can place.
  for (auto [name, value] : {std::pair{"X", &m_xValue}, std::pair{"Y", &m_yValue}}) {
    const std::string_view text = ChartXml::Attribute(element, name);
    // An absent X or Y keeps its starting value and does not empty the point; only text that is
    // there but unusable does. With X as 3 and Y as abc, m_xValue becomes 3, m_yValue stays as it
    // was and the loop sets m_empty.
    if (text.empty()) continue;
    const std::optional<double> read = ChartXml::ReadAnyDouble(text);
    if (read && std::isfinite(*read))
      *value = *read;
    else
      m_empty = true;
  }
  ChartXml::ReadBool(ChartXml::Attribute(element, "Empty"), m_empty);
  m_name = ChartXml::Wide(ChartXml::Attribute(element, "Name"));
  ChartXml::ReadFloat(ChartXml::Attribute(element, "Offset"), m_offset);
  ChartXml::ReadEnum(ChartXml::Attribute(element, "PieGroup"), m_pieGroup, 1, 2);
  ParseAttributes(element, flags);
}

void DGSeries::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "DataSeries");
  if (!element) return;
  AddAttribute(element, "Name", ChartXml::Utf8(m_name));
  AddAttribute(element, "Type", ChartXml::IntText(m_seriesType));
  AddAttribute(element, "Style3D", ChartXml::IntText(m_drawingStyle3D));
  AddAttribute(element, "Visible", ChartXml::BoolText(m_visible));
  AddAttribute(element, "CategoryAxis", ChartXml::IntText(m_categoryAxis));
  AddAttribute(element, "ValueAxis", ChartXml::IntText(m_valueAxis));
  AddAttribute(element, "Basis", ChartXml::NumberText(m_basis));
  AddAttribute(element, "PlotDist", ChartXml::NumberText(m_plotDist));
  AddAttribute(element, "InnerRate", ChartXml::NumberText(m_innerRate));
  AddAttribute(element, "Rate", ChartXml::NumberText(m_rate));
  AddAttribute(element, "Edge", ChartXml::NumberText(m_edge));
  AddAttribute(element, "SplitMode", ChartXml::IntText(m_splitMode));
  SaveAttributes(element);
  Node* points = SectionXml::AppendElement(element, "Points");
  // Null entries are not written, so later points move up: three entries with a null in the middle
  // come back as two.
  for (const auto& point : m_points.Items())
    if (point) point->SaveTo(points);
}

// Fills the fields directly and not through the setters: SetSeriesType would load the kind's
// defaults, and setters such as SetInnerRate would change the chart's other series while this one
// is being read.
void DGSeries::Parse(const Node& element, unsigned flags) {
  using ChartXml::Attribute;
  m_name = ChartXml::Wide(Attribute(element, "Name"));
  // The bounds are the first and last kind accepted, so a kind added to the enum outside them is
  // turned away here until they are moved.
  ChartXml::ReadEnum(Attribute(element, "Type"), m_seriesType, eChartColumn, eChartPyramid);
  ChartXml::ReadEnum(Attribute(element, "Style3D"), m_drawingStyle3D, INT32_MIN, INT32_MAX);
  ChartXml::ReadBool(Attribute(element, "Visible"), m_visible);
  ChartXml::ReadEnum(Attribute(element, "CategoryAxis"), m_categoryAxis, eAxisPrimaryY, eAxisPrimaryX);
  ChartXml::ReadEnum(Attribute(element, "ValueAxis"), m_valueAxis, eAxisPrimaryY, eAxisPrimaryX);
  ChartXml::ReadFloat(Attribute(element, "Basis"), m_basis);
  ChartXml::ReadFloat(Attribute(element, "PlotDist"), m_plotDist);
  ChartXml::ReadFloat(Attribute(element, "InnerRate"), m_innerRate);
  ChartXml::ReadFloat(Attribute(element, "Rate"), m_rate);
  ChartXml::ReadFloat(Attribute(element, "Edge"), m_edge);
  ChartXml::ReadInt(Attribute(element, "SplitMode"), m_splitMode);
  ParseAttributes(element, flags);
  // Comes before the early return, so a record without Points reaches it too.
  ForgetHitRects();
  const Node* points = SectionXml::First(element, "Points");
  if (!points) return;
  // Each child element is read as a point, whatever its name. Points are added to those already in
  // the collection and the bound looks at the total, so reading stops without an error at
  // kMaxRecords and the remaining children are ignored.
  for (const Node* child = SectionXml::FirstElement(*points); child && m_points.Count() < ChartXml::kMaxRecords;
       child = SectionXml::NextElement(*child)) {
    auto point = std::make_unique<DGDataPoint>();
    point->Parse(*child, flags);
    // The point is fully parsed before it is handed over; after the move it belongs to the
    // collection and the local pointer must not be used.
    m_points.Add(std::move(point));
  }
}
