/*
 * Pins the text forms that enum values and colours take, in both directions. Data types are cast
 * from their numbers, so the order of the enumerators counts as much as the names, and the round
 * trip shows that each name leads back to its value. Numbers outside the tested range give an
 * empty text. Colours go through six hexadecimal digits, red first, while the number keeps red in
 * its lowest byte.
 */
#include "model/document/support/EnumManager.h"
#include "model/render/format/ColorHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumManager, DataTypeNamesRoundTrip) {
  const char* names[] = {"String",     "Number",    "Date",         "Duration", "Currency",
                         "Boolean",    "FixedList", "VariableList", "Color",    "Percentage",
                         "Scientific", "Image",     "General",      "Fraction", "Custom"};
  for (int i = 0; i < 15; ++i) {
    const auto type = static_cast<Data_Value_Type>(i);
    EXPECT_EQ(EnumManager::DataTypeToString(type), names[i]);
    EXPECT_EQ(EnumManager::StringToDataType(EnumManager::DataTypeToString(type)), type);
  }
  EXPECT_EQ(EnumManager::DataTypeToString(static_cast<Data_Value_Type>(15)), "");
  EXPECT_EQ(EnumManager::DataTypeToString(static_cast<Data_Value_Type>(-1)), "");
}

// Matching is exact in case and length, and a name that matches nothing gives String rather than
// an error.
TEST(EnumManager, UnknownNamesReadAsString) {
  EXPECT_EQ(EnumManager::StringToDataType("number"), Data_Value_Type::String);
  EXPECT_EQ(EnumManager::StringToDataType("Number"), Data_Value_Type::Number);
  EXPECT_EQ(EnumManager::StringToDataType("Fraction"), Data_Value_Type::Fraction);
  EXPECT_EQ(EnumManager::StringToDataType("General"), Data_Value_Type::General);
  EXPECT_EQ(EnumManager::StringToDataType(""), Data_Value_Type::String);
  EXPECT_EQ(EnumManager::StringToDataType("Number "), Data_Value_Type::String);
}

TEST(EnumManager, TextAlignmentsHaveTheirNames) {
  const char* names[] = {"Left", "Center", "Right", "Top", "Middle", "Bottom", "Justify"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(EnumManager::TextAlignToString(static_cast<DGText_Align>(i)), names[i]);
  EXPECT_EQ(EnumManager::TextAlignToString(static_cast<DGText_Align>(7)), "");
}

TEST(ColorHelpers, ColorReferencesAsSixDigits) {
  const uint32_t orange = 255 | (128 << 8);  // red 255, green 128, blue 0
  EXPECT_EQ(ColorString(orange), L"FF8000");
  EXPECT_EQ(StringToColor(L"FF8000"), orange);
  EXPECT_EQ(StringToColor(L"ff8000"), orange);
  EXPECT_EQ(StringToColor(L"#FF8000"), 15u | (248u << 8));  // pieces "#F", "F8", "00"
  EXPECT_EQ(StringToColor(L""), 0u);
  EXPECT_EQ(StringToColor(L"F"), 15u);
  // The pieces are "zz" and "1": the unreadable one counts as 0, the single digit as green 1,
  // which gives 1 << 8 = 256.
  EXPECT_EQ(StringToColor(L"zz1"), 1u << 8);
  for (uint32_t color : {0u, 0xFFFFFFu, 0x123456u, 0xA0B0C0u}) EXPECT_EQ(StringToColor(ColorString(color)), color);
}

}  // namespace
