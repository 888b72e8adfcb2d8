// Randomly damaged copies of a package and of a single file, each opened
// into a fresh document: every open fails cleanly or reads what it can,
// without a crash, a hang or a sanitizer report, and nothing is left on
// disk but the work folders' removal leaves nothing at all.
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "platform/testing/RepeatCount.h"

#include "model/document/DocumentFiles.h"
#include "model/document/tests/DocumentFileTestSupport.h"
#include "model/testing/DamagedBytes.h"

namespace {

using namespace document_file_test;

// 10,000 copies of each form; the sanitizer build opens fewer unless
// QUILLO_DAMAGED_COPIES in the environment asks for another count.
#ifndef QUILLO_DAMAGED_COPIES
#define QUILLO_DAMAGED_COPIES 10000
#endif

int DamagedCopies() { return RepeatCount("QUILLO_DAMAGED_COPIES", QUILLO_DAMAGED_COPIES); }

class DamagedDocuments : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    fs::create_directories(m_folder.Path() / "tmp");
    setenv("TMPDIR", (m_folder.Path() / "tmp").c_str(), 1);
  }
  void TearDown() override { unsetenv("TMPDIR"); }

  // Everything in the test's folder but the program's temporary folder.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(m_folder.Path()); it != fs::recursive_directory_iterator(); ++it)
      files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
  }

  TestFolder m_folder;
};

TEST_P(DamagedDocuments, OpenCleanlyOrNotAtAll) {
  const std::string extension = GetParam();
  std::string original;
  {
    DGDocument document;
    FillDocument(document, m_folder.Path() / "attached");
    std::wstring path = (m_folder.Path() / ("original" + extension)).wstring();
    ASSERT_TRUE(DocumentFiles::Save(document, path));
    original = TestFolder::Read(path);
  }
  const fs::path copy = m_folder.Write("damaged" + extension, original);
  const std::vector<fs::path> before = Files();
  std::mt19937 random(2026);
  int loaded = 0;
  const int count = DamagedCopies();
  for (int i = 0; i < count; ++i) {
    m_folder.Write("damaged" + extension, Damaged(original, random));
    {
      DGDocument document;
      unsigned flags = 0;
      loaded += DocumentFiles::Open(document, copy.wstring(), flags) == DocumentLoadResult::kLoaded ? 1 : 0;
    }
    if (i % 500 == 0 || i == count - 1) {
      ASSERT_EQ(Files(), before) << "after copy " << i;
    }
  }
  RecordProperty("loaded", loaded);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, DamagedDocuments, ::testing::Values(".dgdx", ".dgx"));

}  // namespace
