// The chart's record: the shape's element, then, for a chart with series,
// the "Series" element that older files leave empty. This record fills it
// with children of its own, which older readers skip:
//
//   <Series>
//     <SoloSeries>index</SoloSeries>
//     <DataSeries .../>            one per series (DGSeriesXml.cpp)
//     <ChartArea View3D RotationX RotationY DepthRatio HeightRatio
//                Perspective>
//       <AxisX/> <AxisX2/> <AxisY/> <AxisY2/>   (DGAxisXml.cpp)
//       <Fill/> <Border Flag Weight Color Style/>
//     </ChartArea>
//     <Legend Enable InsideChartArea Reversed AutoLayout Style Docking
//             Alignment MaxShare Items> <Fill/> <Border/> <Font/> </Legend>
//   </Series>
//
// A file whose "Series" element is empty loads a chart without series, as
// before. The sub-selection and everything the layout computes are not
// kept.
#include <string_view>

#include "model/chart/ChartXml.h"
#include "model/chart/DGChart.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;

// Ties each axis element's name to the axis it stands for. SaveChartArea and ParseChartArea both
// walk this one table, so a name changed here changes on both sides, and records already written
// under the old name no longer find their axis.
struct AxisSlot {
  const char* name;
  Axis_Type type;
};
constexpr AxisSlot kAxisSlots[] = {
    {"AxisX", eAxisPrimaryX}, {"AxisX2", eAxisSecondaryX}, {"AxisY", eAxisPrimaryY}, {"AxisY2", eAxisSecondaryY}};

void Add(Node* element, const char* name, const std::string& value) { SectionXml::AddAttribute(element, name, value); }

void SaveChartArea(Node* parent, const DGChartArea& area) {
  Node* element = SectionXml::AppendElement(parent, "ChartArea");
  if (!element) return;
  // One character per flag, in array order: true, false, false, true becomes "1001".
  // ParseChartArea reads the flags back by position, so their order is part of the format.
  std::string view;
  for (bool flag : area.m_view3D) view += flag ? '1' : '0';
  Add(element, "View3D", view);
  Add(element, "RotationX", ChartXml::NumberText(area.m_rotationX));
  Add(element, "RotationY", ChartXml::NumberText(area.m_rotationY));
  Add(element, "DepthRatio", ChartXml::NumberText(area.m_depthRatio));
  Add(element, "HeightRatio", ChartXml::NumberText(area.m_heightRatio));
  Add(element, "Perspective", ChartXml::NumberText(area.m_perspective));
  for (const AxisSlot& slot : kAxisSlots) area.GetAxis(slot.type)->SaveTo(element, slot.name);
  area.m_fill.SaveTo(element, "Fill");
  ChartXml::SaveSimpleLine(element, "Border", area.m_border);
}

// Reads into an area that already holds its settings, so an axis or fill the record leaves out
// stays as it was.
void ParseChartArea(const Node& element, DGChartArea& area, unsigned flags) {
  using ChartXml::Attribute;
  const std::string_view view = Attribute(element, "View3D");
  // Stops at the shorter of four flags and the text: "10" sets the first flag, clears the second
  // and leaves the other two alone. A character other than '1' counts as off.
  for (size_t i = 0; i < 4 && i < view.size(); ++i) area.m_view3D[i] = view[i] == '1';
  ChartXml::ReadFloat(Attribute(element, "RotationX"), area.m_rotationX);
  ChartXml::ReadFloat(Attribute(element, "RotationY"), area.m_rotationY);
  ChartXml::ReadFloat(Attribute(element, "DepthRatio"), area.m_depthRatio);
  ChartXml::ReadFloat(Attribute(element, "HeightRatio"), area.m_heightRatio);
  ChartXml::ReadFloat(Attribute(element, "Perspective"), area.m_perspective);
  // The axes are looked up by name, so their order in the record does not matter.
  for (const AxisSlot& slot : kAxisSlots) {
    DGAxis& axis = *area.GetAxis(slot.type);
    if (const Node* child = SectionXml::First(element, slot.name)) axis.Parse(*child, flags);
    // Each slot holds its own axis, whatever type the record names.
    axis.m_type = slot.type;
  }
  if (const Node* fill = SectionXml::First(element, "Fill")) area.m_fill.Parse(fill, flags);
  ChartXml::ParseSimpleLine(SectionXml::First(element, "Border"), area.m_border);
}

