/*
 * Tests cells as nodes of a dependency graph, where each cell has a formula text, flag bits, a
 * value and two lists: the cells it reads and the cells that read it. The tests move from the text
 * (guards, shared records, rewriting) to the link lists, then to evaluation order, rate modes,
 * undo and static evaluation. AddRelation links both sides, while AddDependent and AddPrecedent
 * link one side only, so tests using those clear the lists before the cells are destroyed. The
 * interpreter keeps static state, which must be reset after a failed run.
 */
#include "model/formula/cells/FValue.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/SharedFormulaTable.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/testing/TestItem.h"
#include "model/undo/UndoRebVal.h"

namespace {

// A cell that records the order in which cells evaluate.
class RecordingCell : public FValue {
 public:
  RecordingCell(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  // Leaves kDirty alone, so the trigger tests can tell that Trigger itself clears the bit.
  unsigned Evaluate() override {
    m_log.push_back(m_name);
    return FR_Done;
  }

 private:
  std::string m_name;
  // A reference, so that several cells append to one log. The log must be declared before the
  // cells to outlive them.
  std::vector<std::string>& m_log;
};

// Exposes the rate detection that follows a dependency scan.
class RateCell : public FFloat {
 public:
  using FFloat::DetectRateMode;
  using FFloat::RateMode;
};

TEST(CellFormula, GuardSurvivesOrdinarySettersOnly) {
  FFloat precedent;
  FFloat cell;
  cell.SetFormula("GUARD(Width)");
  precedent.AddRelation(&cell);

  // The refusal covers the whole call: the guarded text stays, and so does the link to the
  // precedent that goes with it.
  cell.SetFormula("Width*2");
  EXPECT_STREQ(cell.GetFormula(), "GUARD(Width)");
  EXPECT_TRUE(cell.IsPrecedent(&precedent));
  cell.SetResultFloat(3);
  EXPECT_EQ(cell.ResultFloat(), 0);
  EXPECT_FALSE(cell.ClearFormula());
  EXPECT_TRUE(cell.IsGuard());

  // The forced setter ignores the guard. It also drops the links of the old text on both sides, or
  // the precedent would go on listing a cell that no longer reads it.
  cell.SetFormulaForce("Width*2");
  EXPECT_STREQ(cell.GetFormula(), "Width*2");
  EXPECT_TRUE(cell.GetPrecedents().empty());
  EXPECT_FALSE(precedent.IsDependent(&cell));
}

TEST(CellFormula, EmptyTextLeavesNoFormulaAndNoLinks) {
  FFloat precedent;
  FFloat cell;
  cell.SetFormula("Height");
  precedent.AddRelation(&cell);
  cell.SetFormula("");
  EXPECT_TRUE(cell.IsNoFormula());
  // A cell without a formula gives a null pointer, not an empty string, so callers must test
  // before reading the text.
  EXPECT_EQ(cell.GetFormula(), nullptr);
  EXPECT_TRUE(cell.GetPrecedents().empty());
  EXPECT_TRUE(precedent.GetDependents().empty());
  EXPECT_TRUE(cell.ClearFormula());  // nothing left to clear
}

TEST(CellFormula, LengthCutsTheTextAndGuardIsCaseSensitive) {
  FFloat cell;
  // The length 8 ends the text after "guard(1)". Lower case does not make a guard, which is why
  // the next SetFormula can replace it.
  cell.SetFormula("guard(1)xyz", 8);
  EXPECT_STREQ(cell.GetFormula(), "guard(1)");
  EXPECT_FALSE(cell.IsGuard());
  cell.SetFormula(nullptr, -1);
  EXPECT_TRUE(cell.IsNoFormula());
}

// The new text may be the old one, or a part of it, that is written over.
TEST(CellFormula, TextTakenFromTheOwnFormula) {
  FFloat cell;
  cell.SetFormula("Width*2+Height*3");
  cell.SetFormulaForce(cell.GetFormulaU8());
  EXPECT_STREQ(cell.GetFormula(), "Width*2+Height*3");
  // The pointer lies inside the text being replaced, just after the eight characters of
  // "Width*2+". The setter must take its copy before it frees or overwrites the old text. A length
  // of -1 means up to the terminating null.
  cell.SetFormulaForce(cell.GetFormula() + 8, -1);
  EXPECT_STREQ(cell.GetFormula(), "Height*3");
  cell.SetFormulaForce(cell.GetFormula(), 6);
  EXPECT_STREQ(cell.GetFormula(), "Height");
}

TEST(CellFormula, SharedTextIsCopiedBeforeACellChangesOrRunsIt) {
  // Declared before the cells and so destroyed after them, because the cells may point to its text
  // until they are gone.
  FValue::SharedFormula shared("Width*2+1");
  TestItem item(10, 4);
  FFloat edited;
  FFloat renamed;
  FFloat run;
  FFloat kept;
  for (FFloat* cell : {&edited, &renamed, &run, &kept}) {
    cell->SetMaster(&item);
    cell->SetFormulaForce(shared);
  }
  // Skips the six characters of "Width*" inside the shared text, so the source of the new formula
  // is the record itself.
  edited.SetFormulaForce(edited.GetFormula() + 6, -1);
  renamed.RepFormulaStr("Width", "Height");
  // Running twice would reveal damage that the first run had done to the text. With a width of 10
  // the result is 10*2+1 = 21.
  ASSERT_EQ(run.Evaluate(), FR_Done);
  ASSERT_EQ(run.Evaluate(), FR_Done);

  EXPECT_STREQ(edited.GetFormula(), "2+1");
  EXPECT_STREQ(renamed.GetFormula(), "Height*2+1");
  EXPECT_EQ(run.ResultFloat(), 21);
  EXPECT_STREQ(run.GetFormula(), "Width*2+1");
  EXPECT_STREQ(kept.GetFormula(), "Width*2+1");
  // This cell runs last, after the others have edited, renamed and run theirs, so a result of 21
  // shows that none of them wrote into the shared text.
  ASSERT_EQ(kept.Evaluate(), FR_Done);
  EXPECT_EQ(kept.ResultFloat(), 21);
  kept.ClearFormulaForce();
  EXPECT_TRUE(kept.IsNoFormula());
  FFloat fresh;
  fresh.SetFormulaForce(shared);
  EXPECT_STREQ(fresh.GetFormula(), "Width*2+1");
}

// A text read from a file takes the place of SetFormula's text exactly:
// the same guard, rate bits, links and text, whether or not the text finds
// a shared record.
TEST(CellFormula, SharedSetterKeepsTheOrdinarySetterRules) {
  // Eight characters over the limit, so the table gives no record for it and the cell must hold
  // the text in another way.
  const std::string longText = "Width*2+" + std::string(SharedFormulaTable::kMaxTextLength, '1');
  // The "ends at null" text is built with an explicit length of 8; without it std::string would
  // stop at the null and the case would test plain "Width".
  const struct {
    const char* name;
    std::string before;
    std::string text;
  } cases[] = {
      {"plain", "Height", "Width*0.5"},
      {"guarded", "GUARD(Height)", "Width*0.5"},
      {"empty", "Height", ""},
      {"ends at null", "Height", std::string("Width\0*3", 8)},
      {"too long to share", "Height", longText},
  };
  for (const auto& c : cases) {
    FFloat precedent;
    FFloat ordinary;
    FFloat shared;
    for (FFloat* cell : {&ordinary, &shared}) {
      cell->SetFormula(c.before);
      // Sets a rate bit by hand, so that the flag comparison below shows whether both setters
      // treat an old bit alike.
      cell->AddValFlag(FValue::kRateWidth);
      precedent.AddRelation(cell);
    }
    ordinary.SetFormula(c.text);
    shared.SetFormulaShared(c.text);
    // The expected values come from the ordinary setter, not from literals, so a change to its
    // rules has to be made in the shared setter as well.
    EXPECT_EQ(shared.GetFormulaU8(), ordinary.GetFormulaU8()) << c.name;
    EXPECT_EQ(shared.GetValFlags(), ordinary.GetValFlags()) << c.name;
    EXPECT_EQ(shared.IsPrecedent(&precedent), ordinary.IsPrecedent(&precedent)) << c.name;
    EXPECT_EQ(precedent.IsDependent(&shared), precedent.IsDependent(&ordinary)) << c.name;
  }
}

TEST(CellFormula, CellsReadingOneTextShareItsRecordUntilEachChangesOrRunsIt) {
  TestItem item(10, 4);
  FFloat edited;
  FFloat renamed;
  FFloat run;
  FFloat cleared;
  FFloat kept;
  for (FFloat* cell : {&edited, &renamed, &run, &cleared, &kept}) {
    cell->SetMaster(&item);
    cell->SetFormulaShared("Width*2+1");
  }
  const char* record = kept.GetFormula();
  // Compares pointers, not characters: equal text alone would not prove that the cells share one
  // record.
  for (FFloat* cell : {&edited, &renamed, &run, &cleared}) ASSERT_EQ(cell->GetFormula(), record);

  // Each of the four cells leaves the record in its own way: by a new text taken from inside it,
  // by a rename, by a run and by clearing. None may change what the remaining cell sees.
  edited.SetFormulaForce(edited.GetFormula() + 6, -1);
  renamed.RepFormulaStr("Width", "Height");
  ASSERT_EQ(run.Evaluate(), FR_Done);
  cleared.ClearFormulaForce();

  EXPECT_STREQ(edited.GetFormula(), "2+1");
  EXPECT_STREQ(renamed.GetFormula(), "Height*2+1");
  EXPECT_EQ(run.ResultFloat(), 21);
  EXPECT_STREQ(run.GetFormula(), "Width*2+1");
  EXPECT_TRUE(cleared.IsNoFormula());
  EXPECT_EQ(kept.GetFormula(), record);
  EXPECT_STREQ(record, "Width*2+1");
  FFloat fresh;
  fresh.SetFormulaShared("Width*2+1");
  EXPECT_EQ(fresh.GetFormula(), record);
}

// Documents are read on worker threads while others are closed on the main
// thread: a shared record must outlive every cell that held it, wherever
// that cell was made or freed.
TEST(CellFormula, SharedRecordsOutliveCellsOfOtherThreads) {
  constexpr int kThreads = 4;
  constexpr int kTexts = 50;
  // The remainder repeats the 50 texts, so every reader asks for each one four times and meets
  // existing records as well as making new ones.
  const auto text = [](int i) { return "Width*" + std::to_string(i % kTexts) + "+Height"; };
  const auto readCells = [&](std::vector<std::unique_ptr<FFloat>>& cells) {
    for (int i = 0; i < 4 * kTexts; ++i) {
      cells.push_back(std::make_unique<FFloat>());
      cells.back()->SetFormulaShared(text(i));
    }
  };
  const auto holdsItsText = [&](const std::vector<std::unique_ptr<FFloat>>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i]->GetFormulaU8() != text(static_cast<int>(i)))
        return ::testing::AssertionFailure() << "cell " << i << " holds " << cells[i]->GetFormulaU8();
    return ::testing::AssertionSuccess();
  };

