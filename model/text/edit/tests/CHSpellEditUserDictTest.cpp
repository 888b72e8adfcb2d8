/*
 * Checks the user dictionary through its file: tests compare the exact bytes saved, or write bytes
 * themselves and ask a new dictionary what it knows. Each test has its own folder, so files do not
 * carry over. Words reach the disk with Save, while IsKnown also answers for words held only in
 * memory.
 */
#include "model/text/edit/CHSpellEditUserDict.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TestFolder.h"

namespace {

// Taking int values lets bytes such as 0xFF be listed without a narrowing error, and appending one
// at a time keeps embedded zeros.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

class CHSpellEditUserDictTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return m_folder.Path() / "userdict-kwt"; }
  TestFolder m_folder;
};

TEST_F(CHSpellEditUserDictTest, AMissingFileIsCreatedHoldingOneEmptyWord) {
  CHSpellEditUserDict dictionary(File(), true);
  EXPECT_EQ(TestFolder::Read(File()), Bytes({0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x00}));
  EXPECT_FALSE(dictionary.IsKnown(L""));
}

TEST_F(CHSpellEditUserDictTest, AddedWordsAreStoredOnceGreatestFirstAndMatchExactly) {
  CHSpellEditUserDict dictionary(File(), true);
  dictionary.AddWord(L"abc");
  dictionary.AddWord(L"abc");
  ASSERT_TRUE(dictionary.Save());
  // The word added twice is stored once, and the empty word of the new file is gone.
  EXPECT_EQ(TestFolder::Read(File()), Bytes({0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}));

  dictionary.AddWord(L"Abc");
  EXPECT_TRUE(dictionary.IsKnown(L"Abc"));
  EXPECT_FALSE(dictionary.IsKnown(L"ABC"));
  dictionary.Save();
  std::vector<std::wstring> words;
  ASSERT_TRUE(CHSpellEditUserDict::Decode(TestFolder::Read(File()), words));
  // 'a' is 0x61 and 'A' is 0x41, so "abc" is the greater and comes first.
  EXPECT_EQ(words, (std::vector<std::wstring>{L"abc", L"Abc"}));
}

TEST_F(CHSpellEditUserDictTest, IgnoredWordsAreKnownButNeverStored) {
  CHSpellEditUserDict dictionary(File(), true);
  dictionary.IgnoreWord(L"zzyzx");
  EXPECT_TRUE(dictionary.IsKnown(L"zzyzx"));
  dictionary.Save();
  // A second dictionary reads the saved file, because the first would still know the word from
  // memory.
  EXPECT_FALSE(CHSpellEditUserDict(File(), false).IsKnown(L"zzyzx"));
}

TEST_F(CHSpellEditUserDictTest, ReadsLargeUnsortedAndOlderFiles) {
  std::vector<std::wstring> words;
  // 7919 and 300 share no factor, so the suffixes run through 0 to 299 once each but out of order:
  // 0, 119, 238, 57 and so on.
  for (int i = 0; i < 300; ++i) words.push_back(L"w\u00e9rd" + std::to_wstring(i * 7919 % 300));
  std::string bytes = CHSpellEditUserDict::Encode(words);
  // 300 is 0x012C, written low byte first.
  EXPECT_EQ(bytes.substr(0, 2), Bytes({0x2C, 0x01}));
  m_folder.Write("userdict-kwt", bytes);
  CHSpellEditUserDict dictionary(File(), false);
  for (const std::wstring& word : words) EXPECT_TRUE(dictionary.IsKnown(word)) << word.size();

  // Words in the one-byte form, as older files hold them.
  m_folder.Write("userdict-kwt", Bytes({0x02, 0x00, 0x03, 'c', 'a', 't', 0x03, 'd', 'o', 'g'}));
  CHSpellEditUserDict old(File(), false);
  EXPECT_TRUE(old.IsKnown(L"cat"));
  EXPECT_TRUE(old.IsKnown(L"dog"));
}

TEST_F(CHSpellEditUserDictTest, ADamagedFileLeavesTheDictionaryEmpty) {
  // A list cut off inside a word, a file of a single byte, and a start that promises more than
  // follows must all load as no words.
  for (const std::string& damaged : {Bytes({0x05, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 0x61}), Bytes({0x01}),
                                     Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})}) {
    m_folder.Write("userdict-kwt", damaged);
    CHSpellEditUserDict dictionary(File(), false);
    EXPECT_FALSE(dictionary.IsKnown(L"a"));
  }
}

TEST_F(CHSpellEditUserDictTest, SavingKeepsTheWordsAnotherInstanceAdded) {
  CHSpellEditUserDict first(File(), true);
  // Both are open before either adds a word, so neither has seen the other's. The first saves
  // last, and "beta" survives only if saving takes in what the file holds by then.
  CHSpellEditUserDict second(File(), false);
  first.AddWord(L"alpha");
  second.AddWord(L"beta");
  ASSERT_TRUE(second.Save());
  ASSERT_TRUE(first.Save());
  CHSpellEditUserDict next(File(), false);
  EXPECT_TRUE(next.IsKnown(L"alpha"));
  EXPECT_TRUE(next.IsKnown(L"beta"));
}

TEST(CHSpellEditUserDictOrderTest, WordsCompareByUtf16CodeUnits) {
  // U+FF21 is one unit above every surrogate; U+1F600 begins with one.
  EXPECT_LT(CHSpellEditUserDict::Compare(L"\U0001F600", L"\uFF21"), 0);
  EXPECT_LT(CHSpellEditUserDict::Compare(L"A", L"a"), 0);
  EXPECT_LT(CHSpellEditUserDict::Compare(L"ab", L"abc"), 0);
  EXPECT_EQ(CHSpellEditUserDict::Compare(L"\u00e9", L"\u00e9"), 0);
}

}  // namespace
