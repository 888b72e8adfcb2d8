/*
 * Runs HttpGet against a small local server and checks what reaches the caller: the status, the
 * byte count, the failure kind and the bytes handed to the sink. Most tests go through the
 * fixture's Get, which empties m_body, collects the body there and returns the outcome, so m_body
 * describes the latest Get alone. The two callbacks can each end a transfer, and the tests tell
 * these endings apart by their failure values. The tests without the fixture need no server: they
 * cover address checking, a refused connection and the late loading of the network library.
 */
#include "platform/net/HttpTransfer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/LocalHttpServer.h"

namespace {

using Platform::HttpFailure;
using Platform::HttpLimits;
using namespace std::chrono_literals;

// Google Test builds a new fixture for each test, so every test has its own server object and an
// empty body. A failed ASSERT in SetUp skips the test's body, which keeps a server that did not
// start from showing up as a string of transfer errors.
class HttpTransferTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.IsRunning()) << "the test HTTP server did not start"; }

  // The body kept in memory.
  Platform::HttpOutcome Get(const std::string& path, const HttpLimits& limits = {},
                            const Platform::HttpProgressHook& progress = {}) {
    // Without this, a second Get in the same test would append to the first one's bytes and the
    // size checks would count both.
    m_body.clear();
    return Platform::HttpGet(
        m_server.Url(path), limits,
        [this](std::string_view bytes) {
          m_body.append(bytes);
          return true;
        },
        progress);
  }

  LocalHttpServer m_server;
  std::string m_body;
};

TEST_F(HttpTransferTest, AnswersReachTheSinkWithTheirStatus) {
  const Platform::HttpOutcome outcome = Get("/text/7.10");
  EXPECT_TRUE(outcome.IsCompleteWithStatus200());
  EXPECT_EQ(m_body, "7.10");
  EXPECT_EQ(outcome.received, 4u);

  // Complete and successful are separate questions: a 404 answer that arrives whole is complete,
  // with no failure, but is not a 200.
  const Platform::HttpOutcome missing = Get("/status/404");
  EXPECT_TRUE(missing.IsComplete());
  EXPECT_FALSE(missing.IsCompleteWithStatus200());
  EXPECT_EQ(missing.status, 404);
}

// The same limit of 255 meets three bodies. With kCut, 300 bytes end as a successful transfer of
// the first 255; with the default overflow setting they fail as kTooLarge; a body of exactly 255
// passes, so the limit is inclusive.
TEST_F(HttpTransferTest, ALongerBodyIsCutOrRefusedAsTheLimitsSay) {
  HttpLimits cut;
  cut.maxBytes = 255;
  cut.overflow = HttpLimits::Overflow::kCut;
  const Platform::HttpOutcome kept = Get("/bytes/300", cut);
  EXPECT_TRUE(kept.IsCompleteWithStatus200());
  EXPECT_EQ(m_body.size(), 255u);

  HttpLimits refuse;
  refuse.maxBytes = 255;
  for (const char* path : {"/bytes/300", "/unsized/300"}) {
    const Platform::HttpOutcome refused = Get(path, refuse);
    EXPECT_EQ(refused.failure, HttpFailure::kTooLarge) << path;
    // Only an upper bound is checked, since a refusal may come before the first byte or after some
    // have been delivered.
    EXPECT_LE(m_body.size(), 255u) << path;
  }
  EXPECT_TRUE(Get("/bytes/255", refuse).IsCompleteWithStatus200());
}

TEST_F(HttpTransferTest, AServerThatFallsSilentTimesOut) {
  HttpLimits limits;
  limits.receiveTimeout = 1500ms;
  for (const char* path : {"/stall", "/stall-body/1000"}) {
    // The steady clock does not jump when the system time is set, so the measured wait is real
    // elapsed time.
    const auto start = std::chrono::steady_clock::now();
    const Platform::HttpOutcome outcome = Get(path, limits);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outcome.failure, HttpFailure::kTimedOut) << path;
    // The lower bound shows that the failure came from waiting out the timeout and not from an
    // early error; the upper bound leaves room for a busy machine while still catching a transfer
    // that hangs.
    EXPECT_GE(waited, 1500ms) << path;
    EXPECT_LT(waited, 8s) << path;
  }
}

TEST_F(HttpTransferTest, AConnectionThatEndsEarlyIsNoCompleteTransfer) {
  const Platform::HttpOutcome outcome = Get("/cut/2000");
  EXPECT_EQ(outcome.failure, HttpFailure::kCut);
  // The bytes that arrived before the break are still counted: 1000 here, although the outcome is
  // a failure.
  EXPECT_EQ(outcome.received, 1000u);
  EXPECT_FALSE(outcome.message.empty());
}