  // Sized before the threads start, because each thread holds a reference to its element and a
  // growing vector would move the elements.
  std::vector<std::vector<std::unique_ptr<FFloat>>> readElsewhere(kThreads);
  std::vector<std::thread> readers;
  for (auto& cells : readElsewhere) readers.emplace_back(readCells, std::ref(cells));
  for (std::thread& reader : readers) reader.join();
  std::vector<std::unique_ptr<FFloat>> readHere;
  readCells(readHere);
  for (const auto& cells : readElsewhere) {
    EXPECT_TRUE(holdsItsText(cells));
    // Equal pointers for cells read on different threads show that the records are shared between
    // threads, not kept per thread.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->GetFormula(), readHere[i]->GetFormula());
  }

  // The frees are crossed and overlap: cells made on this thread are freed on another one, while
  // this thread frees the cells the readers made.
  std::thread freeHere([&] { readHere.clear(); });
  readElsewhere.clear();
  freeHere.join();
  // No cell holds any of the texts at this point, so reading them again would show a record that
  // had gone or been damaged along with its last cell.
  std::vector<std::unique_ptr<FFloat>> readAgain;
  readCells(readAgain);
  EXPECT_TRUE(holdsItsText(readAgain));
}

TEST(CellFormula, ClearingTheFormulaClearsTheRateMode) {
  FFloat cell;
  cell.SetWidthFormula(0.5f, false);
  ASSERT_TRUE(cell.IsValFlag(FValue::kRateWidth));
  // The rate bit described "Width*0.5". If it stayed, it would contradict the new text "1".
  cell.SetFormula("1");
  EXPECT_FALSE(cell.IsValFlag(FValue::kRateMask));
}

