#pragma once
// The grid lines, or the tick marks, of one interval kind of an axis. An
// interval equal to ChartValue::kUnset follows the axis' own interval.
#include <rapidxml/rapidxml.hpp>

#include "model/chart/ChartTypes.h"
#include "model/render/LineFormat.h"

class DGAxisGrid {
 public:
  // Enabled, automatic interval, a solid line of that colour.
  explicit DGAxisGrid(uint32_t lineColor = 0xFFB2B2B2, bool enable = true);

  void Assign(const DGAxisGrid& other) { *this = other; }
  bool operator==(const DGAxisGrid&) const = default;

  bool GetEnable() const { return m_enable; }
  void SetEnable(bool enable) { m_enable = enable; }
  double GetInterval() const { return m_interval; }
  void SetInterval(double interval) { m_interval = interval; }
  bool IsIntervalAuto() const { return m_interval == ChartValue::kUnset; }
  LineFormat& GetLine() { return m_line; }
  const LineFormat& GetLine() const { return m_line; }

  // "Enable"; when enabled also "Interval" (only when set) and the line.
  void SaveTo(rapidxml::xml_node<>* parent, const char* name) const;
  // "Enable", "Interval", then the first child element as the line.
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);

 protected:
  bool m_enable = true;
  double m_interval = ChartValue::kUnset;
  LineFormat m_line;
};

class DGAxisTickMark : public DGAxisGrid {
 public:
  // Enabled, automatic interval, solid black, outside, 0.01 long.
  explicit DGAxisTickMark(float size = 0.01f, bool enable = true);

  void Assign(const DGAxisTickMark& other) { *this = other; }
  bool operator==(const DGAxisTickMark&) const = default;

  Axis_Tick_Type GetTickType() const { return m_type; }
  void SetTickType(Axis_Tick_Type type) { m_type = type; }
  float GetSize() const { return m_size; }
  void SetSize(float size) { m_size = size; }
  // The tick length in drawing units for an item extent: Size x scale + 0.5
  // rounded half away from zero; 0 for a size that is not finite.
  int GetTickSize(float scale) const;
  // The room the ticks take beside the axis line: 0 when disabled or
  // inside, half the length for a cross tick, else the length.
  int GetTickRoom(float scale) const;

  // "Enable"; when enabled "Type", "Size", "Interval" (when set), the line.
  void SaveTo(rapidxml::xml_node<>* parent, const char* name) const;
  void Parse(const rapidxml::xml_node<>& element, unsigned flags);

 private:
  Axis_Tick_Type m_type = eTickOutside;
  float m_size = 0.01f;
};
