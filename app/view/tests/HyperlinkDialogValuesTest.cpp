// The hyperlink dialog's rules without its window: the kinds of addresses,
// the links it adds, the addresses a type keeps, the shape list of a page
// and the page and shape a sub-address names, read and written back.
#include "app/view/HyperlinkDialogValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ModifiedDocument.h"
#include "model/text/DGText.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace HyperlinkDialogValues;

// The order of the tests decides. A web address ending in .dgdx is still web, because its
// beginning is looked at before its extension. What is neither empty, web nor a program document
// counts as a file, even a folder.
TEST(HyperlinkDialogValues, AddressesAreClassifiedByTheirFirstMatchingPart) {
  const struct {
    const wchar_t* address;
    AddressKind kind;
    int type;
  } cases[] = {
      {L"", AddressKind::kInDocument, 1},
      {L"http://example.org", AddressKind::kWeb, 3},
      {L"https://example.org/plan.dgdx", AddressKind::kWeb, 3},
      {L"ftp://host/file", AddressKind::kWeb, 3},
      {L"www.example.org", AddressKind::kWeb, 3},
      {L"/home/u/plan.dgdx", AddressKind::kProgramDocument, 2},
      {L"C:\\plans\\old.dgx", AddressKind::kProgramDocument, 2},
      {L"/home/u/notes.txt", AddressKind::kFile, 2},
      {L"/home/u/folder", AddressKind::kFile, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KindOf(c.address), c.kind) << c.address;
    // The type is coarser than the kind: program documents and other files share type 2.
    EXPECT_EQ(TypeFor(c.address), c.type) << c.address;
  }
}