TEST(CellFormula, SetSelfArgumentIsRewritten) {
  // Only the argument changes and the text around it stays. The third case has no closing
  // parenthesis: the argument then runs to the end of the text and the rewrite adds the missing
  // one. A surrounding GUARD does not prevent the rewrite.
  const struct {
    const char* formula;
    float x;
    const char* expected;
  } cases[] = {
      {"SETSELF(1)+Width", 2.5f, "SETSELF(2.5)+Width"},
      {"SETSELF(1)+Width", 0.1f, "SETSELF(0.1)+Width"},
      {"2*SETSELF(7", 1.0f / 3, "2*SETSELF(0.333333)"},
      {"GUARD(SETSELF(1))", 4, "GUARD(SETSELF(4))"},
  };
  for (const auto& c : cases) {
    FFloat cell;
    cell.SetFormula(c.formula);
    EXPECT_TRUE(cell.FunSetSelfValue(c.x)) << c.formula;
    EXPECT_EQ(cell.GetFormulaU8(), c.expected);
  }
  FFloat plain;
  plain.SetFormula("Width*2");
  // Without a SETSELF call there is nothing to rewrite, and false tells the caller so.
  EXPECT_FALSE(plain.FunSetSelfValue(2));
  EXPECT_EQ(plain.GetFormulaU8(), "Width*2");
}

TEST(CellLinks, RelationsAreLinkedOnceOnBothSides) {
  FFloat a;
  FFloat b;
  a.AddRelation(&b);
  a.AddRelation(&b);
  // A link from a cell to itself and a null cell are both ignored.
  a.AddRelation(&a);
  a.AddRelation(nullptr);
  EXPECT_EQ(a.GetDependents(), std::vector<FValue*>{&b});
  EXPECT_EQ(b.GetPrecedents(), std::vector<FValue*>{&a});
  EXPECT_TRUE(a.GetPrecedents().empty());
  a.RemoveDependent(&b);
  EXPECT_FALSE(a.IsDependent(&b));
  EXPECT_TRUE(b.IsPrecedent(&a));  // the other side is the caller's business
}

