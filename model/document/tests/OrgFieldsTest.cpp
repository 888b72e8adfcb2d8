/*
 * Checks the fields of an organisation chart's shapes as a set: how single fields start out, how
 * they are looked up and copied, and how the set goes to XML and to property records and back. A
 * field carries a display name and a universal name, and the tests follow both through each path.
 * Appending takes a field as it is, adding makes its names unique, reading XML adds to what the
 * set holds, and assigning replaces it. Whether a field counts as shown after reading follows from
 * its text number.
 */
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/document/sOrgFieldDisplay.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/testing/ParsedXml.h"

namespace {

TEST(OrgFieldTest, NewFieldsAreNotShown) {
  const sOrgField title(L"Title");
  EXPECT_EQ(title.m_wsName, L"Title");
  EXPECT_EQ(title.m_nType, 0);
  EXPECT_TRUE(title.m_sNameU.empty());
  EXPECT_TRUE(title.m_sFormat.empty());
  EXPECT_EQ(title.m_nTextID, -1);
  EXPECT_FALSE(title.IsType(1));
  // The flag is set on a copy, and kShown answers to type 1 while type 2 stays off.
  sOrgField shown = title;
  shown.m_nTextID = 2;
  shown.m_nFlags |= sOrgField::kShown;
  EXPECT_TRUE(shown.IsType(1));
  EXPECT_FALSE(shown.IsType(2));
}

TEST(OrgFieldTest, LookupsAreExactAndFindTheFirst) {
  sOrgFieldDisplay set;
  sOrgField& first = set.Append(std::make_unique<sOrgField>(L"Name"));
  // Both fields carry the same name, so comparing the address tells which of them the lookup
  // returned.
  set.Append(std::make_unique<sOrgField>(L"Name")).m_nType = 5;
  EXPECT_EQ(set.GetByName(L"Name"), &first);
  EXPECT_EQ(set.GetByName(L"name"), nullptr);
}

TEST(OrgFieldTest, CopiesAreDeepAndReplaceTheTarget) {
  sOrgFieldDisplay set;
  set.Append(std::make_unique<sOrgField>(L"Dept")).m_sFormat = "@";
  set.m_bShowPhoto = true;
  sOrgFieldDisplay copy;
  // The target starts with a field of its own; a count of one afterwards shows that assigning
  // drops it and does not append.
  copy.Append(std::make_unique<sOrgField>(L"Old"));
  set.GetFields()[0]->m_textFormat.SetFaceName(L"Tahoma");
  copy.Assign(set);
  ASSERT_EQ(copy.GetFields().size(), 1u);
  EXPECT_EQ(copy.GetFields()[0]->m_textFormat.GetFaceName(), L"Tahoma");
  // Different addresses with equal contents mean that the copy owns its own field objects.
  EXPECT_NE(copy.GetFields()[0].get(), set.GetFields()[0].get());
  EXPECT_EQ(copy.GetFields()[0]->m_sFormat, "@");
  EXPECT_TRUE(copy.m_bShowPhoto);
}

TEST(OrgFieldTest, SetsRoundTripThroughXml) {
  sOrgFieldDisplay set;
  set.m_bShowPhoto = true;
  set.m_fWidth = 90.5f;
  sOrgField& name = set.Append(std::make_unique<sOrgField>(L"N\u00e4me"));
  name.m_nType = 2;
  name.m_sNameU = "Name";
  name.m_nTextID = 0;
  name.m_textFormat.SetFaceName(L"Courier New");
  name.m_textFormat.m_hAlign = DGText_Align_Left;
  set.Append(std::make_unique<sOrgField>(L"Phone")).m_sFormat = "0.00";

  rapidxml::xml_document<> document;
  set.SaveTo(&document);
  // The expected text is 76 characters long, so only the head of the output is compared, and the
  // fields follow it. The height was not set here, so 60 is the default.
  EXPECT_EQ(PrintXml(document, true).substr(0, 76),
            "<OrgFields><ShowPhoto>TRUE</ShowPhoto><Width>90.5</Width><Height>60</Height>");
  sOrgFieldDisplay back;
  back.Append(std::make_unique<sOrgField>(L"Earlier"));
  back.Parse(document.first_node("OrgFields"));
  ASSERT_EQ(back.GetFields().size(), 3u) << "reading appends to the set";
  EXPECT_EQ(back.GetFields()[0]->m_wsName, L"Earlier");
  const sOrgField& first = *back.GetFields()[1];
  EXPECT_EQ(first.m_wsName, L"N\u00e4me");
  EXPECT_EQ(first.m_nType, 2);
  EXPECT_EQ(first.m_sNameU, "Name");
  EXPECT_EQ(first.m_nTextID, 0);
  // The flag was not set before saving. It comes from the text number on reading: 0 counts as
  // shown, and -1, as for the second field, does not.
  EXPECT_TRUE(first.IsType(sOrgField::kShown));
  EXPECT_EQ(first.m_textFormat, name.m_textFormat);
  // Guards the comparison above, which would also hold if both formats were merely the default.
  EXPECT_NE(first.m_textFormat, TextFormat());
  EXPECT_EQ(back.GetFields()[2]->m_sFormat, "0.00");
  EXPECT_FALSE(back.GetFields()[2]->IsType(sOrgField::kShown));
  EXPECT_TRUE(back.m_bShowPhoto);
  EXPECT_FLOAT_EQ(back.m_fWidth, 90.5f);
}

TEST(OrgFieldTest, EmptySetsWriteNothingAndBadPhotoSizesAreKept) {
  rapidxml::xml_document<> document;
  sOrgFieldDisplay().SaveTo(&document);
  EXPECT_EQ(document.first_node(), nullptr);

  std::string text = "<OrgFields><Width>-4</Width><Height>abc</Height></OrgFields>";
  rapidxml::xml_document<> read;
  // The parser works inside the buffer it is given, so the text is a writable string that lives as
  // long as the document.
  read.parse<0>(text.data());
  sOrgFieldDisplay set;
  set.Parse(read.first_node());
  // A negative width and a height that is no number are both passed over, which leaves the
  // defaults of 120 and 60.
  EXPECT_FLOAT_EQ(set.m_fWidth, 120);
  EXPECT_FLOAT_EQ(set.m_fHeight, 60);
  set.Parse(nullptr);
}

TEST(OrgFieldTest, AddedFieldsGetUniqueUniversalAndDisplayNames) {
  sOrgFieldDisplay set;
  // A digit is appended to the name tried last and not to the original one. The third field finds
  // "Name" taken, then "Name1", and ends as "Name12".
  for (int i = 0; i < 3; ++i) set.AddField(std::make_unique<sOrgField>(L"Name"));
  std::vector<std::string> universal;
  std::vector<std::wstring> display;
  for (const auto& field : set.GetFields()) {
    universal.push_back(field->m_sNameU);
    display.push_back(field->m_wsName);
  }
  EXPECT_EQ(universal, (std::vector<std::string>{"Name", "Name1", "Name12"}));
  EXPECT_EQ(display, (std::vector<std::wstring>{L"Name", L"Name1", L"Name12"}));

  sOrgFieldDisplay other;
  other.AddField(std::make_unique<sOrgField>(L"Gr\u00f6\u00dfe"));
  other.AddField(std::make_unique<sOrgField>(L"Phone"));
  other.AddField(std::make_unique<sOrgField>(L"Dept."));
  other.AddField(nullptr);
  ASSERT_EQ(other.GetFields().size(), 3u);
  // Names with a letter outside ASCII or with a dot cannot serve as universal names, so the
  // field's place counted from 0 is used: P0 for the first and P2 for the third. The null field is
  // ignored and takes no place.
  EXPECT_EQ(other.GetFields()[0]->m_sNameU, "P0");
  EXPECT_EQ(other.GetFields()[2]->m_sNameU, "P2");
}

TEST(OrgFieldTest, FieldsWithoutUniversalNamesReadAsTheirPlace) {
  ParsedXml xml(
      "<OrgFields><Prop><Name>A</Name><TextID>3</TextID></Prop><ShowPhoto>true</ShowPhoto>"
      "<Prop><Name>B</Name><TextID>-1</TextID></Prop></OrgFields>");
  sOrgFieldDisplay set;
  set.Parse(xml.Root());
  ASSERT_EQ(set.GetFields().size(), 2u);
  // Reading counts places from 1, where AddField counts from 0. The ShowPhoto element between the
  // two fields is not counted.
  EXPECT_EQ(set.GetFields()[0]->m_sNameU, "P1");
  EXPECT_EQ(set.GetFields()[1]->m_sNameU, "P2");
  EXPECT_TRUE(set.GetFields()[0]->IsType(sOrgField::kShown));
  EXPECT_FALSE(set.GetFields()[1]->IsType(sOrgField::kShown));
  EXPECT_TRUE(set.m_bShowPhoto);
  for (const char* text : {"1", "TRUE", "yes", ""}) {
    sOrgFieldDisplay photo;
    // Starting from true, a false result for "yes" shows that the element was read. "1", "TRUE"
    // and an empty element all end as true.
    photo.m_bShowPhoto = true;
    photo.Parse(ParsedXml(std::string("<OrgFields><ShowPhoto>") + text + "</ShowPhoto></OrgFields>").Root());
    EXPECT_EQ(photo.m_bShowPhoto, std::string(text) != "yes") << text;
  }
}

TEST(OrgFieldTest, PropertiesCarryTheFieldsBothWays) {
  sOrgFieldDisplay set;
  sOrgField& name = set.Append(std::make_unique<sOrgField>(L"Name"));
  name.m_sNameU = "PName";
  name.m_nTextID = 2;
  name.m_nType = 0;
  sOrgField& title = set.Append(std::make_unique<sOrgField>(L"Title"));
  title.m_sNameU = "PTitle";
  title.m_sFormat = "@";
  std::vector<DGProperty> properties;
  set.GetProperties(properties);
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0].Name, "PName");
  EXPECT_EQ(properties[0].Label, L"Name");
  EXPECT_EQ(properties[0].TextID, 2);
  EXPECT_EQ(properties[1].Format.ResultStringU8(), "@");

  // The same labels in another order keep the field objects, their text
  // numbers and their order.
  std::swap(properties[0], properties[1]);
  // After the swap this record is Title, so the type has to arrive at the second field. Records
  // are matched to fields by label and not by position.
  properties[0].Type = 4;
  const sOrgField* before = set.GetFields()[0].get();
  set.SetProperties(properties, {});
  ASSERT_EQ(set.GetFields().size(), 2u);
  EXPECT_EQ(set.GetFields()[0].get(), before);
  EXPECT_EQ(set.GetFields()[0]->m_nTextID, 2);
  EXPECT_EQ(set.GetFields()[1]->m_nType, 4);
  EXPECT_FALSE(set.GetFields()[1]->IsType(sOrgField::kMarked));

  // A removed name goes; a new label reuses the field no record took.
  DGProperty phone;
  phone.Label = L"Phone";
  phone.Name = "PPhone";
  set.SetProperties({phone}, {L"Name"});
  // Name goes because it is listed as removed, and Title, which no record names, becomes Phone.
  // That is why one field is left and not two.
  ASSERT_EQ(set.GetFields().size(), 1u);
  EXPECT_EQ(set.GetFields()[0]->m_wsName, L"Phone");
  EXPECT_EQ(set.GetFields()[0]->m_sNameU, "PPhone");
}

}  // namespace
