/*
 * Checks the helpers for paths, folders and addresses. The string helpers get Windows and POSIX
 * spellings side by side; the others run on real files in scratch folders. CheckPath is expected
 * to give 1 for a file, 2 for a folder, 0 for nothing there and -1 when the lookup itself is
 * refused. The tests for deleting and renaming also look at what has to survive, such as the
 * target of a link or a file already bearing the new name.
 */
#include "base/FileHelpers.h"

#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::wstring WidePath(const fs::path& path) { return Platform::WideFromPath(path); }

TEST(FileHelpers, SplitsTitlesAndFolders) {
  // With 0 only the last extension goes, so "b.c.dgdx" becomes "b.c"; with 1 the name stays whole.
  EXPECT_EQ(GetFileTitleFromFileName(L"C:\\a\\b.c.dgdx", 0), L"b.c");
  EXPECT_EQ(GetFileTitleFromFileName(L"C:\\a\\b.c.dgdx", 1), L"b.c.dgdx");
  EXPECT_EQ(GetFileTitleFromFileName(L"x/y.txt", 0), L"y");
  EXPECT_EQ(GetFileTitleFromFileName(L"x/y.txt", 1), L"y.txt");
  EXPECT_EQ(GetFileTitleFromFileName(L"/home/ann/Plan.dgdx", 0), L"Plan");
  EXPECT_EQ(GetFileTitleFromFileName(L"bare", 0), L"bare");
  EXPECT_EQ(GetFilePathFromFileName(L"C:\\a\\b.dgdx"), L"C:\\a\\");
  EXPECT_EQ(GetFilePathFromFileName(L"/home/ann/b.dgdx"), L"/home/ann/");
  // The folder part keeps its closing separator, and a bare name gives a lone "/" instead of an
  // empty text.
  EXPECT_EQ(GetFilePathFromFileName(L"b.dgdx"), L"/");
}

TEST(FileHelpers, ChecksWhatAPathNames) {
  TestFolder folder;
  const auto file = folder.Write("doc.dgdx", "x");
  EXPECT_EQ(CheckPath(WidePath(file)), 1);
  EXPECT_EQ(CheckPath(WidePath(folder.Path())), 2);
  EXPECT_EQ(CheckPath(WidePath(folder.Path() / "missing.dgdx")), 0);
  EXPECT_EQ(CheckPath(WidePath(folder.Path() / "nofolder" / "x.dgdx")), 0);
  // Looking below a regular file fails with a different system error than a missing name, but it
  // has to count as "not there" and not as -1.
  EXPECT_EQ(CheckPath(WidePath(file / "below-a-file")), 0);

  EXPECT_TRUE(IsFileExist(WidePath(file)));
  EXPECT_FALSE(IsFileExist(WidePath(folder.Path())));
  EXPECT_FALSE(IsFileExist(WidePath(folder.Path() / "missing.dgdx")));
  EXPECT_TRUE(IsFolderExist(WidePath(folder.Path())));
  EXPECT_TRUE(IsFolderExist(WidePath(folder.Path()) + L"/"));
  EXPECT_TRUE(IsFolderExist(L"/"));
  EXPECT_FALSE(IsFolderExist(WidePath(file)));
  EXPECT_FALSE(IsFolderExist(L""));
}

TEST(FileHelpers, UnreadableFoldersAreReportedNotFollowed) {
  // The super-user passes permission checks, so the lookup below would succeed and prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  TestFolder folder;
  folder.Write("locked/inner.txt", "x");
  // Without search permission on the folder, nothing can be learned about the file inside, not
  // even whether it exists.
  fs::permissions(folder.Path() / "locked", fs::perms::none);
  EXPECT_EQ(CheckPath(WidePath(folder.Path() / "locked" / "inner.txt")), -1);
  EXPECT_FALSE(IsFileExist(WidePath(folder.Path() / "locked" / "inner.txt")));
  DeleteFolder(WidePath(folder.Path() / "locked"));  // best effort, no crash
  EXPECT_TRUE(fs::exists(folder.Path() / "locked"));
  // Gives the owner access again, as the folder's contents could not be removed without it.
  fs::permissions(folder.Path() / "locked", fs::perms::owner_all);
}

TEST(FileHelpers, CreatesOneLevelOnly) {
  TestFolder folder;
  EXPECT_TRUE(CreateFolder(WidePath(folder.Path() / "new")));
  // A folder that is already there counts as a failure, not as success.
  EXPECT_FALSE(CreateFolder(WidePath(folder.Path() / "new")));
  // The parent "a" is missing and must not be made on the way.
  EXPECT_FALSE(CreateFolder(WidePath(folder.Path() / "a" / "b")));
  EXPECT_FALSE(fs::exists(folder.Path() / "a"));
}

TEST(FileHelpers, DeletesTreesWithOrWithoutTrailingSeparator) {
  for (const wchar_t* ending : {L"", L"/"}) {
    // Created inside the loop, so that each ending gets a full tree to delete.
    TestFolder folder;
    folder.Write("tree/a.txt", "a");
    folder.Write("tree/sub/deeper/b.txt", "b");
    DeleteFolder(WidePath(folder.Path() / "tree") + ending);
    EXPECT_FALSE(fs::exists(folder.Path() / "tree")) << ending;
  }
}