// Long lists switch to an index; order, duplicates and removal must behave
// exactly as in a short list.
TEST(CellLinks, LongListsKeepOrderThroughRemovals) {
  FFloat hub;
  std::vector<std::unique_ptr<FFloat>> cells;
  for (int i = 0; i < 100; ++i) {
    cells.push_back(std::make_unique<FFloat>());
    hub.AddRelation(cells.back().get());
    hub.AddRelation(cells.back().get());
  }
  ASSERT_EQ(hub.GetDependents().size(), 100u);
  // Takes out 34 of the 100 cells, from the first to the last, so an index of positions has to
  // stay right after gaps at the front, in the middle and at the end.
  for (int i = 0; i < 100; i += 3) cells[i].reset();  // destroyed cells leave the list
  std::vector<FValue*> expected;
  for (const auto& cell : cells)
    if (cell) expected.push_back(cell.get());
  EXPECT_EQ(hub.GetDependents(), expected);
  for (const auto& cell : cells) {
    if (!cell) continue;
    EXPECT_TRUE(hub.IsDependent(cell.get()));
    // The cell is already listed, so this must add nothing, even after the removals have shifted
    // its position.
    hub.AddDependent(cell.get());
  }
  EXPECT_EQ(hub.GetDependents(), expected);
  hub.RemoveDependent(expected.front());
  EXPECT_EQ(hub.GetDependents().front(), expected[1]);
}

// The first links live inside the cell, later ones in a list of their own:
// at every length around that change, order, duplicates and removal behave
// as in one plain list, and asking for the list as a vector changes nothing.
TEST(CellLinks, ShortListsKeepOrderAtEveryLength) {
  for (size_t length = 1; length <= 5; ++length) {
    for (size_t removed = 0; removed < length; ++removed) {
      SCOPED_TRACE(testing::Message() << length << " links, removed " << removed);
      FFloat hub;
      std::vector<std::unique_ptr<FFloat>> cells;
      std::vector<FValue*> expected;
      for (size_t i = 0; i < length; ++i) {
        cells.push_back(std::make_unique<FFloat>());
        hub.AddRelation(cells.back().get());
        hub.AddRelation(cells.back().get());
        expected.push_back(cells.back().get());
      }
      cells[removed].reset();
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(removed));
      std::vector<FValue*> walked;
      hub.GetAllDependents2(walked);
      EXPECT_EQ(walked, expected);
      // A cell added after a removal must go to the end of the list, not into the gap that was
      // left.
      auto added = std::make_unique<FFloat>();
      hub.AddRelation(added.get());
      expected.push_back(added.get());
      for (FValue* cell : expected) EXPECT_TRUE(hub.IsDependent(cell));
      EXPECT_EQ(hub.GetDependents(), expected);
      hub.RemoveDependent(expected.front());
      expected.erase(expected.begin());
      EXPECT_EQ(hub.GetDependents(), expected);
    }
  }
}

// Links to cells lying near the list are kept in the cell in a packed form,
// up to eight of them; a far cell or a ninth moves the list out. At every
// length, with a far cell at every place or none, order, duplicates,
// removal and refilling behave as in one plain list.
TEST(CellLinks, NearAndFarLinksKeepOrder) {
  // Cells of one array lie near each other, but its last lies more than 64
  // KiB past its first.
  constexpr size_t kCells = 1000;
  // Lengths up to ten go past the eight packed places, so a full packed list and one that has
  // moved out are both covered.
  for (size_t length = 1; length <= 10; ++length) {
    for (size_t farAt = 0; farAt <= length; ++farAt) {  // length: no far cell
      for (size_t removed = 0; removed < length; ++removed) {
        SCOPED_TRACE(testing::Message() << length << " links, far at " << farAt << ", removed " << removed);
        auto cells = std::make_unique<FFloat[]>(kCells);
        FFloat& hub = cells[0];
        FFloat& far = cells[kCells - 1];
        std::vector<FValue*> expected;
        // The near cells are taken from index 1 up to length at most, which leaves cells[length +
        // 1] as a neighbour that is not linked yet.
        for (size_t i = 0; i < length; ++i) expected.push_back(i == farAt ? &far : &cells[i + 1]);
        for (FValue* cell : expected) {
          hub.AddDependent(cell);
          hub.AddDependent(cell);
        }
        EXPECT_EQ(hub.GetDependents(), expected);
        for (FValue* cell : expected) EXPECT_TRUE(hub.IsDependent(cell));
        EXPECT_FALSE(hub.IsDependent(&cells[length + 1]));
        EXPECT_EQ(hub.IsDependent(&far), farAt < length);
        hub.RemoveDependent(expected[removed]);
        // Removing a cell that is not in the list must change nothing.
        hub.RemoveDependent(&cells[length + 1]);
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(removed));
        EXPECT_EQ(hub.GetDependents(), expected);
        hub.AddDependent(&cells[length + 1]);
        expected.push_back(&cells[length + 1]);
        EXPECT_EQ(hub.GetDependents(), expected);
        hub.ClearDependents();
        EXPECT_TRUE(hub.GetDependents().empty());
        // The refill starts with the far cell whatever the list held before, so an emptied list
        // must cope with either form again.
        hub.AddDependent(&far);
        hub.AddDependent(&cells[1]);
        EXPECT_EQ(hub.GetDependents(), (std::vector<FValue*>{&far, &cells[1]}));
        hub.ClearDependents();  // only this side was linked: the cells go first
      }
    }
  }
}

