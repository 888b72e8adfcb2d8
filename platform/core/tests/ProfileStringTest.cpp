/*
 * Checks reading and writing of single keys in INI files, with names matched without regard to
 * case. Reading covers parsing, encodings, fallbacks and the cut to a buffer size. Writing is
 * compared byte by byte with the expected file and then read back through the same names, so the
 * reader and the writer must agree on what a section and a key are. Entries that would be parsed
 * as something else afterwards have to be refused before the file is touched.
 */
#include "platform/core/ProfileString.h"

#include <array>
#include <initializer_list>

#include "platform/core/Utf.h"
#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using Platform::ReadProfileString;

struct IniCase {
  const char* name;
  const wchar_t* section;
  const wchar_t* key;
  // "dflt" stands for not found here, since the test passes it as the fallback; an empty string
  // means the key exists without a value.
  const wchar_t* expected;
};

// Mixes CRLF and bare LF endings on purpose. "lang" occurs twice in its section, and the first one
// counts. "[broken" lacks its bracket: it opens no section but still ends GENERAL, so "leak"
// belongs to neither.
const char kIni[] =
    "; a comment line\r\n"
    "orphan=before any section\r\n"
    "[GENERAL]\r\n"
    "lang=cn\r\n"
    "  Spaced Key  =  padded value  \r\n"
    "quoted=\"  kept blanks \"\r\n"
    "empty=\r\n"
    "no equals sign here\r\n"
    "=value without key\r\n"
    "lang=second wins never\r\n"
    "[broken\n"
    "leak=should not be found\n"
    "[ Other ]\n"
    "a=b=c\n"
    ";lang=commented\n";

class ProfileStringTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(ProfileStringTest, ReadsLikeThePrivateProfileReader) {
  TestFolder folder;
  const auto file = folder.Write("lang.ini", kIni);
  EXPECT_EQ(ReadProfileString(file, GetParam().section, GetParam().key, L"dflt", 4096), GetParam().expected);
}

// In "a=b=c" the first equals sign splits the line, so the value is "b=c". Quotes around a value
// are dropped, but the blanks inside them stay, while unquoted blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Ini, ProfileStringTest,
    ::testing::Values(IniCase{"Plain", L"GENERAL", L"lang", L"cn"}, IniCase{"CaseBlind", L"general", L"LANG", L"cn"},
                      IniCase{"TrimmedKeyAndValue", L"GENERAL", L"spaced key", L"padded value"},
                      IniCase{"QuotesKeepInnerBlanks", L"GENERAL", L"quoted", L"  kept blanks "},
                      IniCase{"EmptyValue", L"GENERAL", L"empty", L""},
                      IniCase{"LineWithoutEqualsIsNoKey", L"GENERAL", L"no equals sign here", L"dflt"},
                      IniCase{"KeyBeforeAnySection", L"", L"orphan", L"dflt"},
                      IniCase{"MalformedHeaderClosesSection", L"GENERAL", L"leak", L"dflt"},
                      IniCase{"MalformedHeaderIsNoSection", L"broken", L"leak", L"dflt"},
                      IniCase{"TrimmedSectionName", L"Other", L"a", L"b=c"},
                      IniCase{"CommentIsNoKey", L"Other", L"lang", L"dflt"},
                      IniCase{"MissingSection", L"None", L"lang", L"dflt"}),
    [](const auto& test) { return test.param.name; });

TEST(ProfileString, MissingOrUnreadableFileGivesTheFallback) {
  TestFolder folder;
  EXPECT_EQ(ReadProfileString(folder.Path() / "missing.ini", L"GENERAL", L"lang", L"en", 260), L"en");
  // A folder can be named as a path but not read as a file, and counts as missing.
  EXPECT_EQ(ReadProfileString(folder.Path(), L"GENERAL", L"lang", L"en", 260), L"en");
}

