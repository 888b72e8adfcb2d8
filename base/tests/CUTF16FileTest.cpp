/*
 * Pins down how CUTF16File turns bytes into wide text and back. A file with a byte-order mark is
 * read as UTF-16, and the string overload of ReadString returns all of it in one call; a file
 * without a mark is read as ANSI, one line per call. The tests write exact bytes into a scratch
 * folder, open them and compare the decoded text, or go the other way and compare the bytes
 * written. Characters beyond 0xFFFF are expected in a single wchar_t, so the tests need a wide
 * character of 32 bits.
 */
#include "base/CUTF16File.h"

#include "base/DGException.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Writes the texts in turn into a new file, as UTF-16 or as ANSI, and gives
// the bytes it holds once closed (empty when it cannot be created).
std::string Written(const std::filesystem::path& path, std::initializer_list<std::wstring> texts, bool unicode) {
  {
    // The inner scope destroys the file object first, so the bytes are read back only after it has
    // let go of the file.
    CUTF16File file;
    if (!file.Open(Platform::WideFromPath(path), CUTF16File::modeCreate | CUTF16File::modeWrite)) return {};
    for (const std::wstring& text : texts) file.WriteString(text, unicode);
  }
  return TestFolder::Read(path);
}

TEST(CUTF16File, ReadsALittleEndianFileWholeInOneCall) {
  TestFolder folder;
  // The literal is split because the A would otherwise be read as a further hex digit of \xFE. The
  // length is given because the text holds zero bytes: two for the mark and three units of two.
  const auto path = folder.Write("le.txt", std::string("\xFF\xFE"
                                                       "A\0\n\0B\0",
                                                       8));
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  EXPECT_TRUE(file.IsUnicode());
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, L"A\nB");
  // At the end of the file the call fails and also empties the string, so no old text is left in
  // it.
  EXPECT_FALSE(file.ReadString(text));
  EXPECT_EQ(text, L"");
}

TEST(CUTF16File, ReadsBigEndianAndSurrogatePairs) {
  TestFolder folder;
  // After the mark come 0041, the pair D83D DE00, which joins to 1F600, and DC00, a low surrogate
  // with no partner, which must turn into the replacement character FFFD.
  const auto path = folder.Write("be.txt", std::string("\xFE\xFF\0A\xD8\x3D\xDE\x00\xDC\x00", 10));
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, std::wstring(L"A") + wchar_t(0x1F600) + wchar_t(0xFFFD));  // a lone low surrogate
}

TEST(CUTF16File, TruncatedUnitsAreDropped) {
  TestFolder folder;
  // Five bytes: the mark, one whole unit and half of another. The half unit is dropped without an
  // error.
  const auto path = folder.Write("odd.txt", std::string("\xFF\xFE"
                                                        "A\0B",
                                                        5));
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, L"A");
  // A high surrogate as the last unit is whole but has no partner, so it is replaced, not dropped.
  // The same file object is opened again here, and its earlier end of file must not carry over.
  const auto lone = folder.Write("lone.txt", std::string("\xFF\xFE\x3D\xD8", 4));
  ASSERT_TRUE(file.Open(Platform::WideFromPath(lone), CUTF16File::modeRead));
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, std::wstring(1, wchar_t(0xFFFD)));
  // A mark alone still makes the file Unicode, yet there is no text to return.
  const auto markOnly = folder.Write("mark.txt", "\xFF\xFE");
  ASSERT_TRUE(file.Open(Platform::WideFromPath(markOnly), CUTF16File::modeRead));
  EXPECT_TRUE(file.IsUnicode());
  EXPECT_FALSE(file.ReadString(text));
}

TEST(CUTF16File, LongFilesRefillTheBuffer) {
  TestFolder folder;
  std::string bytes = "\xFF\xFE";
  // 5000 units make 10000 bytes after the mark. The letters run in a cycle of 26, so a unit lost
  // or doubled at a refill would shift the last one, which must be 'h' (4999 % 26 is 7).
  for (int i = 0; i < 5000; ++i) bytes += std::string(1, char('a' + i % 26)) + '\0';
  const auto path = folder.Write("long.txt", bytes);
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  ASSERT_EQ(text.size(), 5000u);
  EXPECT_EQ(text[4999], L'a' + 4999 % 26);
}

