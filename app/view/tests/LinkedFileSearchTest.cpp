/*
 * Checks that a link whose own folders don't exist here still resolves to a file in or below the
 * document's folder, by the tail of its path.
 */
#include "app/view/LinkedFileSearch.h"

#include <gtest/gtest.h>

#include "platform/testing/TestFolder.h"

namespace {

// The document sits in a folder with a file beside it and one in a
// subfolder; links written on other machines point elsewhere.
class LinkedFileSearchTest : public ::testing::Test {
 protected:
  LinkedFileSearchTest() {
    folder.Write("beside.dgx", "x");
    folder.Write("parts/inner.dgx", "x");
  }
  // Only a path: no test writes drawing.dgx, so the search has to work without the document on
  // disk.
  std::wstring Document() const { return (folder.Path() / "drawing.dgx").wstring(); }

  TestFolder folder;
};

TEST_F(LinkedFileSearchTest, FindsTheFileBesideTheDocumentWhateverTheSeparators) {
  // For D:\old\parts\inner.dgx only the tail parts\inner.dgx exists under the folder, so that is
  // the expected match.
  const struct {
    const wchar_t* link;
    const char* found;
  } cases[] = {
      {L"beside.dgx", "beside.dgx"},
      {L"C:\\Users\\someone\\beside.dgx", "beside.dgx"},
      {L"/home/someone/beside.dgx", "beside.dgx"},
      {L"D:\\old\\parts\\inner.dgx", "parts/inner.dgx"},
      {L"D:\\old\\parts\\\\inner.dgx", "parts/inner.dgx"},
      {L"work/parts/inner.dgx", "parts/inner.dgx"},
  };
  for (const auto& c : cases) {
    const auto found = LinkedFileSearch::FindBesideDocument(Document(), c.link);
    // Ends the test on an empty result, which the next check would dereference.
    ASSERT_TRUE(found) << c.link;
    EXPECT_EQ(*found, folder.Path() / c.found) << c.link;
  }
}

TEST_F(LinkedFileSearchTest, FindsNothingWithoutADocumentOrAFile) {
  EXPECT_FALSE(LinkedFileSearch::FindBesideDocument(L"", L"beside.dgx"));
  // "parts\" names an existing folder but no file.
  for (const wchar_t* link : {L"", L"missing.dgx", L"C:\\a\\missing.dgx", L"parts\\", L"\\\\"})
    EXPECT_FALSE(LinkedFileSearch::FindBesideDocument(Document(), link)) << link;
}

}  // namespace