// A set of precedents added in one call, which packs an empty list at once
// when it can, ends as adding them one by one does: into an empty or a
// started list, with near and far cells, repeats, nulls, up to the packed
// form's room and past it; later adds and removals behave alike too.
TEST(CellLinks, PrecedentsAddedAtOnceMatchOneByOne) {
  constexpr size_t kCells = 1000;  // the last lies more than 64 KiB past the first
  auto cells = std::make_unique<FFloat[]>(kCells);
  const auto near = [&cells](size_t first, size_t count) {
    std::vector<FValue*> set;
    for (size_t i = first; i < first + count; ++i) set.push_back(&cells[i]);
    return set;
  };
  FValue* const far = &cells[kCells - 1];
  // The sets with eight and nine near cells lie on both sides of the packed form's limit. The
  // others put a far cell, a repeat or a null in between, which must not upset the order of the
  // rest.
  const std::vector<std::vector<FValue*>> sets = {
      {},
      near(2, 1),
      near(2, 3),
      near(2, 8),
      near(2, 9),
      {&cells[2], far, &cells[3]},
      {&cells[2], &cells[3], &cells[2], &cells[4]},
      {&cells[2], &cells[2], &cells[2]},
      {&cells[2], nullptr, &cells[3], &cells[4]},
  };
  for (const bool started : {false, true}) {
    for (size_t s = 0; s < sets.size(); ++s) {
      SCOPED_TRACE(testing::Message() << "set " << s << (started ? ", list started" : ", list empty"));
      FFloat& atOnce = cells[0];
      FFloat& oneByOne = cells[1];
      // The started list already holds cells[3], which several sets contain too, so repeats
      // between the list and the new set are covered as well as repeats within a set.
      if (started) {
        atOnce.AddPrecedent(&cells[3]);
        oneByOne.AddPrecedent(&cells[3]);
      }
      atOnce.AddPrecedents(sets[s]);
      for (FValue* cell : sets[s]) oneByOne.AddPrecedent(cell);
      EXPECT_EQ(atOnce.GetPrecedents(), oneByOne.GetPrecedents());
      for (FFloat* hub : {&atOnce, &oneByOne}) {
        // One cell found in no set, one found in most of them and one removal: the two lists must
        // also agree on what follows, not just on their first contents.
        hub->AddPrecedent(&cells[20]);
        hub->AddPrecedent(&cells[2]);
        hub->RemovePrecedent(&cells[3]);
      }
      EXPECT_EQ(atOnce.GetPrecedents(), oneByOne.GetPrecedents());
      // Covers the largest set, cells 2 to 10, and cell 11, which was never linked.
      for (size_t i = 2; i < 12; ++i) EXPECT_EQ(atOnce.IsPrecedent(&cells[i]), oneByOne.IsPrecedent(&cells[i]));
      atOnce.ClearPrecedents();  // only this side was linked
      oneByOne.ClearPrecedents();
    }
  }
}

// A list that left the cell keeps its array when emptied: filled again, it
// lists only the new links, whatever length it had before.
TEST(CellLinks, EmptiedListsFillAgain) {
  for (size_t before : {3u, 30u}) {
    SCOPED_TRACE(testing::Message() << before << " links before");
    FFloat hub;
    std::vector<std::unique_ptr<FFloat>> cells;
    for (size_t i = 0; i < before; ++i) {
      cells.push_back(std::make_unique<FFloat>());
      hub.AddRelation(cells.back().get());
    }
    hub.ClearRelations(false);
    EXPECT_TRUE(hub.GetDependents().empty());
    EXPECT_FALSE(hub.IsDependent(cells.front().get()));
    // Added in the opposite order to the first filling, so entries or positions left from before
    // would show. The third call repeats a cell and must add nothing.
    hub.AddRelation(cells.back().get());
    hub.AddRelation(cells.front().get());
    hub.AddRelation(cells.back().get());
    EXPECT_EQ(hub.GetDependents(), (std::vector<FValue*>{cells.back().get(), cells.front().get()}));
  }
}

TEST(CellLinks, DestroyedCellLeavesItsDependantsAsPlainValues) {
  FFloat reader;
  FFloat other;
  reader.SetResultFloat(7);
  // The name in this text is never looked up; the links below are made by hand.
  reader.SetFormula("SOURCE*2");
  {
    FFloat source;
    source.AddRelation(&reader);
    other.AddRelation(&reader);
  }
  // When a precedent is destroyed, its reader keeps the last value but loses the formula, which
  // can no longer be worked out. The reader's other links go too, even though that precedent still
  // lives.
  EXPECT_EQ(reader.ResultFloat(), 7);
  EXPECT_TRUE(reader.IsNoFormula());
  EXPECT_TRUE(reader.GetPrecedents().empty());
  EXPECT_TRUE(other.GetDependents().empty());
}

