// The library list: groups, command ids past separators, entries without
// a path, open libraries found by path, missing files reported.
#include "model/library/LibraryFile.h"
#include "model/library/LibraryList.h"
#include "model/library/tests/SampleLibrary.h"

namespace {

// Gives each test a list file with two groups that mix the kinds of entry: paths below the program
// folder, a separator, an empty path and an absolute path. None of the listed libraries is created
// here, so a test that opens one has to write it first.
class LibraryListTest : public ProgramLibraryFolder {
 protected:
  void SetUp() override {
    // The base goes first, because File and folder are needed right after it.
    ProgramLibraryFolder::SetUp();
    Write(File("list.xml"),
          "<Libraries>"
          "<Group name=\"Basic\">"
          "<Lib name=\"Shapes\" path=\"\\library\\Shapes.dgt\" download=\"Shapes.dgt.gz\"/>"
          "<Lib name=\"SEPARATOR\"/>"
          "<Lib name=\"Arrows\" path=\"\\library\\Missing.dgt\"/>"
          "</Group><Group name=\"Flow\">"
          "<Lib name=\"Unplaced\" path=\"\"/>"
          "<Lib name=\"Flow\" path=\"" +
              (folder / "Flow.dgt").string() + "\"/></Group></Libraries>");
  }
};

TEST_F(LibraryListTest, EntriesPastSeparatorsTakeTheNextCommandId) {
  const std::vector<LibraryListGroup> groups = LibraryList::Read(File("list.xml"));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1].name, "Flow");
  struct Expected {
    size_t group, entry;
    int commandId;
  };
  // Ids run on through the groups from 7000. The separator gets 0 and uses none up, so Arrows is
  // 7001. Unplaced has no path but still takes 7002, which moves Flow to 7003.
  for (const Expected& expected :
       {Expected{0, 0, 7000}, Expected{0, 1, 0}, Expected{0, 2, 7001}, Expected{1, 0, 7002}, Expected{1, 1, 7003}})
    EXPECT_EQ(groups[expected.group].entries[expected.entry].commandId, expected.commandId)
        << expected.group << "/" << expected.entry;
  EXPECT_TRUE(groups[0].entries[1].IsSeparator());
  const std::map<int, LibraryListEntry> map = LibraryList::MapOf(groups);
  EXPECT_EQ(map.count(7002), 0u) << "an entry without a path opens nothing";
  EXPECT_EQ(map.at(7000).download, "Shapes.dgt.gz");
}

// Both sides are resolved before they are compared: the open library may be given as a full path
// or in the list's own spelling with a leading backslash. The match need not be the first of the
// open files.
TEST_F(LibraryListTest, AnOpenLibraryIsFoundByItsResolvedPathInAnyAsciiCase) {
  const std::map<int, LibraryListEntry> map = LibraryList::MapOf(LibraryList::Read(File("list.xml")));
  const std::wstring shapes = File("library/SHAPES.dgt");
  EXPECT_TRUE(LibraryList::IsOpen(map.at(7000), {File("other.dgt"), shapes}));
  EXPECT_TRUE(LibraryList::IsOpen(map.at(7000), {L"\\library\\shapes.DGT"}));
  EXPECT_FALSE(LibraryList::IsOpen(map.at(7001), {shapes}));
}

// The name shown comes from the list entry and replaces the one stored in the file, while nameU
// stays as the file has it.
TEST_F(LibraryListTest, AListedLibraryOpensUnderItsNameAndAMissingOneIsReported) {
  const std::map<int, LibraryListEntry> map = LibraryList::MapOf(LibraryList::Read(File("list.xml")));
  std::string error;
  ASSERT_TRUE(WriteLibraryFile(File("library/Shapes.dgt"), SampleLibrary(), error)) << error;
  const std::unique_ptr<SymbolLibrary> shapes = LibraryList::Open(map.at(7000), error);
  ASSERT_NE(shapes, nullptr) << error;
  EXPECT_EQ(shapes->name, "Shapes");
  EXPECT_EQ(shapes->nameU, "Flowchart ✓");
  EXPECT_EQ(LibraryList::Open(map.at(7001), error), nullptr);
  EXPECT_NE(error.find("Missing.dgt\": the library file is missing"), std::string::npos) << error;
}

// An unclosed file gives nothing at all, not even the group that began before the damage. The
// result is the same as for a missing file.
TEST_F(LibraryListTest, AMissingOrDamagedListGivesNoGroups) {
  EXPECT_TRUE(LibraryList::Read(File("none.xml")).empty());
  Write(File("damaged.xml"), "<Libraries><Group name=\"x\">");
  EXPECT_TRUE(LibraryList::Read(File("damaged.xml")).empty());
}

}  // namespace
