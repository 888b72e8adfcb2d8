/*
 * Checks how cells are written to XML and read back, comparing the exact element text so that a
 * change in attribute names, their order or the number format shows up. The element form keeps the
 * value as content, the attribute form puts it into V, and SaveValueTo writes just value and unit.
 * Saving reuses one root node in a document of the fixture, while loading parses a private copy of
 * the text and hands its first node to the cell. The later tests cover older spellings, copies
 * that leave items behind, and parents outside a document.
 */
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/testing/TestItem.h"

namespace {

// These bits are passed to SaveTo and have to agree with the ones it tests. They combine: together
// they give the attribute form under the copy rule.
constexpr unsigned kAttributeForm = 0x1;
constexpr unsigned kClipboardCopy = 0x2;

class CellXmlTest : public ::testing::Test {
 protected:
  CellXmlTest() { m_root = AddRoot(m_written); }

  rapidxml::xml_node<>* AddRoot(rapidxml::xml_document<>& document) {
    rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, "Shape");
    document.append_node(root);
    return root;
  }

  // The cell's element as compact XML text.
  std::string Saved(FValue& cell, unsigned flags) {
    // Removes the element of the previous call, so that first_node() is the one written now. An
    // empty answer means that the cell wrote nothing.
    m_root->remove_all_nodes();
    cell.SaveTo(m_root, "Cell", flags);
    return m_root->first_node() ? PrintXml(*m_root->first_node(), true) : "";
  }
  std::string SavedValue(FValue& cell) {
    m_root->remove_all_nodes();
    cell.SaveValueTo(m_root, "Cell");
    return PrintXml(*m_root->first_node(), true);
  }

  // Reads a cell from its XML text.
  void Load(FValue& cell, const std::string& xml) {
    // rapidxml parses in place: it changes the text, needs a closing zero, and its nodes point
    // into the buffer. The buffers are therefore kept until the fixture goes.
    m_buffers.push_back(std::make_unique<std::vector<char>>(xml.begin(), xml.end()));
    m_buffers.back()->push_back('\0');
    // Drops the nodes of the previous load before the document is used again.
    m_read.clear();
    m_read.parse<0>(m_buffers.back()->data());
    cell.Parse(m_read.first_node());
  }

  rapidxml::xml_document<> m_written;
  rapidxml::xml_node<>* m_root;
  rapidxml::xml_document<> m_read;
  std::vector<std::unique_ptr<std::vector<char>>> m_buffers;
};

// The attribute form leaves out F, because M names the measure and R the factor: M 1 with R 0.5 is
// rebuilt as Width*0.5. The stored 10 is read back as it is, not computed anew.
TEST_F(CellXmlTest, RateModeNumberInEveryForm) {
  FFloat cell;
  cell.SetWidthFormula(0.5f, false);
  cell.SetFloatValue(10);
  EXPECT_EQ(Saved(cell, 0), "<Cell F=\"Width*0.5\" R=\"0.5\" M=\"1\">10</Cell>");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"10\" R=\"0.5\" M=\"1\"/>");
  EXPECT_EQ(SavedValue(cell), "<Cell V=\"10\"/>");

  for (const std::string& xml : {Saved(cell, 0), Saved(cell, kAttributeForm)}) {
    FFloat read;
    Load(read, xml);
    EXPECT_EQ(read.GetFormulaU8(), "Width*0.5") << xml;
    EXPECT_TRUE(read.IsValFlag(FValue::kRateWidth)) << xml;
    EXPECT_EQ(read.GetRate(), 0.5f);
    EXPECT_EQ(read.ResultFloat(), 10);
  }
}

TEST_F(CellXmlTest, NumberFormulaAndUnit) {
  FFloat cell;
  // A formula of plain 0 is treated as none and appears in neither form.
  cell.SetFormula("0");
  cell.SetFloatValue(12.5f);
  EXPECT_EQ(Saved(cell, 0), "<Cell>12.5</Cell>");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"12.5\"/>");
  cell.SetFormula("Angle+90");
  // Units are stored by name, so 10011 is written as deg. The number unit of the cell above is not
  // written at all.
  cell.SetValueUnit(10011);
  cell.SetFloatValue(100);
  EXPECT_EQ(Saved(cell, 0), "<Cell F=\"Angle+90\" U=\"deg\">100</Cell>");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"100\" F=\"Angle+90\" U=\"deg\"/>");
  EXPECT_EQ(SavedValue(cell), "<Cell V=\"100\" U=\"deg\"/>");

  FFloat read;
  // An unknown unit name falls back to VT_NUM and does not stop the value from being read.
  Load(read, "<Cell U=\"xyz\" V=\"7\"/>");
  EXPECT_EQ(read.GetValueUnit(), VT_NUM);
  EXPECT_EQ(read.ResultFloat(), 7);
  // Content wins over V, so the unreadable abc does no harm, and an exponent of three digits is
  // accepted. The unit may also come from the older Unit attribute. M 9 names no rate mode and
  // sets none.
  Load(read, "<Cell Unit=\"in\" M=\"9\" V=\"abc\">1e+006</Cell>");
  EXPECT_EQ(read.GetValueUnit(), 10008);
  EXPECT_EQ(read.ResultFloat(), 1e6f);
  EXPECT_FALSE(read.IsValFlag(FValue::kRateMask));
}

