/*
 * Carries one axis's settings between a live DGAxis, this plain record and an "Axis" XML element.
 * FromAxis and ToAxis mirror each other over the same fifteen fields, and SaveTo and Parse mirror
 * each other over the same attribute names, so a new field has to be added to all four or it is
 * lost on one of the ways. The axis type is not part of the record: SaveTo gets it as an argument,
 * and ChartLayout::Parse reads it to choose the record to fill.
 */
#include "model/chart/AxisLayout.h"

#include "model/chart/ChartXml.h"
#include "model/chart/DGAxis.h"
#include "model/formula/sheet/SectionXml.h"

// Of the grids only the on/off state is taken, and of the tick marks that state and their kind; a
// layout carries nothing else about them.
void AxisLayout::FromAxis(const DGAxis* axis) {
  if (!axis) return;
  enable = axis->m_enable;
  hide = axis->m_hide;
  hideTitle = axis->m_hideTitle;
  hideLabel = axis->m_hideLabel;
  interlaced = axis->m_interlaced;
  margins = axis->m_margins;
  dataPosition = axis->m_dataPosition;
  crossing = axis->m_crossing;
  intervalMode = axis->m_intervalMode;
  majorGrid = axis->m_majorGrid.GetEnable();
  minorGrid = axis->m_minorGrid.GetEnable();
  majorTick = axis->m_majorTick.GetEnable();
  majorTickType = axis->m_majorTick.GetTickType();
  minorTick = axis->m_minorTick.GetEnable();
  minorTickType = axis->m_minorTick.GetTickType();
}

// Only settings are written here. The caller must lay the chart out afterwards, as ApplyLayout
// does with CalcChartsParams.
void AxisLayout::ToAxis(DGAxis* axis) const {
  if (!axis) return;
  axis->m_enable = enable;
  axis->m_hide = hide;
  axis->m_hideTitle = hideTitle;
  axis->m_hideLabel = hideLabel;
  axis->m_interlaced = interlaced;
  axis->m_margins = margins;
  axis->m_dataPosition = dataPosition;
  axis->m_crossing = crossing;
  axis->m_intervalMode = intervalMode;
  axis->m_majorGrid.SetEnable(majorGrid);
  axis->m_minorGrid.SetEnable(minorGrid);
  axis->m_majorTick.SetEnable(majorTick);
  axis->m_majorTick.SetTickType(majorTickType);
  axis->m_minorTick.SetEnable(minorTick);
  axis->m_minorTick.SetTickType(minorTickType);
}

void AxisLayout::SaveTo(rapidxml::xml_node<>* parent, Axis_Type type) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Axis");
  if (!element) return;
  const auto add = [element](const char* name, const std::string& value) {
    SectionXml::AddAttribute(element, name, value);
  };
  // Written first from the argument, as the record cannot tell which axis it belongs to.
  add("Type", ChartXml::IntText(type));
  add("Enable", ChartXml::BoolText(enable));
  add("Hide", ChartXml::BoolText(hide));
  add("HideTitle", ChartXml::BoolText(hideTitle));
  add("HideLabel", ChartXml::BoolText(hideLabel));
  add("Interlaced", ChartXml::BoolText(interlaced));
  add("Margins", ChartXml::BoolText(margins));
  add("DataPosition", ChartXml::IntText(dataPosition));
  // The exact text matters because operator== compares the double bit for value: a crossing that
  // lost digits on the way would no longer equal ChartValue::kMinimum, its default.
  add("Crossing", ChartXml::ExactNumberText(crossing));
  add("IntervalMode", ChartXml::IntText(intervalMode));
  add("MajorGrid", ChartXml::BoolText(majorGrid));
  add("MinorGrid", ChartXml::BoolText(minorGrid));
  add("MajorTick", ChartXml::BoolText(majorTick));
  add("MajorTickType", ChartXml::IntText(majorTickType));
  add("MinorTick", ChartXml::BoolText(minorTick));
  add("MinorTickType", ChartXml::IntText(minorTickType));
}

// The ranges are those the axis itself understands; the layout pass reads
// the data position and interval mode as switches.
void AxisLayout::Parse(const rapidxml::xml_node<>& element) {
  using ChartXml::Attribute;
  ChartXml::ReadBool(Attribute(element, "Enable"), enable);
  ChartXml::ReadBool(Attribute(element, "Hide"), hide);
  ChartXml::ReadBool(Attribute(element, "HideTitle"), hideTitle);
  ChartXml::ReadBool(Attribute(element, "HideLabel"), hideLabel);
  ChartXml::ReadBool(Attribute(element, "Interlaced"), interlaced);
  ChartXml::ReadBool(Attribute(element, "Margins"), margins);
  // Only 0 and 1 are accepted, so a text of 2 leaves the value as it was.
  ChartXml::ReadEnum(Attribute(element, "DataPosition"), dataPosition, 0, 1);
  ChartXml::ReadDouble(Attribute(element, "Crossing"), crossing);
  ChartXml::ReadEnum(Attribute(element, "IntervalMode"), intervalMode, 0, 2);
  ChartXml::ReadBool(Attribute(element, "MajorGrid"), majorGrid);
  ChartXml::ReadBool(Attribute(element, "MinorGrid"), minorGrid);
  ChartXml::ReadBool(Attribute(element, "MajorTick"), majorTick);
  // The bounds are the first and last accepted tick kinds; a kind numbered after eTickCross would
  // be saved but not read back until the bound moves.
  ChartXml::ReadEnum(Attribute(element, "MajorTickType"), majorTickType, eTickNone, eTickCross);
  ChartXml::ReadBool(Attribute(element, "MinorTick"), minorTick);
  ChartXml::ReadEnum(Attribute(element, "MinorTickType"), minorTickType, eTickNone, eTickCross);
}
