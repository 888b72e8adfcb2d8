// The FTP dialog's kept connection and its rules without a window: the
// archive string file read back as written (never the password), hostile
// files ignored, the port of a typed text, the remote name's extension.
#include "app/view/export/FtpConnection.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TestFolder.h"

namespace {

// Builds the expected bytes of one string: the three-byte mark, the length in one byte, then two
// bytes a character with the low one first. "ann" becomes FF FE FF 03, 61 00, 6E 00, 6E 00. It
// holds only for ASCII shorter than 255 characters, as the length is cast to a single byte.
std::string ShortString(const std::string& ascii) {
  std::string bytes = "\xFF\xFE\xFF" + std::string(1, static_cast<char>(ascii.size()));
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(FtpConnectionFile, KeepsTheFourFieldsInTheArchiveStringForm) {
  const TestFolder folder;
  // The test does not create the config folder, so Write has to do it.
  const auto file = folder.Path() / "config" / "FtpInfo.cfg";
  const FtpConnection::Settings settings{L"ftp.example.org", L"/drop/plan.pdf", L"ann", L"2121"};
  ASSERT_TRUE(FtpConnection::Write(file, settings));
  // Comparing the whole file fixes the order as server, remote path, user and port, and leaves no
  // room for a fifth field.
  EXPECT_EQ(TestFolder::Read(file),
            ShortString("ftp.example.org") + ShortString("/drop/plan.pdf") + ShortString("ann") + ShortString("2121"));
  const auto read = FtpConnection::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, settings);
}

// A string of 255 units or more takes the longer length forms; characters
// beyond the basic plane take two units each.
TEST(FtpConnectionFile, LongAndWideStringsReadBack) {
  const TestFolder folder;
  const auto file = folder.Path() / "FtpInfo.cfg";
  // The accented letters take one unit each and the last symbol a surrogate pair. The empty user
  // name checks that a string of length zero keeps its place between its neighbours.
  const FtpConnection::Settings settings{std::wstring(300, L'h'), L"/\u00e9t\u00e9/\U0001F600 plan", L"", L"21"};
  ASSERT_TRUE(FtpConnection::Write(file, settings));
  const std::string bytes = TestFolder::Read(file);
  // 300 is 0x012C. The length byte FF announces the longer form, and the two bytes after it hold
  // the length with the low one first: 2C 01.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFE\xFF\xFF\x2C\x01", 6));
  const auto read = FtpConnection::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, settings);
}

TEST(FtpConnectionFile, AHostileFileIsIgnored) {
  const TestFolder folder;
  // A complete four-field file. The cases below cut it short, put bytes before it or add bytes
  // after it, so that each is refused for its one defect.
  const std::string good = ShortString("host") + ShortString("/p") + ShortString("ann") + ShortString("21");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"three fields", good.substr(0, good.size() - ShortString("21").size())},
      {"cut in a string", good.substr(0, good.size() - 1)},
      {"no Unicode tag", "\x04host" + good},
      {"length past the end",
       ShortString("host") + ShortString("/p") + ShortString("ann") + "\xFF\xFE\xFF\xFF\xFF\xFF"},
      {"absurd length", "\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F" + std::string(64, 'a')},
      {"control characters", ShortString("ho\nst") + ShortString("/p") + ShortString("ann") + ShortString("21")},
      {"huge", good + std::string(1 << 20, 'x')},
  };
  // Each case overwrites the same file, and its label tells which one was accepted by mistake.
  for (const auto& c : cases) EXPECT_FALSE(FtpConnection::Read(folder.Write("FtpInfo.cfg", c.bytes))) << c.what;
  EXPECT_FALSE(FtpConnection::Read(folder.Path() / "missing.cfg"));
}

TEST(FtpConnectionFile, AnAbsurdPortReadsAsTheDefault) {
  const TestFolder folder;
  for (const char* port : {"99999999", "-1", "abc", "0"}) {
    const auto read = FtpConnection::Read(
        folder.Write("FtpInfo.cfg", ShortString("host") + ShortString("/p") + ShortString("ann") + ShortString(port)));
    // A bad port does not discard the file as a broken structure does: the server is kept and only
    // the port falls back to 21.
    ASSERT_TRUE(read) << port;
    EXPECT_EQ(read->port, L"21") << port;
    EXPECT_EQ(read->server, L"host");
  }
}

TEST(FtpConnectionRules, APortIsADecimalNumberFrom1To65535) {
  // Spaces around the number are dropped but not one inside it. Signs, hexadecimal and trailing
  // letters are refused, and so is "000021" although its value would be 21. The pairs 0 and 1,
  // 65535 and 65536 stand on either side of the limits.
  const struct {
    const wchar_t* text;
    std::optional<int> port;
  } cases[] = {
      {L"21", 21},
      {L" 2121 ", 2121},
      {L"1", 1},
      {L"65535", 65535},
      {L"0", std::nullopt},
      {L"65536", std::nullopt},
      {L"abc", std::nullopt},
      {L"", std::nullopt},
      {L"21a", std::nullopt},
      {L"+21", std::nullopt},
      {L"0x15", std::nullopt},
      {L"000021", std::nullopt},
      {L"2 1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FtpConnection::PortOfText(c.text), c.port) << c.text;
}

TEST(FtpConnectionRules, ARemotePathWithoutAnyDotTakesTheTypesExtension) {
  EXPECT_EQ(FtpConnection::WithExtension(L"/drop/plan", FtpConnection::kPdf), L"/drop/plan.pdf");
  // A dot anywhere in the path counts, even in a folder's name, so this file goes without an
  // extension.
  EXPECT_EQ(FtpConnection::WithExtension(L"/old.files/plan", FtpConnection::kPdf), L"/old.files/plan");
  EXPECT_EQ(FtpConnection::WithExtension(L"plan", FtpConnection::kPackage), L"plan.dgdx");
  EXPECT_EQ(FtpConnection::WithExtension(L"/drop/plan", FtpConnection::kSvg), L"/drop/plan.svg");
}

}  // namespace
