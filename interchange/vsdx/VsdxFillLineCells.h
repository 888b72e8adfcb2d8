#pragma once
// The fill, line, arrow and quick-style cells of one shape, gathered while
// the shape is read and applied to its item once the shape is complete:
// the quick styles first, then what the shape's own cells say over them.
#include <string_view>

#include <rapidxml/rapidxml.hpp>

#include "interchange/vsdx/VsdxStyles.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"

class DGItem;
class LineFormat;
struct VsdxCell;

class VsdxFillLineCells {
 public:
  // Starts from the quick styles of the shape's style sheet.
  explicit VsdxFillLineCells(const VsdxQuickStyleIndex& quickStyle) : m_quickStyle(quickStyle) {}

  // False for a cell name that is none of these cells, which the caller
  // need not parse; true for the names Read may take.
  static bool MayRead(std::string_view name);
  // Takes the cell when it is one of these cells; false for any other.
  bool Read(VsdxCell& cell);
  // Takes the stops of a "FillGradient" or "LineGradient" section, read
  // over the item's paint; false for any other section.
  bool ReadSection(const rapidxml::xml_node<>& section, DGItem& item);

  VsdxQuickStyleIndex& QuickStyle() { return m_quickStyle; }

  // The fill, the line and its arrows as the cells say; what they leave
  // out stays as the master or the quick styles made it.
  void Apply(DGItem& item) const;
  // What a page shape's line and fill still need once it is complete: its
  // arrows sized to its line, the stops of gradients that grow from a
  // centre turned to the model's order.
  static void FinishOnPage(DGItem& item);

 private:
  struct Color {
    DGColor color{255, 0, 0, 0};
    bool set = false;
  };
  struct Gradient {
    // -1: not given.
    int enabled = -1;
    int direction = -1;
    bool hasAngle = false;
    float angle = 0;
    bool hasStops = false;
    Paint stops;
  };

  bool ReadFill(VsdxCell& cell);
  bool ReadLine(VsdxCell& cell);
  bool ReadArrow(const VsdxCell& cell);
  bool ReadQuickStyle(const VsdxCell& cell);
  // Whether the paint became or stayed a gradient.
  static bool ApplyGradient(const Gradient& gradient, Paint& paint, bool patternGiven);
  void ApplyFill(Paint& fill) const;
  void ApplyLine(LineFormat& line) const;

  VsdxQuickStyleIndex m_quickStyle;
  Color m_fillForeground;
  Color m_fillBackground;
  Gradient m_fillGradient;
  int m_fillPattern = -1;
  Color m_lineColor;
  Gradient m_lineGradient;
  int m_linePattern = -1;
  int m_lineCap = -1;
  float m_lineWeight = -1;
  int m_beginArrow = -1;
  int m_beginArrowSize = -1;
  int m_endArrow = -1;
  int m_endArrowSize = -1;
};
