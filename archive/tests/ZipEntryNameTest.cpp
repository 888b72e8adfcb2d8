/*
 * Checks the name rules for zip entries: which names may be joined to a folder, and how names
 * become stored bytes and back, with the UTF-8 flag carried beside them.
 */
#include "archive/ZipEntryName.h"

#include <gtest/gtest.h>

#include "archive/ZipFormat.h"

namespace {

TEST(ZipEntryNameTest, SafeNamesStayInsideTheirFolder) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"document.xml", true}, {L"pages/page1.xml", true},
      {L"a/./b", true},        {L"..a/b..", true},
      {L"dir/", true},         {L"", false},
      {L"..", false},          {L"../x", false},
      {L"a/../x", false},      {L"a/..", false},
      {L"/etc/passwd", false}, {L"\\x", false},
      {L"a\\..\\x", false},    {L"C:x", false},
      {L"z:\\x", false},       {L"a\0b", true},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(safe, ZipEntryName::IsSafe(name)) << name;
  // The explicit length keeps the embedded zero. The table's L"a\0b" is a plain pointer, so it
  // ends at "a" and passes.
  EXPECT_FALSE(ZipEntryName::IsSafe(std::wstring(L"a\0b", 3)));
}

TEST(ZipEntryNameTest, NamesBeyondAsciiAreStoredAsFlaggedUtf8) {
  // Starts with every bit set, so the 0 expected below shows that Encode clears the flag for ASCII
  // names.
  uint16_t flags = 0xFFFF;
  EXPECT_EQ("pages/page1.xml", ZipEntryName::Encode(L"pages\\page1.xml", flags));
  EXPECT_EQ(0, flags);
  EXPECT_EQ("caf\xC3\xA9/\xE5\x9B\xBE", ZipEntryName::Encode(L"caf\u00E9/\u56FE", flags));
  EXPECT_EQ(ZipFormat::kFlagUtf8Name, flags);
  EXPECT_EQ(L"caf\u00E9/\u56FE", ZipEntryName::Decode("caf\xC3\xA9/\xE5\x9B\xBE", flags));
  // Without the flag each byte becomes one character, so C3 A9 reads as two.
  EXPECT_EQ(L"caf\u00C3\u00A9", ZipEntryName::Decode("caf\xC3\xA9", 0));
}

}  // namespace
