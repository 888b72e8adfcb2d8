// A data point: its copies and the texts its label shows.
#include "model/chart/DGDataPoint.h"

#include <sstream>

#include "model/chart/DGChart.h"
#include "model/chart/DGSeries.h"
#include "platform/core/Numbers.h"

DGDataPoint::DGDataPoint() { m_fill.Clear(); }

DGDataPoint::DGDataPoint(double x, double y) : m_xValue(x), m_yValue(y) {}

DGDataPoint::DGDataPoint(double /*value*/, const std::wstring& /*text*/) : DGDataPoint() {}

DGDataPoint::DGDataPoint(const DGDataPoint& other) : DGDatePointAttribute(other) { Assign(other); }

void DGDataPoint::Assign(const DGDataPoint& other) {
  DGDatePointAttribute::Assign(other);
  m_empty = other.m_empty;
  m_name = other.m_name;
  m_xValue = other.m_xValue;
  m_yValue = other.m_yValue;
  m_rect = other.m_rect;
  m_startAngle = other.m_startAngle;
  m_offset = other.m_offset;
  m_sweepAngle = other.m_sweepAngle;
  m_pieGroup = other.m_pieGroup;
  m_series = nullptr;
}

std::wstring DGDataPoint::GetLabelFormat() const {
  if (!m_labelFormat.empty() || !m_series) return m_labelFormat;
  return m_series->GetLabelFormat();
}

std::wstring DGDataPoint::GetCategoryName() const {
  if (!m_series || !m_series->GetChart()) return {};
  return m_series->GetChart()->GetCategoryName(m_series->GetPoints().GetIndex(this));
}

void DGDataPoint::SetDefaultLabelStyle() {
  m_labelStyle = m_series ? DGSeries::DefaultLabelStyle(m_series->GetSeriesType()) : eLabelDefault;
}

std::wstring DGDataPoint::GetLabelString() const {
  std::wstring text;
  const auto append = [&text](const std::wstring& item) {
    if (!text.empty()) text += L',';
    text += item;
  };
  if ((m_labelItems & kItemSeriesName) && m_series && !m_series->GetName().empty()) append(m_series->GetName());
  if (m_labelItems & kItemCategoryName) {
    if (const std::wstring category = GetCategoryName(); !category.empty()) append(category);
  }
  if (m_labelItems & kItemValue) {
    // The value item keeps its separator even when its text comes out
    // empty, so the items after it stay where a reader expects them.
    const std::wstring value =
        m_valueText.empty() ? DataFormat::NumberToString(m_yValue, GetLabelFormat(), Data_Value_Type::General)
                            : DataFormat::StringToString(m_valueText, GetLabelFormat(), Data_Value_Type::General);
    if (!text.empty()) text += L',';
    text += value;
  }
  if ((m_labelItems & kItemPercentage) && m_series) {
    // Values that sum to zero have no shares: every point shows 0 %.
    const double sum = m_series->GetSumValue();
    const std::string percent = Platform::FormatFixed(sum != 0 ? m_yValue * 100 / sum : 0.0, 2);
    append(std::wstring(percent.begin(), percent.end()) + L"%");
  }
  return text;
}
