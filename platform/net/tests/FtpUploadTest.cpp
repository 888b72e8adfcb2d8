/*
 * Tries uploads against a local FTP server, and checks refusals and address building without one.
 * The fixture's tests compare what the server has stored with the local bytes, or look at the
 * failure and the start of the server's reply. They are skipped when the server does not start,
 * while the plain TEST cases do not depend on it.
 */
#include "platform/net/FtpUpload.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/testing/LocalFtpServer.h"
#include "platform/testing/TestFolder.h"

namespace {

using Platform::FtpFailure;
using Platform::FtpTarget;

// A loopback port nobody listens on: taken from the system, then let go.
int ClosedLocalPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, which makes bind choose a free one; getsockname then tells which it
  // was, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

// 64 rounds of 256 values give 16384 bytes, with CR and LF among them, so a transfer in text mode
// could show up as a difference.
std::string EveryByte() {
  std::string bytes;
  for (int round = 0; round < 64; ++round)
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  return bytes;
}

class FtpUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_server.IsRunning()) GTEST_SKIP() << "no local FTP server: /usr/bin/python3 -m pyftpdlib did not start";
  }

  FtpTarget Target(const std::string& remotePath) const {
    return FtpTarget{"127.0.0.1", m_server.Port(), remotePath, LocalFtpServer::kUser, LocalFtpServer::kPassword};
  }

  LocalFtpServer m_server;
  TestFolder m_local;
};

// Binary bytes arrive unchanged (no line-end translation), under names
// that need encoding, from the root and from the login folder.
TEST_F(FtpUploadTest, PutsTheWholeFileWhereThePathSays) {
  // The upload does not ask libcurl to create folders, so this one has to exist first.
  std::filesystem::create_directory(m_server.Root() / "drop box");
  const std::string bytes = EveryByte();
  const auto file = m_local.Write("plan.bin", bytes);
  // In the first name the space and "#" need encoding, and the leading "/" means the root. The
  // second starts from the login folder and contains a literal "%20", which must be sent as
  // "%2520"; left as it is, it would be stored as a space.
  for (const auto& [remote, stored] : {std::pair{"/drop box/plan #1.dgdx", "drop box/plan #1.dgdx"},
                                       std::pair{"plan%20\xC3\xA9.png", "plan%20\xC3\xA9.png"}}) {
    const Platform::FtpOutcome outcome = Platform::FtpUpload(Target(remote), file);
    ASSERT_TRUE(outcome.IsComplete()) << remote << ": " << outcome.message;
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(TestFolder::Read(m_server.Root() / stored), bytes) << remote;
  }
}

TEST_F(FtpUploadTest, AWrongPasswordReportsTheServersRefusal) {
  FtpTarget target = Target("/plan.pdf");
  target.password = "wrong";
  const Platform::FtpOutcome outcome = Platform::FtpUpload(target, m_local.Write("plan.pdf", "%PDF"));
  EXPECT_EQ(outcome.failure, FtpFailure::kLoginDenied);
  // The code and the space after it show that the text is the server's reply and not libcurl's own
  // wording.
  EXPECT_EQ(outcome.message.substr(0, 4), "530 ") << outcome.message;
  EXPECT_FALSE(std::filesystem::exists(m_server.Root() / "plan.pdf"));
}

TEST_F(FtpUploadTest, AFileTheServerRefusesReportsItsReason) {
  const Platform::FtpOutcome outcome =
      Platform::FtpUpload(Target("/no such folder/plan.pdf"), m_local.Write("plan.pdf", "%PDF"));
  EXPECT_EQ(outcome.failure, FtpFailure::kRefused);
  EXPECT_EQ(outcome.message.substr(0, 4), "550 ") << outcome.message;
}

TEST(FtpUploadFailures, AClosedPortIsNoConnection) {
  const TestFolder local;
  const FtpTarget target{"127.0.0.1", ClosedLocalPort(), "/plan.pdf", "ann", "x"};
  const Platform::FtpOutcome outcome = Platform::FtpUpload(target, local.Write("plan.pdf", "%PDF"));
  EXPECT_EQ(outcome.failure, FtpFailure::kNoConnection);
  // No server has replied here, so the text has to come from libcurl.
  EXPECT_FALSE(outcome.message.empty());
}

TEST(FtpUploadFailures, NothingIsTriedForABadTargetOrAMissingFile) {
  const TestFolder local;
  const auto file = local.Write("plan.pdf", "%PDF");
  // The local file exists, so only the target can be at fault: no server, ports just outside 1 to
  // 65535, no file name after the last slash, and hosts with "@" or "/".
  for (const FtpTarget& target :
       {FtpTarget{"", 21, "/a.pdf", "", ""}, FtpTarget{"host", 0, "/a.pdf", "", ""},
        FtpTarget{"host", 65536, "/a.pdf", "", ""}, FtpTarget{"host", 21, "/drop/", "", ""},
        FtpTarget{"user@host", 21, "/a.pdf", "", ""}, FtpTarget{"host/x", 21, "/a.pdf", "", ""}}) {
    EXPECT_EQ(Platform::FtpUpload(target, file).failure, FtpFailure::kBadTarget) << target.server << target.port;
  }
  // The target is valid this time, and the missing file is noticed before any connection, so
  // nothing needs to listen on port 21.
  EXPECT_EQ(Platform::FtpUpload(FtpTarget{"127.0.0.1", 21, "/a.pdf", "", ""}, local.Path() / "missing").failure,
            FtpFailure::kLocalFile);
}

TEST(FtpAddress, EncodesThePathAndMarksTheRoot) {
  const struct {
    FtpTarget target;
    const char* address;
  } cases[] = {
      {{"example.org", 21, "/drop/my plan.pdf", "", ""}, "ftp://example.org:21/%2Fdrop/my%20plan.pdf"},
      {{"example.org", 2121, "plan", "", ""}, "ftp://example.org:2121/plan"},
      {{"10.0.0.1", 21, "//a//b?c#d", "", ""}, "ftp://10.0.0.1:21/%2Fa/b%3Fc%23d"},
      {{"::1", 21, "/x", "", ""}, "ftp://[::1]:21/%2Fx"},
  };
  for (const auto& c : cases) EXPECT_EQ(Platform::FtpAddress(c.target), c.address) << c.target.remotePath;
}

}  // namespace