void SaveLegend(Node* parent, const DGLegend& legend) {
  Node* element = SectionXml::AppendElement(parent, "Legend");
  if (!element) return;
  Add(element, "Enable", ChartXml::BoolText(legend.m_enable));
  Add(element, "InsideChartArea", ChartXml::BoolText(legend.m_insideChartArea));
  Add(element, "Reversed", ChartXml::BoolText(legend.m_reversed));
  Add(element, "AutoLayout", ChartXml::BoolText(legend.m_autoLayout));
  Add(element, "Style", ChartXml::IntText(legend.m_style));
  Add(element, "Docking", ChartXml::IntText(legend.m_docking));
  Add(element, "Alignment", ChartXml::IntText(legend.m_alignment));
  Add(element, "MaxShare", ChartXml::NumberText(legend.m_maxShare));
  // All the item switches go into one number, a bit mask that ParseLegend cuts to its low six
  // bits.
  Add(element, "Items", ChartXml::IntText(legend.GetLegendItems()));
  legend.m_fill.SaveTo(element, "Fill");
  // Unlike the chart area's simple border, this one is a full line format that writes itself as a
  // child of "Border", so the reader has to go one level deeper.
  if (Node* border = SectionXml::AppendElement(element, "Border")) legend.m_border.SaveTo(border);
  ChartXml::SaveFont(element, "Font", legend.m_font);
}

// The order of the reads matters here: the items come before the style, because setting them can
// change it.
void ParseLegend(const Node& element, DGLegend& legend, unsigned flags) {
  using ChartXml::Attribute;
  ChartXml::ReadBool(Attribute(element, "Enable"), legend.m_enable);
  ChartXml::ReadBool(Attribute(element, "InsideChartArea"), legend.m_insideChartArea);
  ChartXml::ReadBool(Attribute(element, "Reversed"), legend.m_reversed);
  ChartXml::ReadBool(Attribute(element, "AutoLayout"), legend.m_autoLayout);
  // Starts from the legend's present mask, so if the read stores nothing the same items are set
  // again.
  int32_t items = legend.GetLegendItems();
  ChartXml::ReadInt(Attribute(element, "Items"), items);
  // Keeps bits 0 to 5 only: a recorded 71 (0x47) is set as 7.
  legend.SetLegendItems(items & 0x3F);
  // After the items, which may switch the style to columns.
  ChartXml::ReadEnum(Attribute(element, "Style"), legend.m_style, 0, 2);
  ChartXml::ReadEnum(Attribute(element, "Docking"), legend.m_docking, 0, 3);
  ChartXml::ReadEnum(Attribute(element, "Alignment"), legend.m_alignment, 0, 2);
  ChartXml::ReadFloat(Attribute(element, "MaxShare"), legend.m_maxShare);
  if (const Node* fill = SectionXml::First(element, "Fill")) legend.m_fill.Parse(fill, flags);
  // Both levels must be present; a "Border" without a "LineFormat" inside leaves the legend's
  // border unchanged.
  if (const Node* border = SectionXml::First(element, "Border"))
    if (const Node* line = SectionXml::First(*border, "LineFormat")) legend.m_border.Parse(line, flags);
  ChartXml::ParseFont(SectionXml::First(element, "Font"), legend.m_font);
}

}  // namespace

// The shape's own record goes first, straight into the parent; the chart's parts then sit together
// under one "Series" element beside it.
void DGChart::SaveTo(Node* parent, unsigned flags) {
  // rapidxml takes new nodes from the memory pool of the document, so a parent that is not
  // attached to one cannot be given children.
  if (!parent || !parent->document()) return;
  DGShape::SaveTo(parent, flags);
  // With no series the area and legend settings are not written either, since they live inside the
  // "Series" element.
  if (m_series.IsEmpty()) return;
  Node* record = SectionXml::AppendElement(parent, "Series");
  if (!record) return;
  SectionXml::AppendText(record, "SoloSeries", ChartXml::IntText(m_soloSeries));
  for (const auto& series : m_series.Items())
    if (series) series->SaveTo(record);
  SaveChartArea(record, m_chartArea);
  SaveLegend(record, m_legend);
}

// Takes the "Series" child for the chart and hands every other element to the shape, which wrote
// it.
void DGChart::OnBuildChild(const Node* element, unsigned flags, int index) {
  if (!element) return;
  // The name is compared by its stored length because rapidxml need not end it with a zero.
  if (std::string_view(element->name(), element->name_size()) != "Series") {
    DGShape::OnBuildChild(element, flags, index);
    return;
  }
  ChartXml::ReadInt(ChartXml::Child(*element, "SoloSeries"), m_soloSeries);
  // Any negative index means no solo series, but SetChartType compares with exactly -1 for a
  // doughnut, so a recorded -5 is brought to -1.
  if (m_soloSeries < -1) m_soloSeries = -1;
  // Children are taken in document order, so the series are added in the order they were written.
  for (const Node* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    // The limit is part of the name test: a "DataSeries" past kMaxSeries matches no branch below
    // and is skipped, while a later "ChartArea" or "Legend" is still read.
    if (name == "DataSeries" && m_series.Count() < ChartXml::kMaxSeries) {
      auto series = std::make_unique<DGSeries>();
      series->Parse(*child, flags);
      // The series is filled before the list takes ownership of it; the local pointer is empty
      // afterwards.
      m_series.Add(std::move(series));
    } else if (name == "ChartArea") {
      ParseChartArea(*child, m_chartArea, flags);
    } else if (name == "Legend") {
      ParseLegend(*child, m_legend, flags);
    }
  }
}
