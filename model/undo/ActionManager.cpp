/*
 * Moves steps between two lists whose newest entry is at the back. A new step enters through
 * DoAction, which performs it, or through FileNewStep, which takes it as done; both empty the redo
 * list first. Undo and Redo then carry steps across, and a step that fails on the way is destroyed
 * by the unique_ptr holding it.
 */
#include "model/undo/ActionManager.h"

#include <algorithm>

#include "model/document/DGDocument.h"
#include "model/document/settings/Config.h"

DGView* Action::GetView() const { return m_document ? m_document->GetDGView() : nullptr; }

// Left to the members, destruction would run in reverse order of declaration and delete the redo
// list first.
ActionManager::~ActionManager() {
  EmptyUndoStack();
  EmptyRedoStack();
}

int ActionManager::GetUndoLevel() { return GetGlobalConfig().UndoLevel; }

void ActionManager::DoAction(Action* action) {
  if (!action) return;
  std::unique_ptr<Action> step(action);
  // Emptied before the step runs, so the redo list is lost even when Execute fails.
  EmptyRedoStack();
  if (step->Execute()) AddUndoAction(step.release());
}

void ActionManager::AddUndoAction(Action* action) {
  if (!action) return;
  std::unique_ptr<Action> step(action);
  // A limit of 0 keeps no step at all.
  const auto limit = static_cast<size_t>(std::max(GetUndoLevel(), 0));
  if (limit == 0) return;
  // One step goes per addition, so a list longer than a lowered limit keeps
  // its length.
  if (m_undo.size() >= limit) m_undo.erase(m_undo.begin());
  m_undo.push_back(std::move(step));
}

void ActionManager::FileNewStep(Action* action) {
  EmptyRedoStack();
  AddUndoAction(action);
}

void ActionManager::AddRedoAction(Action* action) {
  if (action) m_redo.emplace_back(action);
}

void ActionManager::Undo(int n) {
  for (int i = Clamp(n, m_undo); i > 0; --i) {
    std::unique_ptr<Action> step = TakeNewest(m_undo);
    if (step && step->UnExecute()) m_redo.push_back(std::move(step));
  }
}

void ActionManager::Redo(int n) {
  for (int i = Clamp(n, m_redo); i > 0; --i) {
    std::unique_ptr<Action> step = TakeNewest(m_redo);
    if (step && step->Execute()) AddUndoAction(step.release());
  }
}

Action* ActionManager::NthNewest(const Steps& steps, int n) {
  if (n < 1 || n > static_cast<int>(steps.size())) return nullptr;
  return steps[steps.size() - static_cast<size_t>(n)].get();
}

// The list must not be empty; Undo and Redo ensure this by clamping their count first.
std::unique_ptr<Action> ActionManager::TakeNewest(Steps& steps) {
  std::unique_ptr<Action> step = std::move(steps.back());
  steps.pop_back();
  return step;
}

int ActionManager::Clamp(int n, const Steps& steps) { return std::clamp(n, 0, static_cast<int>(steps.size())); }