TEST(CellLinks, ClearRelationsOfOtherItemsOnly) {
  TestItem mine;
  TestItem theirs;
  FFloat cell;
  FFloat sameItem;
  FFloat otherItem;
  cell.SetMaster(&mine);
  sameItem.SetMaster(&mine);
  otherItem.SetMaster(&theirs);
  sameItem.AddRelation(&cell);
  cell.AddRelation(&otherItem);

  // With true, the cell's own two lists are emptied, but the entry on the far side is removed only
  // for cells of other items. That is why sameItem still lists the cell afterwards.
  cell.ClearRelations(true);
  EXPECT_TRUE(cell.GetPrecedents().empty());
  EXPECT_TRUE(cell.GetDependents().empty());
  EXPECT_TRUE(sameItem.IsDependent(&cell));
  EXPECT_FALSE(otherItem.IsPrecedent(&cell));

  sameItem.ClearRelations(false);
  EXPECT_TRUE(sameItem.GetDependents().empty());
}

TEST(CellLinks, CollectingDependents) {
  TestItem handled;
  TestItem untouched;
  FFloat source;
  FFloat a;
  FFloat b;
  FFloat c;
  a.SetMaster(&handled);
  b.SetMaster(&untouched);
  handled.Mark(DGItem::kSelHandled);
  for (FValue* cell : {&a, &b, &c}) source.AddRelation(cell);

  b.Caught();
  std::vector<FValue*> caught;
  // Leaves out cells already caught, here b, and marks those it collects, so a second walk would
  // not list them again.
  source.GetAllDependents(caught);
  EXPECT_EQ(caught, (std::vector<FValue*>{&a, &c}));
  EXPECT_FALSE(a.NotCaught());
  FFloat reader;
  a.AddRelation(&reader);
  // Looks one step back: reader has the caught cell a as a precedent, while a reads only source,
  // which is not caught.
  EXPECT_FALSE(reader.NoPreCaught());
  EXPECT_TRUE(a.NoPreCaught());

  std::vector<FValue*> listed{&c};
  // This variant ignores the caught marks, so b appears. A cell already in the vector keeps its
  // place and is not added twice.
  source.GetAllDependents2(listed);
  EXPECT_EQ(listed, (std::vector<FValue*>{&c, &a, &b}));

  std::vector<FValue*> others;
  // Leaves out a, whose item is marked as handled, and keeps c, which has no item at all.
  source.GetDepsDiffMaster(others);
  EXPECT_EQ(others, (std::vector<FValue*>{&b, &c}));

  a.AddValFlag(0xFF | FValue::kEvaluating);
  // Of the bits set above, only kEvaluating may remain.
  a.ClearEMask();
  EXPECT_EQ(a.GetValFlags(), FValue::kEvaluating);
}

TEST(CellLinks, CopiedCellKeepsItsFormulaOnlyWhenEveryPrecedentIsCopied) {
  // Width cells bound to their items, which the copy rule asks about.
  TestItem copied(0, 0);
  TestItem left(0, 0);
  copied.Mark(DGItem::kSelCopying);
  FFloat cell;
  cell.AddRelation(&copied.GetDGWidth());
  copied.GetDGWidth().AddRelation(&cell);
  EXPECT_FALSE(cell.ExistPresOutClib());
  left.GetDGWidth().AddRelation(&cell);
  // One precedent whose item is not marked for copying is enough, although the other one is.
  EXPECT_TRUE(cell.ExistPresOutClib());
  FFloat ownerless;
  FFloat reader;
  ownerless.AddRelation(&reader);
  // A precedent without an owner counts as not copied.
  EXPECT_TRUE(reader.ExistPresOutClib());
}

TEST(CellLinks, RenamingRewritesEveryDependent) {
  FFloat source;
  FFloat a;
  FFloat b;
  FFloat c;
  FFloat guarded;
  a.SetFormula("C1*2");
  b.SetFormula("C10+C1");
  c.SetFormula("Var.C1-XC1");
  guarded.SetFormula("GUARD(C1)");
  for (FValue* cell : {&a, &b, &c, &guarded}) source.AddRelation(cell);

  // Only whole names are replaced: C1 inside C10 or XC1 stays, while C1 after the dot in Var.C1 is
  // a name of its own and changes.
  source.RepDepsValues("C1", "Size");
  EXPECT_EQ(a.GetFormulaU8(), "Size*2");
  EXPECT_EQ(b.GetFormulaU8(), "C10+Size");
  EXPECT_EQ(c.GetFormulaU8(), "Var.Size-XC1");
  EXPECT_EQ(guarded.GetFormulaU8(), "GUARD(C1)");
  // The rewritten cells are unlinked from the source; the guarded one kept its text and therefore
  // its link.
  EXPECT_EQ(source.GetDependents(), std::vector<FValue*>{&guarded});
}

