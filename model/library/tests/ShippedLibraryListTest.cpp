// The library list the program ships: a first start offers every library
// file the program ships, by category, and each entry opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/document/support/ProductStrings.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryList.h"
#include "model/library/LibraryPaths.h"
#include "platform/core/Paths.h"

namespace {

// Brings the list's paths and those of the directory walk to one spelling, without which equal
// files would differ as set members. The weak form also accepts a path that does not exist, so a
// missing file shows up as a failed expectation.
std::filesystem::path Canonical(const std::wstring& path) {
  return std::filesystem::weakly_canonical(Platform::PathFromWide(path));
}

TEST(ShippedLibraryList, ListsEveryShippedLibraryFileByCategoryAndEachEntryOpens) {
  const std::vector<LibraryListGroup> groups = LibraryList::Read(GetLibraryXMLFilePath());
  ASSERT_FALSE(groups.empty()) << "the program ships its library list";
  std::set<std::filesystem::path> listed;
  for (const LibraryListGroup& group : groups) {
    EXPECT_FALSE(group.name.empty());
    for (const LibraryListEntry& entry : group.entries) {
      if (entry.IsSeparator()) continue;
      SCOPED_TRACE(entry.path);
      EXPECT_NE(entry.commandId, 0);
      std::string error;
      EXPECT_NE(LibraryList::Open(entry, error), nullptr) << error;
      // The insertion reports false for a path already in the set, so a file listed under two
      // categories, or twice with different spellings, fails here.
      EXPECT_TRUE(listed.insert(Canonical(ResolveLibraryPath(entry.path))).second) << "listed once";
    }
  }
  std::set<std::filesystem::path> shipped;
  // Goes through the same resolver as the entries, so both sets start from the same root.
  const std::filesystem::path folder = Platform::PathFromWide(ResolveLibraryPath(std::wstring(L"\\library")));
  // The extension is compared with regard to case: "a.dgt" counts as a library, "a.DGT" does not.
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
    if (file.path().extension() == ".dgt") shipped.insert(std::filesystem::weakly_canonical(file.path()));
  EXPECT_EQ(listed, shipped) << "a shipped library file is listed under its category";
}

}  // namespace
