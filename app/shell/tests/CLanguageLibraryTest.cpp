#include "app/shell/CLanguageLibrary.h"

#include <gtest/gtest.h>

#include "model/undo/StepNames.h"
#include "platform/core/Folders.h"
#include "platform/testing/TestFolder.h"

namespace {

class CLanguageLibraryTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(library.GetString(7), L"Caf\u00e9 & more");
  EXPECT_EQ(library.GetString(1), L"");
}

TEST_F(CLanguageLibraryTest, AFileThatIsNoStringTableLoadsNothing) {
  CLanguageLibrary library;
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
  EXPECT_EQ(FormatResString(5, {L"one", L"%2"}), L"one of %2, %3 100%");
  EXPECT_EQ(StepNames::Load(5), L"%1 of %2, %3 100%") << "undo steps are named from the same table";
  CLanguageLibrary::SetResourceSource(nullptr);
  EXPECT_EQ(FormatResString(5, {L"one"}), L"");
  EXPECT_EQ(StepNames::Load(5), L"Unknow");
}

TEST_F(CLanguageLibraryTest, TheShippedEnglishTableLoads) {
  EXPECT_EQ(CLanguageLibrary::PathOf(L"en"), Platform::ProgramFolder() / "lang" / "en" / "strings.xml");
  CLanguageLibrary library;
  ASSERT_TRUE(library.Load(CLanguageLibrary::PathOf(L"en")));
  EXPECT_EQ(library.GetString(104), L"Page");
}

}  // namespace
