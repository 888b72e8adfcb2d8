// The entry point of every GUI test binary: the toolkit is started once, before
// the tests, because GTK cannot be started again in the same process.
#include "app/testing/TestApplication.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// CTest reads this exit code as "skipped" (SKIP_RETURN_CODE of the tests).
constexpr int kSkipped = 77;

// CTest splits a long GUI binary into shards (GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX). GoogleTest would deal the tests out one by one, which
// scatters a suite that shares one program start over every shard; here
// whole suites are dealt instead, the largest first, each to the shard with
// the fewest tests so far. A filter given by hand keeps GoogleTest's own
// sharding.
void ShardBySuite() {
  const char* total = std::getenv("GTEST_TOTAL_SHARDS");
  const char* index = std::getenv("GTEST_SHARD_INDEX");
  if (!total || !index || GTEST_FLAG_GET(filter) != "*") return;
  const int shards = std::atoi(total);
  const int shard = std::atoi(index);
  if (shards < 2 || shard < 0 || shard >= shards) return;
  const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
  std::vector<const ::testing::TestSuite*> suites;
  for (int i = 0; i < tests.total_test_suite_count(); ++i) suites.push_back(tests.GetTestSuite(i));
  std::stable_sort(suites.begin(), suites.end(), [](const auto* one, const auto* other) {
    return one->total_test_count() > other->total_test_count();
  });
  std::vector<int> dealt(static_cast<size_t>(shards), 0);
  std::string filter;
  for (const ::testing::TestSuite* suite : suites) {
    const auto least = std::min_element(dealt.begin(), dealt.end());
    *least += suite->total_test_count();
    if (least - dealt.begin() == shard) filter += std::string(suite->name()) + ".*:";
  }
  GTEST_FLAG_SET(filter, filter.empty() ? "-*" : filter);
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ShardBySuite();
  // Without an application object of its own, wx would start a console
  // application, which never opens a display.
  wxApp::SetInstance(QuilloGuiTest::CreateTestApplication());
  if (!wxEntryStart(argc, argv)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "GUI tests skipped: no X server could be opened (DISPLAY=%s); install xvfb to run them\n",
                 display ? display : "unset");
    return kSkipped;
  }
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