TEST_F(CellXmlTest, NumbersIgnoreTheProcessLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the text that the pointer leads to.
  const std::string saved = old ? old : "C";
  // Both locales use a decimal comma, which would show in the saved text or cut 2.5 short if the
  // conversions followed the locale. French is tried when German is not installed.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  FFloat cell;
  cell.SetFloatValue(0.25f);
  // The true selects the parent's height, written as M 4. The factor is cut to six digits in the
  // formula and in R alike.
  cell.SetHeightFormula(1.0f / 3, true);
  EXPECT_EQ(Saved(cell, 0), "<Cell F=\"Parent.Height*0.333333\" R=\"0.333333\" M=\"4\">0.25</Cell>");
  FFloat read;
  Load(read, "<Cell V=\"2.5\"/>");
  EXPECT_EQ(read.ResultFloat(), 2.5f);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Older documents name the measure by the attribute itself: FW, FH, FPW and FPH. An empty formula
// there means the factor 1. The last case has M and R only, from which the formula is built.
TEST_F(CellXmlTest, OlderRateFormulaAttributes) {
  const struct {
    const char* xml;
    const char* formula;
    unsigned mode;
    float rate;
  } cases[] = {
      {"<Cell FW=\"Width*0.25\"/>", "Width*0.25", FValue::kRateWidth, 0.25f},
      {"<Cell FW=\"\"/>", "Width*1", FValue::kRateWidth, 1},
      {"<Cell FH=\"Height*2\"/>", "Height*2", FValue::kRateHeight, 2},
      {"<Cell FPW=\"Parent.Width*3\"/>", "Parent.Width*3", FValue::kRateParentWidth, 3},
      {"<Cell FPH=\"xxxxxxxxxxxxxx0.5\"/>", "xxxxxxxxxxxxxx0.5", FValue::kRateParentHeight, 0.5f},
      {"<Cell M=\"2\" R=\"0.75\"/>", "Height*0.75", FValue::kRateHeight, 0.75f},
  };
  for (const auto& c : cases) {
    FFloat read;
    Load(read, c.xml);
    EXPECT_EQ(read.GetFormulaU8(), c.formula) << c.xml;
    EXPECT_TRUE(read.IsValFlag(c.mode)) << c.xml;
    EXPECT_EQ(read.GetRate(), c.rate) << c.xml;
  }
}

// Reading respects a guard already in the cell: the formula of the file is refused, but its value
// is still taken.
TEST_F(CellXmlTest, GuardedFormulaSurvivesReading) {
  FFloat cell;
  cell.SetFormula("GUARD(5)");
  Load(cell, "<Cell F=\"Width\" V=\"3\"/>");
  EXPECT_EQ(cell.GetFormulaU8(), "GUARD(5)");
  EXPECT_EQ(cell.ResultFloat(), 3);
}

TEST_F(CellXmlTest, CopyRuleDropsFormulasThatReadItemsLeftBehind) {
  // Width cells bound to their items, which the copy rule asks about.
  TestItem copied(0, 0);
  // Stays unmarked and so stands for an item that is not copied along; the other one carries the
  // copying mark.
  TestItem left(0, 0);
  copied.Mark(DGItem::kSelCopying);
  FFloat inside;
  inside.SetFormula("Width*2+1");
  inside.SetValueUnit(10001);
  inside.SetFloatValue(4);
  // Makes the width a precedent of the cell. As its item is being copied, the formula can still be
  // followed in the copy and is written.
  copied.GetDGWidth().AddRelation(&inside);
  EXPECT_EQ(Saved(inside, kClipboardCopy), "<Cell F=\"Width*2+1\" U=\"mm\">4</Cell>");

  // One precedent on an item left behind is enough to drop the formula, even though the other
  // precedent is copied. Value and unit are still written, in both forms.
  left.GetDGWidth().AddRelation(&inside);
  EXPECT_EQ(Saved(inside, kClipboardCopy), "<Cell U=\"mm\">4</Cell>");
  EXPECT_EQ(Saved(inside, kClipboardCopy | kAttributeForm), "<Cell V=\"4\" U=\"mm\"/>");

  FBool flag;
  flag.SetFormula("Width>2");
  left.GetDGWidth().AddRelation(&flag);
  EXPECT_EQ(Saved(flag, kClipboardCopy), "<Cell>0</Cell>");
  FString text;
  text.SetFormula("\"a\"");
  left.GetDGWidth().AddRelation(&text);
  // The cell was not evaluated, so its text is still empty and only the unit remains.
  EXPECT_EQ(Saved(text, kClipboardCopy), "<Cell U=\"STR\"/>");
  FVariant variant;
  variant.SetFormula("Width");
  left.GetDGWidth().AddRelation(&variant);
  variant.SetValueUnit(VT_INT);
  // In the element form a variant writes its unit as Unit, where the other cells use U.
  EXPECT_EQ(Saved(variant, kClipboardCopy), "<Cell Unit=\"INT\">0</Cell>");
}

// The boolean unit is not written, since the cell kind implies it. Content is read before V.
TEST_F(CellXmlTest, BoolForms) {
  FBool cell;
  cell.SetResultBool(true);
  cell.SetFormula("FlipX");
  // Plain assignment leaves the formula in place, so value and formula are both there to be saved.
  cell = true;
  EXPECT_EQ(Saved(cell, 0), "<Cell F=\"FlipX\">1</Cell>");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"1\" F=\"FlipX\"/>");
  EXPECT_EQ(SavedValue(cell), "<Cell V=\"1\"/>");

  // Words other than true, such as yes, read as false, and letter case does not matter. An empty V
  // changes nothing, which is why the last case still has the true set before loading.
  const struct {
    const char* xml;
    bool value;
  } cases[] = {{"<Cell>true</Cell>", true},
               {"<Cell>yes</Cell>", false},
               {"<Cell V=\"TRUE\"/>", true},
               {"<Cell V=\"1\">0</Cell>", false},
               {"<Cell V=\"\"/>", true}};
  for (const auto& c : cases) {
    FBool read;
    read.SetUndoVal(true);
    Load(read, c.xml);
    EXPECT_EQ(read.ResultBool(), c.value) << c.xml;
  }
  FBool read;
  read.SetFormula("FlipY");
  // An F that is present but empty removes the formula the cell had.
  Load(read, "<Cell F=\"\"/>");
  EXPECT_TRUE(read.IsNoFormula());
}