TEST(CUTF16File, ReadsIntoBuffersOfAGivenSize) {
  TestFolder folder;
  const auto path = folder.Write("buf.txt", std::string("\xFF\xFE"
                                                        "a\0b\0c\0",
                                                        8));
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  wchar_t buffer[8] = {L'x', L'y', 0};
  // A size of 1 has room for the closing zero only: the call succeeds, leaves the buffer as it was
  // and uses up no text. A size of 3 then gives two characters and the zero.
  EXPECT_EQ(file.ReadString(buffer, 1), buffer);
  EXPECT_EQ(std::wstring(buffer), L"xy");
  EXPECT_EQ(file.ReadString(buffer, 3), buffer);
  EXPECT_EQ(std::wstring(buffer), L"ab");
  EXPECT_EQ(file.ReadString(buffer, 8), buffer);
  EXPECT_EQ(std::wstring(buffer), L"c");
  // A null result marks the end of the file, where the string overload gives false.
  EXPECT_EQ(file.ReadString(buffer, 8), nullptr);
}

TEST(CUTF16File, FilesWithoutAMarkAreAnsiLines) {
  TestFolder folder;
  // E9 and 80 are é and the euro sign in Windows-1252. The string overload drops the line end, the
  // buffer overload keeps it as "\n", and the last line needs none.
  const auto path = folder.Write("ansi.txt", "caf\xE9\r\n\x80 two\nlast");
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  EXPECT_FALSE(file.IsUnicode());
  std::wstring line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, L"caf\u00E9");
  wchar_t buffer[16];
  EXPECT_EQ(file.ReadString(buffer, 16), buffer);
  EXPECT_EQ(std::wstring(buffer), L"\u20AC two\n");
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, L"last");
  EXPECT_FALSE(file.ReadString(line));

  // A single byte is too short for a mark; it must be read as text and not lost in the check.
  const auto single = folder.Write("one.txt", "Z");
  ASSERT_TRUE(file.Open(Platform::WideFromPath(single), CUTF16File::modeRead));
  EXPECT_FALSE(file.IsUnicode());
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, L"Z");
}

TEST(CUTF16File, WritesTheMarkOnceThenUnits) {
  TestFolder folder;
  const auto path = folder.Path() / "out.txt";
  // Two writes give one mark. In UTF-16 the line feed stays a single unit, and 1F600 becomes D83D
  // DE00 with the low byte of each unit first.
  EXPECT_EQ(Written(path, {L"A\n", std::wstring(1, wchar_t(0x1F600))}, true), std::string("\xFF\xFE"
                                                                                          "A\0\n\0\x3D\xD8\x00\xDE",
                                                                                          10));
  CUTF16File file(Platform::WideFromPath(path), CUTF16File::modeRead);
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, std::wstring(L"A\n") + wchar_t(0x1F600));
}

TEST(CUTF16File, WritesAnsiAsWindows1252WithCrLf) {
  TestFolder folder;
  // ANSI output has no mark, widens "\n" to "\r\n" and puts '?' for a character that Windows-1252
  // lacks.
  EXPECT_EQ(Written(folder.Path() / "ansi-out.txt", {L"\u20AC caf\u00E9\n\u4E2D"}, false), "\x80 caf\xE9\r\n?");
}

TEST(CUTF16File, SeekingRefillsFromTheNewPosition) {
  TestFolder folder;
  const auto path = folder.Write("seek.txt", std::string("\xFF\xFE"
                                                         "a\0b\0c\0",
                                                         8));
  CUTF16File file;
  ASSERT_TRUE(file.Open(Platform::WideFromPath(path), CUTF16File::modeRead));
  // Offsets count bytes from the start of the file, mark included: 2 for the mark and 2 for 'a'
  // lead to 'b'.
  EXPECT_EQ(file.Seek(4, CUTF16File::begin), 4);
  std::wstring text;
  EXPECT_TRUE(file.ReadString(text));
  EXPECT_EQ(text, L"bc");
  EXPECT_EQ(file.Seek(-10, CUTF16File::begin), -1);
}

TEST(CUTF16File, MissingFilesFailToOpen) {
  TestFolder folder;
  CUTF16File file;
  EXPECT_FALSE(file.Open(Platform::WideFromPath(folder.Path() / "missing.txt"), CUTF16File::modeRead));
  std::wstring text = L"kept?";
  EXPECT_FALSE(file.ReadString(text));
  wchar_t buffer[4];
  EXPECT_EQ(file.ReadString(buffer, 4), nullptr);
  // Nothing to compare here: a write without an open file just has to return.
  file.WriteString(L"nowhere", 1);
  EXPECT_EQ(file.Seek(0, CUTF16File::begin), -1);
  // A constructor cannot return false, so it reports the failure by throwing.
  EXPECT_THROW(CUTF16File(Platform::WideFromPath(folder.Path() / "missing.txt"), CUTF16File::modeRead), DGException);
}

}  // namespace
