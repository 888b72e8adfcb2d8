// The style records of the older layout: reading a "style" element, style
// comparison and pens, the page's "defs" container, and the formats that
// items of older files take from the styles they carry or name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/QuarkManager.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGDefs.h"
#include "model/render/DGStyle.h"
#include "model/testing/ParsedXml.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

constexpr unsigned kOldLayout = XmlFlags::WithVersion(0, 3, 0);

// The style starts from its defaults, so whatever the given children do not set can be compared
// with a plain DGStyle.
DGStyle Read(const std::string& children) {
  ParsedXml xml("<style>" + children + "</style>");
  DGStyle style;
  style.Build(xml.Root(), kOldLayout);
  return style;
}

// Holds one reference to the page for the length of a test. It is meant to stay in one place: a
// copy would take no reference of its own but still release one.
struct OwnedPage {
  OwnedPage() : page(new DGPage(nullptr)) { page->AddRef(); }
  ~OwnedPage() { page->Release(); }
  DGPage* page;
};

// The look-up is pinned number by number, so a change that shifts the names' numbers fails here
// and prints the name concerned.
TEST(StyleRecord, ElementNamesAreTheOldVocabularys) {
  const struct {
    const char* name;
    int number;
  } names[] = {{"fill", 62},
               {"fill-rule", 64},
               {"marker-end", 65},
               {"marker-start", 66},
               {"stroke", 67},
               {"stroke-dash", 68},
               {"stroke-dashoffset", 69},
               {"stroke-linecap", 70},
               {"stroke-linejoin", 71},
               {"stroke-miterlimit", 72},
               {"stroke-width", 74},
               {"shadow", 85}};
  for (const auto& n : names) EXPECT_EQ(QuarkManager::FindQuark(n.name), n.number) << n.name;
}

