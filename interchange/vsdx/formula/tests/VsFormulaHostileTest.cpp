// Formulas pieced together at random from the tokens the translator
// treats specially, through both directions and every kind: each call
// returns, a failed one empties its formula, and what one direction makes
// the other takes without fault.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaCases.h"
#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"
#include "platform/testing/RepeatCount.h"

namespace {

int HostileFormulaCount() { return RepeatCount("QUILLO_RANDOM_VS_FORMULAS", 3000); }

using VsFormulaHostileTest = VsFormulaFixture;

TEST_F(VsFormulaHostileTest, RandomFormulasTranslateWithoutFault) {
  static constexpr const char* kPieces[] = {
      "Sheet.",  "5",      "!",      "Width",      ".",       "(",        ")",    "\"",
      "GetRef(", "IF",     "GUARD(", "TEXTWIDTH(", ",",       "<",        ">",    "=",
      " ",       "%",      "MM",     "DOCMD(",     "User",    "Controls", "Text", "T1",
      "1e",      "-",      "*",      "RUNADDON(",  "Scratch", "ThePage!", ";",    "\xE2\x82\xAC",
      "0",       "Parent", "Page",   "IFV(",       "==",      "CEIL(",    "Prop", "\t"};
  std::mt19937 random(61);
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> kind(0, 7);
  for (int round = 0; round < HostileFormulaCount(); ++round) {
    std::string formula;
    for (int n = length(random); n > 0; --n) formula += kPieces[piece(random)];
    const int cellKind = kind(random);
    DGItem* item = round % 3 == 0 ? nullptr : member;
    std::string imported = formula;
    const bool read = translator.FromVisioFormula(item, imported, cellKind);
    EXPECT_TRUE(read || imported.empty()) << formula;
    std::string exported = imported;
    const bool written = translator.ToVisioFormula(cellKind, exported, item);
    EXPECT_TRUE(written || exported.empty()) << imported;
    std::string direct = formula;
    const bool writtenDirectly = translator.ToVisioFormula(cellKind, direct, item);
    EXPECT_TRUE(writtenDirectly || direct.empty()) << formula;
  }
}

// Names nested in GetRef past any drawing's depth, and tokens longer than
// the formula language reads, end the translation instead of the stack.
TEST_F(VsFormulaHostileTest, DeepAndLongFormulasEndCleanly) {
  std::string nested;
  for (int depth = 0; depth < 10000; ++depth) nested += "GetRef(";
  nested += "Width";
  EXPECT_FALSE(translator.FromVisioFormula(member, nested, VsFormulaProc::kSameSense));
  std::string longName = std::string(100000, 'W') + "+" + std::string(100000, '9');
  EXPECT_TRUE(translator.FromVisioFormula(member, longName, VsFormulaProc::kItemFrame));
  std::string longExport = "Width+" + std::string(100000, '(');
  translator.ToVisioFormula(VsFormulaProc::kParentFrame, longExport, member);
}

// The translator remembers the words it has classified, up to a limit
// past which it starts over: after more distinct words than that, every
// case translates as it does on a translator that has seen none.
TEST_F(VsFormulaHostileTest, ManyDistinctWordsLeaveTranslationsAlone) {
  const auto translateAll = [this] {
    std::vector<std::string> results;
    for (const FormulaCase& entry : kImportCases) results.push_back(Imported(entry.formula, entry.kind));
    for (const FormulaCase& entry : kImportVerticalCases) results.push_back(Imported(entry.formula, entry.kind));
    for (const FormulaCase& entry : kExportCases) results.push_back(Exported(entry.formula, entry.kind));
    for (const FormulaCase& entry : kExportVerticalCases) results.push_back(Exported(entry.formula, entry.kind));
    return results;
  };
  const std::vector<std::string> fresh = translateAll();
  for (int word = 0; word < 10000; ++word) {
    const std::string name = "Word" + std::to_string(word);
    EXPECT_EQ(Imported(name + "*25.4 MM"), name + "*96");
    Exported(name);
  }
  EXPECT_EQ(translateAll(), fresh);
}

}  // namespace
