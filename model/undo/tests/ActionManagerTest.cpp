// The undo and redo lists: filing, the depth limit, undo and redo with
// failing steps, and that every step is deleted exactly once.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"
#include "model/testing/HeadlessView.h"
#include "model/undo/ActionManager.h"

namespace {

// What happened to the steps of one test, by step number.
struct Journal {
  // Each entry is the call plus the step's number, such as "do1" or "undo2", in the order the
  // calls were made.
  std::vector<std::string> calls;
  std::vector<int> deleted;
};

// A step that records its calls and its deletion and answers as told.
class Step : public Action {
 public:
  // The step belongs to no document, so these tests need none; its name, "step 7" for number 7,
  // identifies it in the lists.
  Step(Journal& journal, int number, bool succeeds = true)
      : Action(L"step " + std::to_wstring(number), nullptr),
        m_journal(journal),
        m_number(number),
        m_succeeds(succeeds) {}
  ~Step() override { m_journal.deleted.push_back(m_number); }
  bool Execute() override { return Record("do"); }
  bool UnExecute() override { return Record("undo"); }

 private:
  bool Record(const char* what) {
    m_journal.calls.push_back(what + std::to_string(m_number));
    return m_succeeds;
  }
  Journal& m_journal;
  int m_number;
  bool m_succeeds;
};

class ActionManagerTest : public ::testing::Test {
 protected:
  // UndoLevel is global configuration and would carry over into later tests if it were not put
  // back.
  ~ActionManagerTest() override { GetGlobalConfig().UndoLevel = m_oldLevel; }

  void File(int from, int to) {
    for (int n = from; n <= to; ++n) m_manager.AddUndoAction(new Step(m_journal, n));
  }
  // The step numbers of a list, newest first.
  std::vector<std::wstring> UndoNames() const {
    std::vector<std::wstring> names;
    // Positions count from 1, the newest step, up to the depth, the oldest.
    for (int n = 1; n <= m_manager.GetUndoDepth(); ++n) names.push_back(m_manager.GetUndoAction(n)->GetText());
    return names;
  }

  int m_oldLevel = GetGlobalConfig().UndoLevel;
  // Declared before m_manager and therefore destroyed after it: the manager deletes its remaining
  // steps in its destructor, and they still write here.
  Journal m_journal;
  ActionManager m_manager{nullptr};
};

// A step has to run before its result is known, so "do2" is journalled although step 2 is then
// deleted; a null step changes nothing.
TEST_F(ActionManagerTest, DoActionFilesOnlyStepsThatSucceed) {
  m_manager.DoAction(new Step(m_journal, 1));
  m_manager.DoAction(new Step(m_journal, 2, false));
  m_manager.DoAction(nullptr);
  EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"do1", "do2"}));
  EXPECT_EQ(m_journal.deleted, std::vector<int>{2});
  EXPECT_EQ(m_manager.GetUndoDepth(), 1);
  EXPECT_EQ(m_manager.GetLastUndoAction()->GetText(), L"step 1");
}

TEST_F(ActionManagerTest, TheDepthLimitDropsOneOldestStepPerAddition) {
  GetGlobalConfig().UndoLevel = 60;
  File(1, 61);
  // Sixty-one additions against a limit of 60: step 1 goes, and the oldest position, 60, now holds
  // step 2.
  EXPECT_EQ(m_manager.GetUndoDepth(), 60);
  EXPECT_EQ(m_journal.deleted, std::vector<int>{1});
  EXPECT_EQ(m_manager.GetUndoAction(60)->GetText(), L"step 2");
  EXPECT_EQ(m_manager.GetUndoAction(1), m_manager.GetLastUndoAction());

  GetGlobalConfig().UndoLevel = 10;
  // The list is already 50 over the new limit of 10, yet one addition drops one step, so step 62
  // replaces step 2 and the depth stays 60.
  File(62, 62);
  EXPECT_EQ(m_manager.GetUndoDepth(), 60) << "a lowered limit does not shrink the list at once";
  EXPECT_EQ(m_journal.deleted, (std::vector<int>{1, 2}));

  GetGlobalConfig().UndoLevel = 0;
  File(63, 63);
  EXPECT_EQ(m_manager.GetUndoDepth(), 60);
  EXPECT_EQ(m_journal.deleted.back(), 63) << "a limit of 0 keeps no new step";
}

TEST_F(ActionManagerTest, PositionsOutsideTheListsGiveNull) {
  File(1, 2);
  for (const int n : {0, -1, 3}) EXPECT_EQ(m_manager.GetUndoAction(n), nullptr) << n;
  EXPECT_EQ(m_manager.GetRedoAction(1), nullptr);
  EXPECT_EQ(m_manager.GetLastRedoAction(), nullptr);
  EXPECT_EQ(UndoNames(), (std::vector<std::wstring>{L"step 2", L"step 1"}));
}