TEST_F(HttpTransferTest, ProgressReportsTheTotalAndItsHookCanStop) {
  std::vector<std::uint64_t> totals;
  std::uint64_t last = 0;
  EXPECT_TRUE(Get("/slow/5000", {}, [&](std::uint64_t received, std::uint64_t total) {
                last = received;
                totals.push_back(total);
                return true;
              }).IsCompleteWithStatus200());
  // This must be an ASSERT, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.back(), 5000u);
  EXPECT_EQ(last, 5000u);

  // The hook returns true to go on: a report of 1999 bytes continues, one of 2000 or more stops
  // the transfer. Where exactly it stops depends on how the bytes are grouped, so the body is only
  // checked to be short of the full size.
  const Platform::HttpOutcome stopped =
      Get("/slow/100000", {}, [](std::uint64_t received, std::uint64_t) { return received < 2000; });
  EXPECT_EQ(stopped.failure, HttpFailure::kAborted);
  EXPECT_LT(m_body.size(), 100000u);
}

// A sink that returns false ends the transfer as kSinkFailed, which callers can tell from the
// kAborted of a progress hook.
TEST_F(HttpTransferTest, ARefusingSinkStopsTheTransfer) {
  const Platform::HttpOutcome outcome =
      Platform::HttpGet(m_server.Url("/bytes/10"), {}, [](std::string_view) { return false; });
  EXPECT_EQ(outcome.failure, HttpFailure::kSinkFailed);
}

TEST_F(HttpTransferTest, RedirectsAreFollowedToWebAddressesOnly) {
  // The target is percent-encoded to travel inside the path: %2Ftext%2Fmoved stands for
  // /text/moved, whose body is "moved".
  EXPECT_TRUE(Get("/redirect/" + std::string("%2Ftext%2Fmoved")).IsCompleteWithStatus200());
  EXPECT_EQ(m_body, "moved");
  const Platform::HttpOutcome refused = Get("/redirect/file%3A%2F%2F%2Fetc%2Fhostname");
  EXPECT_FALSE(refused.IsCompleteWithStatus200());
  // Get emptied the body first, so an empty one here shows that the redirect to a file address
  // delivered nothing.
  EXPECT_TRUE(m_body.empty());
}

// The table holds that the scheme is matched without regard to case and that a scheme with no host
// after it is refused, as are other schemes and plain paths.
TEST(HttpAddressTest, OnlyWebAddressesAreFetched) {
  struct Case {
    const char* address;
    bool web;
  };
  const Case cases[] = {{"http://127.0.0.1/", true},   {"HTTPS://example.org", true},  {"http://", false},
                        {"file:///etc/passwd", false}, {"ftp://example.org/x", false}, {"", false},
                        {"/tmp/file", false},          {"gopher://x", false}};
  for (const Case& c : cases) EXPECT_EQ(Platform::IsWebAddress(c.address), c.web) << c.address;
  // Counting the calls shows that the address is turned down before the sink sees anything, not
  // merely reported as a failure afterwards.
  int sinkCalls = 0;
  const Platform::HttpOutcome refused = Platform::HttpGet("file:///etc/hostname", {}, [&](std::string_view) {
    ++sinkCalls;
    return true;
  });
  EXPECT_EQ(refused.failure, HttpFailure::kNotWebAddress);
  EXPECT_EQ(sinkCalls, 0);
}

TEST(HttpConnectionTest, NoServerMeansNoConnection) {
  HttpLimits limits;
  limits.connectRetries = 1;
  // Port 9 on the loopback interface: nothing listens there in a test run.
  const Platform::HttpOutcome outcome =
      Platform::HttpGet("http://127.0.0.1:9/", limits, [](std::string_view) { return true; });
  EXPECT_EQ(outcome.failure, HttpFailure::kNoConnection);
  // No answer arrived, so there is no status to report and it stays 0.
  EXPECT_EQ(outcome.status, 0);
}

// Linux lists the files mapped into the process here, one mapping per line. Matching only the
// start of the file name accepts a library name with any version suffix. If the list cannot be
// opened, the loop reads nothing and the result is false.
bool NetworkLibraryMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/libcurl") != std::string::npos) return true;
  return false;
}

// The program's start does not load the network library and all it
// brings; its first transfer does, and works.
TEST(HttpLibraryTest, TheFirstTransferOpensTheNetworkLibrary) {
  // A process of its own, so that no other test's transfer came first.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's exit code names the step that failed: 1 if the library was mapped before the
  // transfer, 2 if it was still not mapped after it, 3 if the transfer ended in something other
  // than kNoConnection.
  EXPECT_EXIT(
      {
        if (NetworkLibraryMapped()) std::exit(1);
        HttpLimits limits;
        limits.connectRetries = 0;
        const Platform::HttpOutcome outcome =
            Platform::HttpGet("http://127.0.0.1:9/", limits, [](std::string_view) { return true; });
        if (!NetworkLibraryMapped()) std::exit(2);
        std::exit(outcome.failure == HttpFailure::kNoConnection ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
