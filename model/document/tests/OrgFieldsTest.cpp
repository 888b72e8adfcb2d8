#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/document/sOrgFieldDisplay.h"

namespace {

TEST(OrgFieldTest, NewFieldsAreNotShown) {
  const sOrgField title(L"Title");
  EXPECT_EQ(title.m_name, L"Title");
  EXPECT_EQ(title.m_kind, 0);
  EXPECT_TRUE(title.m_nameU.empty());
  EXPECT_TRUE(title.m_format.empty());
  EXPECT_EQ(title.m_textLine, -1);
  EXPECT_FALSE(title.IsType(1));
  sOrgField shown = title;
  shown.m_textLine = 2;
  shown.m_typeMask |= sOrgField::kShown;
  EXPECT_TRUE(shown.IsType(1));
  EXPECT_FALSE(shown.IsType(2));
}

TEST(OrgFieldTest, LookupsAreExactAndFindTheFirst) {
  sOrgFieldDisplay set;
  sOrgField& first = set.Append(std::make_unique<sOrgField>(L"Name"));
  set.Append(std::make_unique<sOrgField>(L"Name")).m_kind = 5;
  EXPECT_EQ(set.GetByName(L"Name"), &first);
  EXPECT_EQ(set.GetByName(L"name"), nullptr);
}

TEST(OrgFieldTest, CopiesAreDeepAndReplaceTheTarget) {
  sOrgFieldDisplay set;
  set.Append(std::make_unique<sOrgField>(L"Dept")).m_format = "@";
  set.m_showPhoto = true;
  sOrgFieldDisplay copy;
  copy.Append(std::make_unique<sOrgField>(L"Old"));
  copy.Assign(set);
  ASSERT_EQ(copy.GetFields().size(), 1u);
  EXPECT_NE(copy.GetFields()[0].get(), set.GetFields()[0].get());
  EXPECT_EQ(copy.GetFields()[0]->m_format, "@");
  EXPECT_TRUE(copy.m_showPhoto);
}

TEST(OrgFieldTest, SetsRoundTripThroughXml) {
  sOrgFieldDisplay set;
  set.m_showPhoto = true;
  set.m_photoWidth = 90.5f;
  sOrgField& name = set.Append(std::make_unique<sOrgField>(L"N\u00e4me"));
  name.m_kind = 2;
  name.m_nameU = "Name";
  name.m_textLine = 0;
  set.Append(std::make_unique<sOrgField>(L"Phone")).m_format = "0.00";

  rapidxml::xml_document<> document;
  set.SaveTo(&document);
  EXPECT_EQ(PrintXml(document, true).substr(0, 76),
            "<OrgFields><ShowPhoto>TRUE</ShowPhoto><Width>90.5</Width><Height>60</Height>");
  sOrgFieldDisplay back;
  back.Append(std::make_unique<sOrgField>(L"Stale"));
  back.Parse(document.first_node("OrgFields"));
  ASSERT_EQ(back.GetFields().size(), 2u);
  const sOrgField& first = *back.GetFields()[0];
  EXPECT_EQ(first.m_name, L"N\u00e4me");
  EXPECT_EQ(first.m_kind, 2);
  EXPECT_EQ(first.m_nameU, "Name");
  EXPECT_EQ(first.m_textLine, 0);
  EXPECT_TRUE(first.IsType(sOrgField::kShown));
  EXPECT_EQ(back.GetFields()[1]->m_format, "0.00");
  EXPECT_FALSE(back.GetFields()[1]->IsType(sOrgField::kShown));
  EXPECT_TRUE(back.m_showPhoto);
  EXPECT_FLOAT_EQ(back.m_photoWidth, 90.5f);
}

TEST(OrgFieldTest, EmptySetsWriteNothingAndBadPhotoSizesAreKept) {
  rapidxml::xml_document<> document;
  sOrgFieldDisplay().SaveTo(&document);
  EXPECT_EQ(document.first_node(), nullptr);

  std::string text = "<OrgFields><Width>-4</Width><Height>abc</Height></OrgFields>";
  rapidxml::xml_document<> read;
  read.parse<0>(text.data());
  sOrgFieldDisplay set;
  set.Parse(read.first_node());
  EXPECT_FLOAT_EQ(set.m_photoWidth, 120);
  EXPECT_FLOAT_EQ(set.m_photoHeight, 60);
  set.Parse(nullptr);
}

}  // namespace
