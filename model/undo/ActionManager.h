#pragma once
// The undo and redo lists of one document. Every step handed to the
// manager belongs to it from then on, whatever happens to it: it is deleted
// when dropped at the depth limit, when its replay fails, when its list is
// emptied and with the manager. The depth limit is the "UndoLevel" setting,
// read at every addition. The manager tells nobody of changes: each step
// repaints and marks the document itself.
#include <memory>
#include <vector>

#include "model/undo/Action.h"

class DGDocument;

class ActionManager {
 public:
  explicit ActionManager(DGDocument* document) : m_document(document) {}
  // Deletes the undo list's steps, then the redo list's.
  virtual ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  DGDocument* GetDocument() const { return m_document; }

  // Empties the redo list and executes the step; a step that succeeds is
  // filed, one that fails is deleted. Null is ignored.
  void DoAction(Action* action);
  // Files a step that was already performed, dropping the oldest one at the
  // depth limit; the redo list stays. Null is ignored.
  void AddUndoAction(Action* action);
  // Files the step of an edit just made: a new edit ends the redo list,
  // then the step is filed as AddUndoAction files it.
  void FileNewStep(Action* action);
  // Appends a step to the redo list, which has no limit. Null is ignored.
  void AddRedoAction(Action* action);

  // Undoes the n newest steps (n is kept within 0 ... depth); each that
  // succeeds moves to the redo list, each that fails is deleted and counts.
  void Undo(int n);
  // Replays the n newest undone steps; each that succeeds is filed again
  // at the depth limit without emptying the redo list, each that fails is
  // deleted.
  void Redo(int n);

  // The n-th newest step of a list, from 1; null outside the list.
  Action* GetUndoAction(int n) const { return NthNewest(m_undo, n); }
  Action* GetRedoAction(int n) const { return NthNewest(m_redo, n); }
  Action* GetLastUndoAction() const { return GetUndoAction(1); }
  Action* GetLastRedoAction() const { return GetRedoAction(1); }
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  int GetUndoDepth() const { return static_cast<int>(m_undo.size()); }
  int GetRedoDepth() const { return static_cast<int>(m_redo.size()); }
  // The "UndoLevel" setting as it is now.
  static int GetUndoLevel();
  void EmptyUndoStack() { m_undo.clear(); }
  void EmptyRedoStack() { m_redo.clear(); }

 private:
  using Steps = std::vector<std::unique_ptr<Action>>;
  static Action* NthNewest(const Steps& steps, int n);
  // Takes the newest step off the list.
  static std::unique_ptr<Action> TakeNewest(Steps& steps);
  // n within 0 ... the list's length.
  static int Clamp(int n, const Steps& steps);

  DGDocument* m_document;
  // Oldest first.
  Steps m_undo;
  Steps m_redo;
};