TEST(CellLinks, RepFormulaStrBypassesTheGuard) {
  FFloat cell;
  cell.SetFormula("GUARD(C1+C12)");
  cell.RepFormulaStr("C1", "C2");
  EXPECT_EQ(cell.GetFormulaU8(), "GUARD(C2+C12)");
  // An empty name to search for matches nothing and leaves the text as it is.
  cell.RepFormulaStr("", "C3");
  EXPECT_EQ(cell.GetFormulaU8(), "GUARD(C2+C12)");
}

TEST(CellTrigger, DirtyPrecedentsEvaluateFirst) {
  std::vector<std::string> log;
  RecordingCell a("a", log);
  RecordingCell b("b", log);
  RecordingCell c("c", log);
  RecordingCell d("d", log);
  // d reads b and c; b reads a.
  a.AddRelation(&b);
  b.AddRelation(&d);
  c.AddRelation(&d);
  for (FValue* cell : {&a, &b, &c, &d}) cell->AddValFlag(FValue::kDirty);
  // d reads c, but c is clean, so it must not appear in the log.
  c.RemoveValFlag(FValue::kDirty);

  EXPECT_EQ(d.Trigger(), FR_Done);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
  for (FValue* cell : {&a, &b, &c, &d}) EXPECT_FALSE(cell->IsValFlag(FValue::kDirty));
}

TEST(CellTrigger, CyclesEnd) {
  std::vector<std::string> log;
  RecordingCell a("a", log);
  RecordingCell b("b", log);
  a.AddRelation(&b);
  b.AddRelation(&a);
  a.AddValFlag(FValue::kDirty);
  b.AddValFlag(FValue::kDirty);
  a.Trigger();
  // a reads b and b reads a, both dirty. The walk from a goes through b back to a, so a runs
  // first, then b, then a again as the cell that was asked for.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_FALSE(a.IsValFlag(FValue::kDirty));
  EXPECT_FALSE(b.IsValFlag(FValue::kDirty));
}

TEST(CellTrigger, LongDirtyChainsDoNotExhaustTheStack) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingCell>> chain;
  // A Trigger that called itself for each dirty precedent would go 200000 calls deep here.
  for (int i = 0; i < 200000; ++i) {
    chain.push_back(std::make_unique<RecordingCell>(i == 0 ? "first" : "", log));
    chain.back()->AddValFlag(FValue::kDirty);
    if (i) chain[i - 1]->AddRelation(chain.back().get());
  }
  chain.back()->Trigger();
  ASSERT_EQ(log.size(), chain.size());
  EXPECT_EQ(log.front(), "first");
}

TEST(CellDependencies, WithoutOwnerOrFormulaNothingIsLinked) {
  FFloat cell;
  cell.SetFormula("Width*0.5");
  // Building links needs both an owner and a formula. This cell lacks the owner, the one below the
  // formula.
  EXPECT_EQ(cell.BuildDependents(), FR_CannotRun);
  EXPECT_TRUE(cell.GetPrecedents().empty());
  TestItem item;
  FFloat empty;
  empty.SetMaster(&item);
  EXPECT_EQ(empty.BuildDependents(), FR_CannotRun);
}

TEST(CellDependencies, RateModesLinkWithoutScanning) {
  TestItem parent(200, 100);
  TestItem* item = new TestItem(80, 60);
  parent.AppendChild(item, false);
  FFloat cell;
  cell.SetMaster(item);

  // The link goes straight to the owner's Height cell, and the value is 0.25 * 60 = 15.
  cell.SetHeightFormula(0.25f, false);
  EXPECT_EQ(cell.BuildDependents(), FR_Done);
  EXPECT_EQ(cell.GetPrecedents(), std::vector<FValue*>{&item->GetDGHeight()});
  EXPECT_EQ(cell.Evaluate(), FR_Done);
  EXPECT_EQ(cell.ResultFloat(), 15);

  cell.SetWidthFormula(0.5f, true);
  // Rebuilding replaces the old link: only the parent's Width remains, not the Height from before.
  // The value is 0.5 * 200 = 100.
  EXPECT_EQ(cell.RebuildDependents(), FR_Done);
  EXPECT_EQ(cell.GetPrecedents(), std::vector<FValue*>{&parent.GetDGWidth()});
  EXPECT_EQ(cell.Evaluate(), FR_Done);
  EXPECT_EQ(cell.ResultFloat(), 100);

  // The owner's own Width cell never depends on itself.
  item->GetDGWidth().SetWidthFormula(2, false);
  EXPECT_EQ(item->GetDGWidth().BuildDependents(), FR_Done);
  EXPECT_TRUE(item->GetDGWidth().GetPrecedents().empty());
}

TEST(CellDependencies, ParentRateWithoutParentItemLeavesTheValue) {
  TestItem item(80, 60);
  FFloat cell;
  cell.SetMaster(&item);
  cell.SetWidthFormula(0.5f, true);
  cell.SetFloatValue(3);
  // There is no parent width to multiply, so the run still reports success and the stored 3 stays.
  EXPECT_EQ(cell.Evaluate(), FR_Done);
  EXPECT_EQ(cell.ResultFloat(), 3);
}