TEST_F(ActionManagerTest, UndoCountsAreKeptWithinTheList) {
  File(1, 2);
  for (const int n : {0, -3}) {
    m_manager.Undo(n);
    EXPECT_EQ(m_manager.GetUndoDepth(), 2) << n;
  }
  // Asking for five of two steps stops at the end of the list; the later Undo(1) on the empty list
  // adds no call, so the journal stays at two entries.
  m_manager.Undo(5);
  EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"undo2", "undo1"}));
  EXPECT_FALSE(m_manager.CanUndo());
  EXPECT_EQ(m_manager.GetRedoDepth(), 2);
  EXPECT_EQ(m_manager.GetRedoAction(1)->GetText(), L"step 1") << "the step undone last is redone first";
  m_manager.Undo(1);
  EXPECT_EQ(m_journal.calls.size(), 2u);
}

TEST_F(ActionManagerTest, RedoFilesStepsBackWithoutEmptyingTheRedoList) {
  File(1, 3);
  m_manager.Undo(3);
  // Undo(3) took steps 3, 2 and 1 in that order, which leaves step 1 newest on the redo list: it
  // returns first, then step 2.
  m_manager.Redo(1);
  EXPECT_EQ(m_manager.GetRedoDepth(), 2);
  EXPECT_EQ(m_manager.GetLastUndoAction()->GetText(), L"step 1");
  m_manager.Redo(1);
  EXPECT_EQ(m_manager.GetLastUndoAction()->GetText(), L"step 2");
  EXPECT_TRUE(m_manager.CanRedo());
  EXPECT_TRUE(m_journal.deleted.empty());
}

TEST_F(ActionManagerTest, NewStepsEmptyTheRedoListOnlyThroughDoAction) {
  File(1, 2);
  m_manager.Undo(2);
  m_manager.AddUndoAction(new Step(m_journal, 3));
  EXPECT_EQ(m_manager.GetRedoDepth(), 2) << "filing alone leaves the redo list";
  m_manager.DoAction(new Step(m_journal, 4));
  EXPECT_FALSE(m_manager.CanRedo());
  // Step 2 was undone before step 1, so it is the older of the two on the redo list.
  EXPECT_EQ(m_journal.deleted, (std::vector<int>{2, 1})) << "oldest undone first";
}

TEST_F(ActionManagerTest, AnEditsNewStepEndsTheRedoListAndIsFiledWithoutRunning) {
  File(1, 2);
  m_manager.Undo(2);
  // Drops the two undo entries, so that the final check sees just what FileNewStep calls.
  m_journal.calls.clear();
  m_manager.FileNewStep(new Step(m_journal, 3));
  EXPECT_FALSE(m_manager.CanRedo());
  EXPECT_EQ(m_journal.deleted, (std::vector<int>{2, 1}));
  EXPECT_EQ(UndoNames(), (std::vector<std::wstring>{L"step 3"}));
  EXPECT_TRUE(m_journal.calls.empty()) << "the edit is made already";
}

TEST_F(ActionManagerTest, StepsThatFailTheirReplayAreDeletedAndCount) {
  m_manager.AddUndoAction(new Step(m_journal, 1));
  m_manager.AddUndoAction(new Step(m_journal, 2, false));
  m_manager.AddUndoAction(new Step(m_journal, 3));
  m_manager.Undo(2);
  // Step 2 fails and is deleted but uses up the second of the two undos, so step 1 is not reached
  // and stays on the undo list.
  EXPECT_EQ(m_journal.calls, (std::vector<std::string>{"undo3", "undo2"}));
  EXPECT_EQ(m_journal.deleted, std::vector<int>{2});
  EXPECT_EQ(m_manager.GetUndoDepth(), 1);
  EXPECT_EQ(m_manager.GetRedoDepth(), 1);

  m_manager.AddRedoAction(new Step(m_journal, 4, false));
  // Step 4 was added last and is tried first: it fails and is deleted, then step 3 succeeds and
  // joins step 1 on the undo list.
  m_manager.Redo(2);
  EXPECT_EQ(m_journal.deleted, (std::vector<int>{2, 4}));
  EXPECT_EQ(m_manager.GetUndoDepth(), 2);
  EXPECT_FALSE(m_manager.CanRedo());
}

TEST_F(ActionManagerTest, TheManagerDeletesItsStepsUndoListFirst) {
  {
    ActionManager manager(nullptr);
    manager.AddUndoAction(new Step(m_journal, 1));
    manager.AddUndoAction(new Step(m_journal, 2));
    manager.AddRedoAction(new Step(m_journal, 3));
  }
  EXPECT_EQ(m_journal.deleted, (std::vector<int>{1, 2, 3}));
}

TEST(ActionTest, AStepReachesItsDocumentsView) {
  class Plain : public Action {
   public:
    using Action::Action;
    bool Execute() override { return true; }
    bool UnExecute() override { return true; }
  };
  DGDocument document;
  HeadlessView view;
  document.SetDGView(&view);
  Plain step(L"name", &document);
  EXPECT_EQ(step.GetView(), &view);
  EXPECT_EQ(Plain(L"name", nullptr).GetView(), nullptr);
  step.SetText(L"other");
  EXPECT_EQ(step.GetText(), L"other");
  EXPECT_EQ(document.GetActionManager().GetDocument(), &document);
}

}  // namespace
