// The library search: the index built from the name tables, names matched
// in ASCII case only, the matching symbols taken from the library files,
// and the search history.
#include "base/FileHelpers.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibrarySearch.h"
#include "model/library/ShapeNameTable.h"
#include "model/library/tests/SampleLibrary.h"

namespace {

// Sets up one real library of three symbols with a matching name table, and a map of three entries
// that reach the cases of interest: a usable library, a second one with the same name, and one
// with neither file nor table.
class LibrarySearchTest : public ProgramLibraryFolder {
 protected:
  void SetUp() override {
    ProgramLibraryFolder::SetUp();
    SymbolLibrary library = SampleLibrary();
    // Cut to the three entries of the name table, and the icons with them, so that each symbol
    // keeps its own icon.
    library.symbols.resize(3);
    library.icons.resize(3);
    std::string error;
    ASSERT_TRUE(WriteLibraryFile(File("library/Basic.dgt"), library, error)) << error;
    // A name table is found by the library's file name: Basic.dgt goes with LibNames_cn/Basic.xml.
    Write(File("LibNames_cn/Basic.xml"),
          "<Names>"
          "<N Name=\"Rectangle\" NameU=\"RectangleU\" Prompt=\"p\"/>"
          "<N Name=\"Ellipse\" NameU=\"EllipseU\"/>"
          "<N Name=\"Rounded RECTANGLE Ärger\" NameU=\"ImageU\"/></Names>");
    // Keyed by command id, which each entry repeats, in the same form that LibraryList::MapOf
    // returns.
    libraries = {{7000, {7000, "Basic", "\\library\\Basic.dgt", ""}},
                 {7001, {7001, "Basic", "\\library\\Other.dgt", ""}},
                 {7002, {7002, "Gone", "\\library\\Gone.dgt", ""}}};
  }

  std::map<int, LibraryListEntry> libraries;
};

// Libraries are numbered from 1 and items from 0. The skipped duplicate uses no number, so Gone is
// 2 although it is third in the map.
TEST_F(LibrarySearchTest, TheIndexListsEachDisplayNameOnceWithItsNameTable) {
  ASSERT_TRUE(LibrarySearch::BuildIndex(LibrarySearch::IndexPath(), libraries));
  const std::string index = Bytes(LibrarySearch::IndexPath());
  EXPECT_NE(index.find("<Template Name=\"Basic\" Path=\"\\library\\Basic.dgt\" ID=\"1\">"), std::string::npos) << index;
  EXPECT_NE(index.find("<Item ID=\"0\" Name=\"Rectangle\" Prompt=\"p\"/>"), std::string::npos) << index;
  EXPECT_EQ(index.find("Other.dgt"), std::string::npos) << "the first of two equal names";
  EXPECT_NE(index.find("<Template Name=\"Gone\" Path=\"\\library\\Gone.dgt\" ID=\"2\"/>"), std::string::npos)
      << "a library without name table stays, without items";
}

TEST_F(LibrarySearchTest, TableEntriesWithoutAUniversalTextGiveNoLocalOne) {
  EXPECT_EQ(ShapeNameTable::Load(File("library/Basic.dgt")).prompts.count(""), 0u);
  // A renamed symbol has no universal texts; it keeps its own when read.
  SymbolLibrary library = SampleLibrary();
  // A single symbol without universal texts is enough to show whether an empty key is looked up.
  library.symbols.resize(1);
  library.icons.resize(1);
  library.symbols[0] = {"Oval", "", "My own prompt", "", library.symbols[0].xml};
  std::string error;
  ASSERT_TRUE(WriteLibraryFile(File("library/Own.dgt"), library, error)) << error;
  // Basic's table is copied under the new library's name so that a table is found when it is read;
  // without one the symbol would keep its texts anyway and the test would show nothing.
  Write(File("LibNames_cn/Own.xml"), Bytes(File("LibNames_cn/Basic.xml")));
  const auto read = ReadLibraryFile(File("library/Own.dgt"), "", error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_EQ(read->symbols[0].name, "Oval");
  EXPECT_EQ(read->symbols[0].prompt, "My own prompt");
}

TEST_F(LibrarySearchTest, NamesMatchIgnoringAsciiCaseOnly) {
  struct Case {
    std::string text;
    std::vector<int> positions;
  };
  // Positions are those of the name table, and a match may lie inside a name: "rect" is in
  // Rectangle (0) and in Rounded RECTANGLE (2), "lips" in Ellipse (1). Upper and lower case Ä stay
  // different, as they are not ASCII.
  const Case cases[] = {{"rect", {0, 2}}, {"RECT", {0, 2}}, {"lips", {1}}, {"Ärger", {2}}, {"ärger", {}}};
  ASSERT_TRUE(LibrarySearch::BuildIndex(LibrarySearch::IndexPath(), libraries));
  for (const Case& search : cases) {
    const std::vector<LibraryMatches> found = LibrarySearch::FindInIndex(LibrarySearch::IndexPath(), search.text);
    // A library without a match is left out of the result rather than listed with no positions.
    if (search.positions.empty()) {
      EXPECT_TRUE(found.empty()) << search.text;
      continue;
    }
    ASSERT_EQ(found.size(), 1u) << search.text;
    EXPECT_EQ(found[0].positions, search.positions) << search.text;
  }
}

TEST_F(LibrarySearchTest, ASearchBuildsTheIndexAndTakesTheMatchingSymbolsWithTheirIcons) {
  SymbolLibrary result;
  std::vector<std::string> visited;
  // The callback is called for each library in the index, also for Gone, which has no match and no
  // file, and that does not make the search fail. No index exists beforehand, so Run has to build
  // it.
  ASSERT_TRUE(LibrarySearch::Run("rect", libraries, result, [&](const std::string& name, int number) {
    visited.push_back(name + std::to_string(number));
  }));
  EXPECT_TRUE(IsFileExist(LibrarySearch::IndexPath()));
  ASSERT_EQ(result.symbols.size(), 2u);
  EXPECT_EQ(result.symbols[0].name, "Rectangle") << "the name table's local name";
  EXPECT_EQ(result.symbols[1].nameU, "ImageU");
  EXPECT_EQ(result.icons.size(), 2u);
  EXPECT_EQ(visited, (std::vector<std::string>{"Basic1", "Gone2"}));
}

// An index that exists but cannot be parsed is not built anew: a rebuilt one would find two
// symbols here. The search still reports success, with an empty result.
TEST_F(LibrarySearchTest, AnUnreadableIndexFindsNothing) {
  Write(LibrarySearch::IndexPath(), "<Lib><Template Name=\"x\"");
  SymbolLibrary result;
  EXPECT_TRUE(LibrarySearch::Run("rect", libraries, result));
  EXPECT_TRUE(result.symbols.empty());
}

// The newest text stands first and an empty one is ignored. After "rect" and "arrow" the order is
// arrow, rect; the second "rect" moves up instead of being added again.
TEST(SearchHistoryTest, ATextSearchedAgainMovesToTheTopOnce) {
  SearchHistory history;
  for (const char* text : {"rect", "arrow", "", "rect"}) history.Add(text);
  EXPECT_EQ(history.Texts(), (std::vector<std::string>{"rect", "arrow"}));
}

}  // namespace
