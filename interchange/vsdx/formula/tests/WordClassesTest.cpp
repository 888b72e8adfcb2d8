// Remembered word classes: words alike in all but one byte (at either end,
// in the middle of a long word, or in length alone) each keep the class
// they have on their own, however many alike words were remembered first.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/WordClasses.h"

namespace {

TEST(WordClassesTest, WordsAlikeButForOneByteKeepTheirOwnClasses) {
  const std::vector<std::string> words = {
      "X",
      "Y",
      "X1",
      "X2",
      "X12",
      "X13",
      "Shape1",
      "Shape2",
      "Shape12",
      "Shape21",
      "Shape123",
      "Shape124",
      "Shape1234",
      "Shape1334",
      "TxtPinX",
      "TxtPinY",
      "TxtLocPinX",
      "TxtLocPinY",
      "Geometry1",
      "Geometry10",
      "Geometry100000001",
      "Geometry100000002",
      "Geometry200000001",
      "Geometry000010000001",
      "Geometry000020000001",
      "Geometry0000100000001",
      "Geometry0000200000001",
      "DropOnPageScale",
      "PageScale",
      "PageWidth",
      "PageHeight",
      "Width",
      "Widtj",
      "Sheet",
      "Sheets",
      "",
  };
  std::vector<WordClass> alone;
  for (const std::string& word : words) alone.push_back(WordClasses().Classify(word));
  WordClasses remembered;
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < words.size(); ++i) {
      const WordClass& found = remembered.Classify(words[i]);
      EXPECT_EQ(found.code, alone[i].code) << words[i];
      EXPECT_EQ(found.number, alone[i].number) << words[i];
      EXPECT_EQ(found.packageName, alone[i].packageName) << words[i];
    }
  }
}

}  // namespace
