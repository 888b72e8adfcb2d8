/*
 * Checks loading an XML string table into texts and menus that are looked up by numeric id, and
 * serving them to the free functions LoadResString, FormatResString and LoadResMenu. Those
 * functions and StepNames::Load answer from the library last given to SetResourceSource; with none
 * set they give an empty text, a null menu or a fixed step name. The source is shared by the whole
 * process, so the fixture clears it after each test.
 */
#include "app/shell/CLanguageLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/undo/StepNames.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

class CLanguageLibraryTest : public ::testing::Test {
 protected:
  // Runs after the test body's own library has been destroyed, and drops the pointer to it so that
  // the next test does not look anything up through it.
  ~CLanguageLibraryTest() override { CLanguageLibrary::SetResourceSource(nullptr); }
  TestFolder folder;
};

TEST_F(CLanguageLibraryTest, ReadsTextsByIdAndSkipsEntriesWithoutAUsableId) {
  const auto file =
      folder.Write("strings.xml",
                   "<StringTable><String Id=\"104\">Page</String><String Id=\"7\">Caf\xc3\xa9 &amp; more</String>"
                   "<String Id=\"x1\">bad</String><String>none</String><String Id=\"-3\">neg</String>"
                   "</StringTable>");
  CLanguageLibrary library;
  ASSERT_TRUE(library.Load(file));
  EXPECT_EQ(library.GetString(104), L"Page");
  // The two UTF-8 bytes C3 A9 become the one character U+00E9, and the escaped ampersand becomes a
  // plain one.
  EXPECT_EQ(library.GetString(7), L"Caf\u00e9 & more");
  // The id x1 is not read as 1, and an id that is not in the table gives an empty text.
  EXPECT_EQ(library.GetString(1), L"");
}

// A compact picture of a menu: commands as "id:text", separators as "-",
// sub-menus as "text[...]".
std::wstring Outline(const std::vector<MenuResource>& entries) {
  std::wstring text;
  for (const MenuResource& entry : entries) {
    if (!text.empty()) text += L" ";
    switch (entry.kind) {
      case MenuResource::Kind::kCommand:
        text += std::to_wstring(entry.id) + L":" + entry.text;
        break;
      case MenuResource::Kind::kSeparator:
        text += L"-";
        break;
      case MenuResource::Kind::kPopup:
        // The brackets are written even around an empty sub-menu, so a level whose content was
        // dropped still shows, as in 8[].
        text += entry.text + L"[" + Outline(entry.entries) + L"]";
        break;
    }
  }
  return text;
}

TEST_F(CLanguageLibraryTest, ReadsMenusWithTheirSubMenusAndSkipsUnusableEntries) {
  const struct {
    const char* menu;
    const wchar_t* outline;
  } cases[] = {
      {"<Popup Text=\"Page\"><Item Id=\"32977\" Text=\"Paste &amp;Here\"/><Separator/>"
       "<Popup Text=\"Grid\"><Item Id=\"32871\" Text=\"Show Grid\"/></Popup></Popup>",
       L"Page[32977:Paste &Here - Grid[32871:Show Grid]]"},
      {"<Popup><Item Text=\"no id\"/><Item Id=\"0\" Text=\"zero\"/><Item Id=\"-4\"/><Item Id=\"7x\"/>"
       "<Unknown Id=\"5\"/><Item Id=\"5\"/></Popup>",
       L"[5:]"},
      {"<Popup Text=\"1\"><Popup Text=\"2\"><Popup Text=\"3\"><Popup Text=\"4\"><Popup Text=\"5\">"
       "<Popup Text=\"6\"><Popup Text=\"7\"><Popup Text=\"8\"><Popup Text=\"9\"><Item Id=\"1\"/>"
       "</Popup></Popup></Popup></Popup></Popup></Popup></Popup></Popup></Popup>",
       L"1[2[3[4[5[6[7[8[]]]]]]]]"},
  };
  // An item needs a whole, positive id: 0, -4 and 7x are dropped, and so is the unknown element,
  // while item 5 stays with an empty text. Of the nine nested sub-menus the ninth is dropped
  // together with its item, which leaves the eighth empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    // The second menu has an unusable id; the lookup of id 0 below shows that it is not stored
    // under zero instead.
    const std::string table = std::string("<StringTable><Menu Id=\"202\">") + c.menu +
                              "</Menu><Menu Id=\"bad\"><Popup/></Menu></StringTable>";
    CLanguageLibrary library;
    ASSERT_TRUE(library.Load(folder.Write("menus.xml", table)));
    ASSERT_NE(library.GetMenu(202), nullptr);
    EXPECT_EQ(Outline(library.GetMenu(202)->entries), c.outline);
    EXPECT_EQ(library.GetMenu(0), nullptr);
  }
}

