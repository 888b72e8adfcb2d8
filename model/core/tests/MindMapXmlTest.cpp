// The item as a tree of mind-map topics.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/testing/PageWithLayer.h"
#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

// Saves the item under a fresh root and returns the printed text. The nodes belong to the local
// document, so they must be printed before it goes out of scope.
std::string WriteTopics(DGItem& item, const std::string& id) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "mm:Map");
  document.append_node(root);
  item.SaveToMMXml(root, id);
  return PrintXml(document, true);
}

// Links the two items by ID in both directions. The order of calls matters, since topics are
// numbered in the order of SubLevel.
void MakeSub(DGItem& super, DGItem& sub) {
  super.GetMiscSheet().SubLevel.push_back(static_cast<int>(sub.GetID()));
  sub.GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
}

class MindMapXmlTest : public ::testing::Test {
 protected:
  PageWithLayer page;
};

TEST_F(MindMapXmlTest, ItemWithoutTextsOrLinksIsABareTopic) {
  TestItem& item = page.Add();
  EXPECT_EQ(WriteTopics(item, "1"), R"(<mm:Map><mm:Topic mm:ID="1"/></mm:Map>)");
}

// A sub-address is joined to the address with a question mark, which is left out when there is
// none. An empty description still gets its element.
TEST_F(MindMapXmlTest, TopicHoldsFirstTextAndEachHyperlink) {
  TestItem& item = page.Add();
  auto text = std::make_unique<DGText>(&item);
  text->CreateTextFromPlainText(L"Id\u00e9e");
  item.GetTextSheet().AppendText(std::move(text));
  DGHyperLink* withSub = item.GetHyperLinkSheet().AutoAddHyperLink();
  withSub->Description = L"Plan";
  withSub->Address = L"plan.qlo";
  withSub->SubAddress = L"Page-2";
  DGHyperLink* plain = item.GetHyperLinkSheet().AutoAddHyperLink();
  plain->Address = L"https://example.org/";
  // The text is expected as UTF-8. The literal is split after \xA9 because the following e would
  // otherwise be read as another hex digit.
  EXPECT_EQ(WriteTopics(item, "1"),
            "<mm:Map><mm:Topic mm:ID=\"1\"><mm:Text>Id\xC3\xA9"
            "e</mm:Text>"
            "<mm:Hyperlink><mm:Description>Plan</mm:Description><mm:Address>plan.qlo?Page-2</mm:Address></mm:Hyperlink>"
            "<mm:Hyperlink><mm:Description/><mm:Address>https://example.org/</mm:Address></mm:Hyperlink>"
            "</mm:Topic></mm:Map>");
}

// A hidden topic uses up no number, so the sibling after it becomes 1.2, not 1.3.
TEST_F(MindMapXmlTest, SiblingsGetTheirOwnIdsAndHiddenOnesAreLeftOut) {
  TestItem& root = page.Add();
  TestItem& first = page.Add();
  TestItem& hidden = page.Add();
  TestItem& second = page.Add();
  TestItem& nested = page.Add();
  for (TestItem* sub : {&first, &hidden, &second}) MakeSub(root, *sub);
  MakeSub(first, nested);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(WriteTopics(root, "1"),
            R"(<mm:Map><mm:Topic mm:ID="1"><mm:Topic mm:ID="1.1"><mm:Topic mm:ID="1.1.1"/></mm:Topic>)"
            R"(<mm:Topic mm:ID="1.2"/></mm:Topic></mm:Map>)");
}

// Each item is the other's sub-shape. GetSubShapes must list b once and leave out a, the starting
// item. The export does go round again, writing a as 1.1.1 below b, so it has to stop by itself
// for WriteTopics to return.
TEST_F(MindMapXmlTest, CycleOfSubShapesFromAFileEnds) {
  TestItem& a = page.Add();
  TestItem& b = page.Add();
  MakeSub(a, b);
  MakeSub(b, a);
  const std::string text = WriteTopics(a, "1");
  std::vector<DGItem*> subs;
  a.GetSubShapes(subs, true, true);
  EXPECT_EQ(subs, std::vector<DGItem*>{&b});
  EXPECT_NE(text.find("mm:ID=\"1.1.1\""), std::string::npos);
  EXPECT_EQ(text.find("mm:ID=\"1" + std::string(2 * (DGItem::kMaxBulletDepth + 1), '.')), std::string::npos);
}

}  // namespace