TEST_F(CellXmlTest, StringForms) {
  FString cell;
  cell = std::string("a<b");
  cell.SetFormula("\"a<b\"");
  // The printer quotes a value holding double quotes with single quotes.
  EXPECT_EQ(Saved(cell, 0), "<Cell F='\"a&lt;b\"' U=\"STR\">a&lt;b</Cell>");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"a&lt;b\" F='\"a&lt;b\"' U=\"STR\"/>");
  EXPECT_EQ(SavedValue(cell), "<Cell V=\"a&lt;b\" U=\"STR\"/>");

  FString read;
  // Starts from a foreign unit to show that reading an empty U brings a text cell back to VT_STR.
  read.SetValueUnit(VT_NUM);
  Load(read, "<Cell V=\"\" U=\"\">x</Cell>");
  EXPECT_EQ(read.ResultStringU8(), "x");
  EXPECT_EQ(read.GetValueUnit(), VT_STR);
  // For text an empty V is a value and clears the old one, whereas a boolean cell ignores it.
  Load(read, "<Cell V=\"\"/>");
  EXPECT_EQ(read.ResultStringU8(), "");
}

// The two forms differ in more than layout: the element form writes Unit and TRUE, the attribute
// form writes U and 1. Reading accepts both.
TEST_F(CellXmlTest, VariantPointAndBoolean) {
  FVariant point;
  point.SetResultPoint(3, 4, true);
  EXPECT_EQ(Saved(point, 0), "<Cell Unit=\"PNT\">3,4</Cell>");
  EXPECT_EQ(Saved(point, kAttributeForm), "<Cell V=\"3,4\" U=\"PNT\"/>");
  for (const std::string& xml : {Saved(point, 0), Saved(point, kAttributeForm)}) {
    FVariant read;
    Load(read, xml);
    EXPECT_EQ(read.GetValueUnit(), VT_PNT);
    EXPECT_EQ(read.ResultPoint(), Gdiplus::PointF(3, 4)) << xml;
  }

  FVariant flag;
  flag.SetResultBool(true);
  flag.SetFormula("Width>0");
  EXPECT_EQ(Saved(flag, 0), "<Cell F=\"Width&gt;0\" Unit=\"BOOL\">TRUE</Cell>");
  EXPECT_EQ(Saved(flag, kAttributeForm), "<Cell V=\"1\" F=\"Width&gt;0\" U=\"BOOL\"/>");

  // The forms also treat odd points differently. In V three numbers are refused as a whole and
  // leave 0,0, while as content 1,2,3 gives 1,2 and a lone 9 gives 9,0. An empty U means a number,
  // and Unit wins when both unit attributes are there.
  const struct {
    const char* xml;
    int unit;
    double x;
    double y;
    const char* text;
  } cases[] = {
      {"<Cell Unit=\"BOOL\">TRUE</Cell>", VT_BOOL, 1, 0, ""},
      {"<Cell U=\"BOOL\" V=\"1\"/>", VT_BOOL, 1, 0, ""},
      {"<Cell V=\"5,6\" U=\"PNT\"/>", VT_PNT, 5, 6, ""},
      {"<Cell V=\"5,6,7\" U=\"PNT\"/>", VT_PNT, 0, 0, ""},
      {"<Cell Unit=\"PNT\">9</Cell>", VT_PNT, 9, 0, ""},
      {"<Cell Unit=\"PNT\">1,2,3</Cell>", VT_PNT, 1, 2, ""},
      {"<Cell V=\"hi\" U=\"STR\"/>", VT_STR, 0, 0, "hi"},
      {"<Cell V=\"2.5\" U=\"\"/>", VT_NUM, 2.5, 0, ""},
      {"<Cell U=\"STR\" Unit=\"INT\">12</Cell>", VT_INT, 12, 0, ""},
  };
  for (const auto& c : cases) {
    FVariant read;
    Load(read, c.xml);
    EXPECT_EQ(read.GetValueUnit(), c.unit) << c.xml;
    EXPECT_EQ(read.ResultDouble(), c.x) << c.xml;
    EXPECT_EQ(read.ResultFloat2(), c.y) << c.xml;
    EXPECT_EQ(read.ResultStringU8(), c.text) << c.xml;
  }
}