TEST(CellDependencies, RateDetectionAfterTheScan) {
  TestItem parent(200, 100);
  TestItem* item = new TestItem(80, 60);
  parent.AppendChild(item, false);
  // A rate mode needs a text that is exactly one size times one number, and a precedent that is
  // that very size cell. "Width*2e3" is a single number, but the "-1" in "Width*2-1" is a further
  // term. The last two texts have the right form but are linked to the wrong cell.
  const struct {
    const char* formula;
    FFloat* precedent;
    unsigned mode;
    float rate;
  } cases[] = {
      {"Width*0.5", &item->GetDGWidth(), FValue::kRateWidth, 0.5f},
      {"Width*-2", &item->GetDGWidth(), FValue::kRateWidth, -2},
      {"Width*2e3", &item->GetDGWidth(), FValue::kRateWidth, 2000},
      {"Height*.25", &item->GetDGHeight(), FValue::kRateHeight, 0.25f},
      {"Parent.Width*3", &parent.GetDGWidth(), FValue::kRateParentWidth, 3},
      {"Parent.Height*0.1", &parent.GetDGHeight(), FValue::kRateParentHeight, 0.1f},
      {"Width*0.5+1", &item->GetDGWidth(), 0, 1},
      {"Width*2-1", &item->GetDGWidth(), 0, 1},
      {"Width*0.5", &item->GetDGHeight(), 0, 1},
      {"Height*0.5", &parent.GetDGHeight(), 0, 1},
  };
  for (const auto& c : cases) {
    RateCell cell;
    cell.SetMaster(item);
    cell.SetFormula(c.formula);
    // Stands for the link a dependency scan would have made, as DetectRateMode judges the cell by
    // its text and precedents together.
    c.precedent->AddRelation(&cell);
    cell.DetectRateMode();
    EXPECT_EQ(cell.RateMode(), c.mode) << c.formula;
    EXPECT_FLOAT_EQ(cell.GetRate(), c.rate) << c.formula;
    EXPECT_EQ(cell.GetPrecedents().size(), 1u);
  }
  RateCell two;
  two.SetMaster(item);
  two.SetFormula("Width*2");
  item->GetDGWidth().AddRelation(&two);
  item->GetDGHeight().AddRelation(&two);
  // The text fits, but a second precedent rules the rate mode out.
  two.DetectRateMode();
  EXPECT_EQ(two.RateMode(), 0u);
}

TEST(CellDependencies, ScanFailuresAreCodesAndResetTheInterpreter) {
  TestItem item;
  FFloat cell;
  cell.SetMaster(&item);
  cell.SetFormula("NOTV(Width)");  // the scan wants a quoted path here
  EXPECT_EQ(cell.BuildDependents(), 4u);
  // These are statics used by every cell, so a state left over from the failed scan would spoil
  // the next one. The scan of "2*3" below runs on a reset interpreter.
  EXPECT_EQ(DGVurIzu::S_State, 0);
  EXPECT_FALSE(DGVurIzu::S_CheckFlag);
  cell.SetFormula("2*3");
  EXPECT_EQ(cell.BuildDependents(), FR_Done);
  EXPECT_TRUE(cell.GetPrecedents().empty());
}

TEST(CellUndo, RecordGivesBackUnitAndFormula) {
  FFloat cell;
  cell.SetFormula("GUARD(1)");
  UndoRebVal record;
  record.unit = 10011;
  record.formula = "Width*2";
  // Undo puts the recorded formula in place even though the cell held a guarded one.
  cell.SetUndoReVal(&record);
  EXPECT_EQ(cell.GetValueUnit(), 10011);
  EXPECT_EQ(cell.GetFormulaU8(), "Width*2");
  // An empty text in the record means that the cell had no formula, so the present one is removed.
  record.formula.clear();
  cell.SetUndoReVal(&record);
  EXPECT_TRUE(cell.IsNoFormula());
  cell.SetUndoReVal(nullptr);
}

TEST(CellEvaluate, StaticEvaluationNeedsAnOwnedCell) {
  TestItem item;
  FFloat cell;
  ExpVariant result;
  EXPECT_EQ(FValue::Evaluate("2*3", &cell, result), FR_CannotRun);
  EXPECT_EQ(FValue::Evaluate("2*3", nullptr, result), FR_CannotRun);
  cell.SetMaster(&item);
  EXPECT_EQ(FValue::Evaluate("", &cell, result), FR_CannotRun);
  ASSERT_EQ(FValue::Evaluate("2*3", &cell, result), FR_Done);
  EXPECT_EQ(result.x, 6);
  // The text starts with a complete expression, but the extra parenthesis makes the whole run fail
  // with a code instead of giving 6.
  EXPECT_EQ(FValue::Evaluate("2*3)", &cell, result), 4u);
  EXPECT_EQ(DGVurIzu::S_State, 0);
}

}  // namespace