TEST(ProfileString, ReadsUtf16AndUtf8FilesByTheirMark) {
  TestFolder folder;
  // The length is explicit because UTF-16 text holds zero bytes: a two-byte mark and seven units
  // of two bytes make 16. The last line has no line ending and must still be read.
  const auto utf16 = folder.Write("u16.ini", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE9\0", 16));
  EXPECT_EQ(ReadProfileString(utf16, L"s", L"k", L"", 10), L"\u00E9");
  const auto utf8 = folder.Write("u8.ini", "\xEF\xBB\xBF[S]\nk=\xE2\x82\xAC\n");
  EXPECT_EQ(ReadProfileString(utf8, L"S", L"k", L"", 10), L"\u20AC");
  // Without a mark the bytes are read as Windows-1252, where 0x80 is the euro sign.
  const auto ansi = folder.Write("ansi.ini", "[S]\nk=\x80\n");
  EXPECT_EQ(ReadProfileString(ansi, L"S", L"k", L"", 10), L"\u20AC");
}

TEST(ProfileString, ValuesAreCutToTheBuffer) {
  TestFolder folder;
  const auto file = folder.Write("long.ini", "[S]\nk=" + std::string(5000, 'x') + "\n");
  // The size counts a terminating null, so 4096 leaves room for 4095 characters.
  EXPECT_EQ(ReadProfileString(file, L"S", L"k", L"", 4096).size(), 4095u);
  // The fallback is cut by the same rule, 4 leaving "fal", and a size of 0 gives an empty string.
  EXPECT_EQ(ReadProfileString(file, L"S", L"missing", L"fallback", 4), L"fal");
  EXPECT_EQ(ReadProfileString(file, L"S", L"k", L"", 0), L"");
}

// Writing one key: the table gives the file before and after.
TEST(ProfileString, WritesOneKeyAndKeepsEveryOtherLine) {
  struct WriteCase {
    const char* before;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
    const char* after;
  };
  // Line endings come out as CRLF throughout, even on lines that are otherwise kept. A replaced
  // key takes the caller's spelling, and the section keeps its own. A new key goes after the
  // section's last entry, before the blank line that follows it. With a repeated section the first
  // one is changed, which is also the one the reader finds. A missing section is appended, after
  // ending an unfinished last line. A value outside ASCII makes the file UTF-8 with a mark.
  const WriteCase cases[] = {
      {"", L"VersionInfo", L"quillo.exe", L"7.9.0.0", "[VersionInfo]\r\nquillo.exe=7.9.0.0\r\n"},
      {"[VersionInfo]\r\nquillo.exe=1.0.0.0\r\nShapewell.dll=2\r\n", L"versioninfo", L"QUILLO.EXE", L"7.9.0.0",
       "[VersionInfo]\r\nQUILLO.EXE=7.9.0.0\r\nShapewell.dll=2\r\n"},
      {"; note\n[A]\nx=1\n\n[B]\ny=2\n", L"A", L"z", L"3", "; note\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
      {"[A]\nx=1\n[A]\nx=2\n", L"A", L"x", L"9", "[A]\r\nx=9\r\n[A]\r\nx=2\r\n"},
      {"[A]\n;x=1\n", L"A", L"x", L"", "[A]\r\n;x=1\r\nx=\r\n"},
      {"[B]\ny=2", L"A", L"x", L"1", "[B]\r\ny=2\r\n[A]\r\nx=1\r\n"},
      {"[A]\n", L"A", L"k", L"\u20AC", "\xEF\xBB\xBF[A]\r\nk=\xE2\x82\xAC\r\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.before);
    TestFolder folder;
    const auto file = folder.Write("v.ini", c.before);
    ASSERT_TRUE(Platform::WriteProfileString(file, c.section, c.key, c.value));
    EXPECT_EQ(TestFolder::Read(file), c.after);
    // The fallback "none" tells an empty value that was written from a key that is missing.
    EXPECT_EQ(ReadProfileString(file, c.section, c.key, L"none", 4096), c.value);
  }
}

TEST(ProfileString, RefusesWhatWouldChangeOtherEntries) {
  TestFolder folder;
  const auto file = folder.Write("v.ini", "[A]\nx=1\n");
  // Each entry would read back as something else: a line break in the value starts a new section,
  // "k=v" would become key "k" with value "v=1", and ";k" would be a comment.
  for (const auto& [section, key, value] :
       std::initializer_list<std::array<const wchar_t*, 3>>{{L"A", L"y", L"1\r\n[B]"},
                                                            {L"A", L"k=v", L"1"},
                                                            {L"A]", L"k", L"1"},
                                                            {L"", L"k", L"1"},
                                                            {L"A", L"", L"1"},
                                                            {L"A", L";k", L"1"},
                                                            {L"A\nB", L"k", L"1"}}) {
    EXPECT_FALSE(Platform::WriteProfileString(file, section, key, value)) << Platform::WideToUtf8(key);
  }
  // Checked after the whole table, so no refused write may have altered the file.
  EXPECT_EQ(TestFolder::Read(file), "[A]\nx=1\n");
  // A folder in the file's place, or a folder that does not exist.
  EXPECT_FALSE(Platform::WriteProfileString(folder.Path(), L"A", L"k", L"1"));
  // The writer does not create missing parent folders.
  EXPECT_FALSE(Platform::WriteProfileString(folder.Path() / "missing" / "v.ini", L"A", L"k", L"1"));
}

}  // namespace
