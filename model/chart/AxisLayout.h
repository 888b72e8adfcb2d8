#pragma once
// One axis' part of a chart layout: whether and how the axis shows, where
// it crosses, and its grid lines and tick marks. The record is plain: it
// is taken from an axis and put back on one.
#include <rapidxml/rapidxml.hpp>

#include "model/chart/ChartTypes.h"

class DGAxis;

struct AxisLayout {
  bool enable = true;
  bool hide = false;
  bool hideTitle = true;
  bool hideLabel = false;
  bool interlaced = false;
  bool margins = false;
  int dataPosition = 0;
  double crossing = ChartValue::kMinimum;
  int intervalMode = 0;
  bool majorGrid = true;
  bool minorGrid = false;
  bool majorTick = true;
  Axis_Tick_Type majorTickType = eTickOutside;
  bool minorTick = false;
  Axis_Tick_Type minorTickType = eTickOutside;

  bool operator==(const AxisLayout&) const = default;

  // Nothing happens for a null axis.
  void FromAxis(const DGAxis* axis);
  void ToAxis(DGAxis* axis) const;

  // An "Axis" element of type `type` holding every field, and back; a
  // field whose text is missing or out of its range keeps its value.
  void SaveTo(rapidxml::xml_node<>* parent, Axis_Type type) const;
  void Parse(const rapidxml::xml_node<>& element);
};