TEST(FileHelpers, DeletingNeverFollowsLinksOutOfTheTree) {
  TestFolder folder;
  const auto kept = folder.Write("outside/keep.txt", "keep");
  fs::create_directories(folder.Path() / "tree");
  // Two ways out of the tree: a link met while deleting, and a link passed as the folder to
  // delete.
  fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "tree" / "link");
  fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "alias");
  DeleteFolder(WidePath(folder.Path() / "tree"));
  // The slash matters: it makes the system resolve the link to its target, so the helper has to
  // notice the link in spite of it.
  DeleteFolder(WidePath(folder.Path() / "alias") + L"/");
  EXPECT_FALSE(fs::exists(folder.Path() / "tree"));
  EXPECT_TRUE(fs::exists(kept));
  DeleteFolder(WidePath(folder.Path() / "missing"));
  DeleteFolder(WidePath(kept));  // a file is no folder
  EXPECT_TRUE(fs::exists(kept));
}

TEST(FileHelpers, RenamesDocumentsAndFoldersInPlace) {
  TestFolder folder;
  folder.Write("Old.dgdx", "doc");
  fs::create_directories(folder.Path() / "Proj");
  // The new name comes without an extension: the document keeps its ".dgdx", while a folder takes
  // the name as it is.
  EXPECT_TRUE(RenameFolder(WidePath(folder.Path() / "Old.dgdx"), L"New"));
  EXPECT_EQ(TestFolder::Read(folder.Path() / "New.dgdx"), "doc");
  EXPECT_TRUE(RenameFolder(WidePath(folder.Path() / "Proj"), L"Proj2"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "Proj2"));
  // A bare name has no folder part to rename within, so it is refused.
  EXPECT_FALSE(RenameFolder(L"Old.dgdx", L"New"));
  EXPECT_FALSE(RenameFolder(WidePath(folder.Path() / "missing"), L"x"));
}

TEST(FileHelpers, RenameRefusesATargetThatExists) {
  TestFolder folder;
  folder.Write("Old.dgdx", "old");
  folder.Write("New.dgdx", "kept");
  fs::create_directories(folder.Path() / "Proj");
  fs::create_directories(folder.Path() / "Taken");
  folder.Write("File", "a file");
  // A plain POSIX rename would replace the existing file without a word, so both contents are
  // compared afterwards.
  EXPECT_FALSE(RenameFolder(WidePath(folder.Path() / "Old.dgdx"), L"New"));
  EXPECT_EQ(TestFolder::Read(folder.Path() / "New.dgdx"), "kept");
  EXPECT_EQ(TestFolder::Read(folder.Path() / "Old.dgdx"), "old");
  // "Taken" is empty, and POSIX lets a folder be renamed over an empty one; the refusal therefore
  // has to come from the helper.
  EXPECT_FALSE(RenameFolder(WidePath(folder.Path() / "Proj"), L"Taken"));
  EXPECT_FALSE(RenameFolder(WidePath(folder.Path() / "Proj"), L"File"));
  EXPECT_TRUE(fs::is_directory(folder.Path() / "Proj"));
  EXPECT_EQ(TestFolder::Read(folder.Path() / "File"), "a file");
}

TEST(FileHelpers, RecognisesAddresses) {
  // The test ignores case and includes the colon: "http:x" passes, while "http" and "httpx:" do
  // not.
  EXPECT_TRUE(LooksLikeHTTP(L"HTTPS://example.org"));
  EXPECT_TRUE(LooksLikeHTTP(L"http:x"));
  EXPECT_FALSE(LooksLikeHTTP(L"httpx://example.org"));
  EXPECT_FALSE(LooksLikeHTTP(L"http"));
  EXPECT_FALSE(LooksLikeHTTP(nullptr));
  EXPECT_TRUE(LooksLikeFTP(L"Ftp://host"));
  EXPECT_FALSE(LooksLikeFTP(L"ftps://host"));
  EXPECT_FALSE(LooksLikeFTP(nullptr));
  // Local means a drive letter, a colon and something after it, or a single leading slash. Two
  // leading slashes or backslashes name a network share.
  EXPECT_TRUE(LooksLikeLocalFile(L"c:\\a.dgdx"));
  EXPECT_TRUE(LooksLikeLocalFile(L"/home/ann/a.dgdx"));
  EXPECT_FALSE(LooksLikeLocalFile(L"\\\\server\\share"));
  EXPECT_FALSE(LooksLikeLocalFile(L"//server/share"));
  EXPECT_FALSE(LooksLikeLocalFile(L"1:\\a"));
  EXPECT_FALSE(LooksLikeLocalFile(L"c:"));
  EXPECT_FALSE(LooksLikeLocalFile(L""));
  EXPECT_FALSE(LooksLikeLocalFile(nullptr));
}

}  // namespace
