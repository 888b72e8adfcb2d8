/*
 * Checks the file name proposed by the dialog: only the last extension is dropped, so plan.v2.dgdx
 * gives plan.v2, while a leading dot or a dot in a folder name starts no extension.
 */
#include "app/shell/CDGDocManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CDGDocManager, TheDialogProposesTheNameWithoutItsLastExtension) {
  const struct {
    const char* name;
    const char* proposed;
  } cases[] = {
      {"drawing.dgdx", "drawing"},
      {"plan.v2.dgdx", "plan.v2"},
      {"no extension", "no extension"},
      {".hidden", ".hidden"},
      {"", ""},
      {"/home/a.b/drawing", "/home/a.b/drawing"},
      {"/home/a.b/.hidden", "/home/a.b/.hidden"},
      {"/home/a.b/plan.dgx", "/home/a.b/plan"},
  };
  for (const auto& c : cases) EXPECT_EQ(CDGDocManager::ProposedFileName(c.name), c.proposed) << c.name;
}

}  // namespace