// Words become numbers on reading, such as round to cap 2 and miter to join 0. A marker takes its
// ID from the element's text and its size from the attribute.
TEST(StyleRecord, ChildElementsGiveTheValues) {
  const DGStyle style = Read(
      "<stroke-width>2.5</stroke-width><stroke-linecap>round</stroke-linecap><fill-rule>evenodd</fill-rule>"
      "<stroke-opacity>0.5</stroke-opacity><stroke-linejoin>miter</stroke-linejoin>"
      "<stroke-miterlimit>7</stroke-miterlimit><stroke-dash>3</stroke-dash><stroke-dashoffset>1.5</stroke-dashoffset>"
      "<marker-start size=\"6\">2</marker-start><marker-end>9</marker-end>"
      "<fill type=\"solid-color\" color=\"#FF0000\"/><stroke type=\"solid-color\" color=\"#0000FF\"/>");
  EXPECT_FLOAT_EQ(style.m_strokeWidth, 2.5f);
  EXPECT_EQ(style.m_lineCap, 2);
  EXPECT_EQ(style.m_fillRule, DGStyle::kFillEvenOdd);
  EXPECT_EQ(style.m_lineJoin, 0);
  EXPECT_FLOAT_EQ(style.m_miterLimit, 7);
  EXPECT_EQ(style.m_dash.GetID(), 3);
  EXPECT_FLOAT_EQ(style.m_dashOffset, 1.5f);
  EXPECT_EQ(style.m_startMarker.GetID(), 2);
  EXPECT_EQ(style.m_startMarker.GetSize(), 6);
  EXPECT_EQ(style.m_endMarker.GetID(), 9);
  EXPECT_EQ(style.m_fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(style.m_stroke.GetType(), Paint::ePaintSolid);
}

TEST(StyleRecord, UnknownWordsAndEmptyTextsLeaveTheValues) {
  const DGStyle start;
  // Words match by exact case: "Round" is ignored here, though "round" sets the join in the pen
  // test. An empty width and "inf" are both passed over.
  const DGStyle style = Read(
      "<stroke-linejoin>Round</stroke-linejoin><stroke-linecap>wide</stroke-linecap><fill-rule>all</fill-rule>"
      "<stroke-width></stroke-width><stroke-width>inf</stroke-width><stroke-dash></stroke-dash>");
  EXPECT_EQ(style.m_lineJoin, start.m_lineJoin);
  EXPECT_EQ(style.m_lineCap, start.m_lineCap);
  EXPECT_EQ(style.m_fillRule, start.m_fillRule);
  EXPECT_FLOAT_EQ(style.m_strokeWidth, start.m_strokeWidth);
  // An empty dash is the exception: children apply in order, and the second one resets the 4 to 0
  // instead of leaving it.
  EXPECT_EQ(Read("<stroke-dash>4</stroke-dash><stroke-dash></stroke-dash>").m_dash.GetID(), 0);
}

TEST(StyleRecord, StylesCompareByTheirDrawingValuesWithinAWidthTolerance) {
  DGStyle a, b;
  // Compared as an object, the type the comparison takes: between two styles
  // the reversed form would match as well.
  const DGObject& other = b;
  a.m_strokeWidth = 2;
  // As a float this is a distinct value from 2, so the match comes from the tolerance and not from
  // rounding; 2.001 lies outside it.
  b.m_strokeWidth = 2.000001f;
  EXPECT_TRUE(a == other);
  b.m_strokeWidth = 2.001f;
  EXPECT_FALSE(a == other);
  // Copying evens out the widths first, so the marker size is the only difference left.
  b = a;
  b.m_endMarker.SetSize(9);
  EXPECT_FALSE(a == other);
  DGDefs defs;
  EXPECT_FALSE(a == defs);
  std::unique_ptr<DGObject> copy(a.Clone(0));
  EXPECT_TRUE(a == *copy);
}

TEST(StyleRecord, PenFollowsTheStrokeAndNeedsABrush) {
  DGStyle style;
  // A default style has no stroke paint to make a brush from, so there is no pen.
  EXPECT_EQ(style.GetPen(10, 10, nullptr), nullptr);
  style = Read(
      "<stroke type=\"solid-color\" color=\"#00FF00\"/><stroke-width>3</stroke-width>"
      "<stroke-linecap>round</stroke-linecap><stroke-linejoin>round</stroke-linejoin>"
      "<stroke-dash>1</stroke-dash>");
  const std::unique_ptr<Gdiplus::Pen> pen = style.GetPen(10, 10, nullptr);
  ASSERT_NE(pen, nullptr);
  EXPECT_FLOAT_EQ(pen->GetWidth(), 3);
  EXPECT_EQ(pen->GetStartCap(), Gdiplus::LineCapRound);
  // The one linecap word sets the dash cap along with the line's end caps.
  EXPECT_EQ(pen->GetDashCap(), Gdiplus::DashCapRound);
  EXPECT_EQ(pen->GetLineJoin(), Gdiplus::LineJoinRound);
}

// The new style has an ID and can be found through the page, yet the caller owns it and deletes it
// while the page is still alive. Another root element, broken XML, empty text or a null page gives
// null.
TEST(StyleRecord, FromStringMakesAStyleOnThePageOrNothing) {
  OwnedPage owner;
  DGStyle* style = DGStyle::FromString(owner.page, "<style><stroke-width>4</stroke-width></style>");
  ASSERT_NE(style, nullptr);
  EXPECT_FLOAT_EQ(style->m_strokeWidth, 4);
  EXPECT_NE(style->GetID(), 0u);
  EXPECT_EQ(owner.page->GetObjectByID(style->GetID()), style);
  delete style;
  for (const char* text : {"<shape/>", "<style", "", "plain text"})
    EXPECT_EQ(DGStyle::FromString(owner.page, text), nullptr) << text;
  EXPECT_EQ(DGStyle::FromString(nullptr, "<style/>"), nullptr);
}

class DefsTest : public ::testing::Test {
 protected:
  // The defs must hang on the page before styles are added, since AddStyle on loose defs returns
  // 0.
  DefsTest() {
    defs = static_cast<DGDefs*>(owner.page->CreateObject("defs", true));
    owner.page->AppendChild(defs, true);
  }
  // The tests pass the raw pointer straight to AddStyle and do not delete it afterwards, whether
  // the style is added or an equal one is reused.
  DGStyle* NewStyle(float width) {
    auto* style = new DGStyle;
    style->m_strokeWidth = width;
    return style;
  }
  OwnedPage owner;
  DGDefs* defs;
};

TEST_F(DefsTest, AddStyleReusesAnEqualStyleWhenAsked) {
  const unsigned long first = defs->AddStyle(NewStyle(2), true);
  ASSERT_NE(first, 0u);
  // An equal style is already there, so its ID comes back and the child count stays at 1. Passing
  // false below appends an equal style under a new ID.
  EXPECT_EQ(defs->AddStyle(NewStyle(2), true), first);
  EXPECT_EQ(defs->GetChildrenCount(), 1);
  const unsigned long second = defs->AddStyle(NewStyle(2), false);
  EXPECT_NE(second, first);
  EXPECT_EQ(defs->GetChildrenCount(), 2);
  EXPECT_EQ(defs->StyleFromID(second), defs->GetLastChild());
}

TEST_F(DefsTest, AddStyleKeepsAFreeIdAndRenumbersATakenOne) {
  DGStyle* own = NewStyle(1);
  own->SetIDNoBind(500);
  EXPECT_EQ(defs->AddStyle(own, false), 500u);
  // The second style asks for the same ID. The holder of 500 must keep it, or references by that
  // ID would lead to the wrong style, so the newcomer gets another number, which AddStyle returns.
  DGStyle* clash = NewStyle(3);
  clash->SetIDNoBind(500);
  const unsigned long renumbered = defs->AddStyle(clash, false);
  EXPECT_NE(renumbered, 500u);
  EXPECT_EQ(owner.page->GetObjectByID(500), own);
  EXPECT_EQ(defs->StyleFromID(renumbered), clash);
}

TEST_F(DefsTest, StyleFromIdGivesStylesOnly) {
  auto* shape = static_cast<DGShape*>(owner.page->CreateObject("Shape", true));
  owner.page->AppendChild(shape, true);
  // The ID is valid but belongs to a shape, so the look-up must check the kind of object and not
  // just cast it.
  EXPECT_EQ(defs->StyleFromID(shape->GetID()), nullptr);
  EXPECT_EQ(defs->StyleFromID(0), nullptr);
  EXPECT_EQ(defs->StyleFromID(99999), nullptr);
  DGDefs loose;
  // Loose defs refuse the style and return 0, so it remains the caller's to free; the unique_ptr
  // does that.
  const std::unique_ptr<DGStyle> kept(NewStyle(1));
  EXPECT_EQ(loose.AddStyle(kept.get(), false), 0u);
}

TEST(OldLayoutItems, ItemsTakeTheStyleTheyCarryOrName) {
  OwnedPage owner;
  // Shape 20 names style 9 by its class, shape 21 carries a style of its own, and shape 22 names
  // 20, which is a shape and no style.
  ParsedXml xml(
      "<page name=\"p\">"
      "<defs><style id=\"9\"><stroke-width>6</stroke-width><fill type=\"solid-color\" "
      "color=\"#00FF00\"/></style></defs>"
      "<layer name=\"l\">"
      "<shape type=\"shape\" id=\"20\" class=\"9\"/>"
      "<shape type=\"shape\" id=\"21\"><style><stroke-width>3</stroke-width></style></shape>"
      "<shape type=\"shape\" id=\"22\" class=\"20\"/>"
      "</layer></page>");
  owner.page->Build(xml.Root(), kOldLayout);
  // The ID must exist on the page, as the look-up's result is used unchecked; an object that is no
  // item gives -1, which matches none of the expected weights.
  auto weight = [&](unsigned long id) {
    auto* item = owner.page->GetObjectByID(id)->ObjToItem();
    return item ? item->GetLineFormat().m_weight : -1.0f;
  };
  EXPECT_FLOAT_EQ(weight(20), 6);
  EXPECT_EQ(owner.page->GetObjectByID(20)->ObjToItem()->GetFillFormat().GetType(), Paint::ePaintSolid);
  EXPECT_FLOAT_EQ(weight(21), 3);
  EXPECT_FLOAT_EQ(weight(22), LineFormat().m_weight) << "a class naming no style changes nothing";
  // Shape 20 still has weight 6 although style 9 is gone, so items must take the values over
  // before the defs are dropped.
  EXPECT_EQ(owner.page->GetObjectByID(9), nullptr) << "the styles leave with the page's defs";
}

}  // namespace
