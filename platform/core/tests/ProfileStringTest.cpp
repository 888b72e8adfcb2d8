#include "platform/core/ProfileString.h"

#include "platform/testing/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using Platform::ReadProfileString;

struct IniCase {
  const char* name;
  const wchar_t* section;
  const wchar_t* key;
  const wchar_t* expected;
};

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
  EXPECT_EQ(ReadProfileString(folder.Path(), L"GENERAL", L"lang", L"en", 260), L"en");
}

TEST(ProfileString, ReadsUtf16AndUtf8FilesByTheirMark) {
  TestFolder folder;
  const auto utf16 = folder.Write("u16.ini", std::string("\xFF\xFE[\0S\0]\0\n\0k\0=\0\xE9\0", 16));
  EXPECT_EQ(ReadProfileString(utf16, L"s", L"k", L"", 10), L"\u00E9");
  const auto utf8 = folder.Write("u8.ini", "\xEF\xBB\xBF[S]\nk=\xE2\x82\xAC\n");
  EXPECT_EQ(ReadProfileString(utf8, L"S", L"k", L"", 10), L"\u20AC");
  const auto ansi = folder.Write("ansi.ini", "[S]\nk=\x80\n");
  EXPECT_EQ(ReadProfileString(ansi, L"S", L"k", L"", 10), L"\u20AC");
}

TEST(ProfileString, ValuesAreCutToTheBuffer) {
  TestFolder folder;
  const auto file = folder.Write("long.ini", "[S]\nk=" + std::string(5000, 'x') + "\n");
  EXPECT_EQ(ReadProfileString(file, L"S", L"k", L"", 4096).size(), 4095u);
  EXPECT_EQ(ReadProfileString(file, L"S", L"missing", L"fallback", 4), L"fal");
  EXPECT_EQ(ReadProfileString(file, L"S", L"k", L"", 0), L"");
}

}  // namespace
