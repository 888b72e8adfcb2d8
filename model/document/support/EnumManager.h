#pragma once
// The fixed English names of the value types and text alignments, as the
// files store them. Matching is exact and case-sensitive.
#include <string>

#include "model/document/format/DataFormat.h"
#include "model/render/DGText_Align.h"

class EnumManager {
 public:
  // Empty for a number outside the table.
  static std::string DataTypeToString(Data_Value_Type type);
  // String for any text that is not exactly a type's name.
  static Data_Value_Type StringToDataType(std::string name);
  static std::string TextAlignToString(DGText_Align align);
};
