#pragma once
// The number and value texts of the Gantt records. Dates inside tasks and
// cells may carry a time of day, so their numbers are written in the
// shortest form that reads back exactly; whole values have no decimal
// point (22, not 22.0). Readers take a value only from a child that
// exists with a non-empty text, and keep the field otherwise.
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

namespace GanttRecordText {

std::string Exact(double value);
std::string Exact(float value);

// atof and atoi of a text; nothing for an empty text.
void ReadNumber(std::string_view text, double& field);
void ReadNumber(std::string_view text, float& field);
void ReadNumber(std::string_view text, int& field);

}  // namespace GanttRecordText

// The text of the last child element of that name; empty when there is
// none or it has no value.
std::string_view GetNodeAttrValue(const rapidxml::xml_node<>& element, std::string_view name);
