/*
 * Pins down how hyperlink rows take their addresses apart, how the sheet numbers and names rows,
 * and how both XML forms are read. The row tests set the fields directly, while the sheet tests go
 * through adding, deleting, renaming and assigning. The XML tests either save a sheet and parse
 * the text again or parse a literal document.
 */
#include <gtest/gtest.h>

#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::XmlIn;

TEST(DGHyperLinkTest, AddressParts) {
  DGHyperLink web;
  web.Type = 3;
  web.Address = L"example.org";
  EXPECT_EQ(web.GetWebPageUrl(), L"http://example.org");
  web.Address = L"see https://example.org";
  EXPECT_EQ(web.GetWebPageUrl(), L"see https://example.org");
  DGHyperLink page;
  page.Type = 1;
  page.SubAddress = L"Page-2?Shape.7";
  EXPECT_EQ(page.GetLinkedPageName(), L"Page-2");
  // The separator stays with the shape name, and without a separator the shape name is empty.
  EXPECT_EQ(page.GetLinkedShapeName(), L"?Shape.7");
  page.SubAddress = L"Page-2";
  EXPECT_EQ(page.GetLinkedShapeName(), L"");
  DGHyperLink file;
  file.Type = 2;
  file.Address = L"C:\\a.txt";
  file.SubAddress = L"Page-2";
  // With Type 2 neither getter returns anything, although both addresses are filled in.
  EXPECT_EQ(file.GetLinkedPageName(), L"");
  EXPECT_EQ(file.GetWebPageUrl(), L"");
}

TEST(DGHyperLinkSheetTest, NewRowsAreNumberedAfterTheLast) {
  DGHyperLinkSheet sheet;
  EXPECT_EQ(sheet.AutoAddHyperLink()->Name, "H1");
  EXPECT_EQ(sheet.AutoAddHyperLink()->ID, 2);
  EXPECT_TRUE(sheet.DeleteHyperLink(0));
  EXPECT_FALSE(sheet.DeleteHyperLink(5));
  // One row with ID 2 is left, so numbering by count would give 2 again; the new row takes the
  // number after the last ID instead.
  DGHyperLink* third = sheet.AutoAddHyperLink();
  EXPECT_EQ(third->ID, 3);
  EXPECT_EQ(third->Name, "H3");
  // Row 1 is H3, and H2 belongs to row 0, so the name is refused. An index past the end, below,
  // counts as success.
  EXPECT_FALSE(sheet.ReNameHyperLink(1, L"H2"));
  EXPECT_TRUE(sheet.ReNameHyperLink(7, L"H2"));
}

TEST(DGHyperLinkSheetTest, AssignFromRenumbers) {
  std::vector<DGHyperLink> links(2);
  links[0].ID = 5;
  links[1].ID = 9;
  links[1].Address = L"x";
  DGHyperLinkSheet sheet;
  sheet.AssignFrom(links);
  // The source IDs 5 and 9 are replaced by positions counted from 1 and the names follow them,
  // while the address is carried over.
  EXPECT_EQ(sheet.GetAt(0)->ID, 1);
  EXPECT_EQ(sheet.GetAt(1)->ID, 2);
  EXPECT_EQ(sheet.GetAt(1)->Name, "H2");
  EXPECT_EQ(sheet.GetAt(1)->Address, L"x");
}

TEST(DGHyperLinkSheetXmlTest, RoundTripWritesEmptyTexts) {
  DGHyperLinkSheet sheet;
  DGHyperLink* link = sheet.AutoAddHyperLink();
  link->Type = 1;
  link->SubAddress = L"Page-1";
  link->Default = true;
  const std::string xml = SectionTest::Saved(sheet);
  EXPECT_NE(xml.find("<Description/>"), std::string::npos) << xml;
  XmlIn in(xml);
  DGHyperLinkSheet back;
  back.Parse(in.Top());
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.GetAt(0)->Name, "H1");
  EXPECT_EQ(back.GetAt(0)->SubAddress, L"Page-1");
  EXPECT_TRUE(back.GetAt(0)->Default);
  EXPECT_FALSE(back.GetAt(0)->Invisible);
  DGHyperLinkSheet none;
  EXPECT_EQ(SectionTest::Saved(none), "");
}

TEST(DGHyperLinkSheetXmlTest, MissingTypeFollowsTheAddress) {
  XmlIn in(
      "<HyperLinks><HyperLink><Address>C:\\docs\\plan.pdf</Address><Default>true</Default></HyperLink>"
      "<HyperLink><Address>example.org</Address><Default>1</Default></HyperLink>"
      "<HyperLink><Default>yes</Default></HyperLink></HyperLinks>");
  DGHyperLinkSheet sheet;
  sheet.Parse(in.Top());
  ASSERT_EQ(sheet.GetCount(), 3);
  // Without a Type element, a path with a drive letter gives 2, another address 3 and no address
  // 1. As a Default, "true" and "1" count but "yes" does not.
  const int types[] = {2, 3, 1};
  const bool defaults[] = {true, true, false};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sheet.GetAt(i)->Type, types[i]);
    EXPECT_EQ(sheet.GetAt(i)->Default, defaults[i]);
  }
}

TEST(DGHyperLinkSheetXmlTest, OlderFormNamesRowsByPosition) {
  XmlIn in("<links><l/><l default='TRUE'/><l address='a' default='true' invisible='true'/></links>");
  DGHyperLinkSheet sheet;
  sheet.Parse3(in.Top(), nullptr);
  ASSERT_EQ(sheet.GetCount(), 3);
  // In this form the upper-case TRUE does not count as true, while the lower-case text of the
  // third row does.
  EXPECT_FALSE(sheet.GetAt(1)->Default);
  EXPECT_EQ(sheet.GetAt(2)->Name, "H3");
  EXPECT_EQ(sheet.GetAt(2)->ID, 3);
  // Here the type stays 0 in spite of the address, unlike in the element form.
  EXPECT_EQ(sheet.GetAt(2)->Type, 0);
  EXPECT_TRUE(sheet.GetAt(2)->Default);
  EXPECT_TRUE(sheet.GetAt(2)->Invisible);
}

}  // namespace
