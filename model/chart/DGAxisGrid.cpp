// Grid lines and tick marks of an axis, and their record.
#include "model/chart/DGAxisGrid.h"

#include <cmath>

#include "model/chart/ChartXml.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

// Tick lengths beyond this are damage, not a setting.
constexpr double kMaxTickLength = 100000;

// Shared by both SaveTo methods, which get the element back through the reference. It is null when
// none could be appended, so they test it before adding more.
void SaveGridStart(rapidxml::xml_node<>*& element, rapidxml::xml_node<>* parent, const char* name, bool enable) {
  element = SectionXml::AppendElement(parent, name);
  if (element) SectionXml::AddAttribute(element, "Enable", ChartXml::BoolText(enable));
}

}  // namespace

DGAxisGrid::DGAxisGrid(uint32_t lineColor, bool enable) : m_enable(enable) {
  m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(lineColor)));
}

void DGAxisGrid::SaveTo(rapidxml::xml_node<>* parent, const char* name) const {
  rapidxml::xml_node<>* element = nullptr;
  SaveGridStart(element, parent, name, m_enable);
  // A disabled grid is recorded by its Enable switch alone; its interval and line are not kept.
  if (!element || !m_enable) return;
  if (!IsIntervalAuto()) SectionXml::AddAttribute(element, "Interval", ChartXml::NumberText(m_interval));
  m_line.SaveTo(element);
}

void DGAxisGrid::Parse(const rapidxml::xml_node<>& element, unsigned flags) {
  ChartXml::ReadBool(ChartXml::Attribute(element, "Enable"), m_enable);
  ChartXml::ReadDouble(ChartXml::Attribute(element, "Interval"), m_interval);
  // The child is taken by position, not by name. Without one, m_line stays as it was.
  if (const auto* line = SectionXml::FirstElement(element)) m_line.Parse(line, flags);
}

DGAxisTickMark::DGAxisTickMark(float size, bool enable) : DGAxisGrid(0xFF000000, enable), m_size(size) {}

int DGAxisTickMark::GetTickSize(float scale) const {
  // In single precision, as the size is kept: 0.01 of 600 is 6.5 here.
  const float length = m_size * scale + 0.5f;
  // fmin and fmax pass over a NaN, so without this test a NaN size would come out as
  // kMaxTickLength.
  if (!std::isfinite(length)) return 0;
  // The 6.5 of the example rounds to 7. Clamping comes before the cast because a double too large
  // for int has no defined conversion.
  return static_cast<int>(std::round(std::fmax(-kMaxTickLength, std::fmin(kMaxTickLength, double{length}))));
}

int DGAxisTickMark::GetTickRoom(float scale) const {
  if (!m_enable || m_type == eTickInside) return 0;
  const int length = GetTickSize(scale);
  // Half the length, rounded up for odd lengths: 7 gives 4.
  return m_type == eTickCross ? static_cast<int>(length * 0.5 + 0.5) : length;
}

// Hides the base version instead of overriding it, so a call through a DGAxisGrid reference would
// leave out Type and Size.
void DGAxisTickMark::SaveTo(rapidxml::xml_node<>* parent, const char* name) const {
  rapidxml::xml_node<>* element = nullptr;
  SaveGridStart(element, parent, name, m_enable);
  if (!element || !m_enable) return;
  SectionXml::AddAttribute(element, "Type", ChartXml::IntText(m_type));
  SectionXml::AddAttribute(element, "Size", ChartXml::NumberText(m_size));
  if (!IsIntervalAuto()) SectionXml::AddAttribute(element, "Interval", ChartXml::NumberText(m_interval));
  m_line.SaveTo(element);
}

void DGAxisTickMark::Parse(const rapidxml::xml_node<>& element, unsigned flags) {
  DGAxisGrid::Parse(element, flags);
  ChartXml::ReadEnum(ChartXml::Attribute(element, "Type"), m_type, eTickNone, eTickCross);
  ChartXml::ReadFloat(ChartXml::Attribute(element, "Size"), m_size);
}