// M 3 stands for the parent's width, so the formula comes back as Parent.Width*0.5 without an F in
// the file. Saving again in the attribute form gives the same text as was read.
TEST_F(CellXmlTest, VariantRateModeFormulaIsRebuilt) {
  FVariant cell;
  Load(cell, "<Cell V=\"4\" R=\"0.5\" M=\"3\"/>");
  EXPECT_EQ(cell.GetFormulaU8(), "Parent.Width*0.5");
  EXPECT_EQ(Saved(cell, kAttributeForm), "<Cell V=\"4\" R=\"0.5\" M=\"3\"/>");
  EXPECT_EQ(Saved(cell, 0), "<Cell F=\"Parent.Width*0.5\" R=\"0.5\" M=\"3\">4</Cell>");
}

// New nodes are allocated from the document of the parent. Without a parent, or with one that
// belongs to no document, both writers must return without adding anything, and Parse must accept
// a null node.
TEST_F(CellXmlTest, NothingIsWrittenOutsideADocument) {
  FFloat cell;
  cell.SaveTo(nullptr, "Cell", 0);
  rapidxml::xml_document<> document;
  rapidxml::xml_node<> loose(rapidxml::node_element);
  cell.SaveTo(&loose, "Cell", 0);
  cell.SaveValueTo(&loose, "Cell");
  EXPECT_EQ(loose.first_node(), nullptr);
  cell.Parse(nullptr);
}

// In this layout one attribute holds either a constant or a formula: 12.5 becomes a value without
// formula, Width*0.5 is stored as a formula. Empty and null text leave the cell as it is.
TEST_F(CellXmlTest, OlderLayoutSingleAttribute) {
  TestItem item;
  FFloat number;
  number.Parse3("12.5", &item);
  EXPECT_EQ(number.ResultFloat(), 12.5f);
  EXPECT_TRUE(number.IsNoFormula());
  number.Parse3("Width*0.5", &item);
  EXPECT_EQ(number.GetFormulaU8(), "Width*0.5");
  number.Parse3("", &item);
  number.Parse3(nullptr, &item);
  EXPECT_EQ(number.GetFormulaU8(), "Width*0.5");

  FBool flag;
  flag.Parse3("TRUE", &item);
  EXPECT_TRUE(flag.ResultBool());
  // For a boolean cell a number counts as a constant too, and 0.5 is above zero, hence true. FlipX
  // is no constant and becomes the formula.
  flag.Parse3("0.5", &item);
  EXPECT_TRUE(flag.ResultBool());
  flag.Parse3("FlipX", &item);
  EXPECT_EQ(flag.GetFormulaU8(), "FlipX");
}

}  // namespace