TEST_F(CLanguageLibraryTest, MenusComeFromTheResourceSourceOnlyWhileItIsSet) {
  CLanguageLibrary library;
  ASSERT_TRUE(library.Load(folder.Write("m.xml", "<StringTable><Menu Id=\"453\"><Popup/></Menu></StringTable>")));
  EXPECT_EQ(LoadResMenu(453), nullptr);
  CLanguageLibrary::SetResourceSource(&library);
  // The addresses are compared, so the function has to hand out the library's own menu and not a
  // copy.
  EXPECT_EQ(LoadResMenu(453), library.GetMenu(453));
  EXPECT_EQ(LoadResMenu(202), nullptr);
}

TEST_F(CLanguageLibraryTest, AFileThatIsNoStringTableLoadsNothing) {
  CLanguageLibrary library;
  // Loaded first so that the failing loads below can be seen to leave the earlier texts in place.
  ASSERT_TRUE(library.Load(folder.Write("good.xml", "<StringTable><String Id=\"1\">kept</String></StringTable>")));
  for (const char* bytes : {"", "<StringTable>", "<Other><String Id=\"1\">x</String></Other>"}) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(library.Load(folder.Write("bad.xml", bytes)));
  }
  EXPECT_FALSE(library.Load(folder.Path() / "missing.xml"));
  EXPECT_EQ(library.GetString(1), L"kept");
}

TEST_F(CLanguageLibraryTest, TextsComeFromTheResourceSourceOnlyWhileItIsSet) {
  CLanguageLibrary library;
  ASSERT_TRUE(
      library.Load(folder.Write("s.xml", "<StringTable><String Id=\"5\">%1 of %2, %3 100%</String></StringTable>")));
  EXPECT_EQ(LoadResString(5), L"");
  CLanguageLibrary::SetResourceSource(&library);
  EXPECT_EQ(LoadResString(5), L"%1 of %2, %3 100%");
  // The second argument, itself %2, ends up as plain text. %3 has no argument and stays as it is,
  // as does the lone percent sign.
  EXPECT_EQ(FormatResString(5, {L"one", L"%2"}), L"one of %2, %3 100%");
  EXPECT_EQ(StepNames::Load(5), L"%1 of %2, %3 100%") << "undo steps are named from the same table";
  CLanguageLibrary::SetResourceSource(nullptr);
  EXPECT_EQ(FormatResString(5, {L"one"}), L"");
  EXPECT_EQ(StepNames::Load(5), L"Unknow");
}

TEST_F(CLanguageLibraryTest, TheShippedEnglishTableLoads) {
  EXPECT_EQ(CLanguageLibrary::PathOf(L"en"), Platform::ProgramFolder() / "lang" / "en" / "strings.xml");
  CLanguageLibrary library;
  // This reads the real table below the program folder, so the test needs lang/en/strings.xml to
  // be there.
  ASSERT_TRUE(library.Load(CLanguageLibrary::PathOf(L"en")));
  EXPECT_EQ(library.GetString(104), L"Page");
  for (const unsigned menu : {202u, 453u, 803u, 804u, 214u}) {
    EXPECT_NE(library.GetMenu(menu), nullptr) << "the drawing view's context menu " << menu;
  }
}

}  // namespace
