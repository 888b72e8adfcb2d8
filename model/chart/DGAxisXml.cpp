// The axis record: its switches as attributes and child elements, then the
// line, grids, tick marks, custom labels and fonts.
#include <string_view>

#include "model/chart/ChartXml.h"
#include "model/chart/DGAxis.h"
#include "model/document/support/EnumManager.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

using Node = rapidxml::xml_node<>;

// The marker values are written as words, which ReadCrossing must know in exactly this spelling.
// They are tested before NumberText so that they do not end up in the record as plain numbers.
std::string CrossingText(double crossing) {
  if (crossing == ChartValue::kMinimum) return "MinValue";
  if (crossing == ChartValue::kMaximum) return "MaxValue";
  if (crossing == ChartValue::kUnset) return "Nan";
  return ChartXml::NumberText(crossing);
}

// Any text other than the three words, the empty one included, goes on to ReadDouble.
void ReadCrossing(std::string_view text, double& crossing) {
  if (text == "MinValue")
    crossing = ChartValue::kMinimum;
  else if (text == "MaxValue")
    crossing = ChartValue::kMaximum;
  else if (text == "Nan")
    crossing = ChartValue::kUnset;
  else
    ChartXml::ReadDouble(text, crossing);
}

void AppendBool(Node* parent, const char* name, bool value) {
  SectionXml::AppendText(parent, name, ChartXml::BoolText(value));
}

}  // namespace

// Writes the names that Parse looks up, so a renamed or moved entry has to change in both. Enable
// and Hide are attributes, while the other simple settings are child elements.
void DGAxis::SaveTo(Node* parent, const char* name) const {
  Node* axis = SectionXml::AppendElement(parent, name);
  if (!axis) return;
  SectionXml::AddAttribute(axis, "Enable", ChartXml::BoolText(m_enable));
  // A disabled axis leaves nothing but its switch in the record; its other settings are not kept.
  if (!m_enable) return;
  SectionXml::AddAttribute(axis, "Hide", ChartXml::BoolText(m_hide));
  AppendBool(axis, "HideTitle", m_hideTitle);
  AppendBool(axis, "HideLabel", m_hideLabel);
  AppendBool(axis, "AutoMax", m_autoMax);
  AppendBool(axis, "AutoMin", m_autoMin);
  AppendBool(axis, "Margins", m_margins);
  AppendBool(axis, "Reversed", m_reversed);
  // The colour is written only while the bands are on, so switching them off and saving drops it.
  if (m_interlaced) {
    AppendBool(axis, "Interlaced", true);
    SectionXml::AppendText(axis, "InterColor", ChartXml::ColorText(m_interColor));
  }
  // An accuracy of 0 leaves out both entries, so m_showUnit is not recorded without one.
  if (m_unitAccuracy != 0) {
    AppendBool(axis, "ShowUnit", m_showUnit);
    SectionXml::AppendText(axis, "UnitAccuracy", ChartXml::IntText(m_unitAccuracy));
  }
  // The base goes with the switch, so it is recorded only for a logarithmic axis.
  if (m_logTick) {
    AppendBool(axis, "LogTick", true);
    SectionXml::AppendText(axis, "LogBase", ChartXml::NumberText(m_logBase));
  }
  SectionXml::AppendText(axis, "Type", ChartXml::IntText(m_type));
  SectionXml::AppendText(axis, "DataPosition", ChartXml::IntText(m_dataPosition));
  SectionXml::AppendText(axis, "Crossing", CrossingText(m_crossing));
  // Both bounds are written even when automatic, so the record then holds whatever the last
  // scaling stored in them.
  SectionXml::AppendText(axis, "MaxValue", ChartXml::NumberText(m_maxValue));
  SectionXml::AppendText(axis, "MinValue", ChartXml::NumberText(m_minValue));
  SectionXml::AppendText(axis, "IntervalMode", ChartXml::IntText(m_intervalMode));
  // An unset interval is shown by the missing element, not by a marker word as the crossing is.
  if (m_interval != ChartValue::kUnset) SectionXml::AppendText(axis, "Interval", ChartXml::NumberText(m_interval));
  SectionXml::AppendText(axis, "StyleFlag", ChartXml::IntText(m_styleFlag));
  // The alignment sits inside the title element, so without a title it is not recorded.
  if (!m_title.empty()) {
    if (Node* title = SectionXml::AppendElement(axis, "AxisTitle")) {
      SectionXml::AppendText(title, "Title", ChartXml::Utf8(m_title));
      SectionXml::AppendText(title, "Alignment", ChartXml::IntText(m_alignment));
    }
  }
  SectionXml::AppendText(axis, "LabelDataType", EnumManager::DataTypeToString(m_labelDataType));
  if (!m_labelFormat.empty()) SectionXml::AppendText(axis, "LabelFormat", ChartXml::Utf8(m_labelFormat));
  // The line gets no name from here; Parse looks for it as LineFormat.
  m_line.SaveTo(axis);
  m_majorGrid.SaveTo(axis, "MajorGrid");
  m_minorGrid.SaveTo(axis, "MinorGrid");
  m_majorTick.SaveTo(axis, "MajorTick");
  m_minorTick.SaveTo(axis, "MinorTick");
  // An empty list adds no element, which Parse allows for by testing each child it looks up.
  m_labels.SaveTo(axis);
  ChartXml::SaveFont(axis, "TitleFont", m_titleFont);
  ChartXml::SaveFont(axis, "LabelFont", m_labelFont);
}

