#include "platform/richtext/RtfWordTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/richtext/RtfTokens.h"

namespace RichText {
namespace {

// Words are scanned two ways: from sixteen characters at once where enough
// follow, one by one near the end of the input. Each way must give the same
// word, and every word of the table must find its own meaning.
struct Placement {
  const char* name;
  std::string after;  // what follows the word and its parameter
};

const Placement kPlacements[] = {
    {"followed by more text", " and more text after the word, well past sixteen characters"},
    {"at the end of the input", ""},
    {"before a brace", "}"},
};

RtfControlWord Scanned(const std::string& rtf) { return ScanControlWord(rtf.data(), rtf.data() + rtf.size()); }

TEST(RtfTokensTest, EveryWordOfTheTableFindsItsMeaningWhereverItIsScanned) {
  for (const RtfWordTable::Entry& entry : RtfWordTable::kEntries) {
    for (const Placement& placement : kPlacements) {
      for (const std::string_view param : {"", "7", "-12", "65535"}) {
        const std::string rtf = std::string(entry.letters) + std::string(param) + placement.after;
        const RtfControlWord word = Scanned(rtf);
        const RtfWordMeaning meaning = LookUpRtfWord(word);
        EXPECT_EQ(meaning.word, entry.word) << rtf << " " << placement.name;
        EXPECT_EQ(meaning.character, entry.character) << rtf;
        EXPECT_EQ(word.hasParam, !param.empty()) << rtf;
        EXPECT_EQ(word.param, param.empty() ? 0 : std::stoi(std::string(param))) << rtf;
      }
    }
  }
}

bool InTable(std::string_view letters) {
  return std::any_of(std::begin(RtfWordTable::kEntries), std::end(RtfWordTable::kEntries),
                     [&](const RtfWordTable::Entry& entry) { return entry.letters == letters; });
}

TEST(RtfTokensTest, WordsOneLetterOffTheTableMeanNothing) {
  for (const RtfWordTable::Entry& entry : RtfWordTable::kEntries) {
    const std::string letters(entry.letters);
    for (const std::string& other : {letters + "x", "x" + letters, letters.substr(1) + "Q"}) {
      if (InTable(other)) continue;
      for (const Placement& placement : kPlacements) {
        const std::string rtf = other + placement.after;
        EXPECT_EQ(LookUpRtfWord(Scanned(rtf)).word, RtfWord::kUnknown) << rtf;
      }
    }
  }
}

// The parameter's value and where the word ends, against the digits read
// one by one, for every count of digits, with and without a sign, a space
// and room after them.
TEST(RtfTokensTest, ParametersOfEveryLengthReadAsTheirDigits) {
  const std::string digits = "98765432109876";
  for (size_t count = 0; count <= digits.size(); ++count) {
    for (const bool negative : {false, true}) {
      for (const std::string_view ending : {"", " ", ";", " and more text after the word, well past sixteen"}) {
        for (const std::string_view letters : {"b", "fs", "ansicpg", "colortbl", "listoverridetable"}) {
          const std::string param = (negative && count > 0 ? "-" : "") + digits.substr(0, count);
          const std::string rtf = std::string(letters) + param + std::string(ending);
          const RtfControlWord word = Scanned(rtf);
          long long expected = 0;
          for (size_t n = 0; n < count; ++n) expected = std::min(expected * 10 + (digits[n] - '0'), 2147483647LL);
          EXPECT_EQ(word.letters, letters) << rtf;
          EXPECT_EQ(word.hasParam, count > 0) << rtf;
          EXPECT_EQ(word.param, negative ? -expected : expected) << rtf;
          const size_t consumed = letters.size() + param.size() + (ending.starts_with(' ') ? 1 : 0);
          EXPECT_EQ(word.next, rtf.data() + consumed) << rtf;
        }
      }
    }
  }
}

TEST(RtfTokensTest, AMinusSignWithoutDigitsIsNoParameter) {
  for (const std::string rtf : {"fs-x and more text after the word", "fs-", "fs- and more text after the word"}) {
    const RtfControlWord word = Scanned(rtf);
    EXPECT_EQ(word.letters, "fs") << rtf;
    EXPECT_FALSE(word.hasParam) << rtf;
    EXPECT_EQ(word.next, rtf.data() + 2) << rtf;
  }
}

// Text ends at each of the characters a reader acts on, wherever it is among
// the characters compared at once and past them, and at the end of input.
TEST(RtfTokensTest, TextEndsAtTheFirstCharacterAReaderActsOn) {
  for (const char ending : {'{', '}', '\\', '\r', '\n', '\0'}) {
    for (size_t length = 0; length <= 40; ++length) {
      for (size_t after : {0, 1, 20}) {
        std::string rtf(length, 'a');
        rtf += ending;
        rtf += std::string(after, '}');
        EXPECT_EQ(EndOfRtfText(rtf.data(), rtf.data() + rtf.size()), rtf.data() + length)
            << static_cast<int>(ending) << " after " << length;
      }
    }
    const std::string text(37, '\xe9');
    EXPECT_EQ(EndOfRtfText(text.data(), text.data() + text.size()), text.data() + text.size());
  }
}

}  // namespace
}  // namespace RichText