TEST(HyperlinkDialogValues, ChoosingATypeKeepsOnlyAnAddressOfThatKind) {
  // An empty kept text means that the address is dropped when the type changes. Type 2 keeps both
  // kinds of files, type 3 keeps web addresses, and type 4 drops a web address but keeps a path.
  const struct {
    int type;
    const wchar_t* address;
    const wchar_t* kept;
  } cases[] = {
      {3, L"/home/u/notes.txt", L""},
      {3, L"www.example.org", L"www.example.org"},
      {2, L"www.example.org", L""},
      {2, L"/home/u/notes.txt", L"/home/u/notes.txt"},
      {2, L"/home/u/plan.dgdx", L"/home/u/plan.dgdx"},
      {4, L"http://example.org", L""},
      {4, L"/home/u", L"/home/u"},
      {1, L"/home/u/notes.txt", L"/home/u/notes.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressForType(c.type, c.address), c.kept) << c.type << " " << c.address;
}

TEST(HyperlinkDialogValues, AddedLinksFollowTheLastIdAndTheRunningCount) {
  std::vector<DGHyperLink> none;
  int count = 0;
  const DGHyperLink first = AddLink(none, count, L"Hyperlink");
  // With no links to follow, the id starts at 1. The count is passed by reference and raised by
  // the call, and its new value ends the description.
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.Name, "H1");
  EXPECT_EQ(first.Description, L"Hyperlink1");
  EXPECT_EQ(first.Type, DGHyperLink::kInDocument);

  std::vector<DGHyperLink> two(2);
  // Ids and count differ on purpose here. The next id is one above the last link's, 7 + 1 = 8,
  // while the description continues from the count, 2 + 1 = 3.
  two[0].ID = 4;
  two[1].ID = 7;
  count = 2;
  std::vector<std::wstring> descriptions;
  std::vector<int> ids;
  for (int i = 0; i < 3; ++i) {
    const DGHyperLink added = AddLink(two, count, L"Link");
    descriptions.push_back(added.Description);
    ids.push_back(added.ID);
  }
  EXPECT_EQ(descriptions, (std::vector<std::wstring>{L"Link3", L"Link4", L"Link5"}));
  EXPECT_EQ(ids, (std::vector<int>{8, 9, 10}));
  EXPECT_EQ(two.size(), 5u);
}

TEST(HyperlinkDialogValues, AShapeLineShowsItsIdAndAtMost25CharactersOfItsText) {
  // The limit itself is tested: 25 characters are shown whole, and 26 are cut to 25 with dots
  // added. A shape without text shows its id without brackets.
  const std::wstring forty(40, L'x');
  const std::wstring twentyFive(25, L'y');
  EXPECT_EQ(EntryText({17, L""}), L"17");
  EXPECT_EQ(EntryText({17, twentyFive}), L"17 (" + twentyFive + L")");
  EXPECT_EQ(EntryText({17, forty}), L"17 (" + forty.substr(0, 25) + L"...)");
  EXPECT_EQ(EntryText({3, std::wstring(26, L'z')}), L"3 (" + std::wstring(25, L'z') + L"...)");
}

// The second page holds three shapes on layer 1, the first of them without text, so the list has
// to cope with a shape that has none. The shape pointers do not own anything; the document keeps
// the objects.
class HyperlinkTargetTest : public ::testing::Test {
 protected:
  HyperlinkTargetTest() {
    first = document.AppendPage(L"First");
    second = document.AppendPage(L"Second");
    for (const wchar_t* text : {L"", L"Pump", L"Valve"}) {
      DGItem* item = second->CreateObject("Rectangle", true)->ObjToItem();
      second->GetLayerByIndex(1)->AppendChild(item, true);
      // The shape with the empty text gets no text object at all, rather than an empty one.
      if (*text) {
        item->GetTextSheet().AppendText(std::make_unique<DGText>(item));
        item->GetTextSheet().GetAt(0)->CreateTextFromPlainText(text);
      }
      shapes.push_back(item);
    }
    // A shape of the background layer is not listed.
    second->GetLayerByIndex(0)->AppendChild(second->CreateObject("Rectangle", true), true);
  }

  ModifiedDocument document;
  DGPage* first = nullptr;
  DGPage* second = nullptr;
  std::vector<DGItem*> shapes;
};

TEST_F(HyperlinkTargetTest, ASubAddressNamesItsPageAndShapeAndIsWrittenBackTheSame) {
  const std::vector<ShapeEntry> entries = ShapeEntries(*second);
  ASSERT_EQ(entries.size(), 3u);
  // The list is in ascending order of id, which is the order of creation here, so entry 1 is the
  // shape named Pump.
  EXPECT_LT(entries[0].id, entries[1].id);
  EXPECT_EQ(entries[1].text, L"Pump");
  const std::vector<std::wstring> pages = PageNamesOf(document);
  const std::wstring pump = std::to_wstring(shapes[1]->GetID());
  const struct {
    std::wstring subAddress;
    int page;
    int line;
  } cases[] = {
      {L"Second?" + pump, 1, 2},
      {L"Second", 1, 0},
      {L"Nowhere?" + pump, 0, 2},
      {L"Second?", 1, 0},
      {L"Second?99999", 1, 0},
      {L"Second?" + pump + L"x", 1, 0},
      {L"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PageIndexFor(pages, c.subAddress), c.page) << c.subAddress;
    EXPECT_EQ(ShapeLineFor(entries, c.subAddress), c.line) << c.subAddress;
  }
  // Just the id is taken from the line's text, so the shape's text does not reach the sub-address.
  // Without a shape the question mark is left out too.
  EXPECT_EQ(SubAddressOf(L"Second", EntryText(entries[1])), L"Second?" + pump);
  EXPECT_EQ(SubAddressOf(L"Second", L""), L"Second");
}

TEST_F(HyperlinkTargetTest, AnotherDocumentIsReadForItsPagesAndAnUnreadableOneGivesNone) {
  TestFolder folder;
  // The extension picks the way of saving, and the reader must handle both forms.
  for (const char* name : {"other.dgx", "other.dgdx"}) {
    const std::wstring path = (folder.Path() / name).wstring();
    ASSERT_TRUE(std::string_view(name).ends_with(".dgx") ? document.SaveTo(path, true) : document.SaveToZEV(path, true))
        << name;
    const auto other = ReadProgramDocument(path);
    ASSERT_TRUE(other) << name;
    EXPECT_EQ(PageNamesOf(*other), (std::vector<std::wstring>{L"First", L"Second"})) << name;
    EXPECT_EQ(ProgramDocumentShapeEntries(path, 1).size(), 3u) << name;
    // Page index 2 lies past the two pages and gives an empty list.
    EXPECT_TRUE(ProgramDocumentShapeEntries(path, 2).empty()) << name;
  }
  // A file with broken content and a file that is absent both give null.
  EXPECT_FALSE(ReadProgramDocument(folder.Write("broken.dgx", "<not a drawing").wstring()));
  EXPECT_FALSE(ReadProgramDocument((folder.Path() / "missing.dgdx").wstring()));
}

}  // namespace
