/*
 * Translates enum values to names and back by using the number of a value as its position in a
 * name table. Both tables must therefore keep the order of their enums.
 */
#include "model/document/support/EnumManager.h"

#include <iterator>

namespace {

const char* const kDataTypeNames[] = {"String",     "Number",    "Date",         "Duration", "Currency",
                                      "Boolean",    "FixedList", "VariableList", "Color",    "Percentage",
                                      "Scientific", "Image",     "General",      "Fraction", "Custom"};

const char* const kTextAlignNames[] = {"Left", "Center", "Right", "Top", "Middle", "Bottom", "Justify"};

template <size_t N>
std::string NameAt(const char* const (&names)[N], int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[value] : "";
}

}  // namespace

std::string EnumManager::DataTypeToString(Data_Value_Type type) {
  return NameAt(kDataTypeNames, static_cast<int>(type));
}

Data_Value_Type EnumManager::StringToDataType(std::string name) {
  for (size_t i = 0; i < std::size(kDataTypeNames); ++i)
    if (name == kDataTypeNames[i]) return static_cast<Data_Value_Type>(i);
  // Reading back is not a full inverse: the empty name of an unknown number comes back as String.
  return Data_Value_Type::String;
}

std::string EnumManager::TextAlignToString(DGText_Align align) {
  return NameAt(kTextAlignNames, static_cast<int>(align));
}