// Fills the axis in place. Values are looked up by name, not by position, and a disabled axis is
// still read to the end, so settings present in such a record are taken over.
void DGAxis::Parse(const Node& element, unsigned flags) {
  ChartXml::ReadBool(ChartXml::Attribute(element, "Enable"), m_enable);
  ChartXml::ReadBool(ChartXml::Attribute(element, "Hide"), m_hide);
  using ChartXml::Child;
  ChartXml::ReadBool(Child(element, "HideTitle"), m_hideTitle);
  ChartXml::ReadBool(Child(element, "HideLabel"), m_hideLabel);
  ChartXml::ReadBool(Child(element, "AutoMax"), m_autoMax);
  ChartXml::ReadBool(Child(element, "AutoMin"), m_autoMin);
  ChartXml::ReadBool(Child(element, "Margins"), m_margins);
  ChartXml::ReadBool(Child(element, "Reversed"), m_reversed);
  ChartXml::ReadBool(Child(element, "Interlaced"), m_interlaced);
  ChartXml::ReadColor(Child(element, "InterColor"), m_interColor);
  ChartXml::ReadBool(Child(element, "ShowUnit"), m_showUnit);
  ChartXml::ReadInt(Child(element, "UnitAccuracy"), m_unitAccuracy);
  ChartXml::ReadBool(Child(element, "LogTick"), m_logTick);
  ChartXml::ReadFloat(Child(element, "LogBase"), m_logBase);
  ChartXml::ReadEnum(Child(element, "Type"), m_type, eAxisPrimaryY, eAxisPrimaryX);
  ChartXml::ReadInt(Child(element, "DataPosition"), m_dataPosition);
  // Goes through ReadCrossing and not ReadDouble, since the text may be one of the marker words.
  ReadCrossing(Child(element, "Crossing"), m_crossing);
  ChartXml::ReadDouble(Child(element, "MaxValue"), m_maxValue);
  ChartXml::ReadDouble(Child(element, "MinValue"), m_minValue);
  ChartXml::ReadInt(Child(element, "IntervalMode"), m_intervalMode);
  ChartXml::ReadDouble(Child(element, "Interval"), m_interval);
  ChartXml::ReadUnsigned(Child(element, "StyleFlag"), m_styleFlag);
  // Without this element the title and its alignment stay as they were.
  if (const Node* title = SectionXml::First(element, "AxisTitle")) {
    m_title = ChartXml::Wide(Child(*title, "Title"));
    ChartXml::ReadInt(Child(*title, "Alignment"), m_alignment);
  }
  // The test for empty text keeps a missing entry from replacing the data type with the conversion
  // of an empty string.
  if (const std::string_view type = Child(element, "LabelDataType"); !type.empty())
    m_labelDataType = EnumManager::StringToDataType(std::string(type));
  // Here the element itself is tested, not its text: one that is present but empty clears the
  // format, while a missing one keeps it.
  if (const Node* format = SectionXml::First(element, "LabelFormat"))
    m_labelFormat = ChartXml::Wide(SectionXml::Text(format));
  if (const Node* line = SectionXml::First(element, "LineFormat")) m_line.Parse(line, flags);
  if (const Node* grid = SectionXml::First(element, "MajorGrid")) m_majorGrid.Parse(*grid, flags);
  if (const Node* grid = SectionXml::First(element, "MinorGrid")) m_minorGrid.Parse(*grid, flags);
  if (const Node* tick = SectionXml::First(element, "MajorTick")) m_majorTick.Parse(*tick, flags);
  if (const Node* tick = SectionXml::First(element, "MinorTick")) m_minorTick.Parse(*tick, flags);
  // Labels are appended, so reading a second record into the same axis adds to the labels of the
  // first.
  if (const Node* labels = SectionXml::First(element, "Labels")) m_labels.Parse(*labels, flags);
  ChartXml::ParseFont(SectionXml::First(element, "TitleFont"), m_titleFont);
  ChartXml::ParseFont(SectionXml::First(element, "LabelFont"), m_labelFont);
}
