// Style records of the oldest files: their attributes, comparison, and the
// formats that items take from them.
#include <gtest/gtest.h>

#include <string>

#include "model/core/DGStyle.h"
#include "model/core/XmlFlags.h"
#include "model/render/ShapeFormat.h"
#include "model/testing/ParsedXml.h"

namespace {

constexpr unsigned kOld = XmlFlags::WithVersion(0, 3, 0);

// Wraps the children in one style element and builds a fresh style from it, so whatever a test
// leaves out keeps its default.
DGStyle Read(const std::string& children) {
  ParsedXml xml("<style>" + children + "</style>");
  DGStyle style;
  style.Build(xml.Root(), kOld);
  return style;
}

TEST(Style, AttributesAreReadByTheirExactNames) {
  const DGStyle style = Read("<stroke-width>2.5</stroke-width><stroke-linecap>round</stroke-linecap>"
                             "<fill-rule>evenodd</fill-rule><stroke-opacity>0.5</stroke-opacity>"
                             "<stroke-linejoin>Round</stroke-linejoin><stroke-dash>7</stroke-dash>");
  EXPECT_FLOAT_EQ(style.GetStrokeWidth(), 2.5f);
  EXPECT_EQ(style.GetLineCap(), LineFormat::kCapRound);
  // evenodd reads as 0, and that is not the default: the comparison test adds only this element to
  // a style and expects the two to differ.
  EXPECT_EQ(style.GetFillRule(), 0);
  EXPECT_EQ(style.GetLineJoin(), LineFormat::kJoinMiter);  // "Round" is no join name
  EXPECT_EQ(style.GetDash().GetID(), 7);
  // An empty dash is no dash; an empty or unreadable width leaves the width.
  const DGStyle empty = Read("<stroke-width></stroke-width><stroke-width>nan</stroke-width><stroke-dash/>");
  EXPECT_FLOAT_EQ(empty.GetStrokeWidth(), 1);
  EXPECT_EQ(empty.GetDash().GetID(), 0);
}

TEST(Style, EqualWithinTheWidthTolerance) {
  const DGStyle a = Read("<stroke-width>2</stroke-width>");
  // The widths here differ by about 0.000001 and count as equal; the 0.001 of the next line is
  // already too much.
  EXPECT_TRUE(a == Read("<stroke-width>2.000001</stroke-width>"));
  EXPECT_FALSE(a == Read("<stroke-width>2.001</stroke-width>"));
  EXPECT_FALSE(a == Read("<stroke-width>2</stroke-width><fill-rule>evenodd</fill-rule>"));
  DGDefs defs;
  // An object of another class compares as unequal.
  EXPECT_FALSE(a == defs);
}

TEST(Style, ItemFormatsTakeFillShadowAndLine) {
  const DGStyle style = Read("<stroke-width>3</stroke-width><stroke-linecap>square</stroke-linecap>"
                             "<stroke-linejoin>bevel</stroke-linejoin><stroke-miterlimit>8</stroke-miterlimit>");
  ShapeFormat format;
  // Set first to a value that the style does not supply, so that the check for 5 below shows that
  // AssignFromStyle leaves the mask alone.
  format.SetQuickMaskForce(5);
  format.AssignFromStyle(&style);
  EXPECT_FLOAT_EQ(format.m_line.m_weight, 3);
  EXPECT_EQ(format.m_line.m_cap, LineFormat::kCapSquare);
  EXPECT_EQ(format.m_line.m_join, LineFormat::kJoinBevel);
  EXPECT_FLOAT_EQ(format.m_line.m_miterLimit, 8);
  EXPECT_TRUE(static_cast<const Shadow&>(format.m_effect) == style.GetShadow());
  EXPECT_EQ(format.GetQuickMask(), 5);
  // Copied after the style went in, so the comparison shows that a null style changes nothing and
  // does not reset the format to defaults.
  const ShapeFormat before = format;
  format.AssignFromStyle(nullptr);
  EXPECT_TRUE(format == before);
}

}  // namespace
