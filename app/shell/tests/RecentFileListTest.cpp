/*
 * Checks how a history and a list of pinned files merge into rows, and that lists written to the
 * registry read back equal, also after a shorter one replaces a longer one.
 */
#include "app/shell/RecentFileList.h"

#include <gtest/gtest.h>

#include "app/shell/CRegistryFile.h"
#include "platform/testing/TestFolder.h"

namespace {

TEST(RecentFileList, PinnedFilesComeFirstThenTheHistoryWithoutRepeatsAndGoneFilesMarked) {
  TestFolder folder;
  const std::wstring a = folder.Write("a.dgdx", "a").wstring();
  const std::wstring b = folder.Write("b.dgdx", "b").wstring();
  const std::wstring c = folder.Write("c.dgdx", "c").wstring();
  const std::wstring gone = (folder.Path() / "gone.dgdx").wstring();
  // Both b and gone stand in the two lists. They are listed once, in pinned order, and only c and
  // a remain from the history. The first flag of a row marks a pinned file, the second a missing
  // one.
  const std::vector<RecentFileRow> rows = RecentFileList::Rows({c, gone, a, b}, {b, gone});
  const std::vector<RecentFileRow> expected = {
      {b, true, false}, {gone, true, true}, {c, false, false}, {a, false, false}};
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(RecentFileList::Rows({}, {}).empty());
}

TEST(RecentFileList, ListsSurviveTheRegistryAndAShorterListLeavesNoneOfALongerOne) {
  CRegistryFile registry;
  RecentFileList::Write(registry, RecentFileList::kFilePrefix,
                        {L"/d/one.dgdx", L"/d/two.dgdx", L"/d/\u00e9t\u00e9.dgx"});
  RecentFileList::Write(registry, RecentFileList::kPinnedPrefix, {L"/d/two.dgdx"});
  EXPECT_EQ(RecentFileList::Read(registry, RecentFileList::kFilePrefix),
            (std::vector<std::wstring>{L"/d/one.dgdx", L"/d/two.dgdx", L"/d/\u00e9t\u00e9.dgx"}));
  EXPECT_EQ(RecentFileList::Read(registry, RecentFileList::kPinnedPrefix), std::vector<std::wstring>{L"/d/two.dgdx"});

  RecentFileList::Write(registry, RecentFileList::kFilePrefix, {L"/d/three.dgdx"});
  EXPECT_EQ(RecentFileList::Read(registry, RecentFileList::kFilePrefix), std::vector<std::wstring>{L"/d/three.dgdx"});
  // Three entries were written before and one now, so File3 would still hold the third if Write
  // left old entries behind.
  EXPECT_EQ(registry.GetProfileString(RecentFileList::kSection, L"File3", L"left"), L"");
  RecentFileList::Write(registry, RecentFileList::kPinnedPrefix, {});
  EXPECT_TRUE(RecentFileList::Read(registry, RecentFileList::kPinnedPrefix).empty());
}

}  // namespace
