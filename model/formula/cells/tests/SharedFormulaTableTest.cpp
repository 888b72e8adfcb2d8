/*
 * Tests the table that gives one shared record per formula text, so that equal texts can be
 * compared by pointer. Share returns a null pointer when the text is empty, too long or finds no
 * room, and callers must then do without a record. The tests cover the length limit, a table asked
 * for more texts than it has slots, and several threads adding the same texts.
 */
#include "model/formula/cells/SharedFormulaTable.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string NumberedText(size_t i) { return "Width*" + std::to_string(i); }

TEST(SharedFormulaTable, OneRecordPerTextUpToTheLengthLimit) {
  SharedFormulaTable table;
  FValue::SharedFormula* width = table.Share("Width*0.5");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->Text(), "Width*0.5");
  EXPECT_EQ(table.Share(std::string("Width*0.5")), width);
  EXPECT_NE(table.Share("Width*0.25"), width);

  // The limit is inclusive: a text of exactly kMaxTextLength is shared, one character more is not.
  const std::string longest(SharedFormulaTable::kMaxTextLength, '7');
  ASSERT_NE(table.Share(longest), nullptr);
  EXPECT_EQ(table.Share(longest)->Text(), longest);
  EXPECT_EQ(table.Share(longest + "7"), nullptr);
  EXPECT_EQ(table.Share(""), nullptr);
}

// Twice as many texts as slots: every text either finds its own record or
// none, and a record once given is given again.
TEST(SharedFormulaTable, AnOverfilledTableKeepsEveryTextCorrect) {
  SharedFormulaTable table;
  std::map<size_t, FValue::SharedFormula*> given;
  size_t refused = 0;
  for (size_t i = 0; i < 2 * SharedFormulaTable::kSlotCount; ++i) {
    FValue::SharedFormula* record = table.Share(NumberedText(i));
    if (!record) {
      ++refused;
      continue;
    }
    ASSERT_EQ(record->Text(), NumberedText(i));
    given[i] = record;
  }
  // A slot holds one text at most, so of twice as many texts as slots at least half must be
  // refused.
  EXPECT_GE(refused, SharedFormulaTable::kSlotCount);
  // Asking again once the table is full must still find the records given earlier.
  for (const auto& [i, record] : given) EXPECT_EQ(table.Share(NumberedText(i)), record) << NumberedText(i);
}

// Threads that add the same texts at once, each in its own order, agree on
// one record per text.
TEST(SharedFormulaTable, ThreadsAddingTheSameTextsGetOneRecordEach) {
  constexpr size_t kThreads = 4;
  constexpr size_t kTexts = 500;
  SharedFormulaTable table;
  // Sized in advance, so each thread writes only to its own row and the rows need no lock.
  std::vector<std::vector<FValue::SharedFormula*>> seen(kThreads, std::vector<FValue::SharedFormula*>(kTexts));
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (size_t n = 0; n < kTexts; ++n) {
        // Odd threads count down from 499 while even ones count up, so they race for the same
        // texts from both ends.
        const size_t i = t % 2 ? kTexts - 1 - n : n;
        seen[t][i] = table.Share(NumberedText(i));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < kTexts; ++i) {
    ASSERT_NE(seen[0][i], nullptr) << NumberedText(i);
    EXPECT_EQ(seen[0][i]->Text(), NumberedText(i));
    for (size_t t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][i], seen[0][i]) << NumberedText(i);
  }
}

}  // namespace
