#pragma once
// One cell of a Gantt task: the column type it belongs to, its rich text
// (none for the symbol columns), the text of a text column and the number
// behind the text of a numeric one (an OLE date, working days, the
// percentage of the Complete column, an amount).
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/gantt/DGGanttText.h"

struct DGGanttCell {
  // The column type of a cell read from a record before its "Type".
  static constexpr int kDefaultType = 32;

  int Type = kDefaultType;
  std::unique_ptr<DGGanttText> Text;
  std::wstring StrValue;
  double Value = 0;

  // A cell of the column type, with a text unless the column draws
  // symbols.
  static DGGanttCell OfType(int type);
  static bool HasNoText(int type);
  // A deep copy.
  DGGanttCell Copy() const;

  // A "GanttCell" element: "Type", "Value", "StrValue" and the text.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // Reads that element; false for null.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);
};
