// The update check against a loopback server: which answers name a newer
// version, and that every failure names none.
#include "app/frame/UpdateCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/net/HttpTransfer.h"
#include "platform/testing/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

// Writes every byte as a percent escape, so that line ends, NULs and spaces survive in an address:
// 7.9 becomes %37%2E%39. The unsigned char keeps bytes above 0x7F to two digits, and the buffer
// holds the three characters and the closing NUL.
std::string Quoted(const std::string& text) {
  std::string quoted;
  for (const unsigned char c : text) {
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", c);
    quoted += escape;
  }
  return quoted;
}

class UpdateCheckTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running without a server.
  void SetUp() override { ASSERT_TRUE(m_server.IsRunning()); }

  bool Newer(const std::string& path, std::chrono::milliseconds timeout = UpdateCheck::kAutomaticTimeout) {
    return UpdateCheck::ServiceReportsNewerVersion(m_server.Url(path), timeout);
  }
  bool AnswerIsNewer(const std::string& answer) { return Newer("/text/" + Quoted(answer)); }

  LocalHttpServer m_server;
};

TEST_F(UpdateCheckTest, NewerEqualAndOlderAnswers) {
  // The program is version 7.9 and parts compare as numbers: 7.10 is newer because 10 is above 9,
  // 08.1 reads as 8.1, and a lone 9 needs no minor number.
  for (const char* newer : {"8.0", "7.10", "08.1", "7.10\r\n", "9"}) EXPECT_TRUE(AnswerIsNewer(newer)) << newer;
  // Only the first two parts count, so 7.9.1 is no newer than 7.9, and 7.09 is equal to it.
  for (const char* notNewer : {"7.9", "7.8.9", "7.9.1", "7.09", "6.20", "", "version"})
    EXPECT_FALSE(AnswerIsNewer(notNewer)) << notNewer;
  // The length 7 is given because the string would otherwise end at the NUL: three bytes, the NUL
  // and three more.
  EXPECT_FALSE(
      AnswerIsNewer(std::string("7.9\0"
                                "8.0",
                                7)))
      << "the text ends at its first NUL";
}

TEST_F(UpdateCheckTest, OnlyTheFirst255BytesOfTheAnswerCount) {
  // Whole, the minor number would be 10; cut, it is 0.
  const std::string longAnswer = "7." + std::string(253, '0') + "10";
  // The 2 bytes of "7." and 253 zeros fill the 255 that count, so the closing 10 is cut off.
  ASSERT_EQ(longAnswer.size(), 257u);
  EXPECT_FALSE(AnswerIsNewer(longAnswer));
  EXPECT_TRUE(AnswerIsNewer("8.0" + std::string(400, ' ')));
}

TEST_F(UpdateCheckTest, FailuresNameNoNewerVersion) {
  EXPECT_FALSE(Newer("/status/404"));
  EXPECT_FALSE(Newer("/status/500"));
  EXPECT_FALSE(UpdateCheck::ServiceReportsNewerVersion("", UpdateCheck::kAutomaticTimeout));
  EXPECT_FALSE(UpdateCheck::ServiceReportsNewerVersion("file:///etc/hostname", UpdateCheck::kAutomaticTimeout));
  EXPECT_FALSE(UpdateCheck::ServiceReportsNewerVersion("http://127.0.0.1:9/", UpdateCheck::kAutomaticTimeout));
}

TEST_F(UpdateCheckTest, AServiceThatStallsPastTheTimeOutNamesNone) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Newer("/stall", 1500ms));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the check really waited and did not fail early; the upper one
  // leaves room for a slow machine.
  EXPECT_GE(waited, 1500ms);
  EXPECT_LT(waited, 8s);
}

TEST_F(UpdateCheckTest, AStopFlagEndsARunningCheck) {
  // The flag is set before the call, so ending within 5 seconds can only come from the flag and
  // not from the 30 second time-out.
  std::atomic<bool> stop{true};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(UpdateCheck::ServiceReportsNewerVersion(m_server.Url("/stall"), 30s, &stop));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(UpdateCheckTest, TheRequestCarriesTheProductAndTheVersion) {
  EXPECT_EQ(UpdateCheck::RequestAddress("http://host/check", L"qpluvo"),
            "http://host/check?product=qpluvo&version=7.9");
  EXPECT_EQ(UpdateCheck::RequestAddress("http://host/check?key=1", L"qpluvocn"),
            "http://host/check?key=1&product=qpluvocn&version=7.9");
  ASSERT_TRUE(UpdateCheck::ServiceReportsNewerVersion(
      UpdateCheck::RequestAddress(m_server.Url("/text/7.10"), L"qpluvo"), UpdateCheck::kAutomaticTimeout));
  std::string last;
  // The server gives back the address of the request before this one, so no other request may come
  // between the check and this call.
  ASSERT_TRUE(Platform::HttpGet(m_server.Url("/last-request"), {}, [&last](std::string_view bytes) {
                last.append(bytes);
                return true;
              }).IsCompleteWithStatus200());
  EXPECT_EQ(last, "/text/7.10?product=qpluvo&version=7.9");
}

TEST(UpdateAnswerTextTest, BytesBecomeCharactersUpToTheFirstNul) {
  EXPECT_EQ(UpdateCheck::AnswerText("7.10"), L"7.10");
  EXPECT_EQ(UpdateCheck::AnswerText(std::string("8.0\0junk", 8)), L"8.0");
  // A byte above 0x7F is widened with its sign to 16 bits, so 0xE9 becomes 0xFFE9 and not 0x00E9.
  EXPECT_EQ(UpdateCheck::AnswerText("\xE9"), std::wstring(1, static_cast<wchar_t>(0xFFE9)));
  EXPECT_EQ(UpdateCheck::ProgramVersion(), L"7.9");
}

}  // namespace
